/*
 * Runs a conversion as a chain of steps that stops at the first result other than kOk. After the
 * groups and entry tables are set up, each entry visited closes the groups it lies outside, gets
 * its matrix and is dispatched through the rule table, with the paint and clip steps around its
 * conversion where the rule asks for them. One ConverterState carries paint, matrices, open groups
 * and the clip cache between the steps and lives for a single call.
 */
#include "convert/convert_document.h"

#include <new>

#include "convert/clip.h"
#include "convert/converter_state.h"
#include "convert/element_conversions.h"
#include "convert/entry_tables.h"
#include "convert/groups.h"
#include "platform/vector_kernel/drawing.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

// The paint step and, when the block names a clip path, the clip step.
std::int32_t prepareElement(ConverterState& state, std::int32_t element, const ConversionRule& rule) {
  const svgread::SvgPresentation* block = state.context.elements[element].record.presentation();
  if (block == nullptr) return kOk;
  // The length scale comes from the entry's own matrix, so that has to be computed before this
  // step.
  applyPaint(state.paint, *block, state.context, state.ownMatrix[element].lengthScale());
  state.clipObjectId = clipObjectFor(state, *block);
  if (!rule.clips || block->clipPath.kind != svgread::kUrlReference) return kOk;
  const std::int32_t clipped = beginClip(state, *block);
  // Set only when the clip step succeeded; after a failure convertElement returns before the
  // conversion and endClip does not run.
  if (clipped == kOk) state.clipActive = 1;
  return clipped;
}

// Groups are closed before anything is drawn, or this element's objects would land in the kernel
// group of a g it is not part of.
std::int32_t convertEntry(ConverterState& state, std::int32_t element) {
  state.rendered = state.context.elements[element].rendered;
  const std::int32_t result = closeGroupsOutside(state, element);
  if (result != kOk) return result;
  computeEntryMatrix(state, element);
  return convertElement(state, element);
}

// Extents from the objects unless the root set them, then the kernel's two
// finishing steps.
std::int32_t finishDrawing(ConverterState& state) {
  if (state.viewSet != 0) return kOk;
  std::int32_t result = vector::setExtents(state.drawing, nullptr, nullptr);
  if (result == kOk) result = vector::finishExtents(state.drawing, 0);
  if (result == kOk) result = vector::finishDrawing(state.drawing, 0);
  return result;
}

}  // namespace

std::int32_t convertElement(ConverterState& state, std::int32_t element) noexcept {
  const auto type = static_cast<std::size_t>(state.context.elements[element].type);
  // A negative type turns into a huge unsigned value and is turned away here as well.
  if (type >= elementConversions().size()) return kOk;
  const ConversionRule& rule = elementConversions()[type];
  if (rule.convert == nullptr) return kOk;
  std::int32_t result = kOk;
  if (rule.paints) {
    result = prepareElement(state, element, rule);
    if (result != kOk) return result;
  }
  result = rule.convert(state, element);
  if (state.clipActive != 0) {
    // Cleared at once, so that the next element does not end a clip it never began. The clip is
    // ended even after a failed conversion, whose result then takes precedence.
    state.clipActive = 0;
    const std::int32_t ended = endClip(state);
    if (result == kOk) result = ended;
  }
  return result;
}

std::int32_t convertDocument(vector::VectorHandle& drawing, svgread::SvgLoadContext& context,
                             std::string_view documentFolder) noexcept {
  try {
    ConverterState state(drawing, context);
    state.documentFolder = documentFolder;
    std::int32_t result = beginGroups(state);
    if (result == kOk) result = prepareEntryTables(state);
    for (std::int32_t element = 0; result == kOk && element < context.elementCount; ++element) {
      result = convertEntry(state, element);
    }
    // No subtree contains -1, so this places the groups still open when the entries run out.
    if (result == kOk) result = closeGroupsOutside(state, -1);
    if (result == kOk) result = finishDrawing(state);
    return result;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace svgfilter::convert
