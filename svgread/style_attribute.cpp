#include "svgread/style_attribute.h"

#include <array>
#include <new>
#include <string>

#include "svgfilter/result_codes.h"
#include "svgread/presentation_properties.h"
#include "svgread/text_scan.h"
#include "xml/document.h"

namespace svgfilter::svgread {
namespace {

// A declaration's name or value with its white space removed.
class DeclarationPart {
 public:
  // False when more than kMaxDeclarationPart bytes are left.
  bool assignWithoutWhiteSpace(std::string_view text) noexcept {
    size_ = 0;
    for (const char c : text) {
      if (isWhiteSpace(c)) continue;
      if (size_ == bytes_.size()) return false;
      bytes_[size_++] = c;
    }
    return true;
  }
  std::string_view view() const noexcept { return {bytes_.data(), size_}; }

 private:
  std::array<char, kMaxDeclarationPart> bytes_;
  std::size_t size_ = 0;
};

enum class EntityReferences : bool { kRead, kNotRead };

// Whether the token is blank (a token of white space only is skipped).
bool isBlank(std::string_view token) noexcept { return skipLeadingWhiteSpace(token).empty(); }

std::int32_t readDeclarations(SvgLoadContext& context, SvgPresentation& block, std::string_view text,
                              EntityReferences references) noexcept;

enum class EntityLookup { kFound, kMissing, kNoMemory };

// The replacement text of an entity of the document (kMissing also when
// there is no document).
EntityLookup findEntity(const SvgLoadContext& context, std::string_view name, std::string& text) noexcept {
  try {
    const bool found = context.document != nullptr && context.document->FindEntity(name, text);
    return found ? EntityLookup::kFound : EntityLookup::kMissing;
  } catch (const std::bad_alloc&) {
    return EntityLookup::kNoMemory;
  }
}

std::int32_t readEntityReference(SvgLoadContext& context, SvgPresentation& block, std::string_view name) noexcept {
  std::string replacement;
  switch (findEntity(context, name, replacement)) {
    case EntityLookup::kMissing:
      return kOk;
    case EntityLookup::kNoMemory:
      return kNoMemory;
    case EntityLookup::kFound:
      break;
  }
  return readDeclarations(context, block, replacement, EntityReferences::kNotRead);
}

std::int32_t readDeclaration(SvgLoadContext& context, SvgPresentation& block, std::string_view token,
                             EntityReferences references) noexcept {
  const std::size_t colon = token.find(':');
  const std::string_view valueText = colon == std::string_view::npos ? std::string_view{} : token.substr(colon + 1);
  DeclarationPart name;
  DeclarationPart value;
  if (!name.assignWithoutWhiteSpace(token.substr(0, colon)) || !value.assignWithoutWhiteSpace(valueText)) {
    return kBadValue;
  }
  if (references == EntityReferences::kRead && name.view().starts_with('&') && value.view().empty()) {
    return readEntityReference(context, block, name.view().substr(1));
  }
  return applyProperty(name.view(), value.view(), block, context.svgVersion);
}

std::int32_t readDeclarations(SvgLoadContext& context, SvgPresentation& block, std::string_view text,
                              EntityReferences references) noexcept {
  std::int32_t result = kOk;
  TokenCursor tokens(text, ";");
  for (std::string_view token; tokens.next(token);) {
    if (isBlank(token)) continue;
    result = readDeclaration(context, block, token, references);
    // Running out of memory ends the attribute: a later declaration that
    // succeeds must not hide a value that could not be stored.
    if (result == kNoMemory) return result;
  }
  return result;
}

}  // namespace

std::int32_t readStyleAttribute(SvgLoadContext& context, SvgPresentation& block, std::string_view text) noexcept {
  return readDeclarations(context, block, text, EntityReferences::kRead);
}

}  // namespace svgfilter::svgread
