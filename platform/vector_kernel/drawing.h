// Building a drawing: layers, groups, objects, the drawing state, extents,
// the finishing steps, size computation and the view. Every operation
// returns kOk or a failure code (kMissing for a handle without a drawing or
// a bad argument, kNoMemory when memory runs out, leaving the drawing as it
// was).
//
// Paint order: the layers in the order they were added, and in each layer
// its top-level objects in the order they were added. A group is a container
// whose objects are painted only where a group instance (kind 17) of it
// stands, under the instance's transform.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/records.h"
#include "platform/vector_kernel/vector_handle.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::vector {

// Layers ------------------------------------------------------------------

// Adds a layer after the others; `*layer` (when not null) receives its
// index. The layer does not become current. `options` is kept (4 is the
// usual value) and has no effect.
std::int32_t addLayer(VectorHandle& handle, const LayerRecord& description, std::int32_t* layer,
                      std::int32_t options) noexcept;
// Top-level objects added from now on go to this layer.
std::int32_t selectLayer(VectorHandle& handle, std::int32_t layer) noexcept;

// Groups ------------------------------------------------------------------

// Creates an empty group; `group` receives its identity. `options` as for
// addLayer.
std::int32_t addGroup(VectorHandle& handle, const GroupRecord& description, GroupId& group,
                      std::int32_t options) noexcept;

// Objects -----------------------------------------------------------------

// Sets the header defaults of a zeroed record: no clip object (-1), flags 0.
// The size, the kind and everything after the header are left alone.
std::int32_t objectDefaults(void* record) noexcept;

// Copies the record (of `kind`, whose size field must be the sizeof of that
// kind's record) and the arrays it points to (points, types, text, bitmap
// pixels) into the drawing, after the other top-level objects of the current
// layer; the caller may release its own arrays at once. Kinds accepted: line,
// rectangle, polyline, polygon, ellipse, circle, poly-draw, text, image and
// group instance (whose group must exist). A clip outline (kClipOutlineFlag)
// keeps the drawing state's combine mode of this moment. `*added` (when not
// null) receives the descriptor, or on failure a descriptor of kind 0 and
// object id -1.
std::int32_t addObject(VectorHandle& handle, std::int32_t kind, const void* record,
                       ObjectDescriptor* added) noexcept;
// The same, appending to a group's objects. A group instance may go into
// another group unless that would make a group contain itself.
std::int32_t addObjectToContainer(VectorHandle& handle, const GroupId& container, std::int32_t kind,
                                  const void* record, ObjectDescriptor* added) noexcept;

// The descriptor of the object with this id.
std::int32_t findObject(VectorHandle& handle, std::int32_t objectId, ObjectDescriptor& object) noexcept;

// Copies the object's record into `buffer` (at least the record's size; an
// AnyObjectRecord always fits). `kind` must be the object's kind. The
// pointers in the copy refer to the drawing's own arrays: read them, never
// free them; they stay valid until the drawing is released.
std::int32_t getObjectData(VectorHandle& handle, const ObjectDescriptor& object, std::int32_t kind, void* buffer,
                           std::int32_t bufferSize) noexcept;

// Attaches a value under a key to an object (a later value for the same key
// replaces it); `options` must be 0. getAttachedData reads it back
// (kMissing when there is none).
std::int32_t attachObjectData(VectorHandle& handle, const ObjectDescriptor& object, std::int32_t key,
                              std::int32_t value, std::int32_t options) noexcept;
std::int32_t getAttachedData(VectorHandle& handle, const ObjectDescriptor& object, std::int32_t key,
                             std::int32_t& value) noexcept;

// Drawing state -----------------------------------------------------------

// Reads the whole state (size set to sizeof(DrawState)).
std::int32_t readState(VectorHandle& handle, DrawState& state) noexcept;
// Takes the state's combine mode: kCombineReplace or kCombineAdd (kMissing
// otherwise).
std::int32_t writeState(VectorHandle& handle, const DrawState& state) noexcept;

// Extents -------------------------------------------------------------------

// Sets the drawing's extents to the two points, or, with both null, to the
// bounds of the painted objects (not hidden, not clip outlines, group
// contents as their instances place them); only z stays 0.
std::int32_t setExtents(VectorHandle& handle, const KernelPoint* minimum, const KernelPoint* maximum) noexcept;
// The extents; when none were ever set, the bounds of the painted objects
// (all zero for a drawing without any).
std::int32_t getExtents(VectorHandle& handle, KernelPoint& minimum, KernelPoint& maximum) noexcept;

// First finishing step (argument 0): orders the extents so that the minimum
// is below the maximum on each axis; extents never set are taken from the
// objects.
std::int32_t finishExtents(VectorHandle& handle, std::int32_t options) noexcept;
// Second finishing step (argument 0): lays out every text object (font
// matched, string shaped) so that painting and text advances reuse the
// result. Painting lays out what is left itself; a text for which no font
// can be found is not painted.
std::int32_t finishDrawing(VectorHandle& handle, std::int32_t options) noexcept;

// Size and view -------------------------------------------------------------

// Sizing modes of computeSize (width and height in and out, in pixels).
enum SizingMode : std::int32_t {
  kSizeFitAspect = 0,  // the largest size of the drawing's aspect ratio inside width x height
  kSizeNatural = 2,    // the extents in pixels (drawing units), rounded, at least 1 x 1
};
// Any other mode leaves width and height unchanged. Mode 0 also leaves them
// unchanged for a drawing without area or a non-positive size.
std::int32_t computeSize(VectorHandle& handle, std::int32_t sizingMode, std::int32_t& width,
                         std::int32_t& height) noexcept;

// A point in device pixels.
struct DevicePoint {
  std::int32_t x;
  std::int32_t y;
};
// View update, mode 0 (the only one): the view shows the whole extents again
// (the view origin returns to (0, 0)).
std::int32_t updateView(VectorHandle& handle, std::int32_t mode) noexcept;
// The view origin is a scroll offset in device pixels: paint moves the whole
// picture left and up by it. (0, 0) shows the extents centred on the
// destination rectangle.
std::int32_t setViewOrigin(VectorHandle& handle, const DevicePoint& origin) noexcept;

}  // namespace svgfilter::vector
