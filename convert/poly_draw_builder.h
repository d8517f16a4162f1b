// Builds the point and type arrays of a poly-draw object (kind 13): moves,
// lines and cubic Bézier curves. Points are given in document coordinates;
// each is mapped by the builder's matrix and stored in kernel coordinates
// (y negated, z 0). The arrays come from raster-kernel memory and belong to
// the builder, which releases them when it goes: the kernel's addObject
// copies them, so the driver fills a record with attachTo, adds it and lets
// the builder go.
#pragma once

#include <cstdint>
#include <span>

#include "convert/matrix.h"
#include "platform/vector_kernel/records.h"

namespace svgfilter::convert {

class PolyDrawBuilder {
 public:
  explicit PolyDrawBuilder(const Matrix& matrix = Matrix::identity()) noexcept : matrix_(matrix) {}
  ~PolyDrawBuilder();
  PolyDrawBuilder(const PolyDrawBuilder&) = delete;
  PolyDrawBuilder& operator=(const PolyDrawBuilder&) = delete;

  // Makes room for n more points and n more type bytes: new arrays the
  // first time, both arrays enlarged later (capacity doubles, so appending
  // point by point stays linear). kOk, or kNoMemory with the points and
  // types exactly as they were.
  std::int32_t grow(std::int32_t n) noexcept;

  // One point of type 6 (move-to), 2 (line-to) or 3 (line-to closing the
  // figure). kOk or kNoMemory.
  std::int32_t moveTo(Point p) noexcept;
  std::int32_t lineTo(Point p) noexcept;
  std::int32_t closeLineTo(Point p) noexcept;
  // Three points of type 4: the control points and the end.
  std::int32_t bezierTo(Point c1, Point c2, Point end) noexcept;
  // Points whose first has `firstType` and the rest type 4 (an arc's
  // approximation: start point, then control, control, end per section).
  std::int32_t curveFrom(std::span<const Point> points, std::uint8_t firstType) noexcept;
  // Combines the close bit into the last point's type (nothing without
  // points).
  void closeFigure() noexcept;

  std::int32_t count() const noexcept { return count_; }
  std::span<const vector::KernelPoint> points() const noexcept { return {points_, std::size_t(count_)}; }
  std::span<const std::uint8_t> types() const noexcept { return {types_, std::size_t(count_)}; }
  // False once a stored coordinate is infinite or not a number (the kernel
  // leaves such an object out of painting and bounds; the caller decides
  // whether to add it).
  bool finite() const noexcept { return finite_; }
  const Matrix& matrix() const noexcept { return matrix_; }

  // Points the record's points, count and types at the arrays (null and 0
  // without points). They stay the builder's.
  void attachTo(vector::PolyDrawRecord& record) const noexcept;

 private:
  void store(Point p, std::uint8_t type) noexcept;

  Matrix matrix_;
  vector::KernelPoint* points_ = nullptr;
  std::uint8_t* types_ = nullptr;
  std::int32_t count_ = 0;
  std::int32_t pointCapacity_ = 0;
  std::int32_t typeCapacity_ = 0;
  bool finite_ = true;
};

// A document point mapped by the matrix into kernel coordinates.
vector::KernelPoint toKernelPoint(const Matrix& matrix, Point p) noexcept;

}  // namespace svgfilter::convert
