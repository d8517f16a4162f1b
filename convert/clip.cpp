/*
 * Puts clip outlines into the drawing ahead of a clipped element and takes the clip away after it.
 * beginClip walks the children of the named clipPath: a child leads to the kernel object converted
 * for it earlier, whose outline comes from the cache or from the kernel and is added as an object
 * that paints nothing. The combine mode lives in the kernel's draw state, so it carries over from
 * one outline to the next. endClip has to come after the element's own objects, since it resets
 * both the mode and the clip.
 */
#include "convert/clip.h"

#include "svgread/kept_children.h"
#include "convert/objects.h"
#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/outline.h"
#include "svgfilter/result_codes.h"
#include "svgread/element_types.h"
#include "svgread/id_and_class_tables.h"

namespace svgfilter::convert {
namespace {

// What beginClip gives when the id names no clipPath.
constexpr std::int32_t kNoClipPath = 0;

// Null pen and hollow brush keep the outline from painting; the flag marks it as a clip.
// addCachedOutline fills in the points, while endClip passes the record as it is, as the empty
// outline.
vector::PolyDrawRecord clipOutlineRecord() {
  vector::PolyDrawRecord record{};
  vector::objectDefaults(&record);
  record.header.size = sizeof record;
  record.header.kind = vector::kPolyDrawKind;
  record.header.flags = vector::kClipOutlineFlag;
  record.pen.size = sizeof(vector::PenRecord);
  record.pen.style = vector::kNullPen;
  record.brush.size = sizeof(vector::BrushRecord);
  record.brush.style = vector::kHollowBrush;
  return record;
}

// Reads the whole draw state and writes it back with one field changed, so that the other settings
// survive.
std::int32_t setCombineMode(ConverterState& state, std::int32_t mode) {
  vector::DrawState drawState{};
  const std::int32_t read = vector::readState(state.drawing, drawState);
  if (read != kOk) return read;
  drawState.combineMode = mode;
  return vector::writeState(state.drawing, drawState);
}

// The record borrows the entry's arrays, with casts because its pointers are not const; the entry
// must stay alive and unmoved until the call returns.
std::int32_t addCachedOutline(ConverterState& state, const ClipCacheEntry& cached) {
  vector::PolyDrawRecord record = clipOutlineRecord();
  record.points = const_cast<vector::KernelPoint*>(cached.points.data());
  record.types = const_cast<std::uint8_t*>(cached.types.data());
  record.count = cached.points.count();
  return addPlacedObject(state, vector::kPolyDrawKind, &record);
}

// The outline of kernel object `objectId` into a new cache entry; kOk,
// kMissing when it has none, kNoMemory.
std::int32_t buildOutline(ConverterState& state, std::int32_t objectId, ClipCacheEntry& built) {
  vector::ObjectDescriptor object{};
  if (vector::findObject(state.drawing, objectId, object) != kOk) return kMissing;
  vector::AnyObjectRecord record{};
  if (vector::getObjectData(state.drawing, object, object.kind, &record, sizeof record) != kOk) return kMissing;
  vector::PolyDrawList outline{};
  const std::int32_t got = vector::getOutline(&record, outline);
  std::int32_t result = got == kOk && outline.count > 0 ? kOk : kMissing;
  built.objectId = objectId;
  for (std::int32_t i = 0; result == kOk && i < outline.count; ++i) {
    if (built.points.append(outline.points[i]) != kOk || built.types.append(outline.types[i]) != kOk) {
      result = kNoMemory;
    }
  }
  // Reached after a failed append too, because the loop ends through its condition and not by a
  // return.
  vector::releaseOutline(outline);
  // Closes the last figure through a bit on the final point's type. A kOk here implies at least
  // one point, so back() has an element.
  if (result == kOk) built.types.back() |= vector::kCloseFigureType;
  return result;
}

// The pointer refers into clipCache, so it must not be kept across an append, which may move the
// entries.
const ClipCacheEntry* cachedOutline(const ConverterState& state, std::int32_t objectId) {
  for (const ClipCacheEntry& entry : state.clipCache) {
    if (entry.objectId == objectId) return &entry;
  }
  return nullptr;
}

// Adds the outline of one clip-path child; false ends the clip step with
// `result`.
bool addChildOutline(ConverterState& state, std::int32_t child, std::int32_t& result) {
  const std::int32_t objectId = lookupObject(state, child);
  if (objectId < 0) {
    // A child that produced no object ends the walk over the children but is no error; outlines
    // added before it stay.
    result = kOk;
    return false;
  }
  if (const ClipCacheEntry* cached = cachedOutline(state, objectId)) {
    result = addCachedOutline(state, *cached);
    return result == kOk;
  }
  ClipCacheEntry built;
  const std::int32_t outlined = buildOutline(state, objectId, built);
  if (outlined != kOk) {
    // Only kNoMemory is passed on as a failure; an object without an outline ends the walk
    // quietly, as above.
    result = outlined == kNoMemory ? kNoMemory : kOk;
    return false;
  }
  result = addCachedOutline(state, built);
  if (result != kOk) return false;
  if (state.clipCache.append(std::move(built)) != kOk) {
    result = kNoMemory;
    return false;
  }
  // Changed only once this outline is in: it goes in under the mode in force before, and those
  // after it add to the clip.
  result = setCombineMode(state, vector::kCombineAdd);
  return result == kOk;
}

}  // namespace

std::int32_t clipObjectFor(const ConverterState& state, const svgread::SvgPresentation& block) noexcept {
  if (block.clipPath.kind != svgread::kUrlReference) return -1;
  const std::int32_t named = svgread::findId(state.context, block.clipPath.id.view());
  if (named < 0 || named >= state.context.elementCount) return -1;
  std::int32_t object = -1;
  svgread::forEachKeptChild(state.context, named, [&](std::int32_t child) {
    if (state.context.elements[child].type != svgread::kPathElement) return true;
    // The first path child settles the answer, even when it has no object and the lookup gives a
    // negative number.
    object = lookupObject(state, child);
    return false;
  });
  return object;
}

std::int32_t beginClip(ConverterState& state, const svgread::SvgPresentation& block) noexcept {
  const std::int32_t clipPath = svgread::findId(state.context, block.clipPath.id.view());
  if (clipPath < 0 || clipPath >= state.context.elementCount ||
      state.context.elements[clipPath].type != svgread::kClipPathElement) {
    return kNoClipPath;
  }
  vector::DrawState drawState{};
  // Once the state is read this is kOk, which is what a clipPath without kept children returns.
  std::int32_t result = vector::readState(state.drawing, drawState);
  if (result != kOk) return result;
  svgread::forEachKeptChild(state.context, clipPath, [&](std::int32_t child) { return addChildOutline(state, child, result); });
  return result;
}

// The mode goes back to replace first: under the add mode an empty outline would join the clip and
// remove nothing.
std::int32_t endClip(ConverterState& state) noexcept {
  const std::int32_t reset = setCombineMode(state, vector::kCombineReplace);
  if (reset != kOk) return reset;
  const vector::PolyDrawRecord empty = clipOutlineRecord();
  return addPlacedObject(state, vector::kPolyDrawKind, &empty);
}

}  // namespace svgfilter::convert
