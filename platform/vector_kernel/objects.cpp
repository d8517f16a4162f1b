// Adding objects (the record and its arrays copied into the drawing) and
// reading them back.
#include <cstring>
#include <limits>

#include "platform/raster_kernel/bitmap.h"
#include "platform/vector_kernel/drawing_model.h"
#include "platform/win32/string16.h"

namespace svgfilter::vector {
namespace {

// Copies the arrays the stored record points to and points it at the
// copies: kOk, kNoMemory or kMissing for arrays that do not match their
// counts.
using CopyArrays = std::int32_t (*)(Drawing& drawing, ObjectHeader& stored, std::int32_t container);

// On entry `array` is the caller's pointer, on success the arena's copy, so the stored record no
// longer depends on the caller's memory.
template <typename T>
std::int32_t copyArray(Drawing& drawing, T*& array, std::int32_t count) {
  if (count < 0 || (count > 0 && array == nullptr)) return kMissing;
  if (count == 0) {
    // A count of 0 drops the pointer even if one was given, since it would still lead to the
    // caller's memory.
    array = nullptr;
    return kOk;
  }
  array = static_cast<T*>(drawing.arena.copy(array, sizeof(T) * static_cast<std::size_t>(count)));
  return array != nullptr ? kOk : kNoMemory;
}

std::int32_t copyNothing(Drawing&, ObjectHeader&, std::int32_t) { return kOk; }

// Serves the record types whose only array is `points` with `count` items.
template <typename Record>
std::int32_t copyPoints(Drawing& drawing, ObjectHeader& stored, std::int32_t) {
  auto& record = reinterpret_cast<Record&>(stored);
  return copyArray(drawing, record.points, record.count);
}

std::int32_t copyPolyDraw(Drawing& drawing, ObjectHeader& stored, std::int32_t) {
  auto& record = reinterpret_cast<PolyDrawRecord&>(stored);
  // copyArray would refuse this too, but only after the points had been copied.
  if (record.count > 0 && record.types == nullptr) return kMissing;
  if (const std::int32_t result = copyArray(drawing, record.points, record.count); result != kOk) return result;
  return copyArray(drawing, record.types, record.count);
}

std::int32_t copyText(Drawing& drawing, ObjectHeader& stored, std::int32_t) {
  auto& record = reinterpret_cast<TextRecord&>(stored);
  // The size has to match before the font block is read as a LogFont.
  if (record.fontBlockSize != sizeof(LogFont)) return kMissing;
  // Ends the face name within its array whatever the caller filled in; only the stored copy
  // changes.
  record.font.lfFaceName[std::size(record.font.lfFaceName) - 1] = u'\0';
  const std::size_t length = win32::length16(record.text);
  // Keeps the length plus one within 32 bits.
  if (length >= std::numeric_limits<std::int32_t>::max()) return kMissing;
  auto* text = static_cast<char16_t*>(drawing.arena.allocate((length + 1) * sizeof(char16_t)));
  if (text == nullptr) return kNoMemory;
  if (length > 0) std::memcpy(text, record.text, length * sizeof(char16_t));
  record.text = text;
  return kOk;
}

// The pixels are copied too, so that the caller frees its bitmap; the copy
// belongs to the drawing (its owns-pixels flag is cleared).
std::int32_t copyImage(Drawing& drawing, ObjectHeader& stored, std::int32_t) {
  raster::BitmapRecord& bitmap = reinterpret_cast<ImageRecord&>(stored).bitmap;
  bitmap.flags &= ~raster::kBitmapOwnsPixels;
  bitmap.context = nullptr;
  bitmap.accessCount = 0;
  // An image without pixels is accepted; its corners still give it an outline.
  if (bitmap.pixels == nullptr) return kOk;
  // Only 24-bit pixels are taken, and a row must be long enough for the width. With the height
  // above 0 this also keeps the byte count below from being negative.
  if (bitmap.bitsPerPixel != 24 || bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.bytesPerRow < raster::bytesPerRowFor(bitmap.width, 24)) {
    return kMissing;
  }
  // Multiplied in 64 bits: 100000 bytes per row by 30000 rows is 3000000000, which 32 bits would
  // wrap and the next test refuses.
  const std::int64_t bytes = std::int64_t{bitmap.bytesPerRow} * bitmap.height;
  if (bytes > std::numeric_limits<std::int32_t>::max()) return kMissing;
  bitmap.pixels = static_cast<std::uint8_t*>(drawing.arena.copy(bitmap.pixels, static_cast<std::size_t>(bytes)));
  return bitmap.pixels != nullptr ? kOk : kNoMemory;
}

// Instances stand at top level only: a group never holds one, so paint
// order is at most one level deep and no group can reach itself.
std::int32_t checkInstance(Drawing& drawing, ObjectHeader& stored, std::int32_t container) {
  const auto& instance = reinterpret_cast<const GroupInstanceRecord&>(stored);
  // The group must exist already, because walkPaintOrder later indexes the groups with this id
  // without checking it.
  if (container != 0 || !drawing.groups.contains(std::int64_t{instance.group.id} - 1)) return kMissing;
  return kOk;
}

// What add() demands of a record of one kind, and the step that completes its stored copy.
struct KindRule {
  std::int32_t kind;
  std::int32_t size;
  CopyArrays copy;
};

// The kinds a drawing holds, with their record sizes.
constexpr KindRule kKindRules[] = {
    {kLineKind, sizeof(LineRecord), copyNothing},
    {kRectangleKind, sizeof(RectangleRecord), copyNothing},
    {kPolylineKind, sizeof(PolylineRecord), copyPoints<PolylineRecord>},
    {kPolygonKind, sizeof(PolygonRecord), copyPoints<PolygonRecord>},
    {kEllipseKind, sizeof(EllipseRecord), copyNothing},
    {kCircleKind, sizeof(CircleRecord), copyNothing},
    {kPolyDrawKind, sizeof(PolyDrawRecord), copyPolyDraw},
    {kTextKind, sizeof(TextRecord), copyText},
    {kImageKind, sizeof(ImageRecord), copyImage},
    {kGroupInstanceKind, sizeof(GroupInstanceRecord), checkInstance},
};

const KindRule* ruleOf(std::int32_t kind) {
  for (const KindRule& rule : kKindRules) {
    if (rule.kind == kind) return &rule;
  }
  return nullptr;
}

// The descriptor for a failed call; ids start at 1, so -1 matches no object.
ObjectDescriptor noObject() {
  ObjectDescriptor descriptor{};
  descriptor.objectId = -1;
  return descriptor;
}

// Checks the request, copies the record and then its arrays, and only then enters the object in
// the object array and in one paint list. A failure on the way leaves both as they were, so the
// walk never meets a half-built object.
std::int32_t add(VectorHandle& handle, std::int32_t container, std::int32_t kind, const void* record,
                 ObjectDescriptor* added) {
  // Set before the first check, so that each failure below leaves the caller with id -1.
  if (added != nullptr) *added = noObject();
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr || record == nullptr) return kMissing;
  const auto& header = *static_cast<const ObjectHeader*>(record);
  const KindRule* rule = ruleOf(kind);
  // The kind is given twice, as argument and in the header, and both must agree. The size must be
  // exact, since that many bytes are read from the caller and getObjectData later relies on the
  // stored size.
  if (rule == nullptr || header.kind != kind || header.size != rule->size) return kMissing;
  if (container != 0 && !drawing->groups.contains(std::int64_t{container} - 1)) return kMissing;
  // Leaves room for the id, which is one more than the index.
  if (drawing->objects.count() == std::numeric_limits<std::int32_t>::max()) return kNoMemory;

