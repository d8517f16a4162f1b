// ConverterState: the converter's working record for one conversion of an
// element table into a drawing, passed to every per-element conversion.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "convert/matrix.h"
#include "convert/paint.h"
#include "platform/vector_kernel/records.h"
#include "platform/vector_kernel/vector_handle.h"
#include "platform/win32/grow_array.h"
#include "svgread/load_context.h"

namespace svgfilter::convert {

// A clip outline already built for a kernel object, so that a clip path used
// again copies it instead of asking the kernel for the outline once more.
struct ClipCacheEntry {
  using TriviallyRelocatable = void;

  std::int32_t objectId = -1;
  GrowArray<vector::KernelPoint> points{16, 64};
  GrowArray<std::uint8_t> types{16, 64};
};

// An open g element and the kernel group its objects go into.
struct OpenGroup {
  std::int32_t element = -1;
};

// The use elements being expanded, outermost first, and what expansions
// have spent of the load's budget: every entry they visit and every object
// they add counts, so that neither a fan-out of objects nor one of elements
// that draw nothing can grow without bound.
struct UseExpansions {
  static constexpr std::int32_t kMaxDepth = 16;
  static constexpr std::int32_t kMaxObjects = 1'000'000;
  static constexpr std::int32_t kMaxEntries = 1'000'000;

  std::array<std::int32_t, kMaxDepth> active{};
  std::int32_t depth = 0;
  std::int32_t objectsAdded = 0;
  std::int32_t entriesVisited = 0;

  bool budgetSpent() const noexcept { return objectsAdded >= kMaxObjects || entriesVisited >= kMaxEntries; }
};

struct ConverterState {
  ConverterState(vector::VectorHandle& drawing, svgread::SvgLoadContext& context) noexcept
      : drawing(drawing), context(context) {}

  vector::VectorHandle& drawing;
  svgread::SvgLoadContext& context;

  // Pens, brushes, colours, visibility and font size of the element being
  // converted; they carry over from element to element as the paint rules say.
  PaintState paint;
  // The current entry's rendered flag.
  std::int32_t rendered = 1;

  // Per entry: the first kernel object it produced (-1 none), and the matrix
  // its geometry is mapped with and the one its children inherit.
  GrowArray<std::int32_t> firstObject{1, 1};
  GrowArray<Matrix> ownMatrix{1, 1};
  GrowArray<Matrix> childMatrix{1, 1};
  // Per entry: the index after its last descendant.
  GrowArray<std::int32_t> subtreeEnd{1, 1};

  // The open g elements, innermost last, and the kernel group that every
  // object goes into while one is open.
  GrowArray<OpenGroup> openGroups{8, 16};
  vector::GroupRecord groupRecord{};
  vector::GroupId groupId{};

  // The current element's clip object, whether it is drawn under a clip, and
  // the outlines built so far.
  std::int32_t clipObjectId = -1;
  std::int32_t clipActive = 0;
  GrowArray<ClipCacheEntry> clipCache{4, 8};

  // The root's viewport numbers (percentages refer to them) and frame.
  std::int32_t viewportWidth = -1;
  std::int32_t viewportHeight = -1;
  std::int32_t viewSet = 0;
  std::int32_t rootX = 0, rootY = 0, rootWidth = 0, rootHeight = 0;

  // The folder external images are resolved against (UTF-8); empty when
  // it is not known.
  std::string_view documentFolder;
  UseExpansions uses;

  // The descriptor the kernel gave the last object added.
  vector::ObjectDescriptor lastObject{};

  // The hidden flag of the objects of the current element.
  std::int32_t objectFlags() const noexcept {
    return paint.visible == 0 || rendered == 0 ? vector::kHiddenFlag : 0;
  }
};

}  // namespace svgfilter::convert
