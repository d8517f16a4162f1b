/*
 * Locates the continuation points of a text object from its entry's shaped layout, giving up with
 * kMissing when no layout can be had.
 */
#include "platform/vector_kernel/text_advance.h"

#include <cmath>

#include "platform/vector_kernel/text_layout.h"

namespace svgfilter::vector {

std::int32_t textAdvance(VectorHandle& handle, const ObjectDescriptor& object, DocumentPoint& vertical,
                         DocumentPoint& horizontal) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr) return kMissing;
  ObjectEntry* entry = entryOf(*drawing, object.objectId);
  if (entry == nullptr || entry->kind() != kTextKind) return kMissing;
  const TextLayout* layout = layoutText(*drawing, *entry);
  if (layout == nullptr) return kMissing;
  const auto& record = entry->as<TextRecord>();
  // The advance is a fraction of the em: 2.5 at size -10 with middle alignment gives 2.5 * 10 * (1
  // - 0.5) = 12.5.
  const double reach = layout->advance * std::fabs(record.size) * (1 - anchorShare(record.alignment));
  const double x = record.position.x, y = -record.position.y;
  vertical = DocumentPoint{x, y + reach};
  horizontal = DocumentPoint{x + reach, y};
  return kOk;
}

}  // namespace svgfilter::vector
