/*
 * Grows two parallel arrays, points and type bytes, that share one count. An append first asks
 * grow for all the room it needs and then calls store per point, so a failed append adds nothing,
 * not even part of a curve. attachTo lends the bare pointers: a record filled by it is stale once
 * the builder is destroyed or appends again, since growing may move the arrays.
 */
#include "convert/poly_draw_builder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/raster_kernel/memory.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

constexpr std::int32_t kFirstCapacity = 16;
constexpr std::int32_t kCountLimit = std::numeric_limits<std::int32_t>::max();

// Enlarges one array to hold at least `wanted` items (doubling, so that a
// path of n points is copied O(n) times in all). The array is untouched when
// the kernel's allocator refuses.
template <typename T>
std::int32_t growArray(T*& array, std::int32_t& capacity, std::int32_t wanted) noexcept {
  if (wanted <= capacity) return kOk;
  const std::int64_t doubled = std::max<std::int64_t>(kFirstCapacity, std::int64_t{capacity} * 2);
  // From capacity 0, wanting 3 gives 16; from 16, wanting 17 gives 32 and wanting 100 gives 100.
  // The sums are 64-bit because doubling a capacity of 2^30 or more would overflow 32 bits.
  const std::int64_t target = std::min<std::int64_t>(std::max<std::int64_t>(doubled, wanted), kCountLimit);
  if (static_cast<std::uint64_t>(target) > std::numeric_limits<std::size_t>::max() / sizeof(T)) return kNoMemory;
  // The result is checked before it replaces the pointer; otherwise a refusal would lose the old
  // block.
  void* grown = raster::reallocate(array, static_cast<std::size_t>(target) * sizeof(T));
  if (grown == nullptr) return kNoMemory;
  array = static_cast<T*>(grown);
  capacity = static_cast<std::int32_t>(target);
  return kOk;
}

}  // namespace

vector::KernelPoint toKernelPoint(const Matrix& matrix, Point p) noexcept {
  const Point mapped = matrix.apply(p);
  return {mapped.x, -mapped.y, 0.0, 0};
}

PolyDrawBuilder::~PolyDrawBuilder() {
  raster::release(points_);
  raster::release(types_);
}

std::int32_t PolyDrawBuilder::grow(std::int32_t n) noexcept {
  // Subtracting from the limit avoids the overflow that count_ + n could cause.
  if (n < 0 || n > kCountLimit - count_) return kNoMemory;
  const std::int32_t wanted = count_ + n;
  // A point array that grew before the type array failed keeps its contents
  // and count; only its spare room is larger.
  if (growArray(points_, pointCapacity_, wanted) != kOk) return kNoMemory;
  // The capacities are tracked separately, so a retry after a failure here finds the point array
  // large enough already.
  return growArray(types_, typeCapacity_, wanted);
}

// Does not check for room: a successful grow must come first.
void PolyDrawBuilder::store(Point p, std::uint8_t type) noexcept {
  const vector::KernelPoint point = toKernelPoint(matrix_, p);
  // Once false, this stays false; the point is stored all the same.
  finite_ = finite_ && std::isfinite(point.x) && std::isfinite(point.y);
  points_[count_] = point;
  types_[count_] = type;
  ++count_;
}

std::int32_t PolyDrawBuilder::moveTo(Point p) noexcept {
  if (grow(1) != kOk) return kNoMemory;
  store(p, vector::kMoveToType);
  return kOk;
}

std::int32_t PolyDrawBuilder::lineTo(Point p) noexcept {
  if (grow(1) != kOk) return kNoMemory;
  store(p, vector::kLineToType);
  return kOk;
}

std::int32_t PolyDrawBuilder::closeLineTo(Point p) noexcept {
  if (grow(1) != kOk) return kNoMemory;
  store(p, vector::kLineToType | vector::kCloseFigureType);
  return kOk;
}

std::int32_t PolyDrawBuilder::bezierTo(Point c1, Point c2, Point end) noexcept {
  if (grow(3) != kOk) return kNoMemory;
  store(c1, vector::kBezierToType);
  store(c2, vector::kBezierToType);
  store(end, vector::kBezierToType);
  return kOk;
}

std::int32_t PolyDrawBuilder::curveFrom(std::span<const Point> points, std::uint8_t firstType) noexcept {
  if (points.size() > static_cast<std::size_t>(kCountLimit)) return kNoMemory;
  if (grow(static_cast<std::int32_t>(points.size())) != kOk) return kNoMemory;
  // With four points and a line-to first type, this stores one line-to and three Bézier points.
  for (std::size_t i = 0; i < points.size(); ++i) store(points[i], i == 0 ? firstType : vector::kBezierToType);
  return kOk;
}

void PolyDrawBuilder::closeFigure() noexcept {
  if (count_ > 0) types_[count_ - 1] |= vector::kCloseFigureType;
}

void PolyDrawBuilder::attachTo(vector::PolyDrawRecord& record) const noexcept {
  record.points = points_;
  record.count = count_;
  record.types = types_;
}

}  // namespace svgfilter::convert
