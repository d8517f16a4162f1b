// Drawings built through the vector kernel and saved by the writer, for the
// writer's tests: record builders, a save into the build tree, golden files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/records.h"

namespace svgfilter::svgwrite::testing {

using vector::KernelPoint;

inline constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kBlack = 0;

vector::PenRecord pen(std::int32_t style, std::int32_t width, std::uint32_t colour);
vector::BrushRecord brush(std::int32_t style, std::uint32_t colour, std::int32_t hatch = 0);
inline vector::PenRecord solidPen(std::int32_t width, std::uint32_t colour) {
  return pen(vector::kSolidPen, width, colour);
}
inline vector::BrushRecord solidBrush(std::uint32_t colour) { return brush(vector::kSolidBrush, colour); }
inline vector::PenRecord noPen() { return pen(vector::kNullPen, 1, 0); }
inline KernelPoint point(double x, double y) { return KernelPoint{x, y, 0, 0}; }

// Records with the kernel's defaults; points in kernel coordinates (y up).
vector::LineRecord line(KernelPoint from, KernelPoint to, const vector::PenRecord& p);
vector::RectangleRecord rectangle(KernelPoint corner1, KernelPoint corner2, const vector::PenRecord& p,
                                  const vector::BrushRecord& b);
vector::CircleRecord circle(KernelPoint centre, double r, const vector::PenRecord& p, const vector::BrushRecord& b);
vector::EllipseRecord ellipse(KernelPoint centre, double rx, double ry, const vector::PenRecord& p,
                              const vector::BrushRecord& b);
// The record points into `points`, which must outlive it.
vector::PolylineRecord polyline(const std::vector<KernelPoint>& points, const vector::PenRecord& p);
vector::PolygonRecord polygon(const std::vector<KernelPoint>& points, const vector::PenRecord& p,
                              const vector::BrushRecord& b, std::int32_t fillMode);
vector::PolyDrawRecord polyDraw(const std::vector<KernelPoint>& points, const std::vector<std::uint8_t>& types,
                                const vector::PenRecord& p, const vector::BrushRecord& b);
vector::TextRecord text(const char16_t* characters, KernelPoint position, double size);
// A width x height image of one colour (0x00BBGGRR) between two corners;
// the record owns pixels that releaseImage frees (the kernel copies them).
vector::ImageRecord image(KernelPoint topLeft, KernelPoint bottomRight, std::int32_t width, std::int32_t height,
                          std::uint32_t colour);
void releaseImage(vector::ImageRecord& record);

std::string readFile(const std::filesystem::path& path);
// A fresh, empty directory under the build tree for one test.
std::filesystem::path freshDirectory(std::string_view name);
// The part of a saved document after the hatch patterns' defs block and
// before the root's closing tag: the objects' elements.
std::string_view objectsOf(std::string_view document);
// Compares with tests/fixtures/svgwrite/<name>; SVGFILTER_UPDATE_GOLDEN=1
// rewrites the file instead.
void expectGolden(std::string_view actual, const std::string& name);

class WriterTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Adds a record at top level and returns its object id.
  std::int32_t add(std::int32_t kind, const void* record);
  void setExtents(double minX, double minY, double maxX, double maxY);
  // Saves into the test's directory; the result of the save.
  std::int32_t save(const std::string& fileName, std::int32_t saveFormat = 289);
  // save() that must succeed, and the document written.
  std::string saved(const std::string& fileName = "drawing.svg", std::int32_t saveFormat = 289);

  vector::VectorHandle handle_{};
  std::filesystem::path directory_;
  // $TMPDIR during the test, where image files are made first.
  std::filesystem::path temporary_;

 private:
  std::string previousTemporary_;
  bool hadTemporary_ = false;
};

}  // namespace svgfilter::svgwrite::testing
