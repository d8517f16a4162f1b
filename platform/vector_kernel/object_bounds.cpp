/*
 * Measures objects: each box is found in the object's own coordinates, mapped by the step's
 * transform and merged. Text is laid out on demand, so the drawing is not const.
 */
#include "platform/vector_kernel/object_bounds.h"

#include "platform/vector_kernel/text_layout.h"

namespace svgfilter::vector {

Box objectBox(Drawing& drawing, ObjectEntry& entry) noexcept {
  if (entry.kind() != kTextKind) return outlineBox(*entry.record);
  const TextLayout* layout = layoutText(drawing, entry);
  return layout != nullptr ? textBox(entry.as<TextRecord>(), *layout) : Box{};
}

Box paintedBounds(Drawing& drawing) noexcept {
  Box bounds;
  walkPaintOrder(drawing, true, [&](const PaintStep& step) {
    if ((step.entry.flags() & kClipOutlineFlag) != 0) return kOk;
    const Box box = step.transform.map(objectBox(drawing, step.entry));
    // Merging one unbounded box would leave the total unbounded for good.
    if (box.finite()) bounds.add(box);
    return kOk;
  });
  return bounds;
}

}  // namespace svgfilter::vector
