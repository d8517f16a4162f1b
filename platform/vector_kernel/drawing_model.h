// The kernel's drawing behind a VectorHandle: every object in one array in
// the order of addition (object id = index + 1), the layers and groups as
// lists of object indexes, and the drawing-wide state.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/geometry.h"
#include "platform/vector_kernel/kernel_array.h"
#include "platform/vector_kernel/record_arena.h"
#include "platform/vector_kernel/records.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::vector {

class FontCache;
struct TextLayout;

struct ObjectEntry {
  ObjectHeader* record;      // the copy in the arena, header.size bytes
  std::int32_t layer;        // the layer whose paint order reaches it
  std::int32_t container;    // group id, 0 at top level
  std::int32_t combineMode;  // the drawing state's at the addition (clip outlines)
  TextLayout* layout;        // text objects, once laid out

  template <typename Record>
  Record& as() const noexcept { return *reinterpret_cast<Record*>(record); }
  std::int32_t kind() const noexcept { return record->kind; }
  std::int32_t flags() const noexcept { return record->flags; }
};

// Layers and groups hold no pointer to themselves and move with their arrays.
struct Layer {
  using TriviallyRelocatable = void;
  LayerRecord description;
  KernelArray<std::int32_t> members;  // object indexes in paint order
};

struct Group {
  using TriviallyRelocatable = void;
  GroupRecord description;
  KernelArray<std::int32_t> members;
};

struct Attachment {
  std::int32_t objectId;
  std::int32_t key;
  std::int32_t value;
};

struct Drawing {
  Drawing() noexcept = default;
  ~Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  RecordArena arena;
  KernelArray<ObjectEntry> objects;
  KernelArray<Layer> layers;
  KernelArray<Group> groups;  // group id = index + 1
  KernelArray<Attachment> attachments;
  std::int32_t currentLayer = 0;
  std::int32_t combineMode = kCombineReplace;
  bool extentsSet = false;
  Box extents;                // kernel coordinates; valid when extentsSet
  DevicePoint viewOrigin{};
  FontCache* fonts = nullptr; // created by the first text layout
};

// The drawing of a handle, or null for a handle without one.
Drawing* drawingOf(VectorHandle& handle) noexcept;

// The entry of an object id, or null.
ObjectEntry* entryOf(Drawing& drawing, std::int32_t objectId) noexcept;

// The descriptor of the object at `index`.
ObjectDescriptor describeObject(const Drawing& drawing, std::int32_t index, std::int32_t depth) noexcept;

// One step of a walk in paint order.
struct PaintStep {
  ObjectEntry& entry;
  std::int32_t index;
  std::int32_t depth;        // 1 inside a group instance
  const Affine& transform;   // the instance's transform, identity at top level
};

// Walks the objects in paint order, calling visit(PaintStep) -> int32; a
// result other than kOk stops the walk and is returned. With `paintedOnly`,
// hidden layers and hidden objects (with the contents of hidden instances)
// are passed over.
template <typename Visit>
std::int32_t walkPaintOrder(Drawing& drawing, bool paintedOnly, Visit&& visit) {
  const Affine identity;
  for (Layer& layer : drawing.layers) {
    if (paintedOnly && layer.description.visible == 0) continue;
    for (std::int32_t index : layer.members) {
      ObjectEntry& entry = drawing.objects[index];
      if (paintedOnly && (entry.flags() & kHiddenFlag) != 0) continue;
      if (const std::int32_t result = visit(PaintStep{entry, index, 0, identity}); result != kOk) return result;
      if (entry.kind() != kGroupInstanceKind) continue;
      const auto& instance = entry.as<GroupInstanceRecord>();
      const Affine transform = instanceTransform(instance);
      for (std::int32_t member : drawing.groups[instance.group.id - 1].members) {
        ObjectEntry& inner = drawing.objects[member];
        if (paintedOnly && (inner.flags() & kHiddenFlag) != 0) continue;
        if (const std::int32_t result = visit(PaintStep{inner, member, 1, transform}); result != kOk) return result;
      }
    }
  }
  return kOk;
}

}  // namespace svgfilter::vector