  // The arrays are fixed up in this copy, so the caller's record stays untouched.
  auto* stored = static_cast<ObjectHeader*>(drawing->arena.copy(record, static_cast<std::size_t>(rule->size)));
  if (stored == nullptr) return kNoMemory;
  if (const std::int32_t result = rule->copy(*drawing, *stored, container); result != kOk) return result;
  const std::int32_t index = drawing->objects.count();
  stored->objectId = index + 1;
  // The reference stays valid through the append below, which can move the object array but not
  // the groups or layers.
  KernelArray<std::int32_t>& members =
      container != 0 ? drawing->groups[container - 1].members : drawing->layers[drawing->currentLayer].members;
  // Layer and combine mode are recorded as they are now; changing the drawing's state later
  // affects only later objects.
  if (!drawing->objects.append(ObjectEntry{stored, drawing->currentLayer, container, drawing->combineMode, nullptr})) {
    return kNoMemory;
  }
  if (!members.append(index)) {
    // Takes the entry out again, as an object in no paint list would have an id but never be
    // visited. The next object gets the same id.
    drawing->objects.removeLast();
    return kNoMemory;
  }
  if (added != nullptr) *added = describeObject(*drawing, index, 0);
  return kOk;
}

}  // namespace

// Fills only the flags and the clip object. The caller still has to set kind and size, which add()
// compares with its table.
std::int32_t objectDefaults(void* record) noexcept {
  if (record == nullptr) return kMissing;
  auto* header = static_cast<ObjectHeader*>(record);
  header->flags = 0;
  header->clipObject = -1;
  return kOk;
}

std::int32_t addObject(VectorHandle& handle, std::int32_t kind, const void* record, ObjectDescriptor* added) noexcept {
  return add(handle, 0, kind, record, added);
}

std::int32_t addObjectToContainer(VectorHandle& handle, const GroupId& container, std::int32_t kind,
                                  const void* record, ObjectDescriptor* added) noexcept {
  // An id of 0 means top level to add(), so without this test the object would land in the current
  // layer instead of being refused.
  if (container.id <= 0) {
    if (added != nullptr) *added = noObject();
    return kMissing;
  }
  return add(handle, container.id, kind, record, added);
}

std::int32_t findObject(VectorHandle& handle, std::int32_t objectId, ObjectDescriptor& object) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr || entryOf(*drawing, objectId) == nullptr) return kMissing;
  // The depth is reported as 0 even for an object inside a group, since no instance was walked to
  // reach it.
  object = describeObject(*drawing, objectId - 1, 0);
  return kOk;
}

// Copies the stored record out. Its array pointers lead to the drawing's own copies, not to the
// arrays the caller once passed, so they must not be used after the drawing is gone.
std::int32_t getObjectData(VectorHandle& handle, const ObjectDescriptor& object, std::int32_t kind, void* buffer,
                           std::int32_t bufferSize) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr || buffer == nullptr) return kMissing;
  const ObjectEntry* entry = entryOf(*drawing, object.objectId);
  // The kind must match, so that the caller does not read the record as another type; a larger
  // buffer is fine and its rest stays untouched.
  if (entry == nullptr || entry->kind() != kind || bufferSize < entry->record->size) return kMissing;
  std::memcpy(buffer, entry->record, static_cast<std::size_t>(entry->record->size));
  return kOk;
}

}  // namespace svgfilter::vector
