/*
 * Computes bounding boxes and instance transforms. outlineBox runs traceOutline into a sink that
 * gathers end points and, for curves, the points where a coordinate turns; Affine::map carries a
 * finished box through a transform by its corners.
 */
#include "platform/vector_kernel/geometry.h"

#include <numbers>

namespace svgfilter::vector {

Box Affine::map(const Box& box) const noexcept {
  Box mapped;
  mapped.unbounded = box.unbounded;
  // The infinities of an empty box would count as non-finite points below and make the result
  // unbounded, so empty stays empty.
  if (box.empty() || box.unbounded) return mapped;
  // Under rotation each corner can become an extreme, so two opposite ones are not enough.
  const double corners[4][2] = {{box.minX, box.minY}, {box.maxX, box.minY}, {box.maxX, box.maxY}, {box.minX, box.maxY}};
  for (const auto& corner : corners) {
    double x = corner[0], y = corner[1];
    apply(x, y);
    mapped.add(x, y);
  }
  return mapped;
}

Affine instanceTransform(const GroupInstanceRecord& instance) noexcept {
  const double angle = instance.rotation.z * std::numbers::pi / 180.0;
  const double cosine = std::cos(angle), sine = std::sin(angle);
  const double sx = instance.scale.x, sy = instance.scale.y;
  // With scale (2, 1) and a rotation of 90 degrees, (1, 0) goes to (0, 2) before the translation.
  return {cosine * sx, sine * sx, -sine * sy, cosine * sy, instance.translation.x, instance.translation.y};
}

namespace {

// Adds to `box` the extremes of one coordinate of a cubic Bézier: the roots
// of its derivative inside (0, 1).
void addCubicExtremes(double p0, double p1, double p2, double p3, double other0, double other1, double other2,
                      double other3, bool isX, Box& box) {
  // A third of the derivative is a t^2 + b t + c. For 0, 1, 1, 0 this gives a = 0, b = -2, c = 1,
  // so t = 0.5 and the extreme is 0.75.
  const double a = -p0 + 3 * p1 - 3 * p2 + p3;
  const double b = 2 * (p0 - 2 * p1 + p2);
  const double c = p1 - p0;
  double roots[2];
  int count = 0;
  // With a near zero the quadratic formula would divide by almost nothing, so the linear equation
  // is solved instead.
  if (std::fabs(a) < 1e-12) {
    if (std::fabs(b) > 1e-12) roots[count++] = -c / b;
  } else {
    const double discriminant = b * b - 4 * a * c;
    if (discriminant >= 0) {
      const double root = std::sqrt(discriminant);
      roots[count++] = (-b + root) / (2 * a);
      roots[count++] = (-b - root) / (2 * a);
    }
  }
  for (int i = 0; i < count; ++i) {
    const double t = roots[i];
    if (!(t > 0 && t < 1)) continue;
    const double u = 1 - t;
    const auto at = [&](double q0, double q1, double q2, double q3) {
      return u * u * u * q0 + 3 * u * u * t * q1 + 3 * u * t * t * q2 + t * t * t * q3;
    };
    const double value = at(p0, p1, p2, p3), across = at(other0, other1, other2, other3);
    if (isX) box.add(value, across);
    else box.add(across, value);
  }
}

struct BoxSink {
  Box box;
  double x = 0, y = 0;

  void moveTo(double px, double py) { point(px, py); }
  void lineTo(double px, double py) { point(px, py); }
  void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    // Both calls need x and y as the curve's start, so they come before point() overwrites them
    // with its end.
    addCubicExtremes(x, x1, x2, x3, y, y1, y2, y3, true, box);
    addCubicExtremes(y, y1, y2, y3, x, x1, x2, x3, false, box);
    point(x3, y3);
  }
  void close() {}
  void point(double px, double py) {
    box.add(px, py);
    x = px;
    y = py;
  }
};

}  // namespace

Box outlineBox(const ObjectHeader& record) noexcept {
  BoxSink sink;
  traceOutline(record, sink);
  return sink.box;
}

}  // namespace svgfilter::vector
