// The handle, layers, groups, the drawing state and attached data.
#include <algorithm>
#include <iterator>
#include <new>

#include "platform/raster_kernel/memory.h"
#include "platform/vector_kernel/drawing_model.h"
#include "platform/vector_kernel/text_layout.h"

namespace svgfilter::vector {

// The font cache needs an explicit call; the other members are destroyed by their own destructors.
Drawing::~Drawing() { destroyFontCache(fonts); }

// The signature is compared first, so the pointer of a handle that was never set up is not used.
Drawing* drawingOf(VectorHandle& handle) noexcept {
  return handle.signature == kHandleSignature ? handle.drawing : nullptr;
}

ObjectEntry* entryOf(Drawing& drawing, std::int32_t objectId) noexcept {
  // Ids start at 1 and indexes at 0, so id 1 is index 0. The subtraction is done in 64 bits
  // because the smallest 32-bit id would overflow.
  const std::int64_t index = std::int64_t{objectId} - 1;
  return drawing.objects.contains(index) ? &drawing.objects[static_cast<std::int32_t>(index)] : nullptr;
}

// The index must be valid, as it is not checked here. The id is index + 1, which entryOf reverses.
ObjectDescriptor describeObject(const Drawing& drawing, std::int32_t index, std::int32_t depth) noexcept {
  const ObjectEntry& entry = drawing.objects[index];
  ObjectDescriptor descriptor{};
  descriptor.kind = entry.kind();
  descriptor.layer = entry.layer;
  descriptor.objectId = index + 1;
  descriptor.container = entry.container;
  descriptor.flags = entry.flags();
  descriptor.depth = depth;
  return descriptor;
}

namespace {

constexpr char16_t kFirstLayerName[] = u"0";

bool appendLayer(Drawing& drawing, const LayerRecord& description) {
  Layer layer{description, {}};
  layer.description.size = sizeof(LayerRecord);
  // Forces a terminator, so a name that fills the whole array loses its last character but can
  // still be read as a string.
  layer.description.name[std::size(layer.description.name) - 1] = u'\0';
  return drawing.layers.append(std::move(layer));
}

}  // namespace

std::int32_t initDrawing(VectorHandle& handle) noexcept {
  // A handle that already has a drawing is refused, since overwriting the pointer would leak it.
  if (drawingOf(handle) != nullptr) return kMissing;
  void* block = raster::allocate(sizeof(Drawing));
  if (block == nullptr) return kNoMemory;
  // Built inside a block from the raster allocator, so it must be ended by a destructor call and
  // raster::release, as below and in releaseDrawing, not by delete.
  auto* drawing = ::new (block) Drawing();
  LayerRecord first{};
  std::copy(std::begin(kFirstLayerName), std::end(kFirstLayerName), first.name);
  first.visible = 1;
  if (!appendLayer(*drawing, first)) {
    drawing->~Drawing();
    raster::release(block);
    return kNoMemory;
  }
  // The handle is written only once everything has succeeded; after a failure it is as it was.
  handle.signature = kHandleSignature;
  handle.drawing = drawing;
  handle.destination = DeviceRect{};
  handle.renderFlag = 0;
  return kOk;
}

void releaseDrawing(VectorHandle& handle) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr) return;
  drawing->~Drawing();
  raster::release(drawing);
  // Clearing the handle makes a second release do nothing and lets initDrawing use the handle
  // again.
  handle.drawing = nullptr;
  handle.signature = 0;
}

std::int32_t addLayer(VectorHandle& handle, const LayerRecord& description, std::int32_t* layer,
                      std::int32_t /*options*/) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr || description.size != sizeof(LayerRecord)) return kMissing;
  if (!appendLayer(*drawing, description)) return kNoMemory;
  // initDrawing has already made layer 0, so the first layer added to a new drawing gets index 1.
  if (layer != nullptr) *layer = drawing->layers.count() - 1;
  return kOk;
}

std::int32_t selectLayer(VectorHandle& handle, std::int32_t layer) noexcept {
  Drawing* drawing = drawingOf(handle);
  // An unknown index leaves the current layer as it was.
  if (drawing == nullptr || !drawing->layers.contains(layer)) return kMissing;
  drawing->currentLayer = layer;
  return kOk;
}

std::int32_t addGroup(VectorHandle& handle, const GroupRecord& description, GroupId& group,
                      std::int32_t /*options*/) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr || description.size != sizeof(GroupRecord)) return kMissing;
  Group added{description, {}};
  added.description.name[std::size(added.description.name) - 1] = u'\0';
  if (!drawing->groups.append(std::move(added))) return kNoMemory;
  // Group numbers start at 1, unlike layer indexes: the count after the append is the new group's
  // number. On failure the caller's group is not written.
  group = GroupId{drawing->groups.count(), 0};
  return kOk;
}

std::int32_t readState(VectorHandle& handle, DrawState& state) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr) return kMissing;
  // The combine mode is the one value taken from the drawing; apart from the size, the rest is
  // reset, whatever the caller had there.
  state = DrawState{};
  state.size = sizeof(DrawState);
  state.combineMode = drawing->combineMode;
  return kOk;
}

std::int32_t writeState(VectorHandle& handle, const DrawState& state) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr) return kMissing;
  // Checked before storing, so a bad mode leaves the old one in force. Other fields of the state,
  // its size included, are ignored.
  if (state.combineMode != kCombineReplace && state.combineMode != kCombineAdd) return kMissing;
  drawing->combineMode = state.combineMode;
  return kOk;
}

std::int32_t attachObjectData(VectorHandle& handle, const ObjectDescriptor& object, std::int32_t key,
                              std::int32_t value, std::int32_t options) noexcept {
  Drawing* drawing = drawingOf(handle);
  // Of the descriptor only the object id counts, and it must name an existing object.
  if (drawing == nullptr || options != 0 || entryOf(*drawing, object.objectId) == nullptr) return kMissing;
  // Replacing in place keeps at most one entry for each pair of object and key: storing 1 and then
  // 2 under key 5 leaves one entry, holding 2.
  for (Attachment& attachment : drawing->attachments) {
    if (attachment.objectId == object.objectId && attachment.key == key) {
      attachment.value = value;
      return kOk;
    }
  }
  return drawing->attachments.append(Attachment{object.objectId, key, value}) ? kOk : kNoMemory;
}

std::int32_t getAttachedData(VectorHandle& handle, const ObjectDescriptor& object, std::int32_t key,
                             std::int32_t& value) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr) return kMissing;
  // The first match is the only one, because attachObjectData never adds a pair twice. Without a
  // match, value is left unchanged.
  for (const Attachment& attachment : drawing->attachments) {
    if (attachment.objectId == object.objectId && attachment.key == key) {
      value = attachment.value;
      return kOk;
    }
  }
  return kMissing;
}

}  // namespace svgfilter::vector
