/*
 * Deep-copies the value types that own strings or arrays. Each copyTo first does the step that can
 * fail, into a local or through a nested copyTo, and sets the other fields afterwards, so
 * kNoMemory leaves the target as it was.
 */
#include "svgread/values.h"

#include <utility>

#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {

std::int32_t SvgColor::copyTo(SvgColor& copy) const noexcept {
  ByteString textCopy;
  if (text.copyTo(textCopy) != kOk) return kNoMemory;
  copy.red = red;
  copy.green = green;
  copy.blue = blue;
  copy.form = form;
  copy.text = std::move(textCopy);
  return kOk;
}

std::int32_t SvgPaint::copyTo(SvgPaint& copy) const noexcept {
  if (color.copyTo(copy.color) != kOk) return kNoMemory;
  copy.type = type;
  return kOk;
}

std::int32_t SvgUrlRef::copyTo(SvgUrlRef& copy) const noexcept {
  ByteString idCopy;
  if (id.copyTo(idCopy) != kOk) return kNoMemory;
  copy.kind = kind;
  copy.id = std::move(idCopy);
  return kOk;
}

std::int32_t SvgLengthList::copyTo(SvgLengthList& copy) const noexcept {
  GrowArray<SvgLength> itemsCopy{kInitialItems, kGrowthItems};
  // Room for all items is taken here, which is why the loop does not check the results of append.
  if (itemsCopy.reserve(items.count()) != kOk) return kNoMemory;
  for (const SvgLength& item : items) itemsCopy.append(item);
  copy.kind = kind;
  copy.items = std::move(itemsCopy);
  return kOk;
}

}  // namespace svgfilter::svgread
