/*
 * Turns parsed values into short, stable text that tests can compare with string literals. The
 * overloads build on each other: a paint prints its type and then its colour, and a colour prints
 * its components and its text. Lists are built item by item through join, and all floating-point
 * values pass through number. Enumeration values select names by position in small tables, so
 * those tables must keep the order of the enumerations.
 */
#include "describe.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace svgfilter::svgread::testing {
namespace {

// Uses six significant digits when they read back as exactly the same value, and 17 otherwise,
// which is enough to tell any two doubles apart. So 0.5 prints as 0.5, but 1234567 would shorten
// to 1.23457e+06, which reads back as 1234570, and is printed in full.
std::string number(double value) {
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.17g", value);
  // Short forms for the usual cases keep the expectations readable.
  std::array<char, 64> shorter{};
  std::snprintf(shorter.data(), shorter.size(), "%g", value);
  double reread = 0;
  std::sscanf(shorter.data(), "%lf", &reread);
  return reread == value ? shorter.data() : buffer.data();
}

// The separator goes only between items, so callers can start from an empty string without
// treating the first item apart.
std::string join(const std::string& joined, std::string_view separator, const std::string& next) {
  return joined.empty() ? next : joined + std::string(separator) + next;
}

std::string component(const SvgNumberPercent& c) { return number(c.value) + (c.isPercent != 0 ? "%" : ""); }

// Indexed by the unit's numeric value; the last, empty entry is a number written without a unit.
// Lookups use at(), so a value outside the table throws instead of reading past its end.
constexpr std::array<std::string_view, 9> kUnitSuffixes = {"in", "em", "ex", "px", "pc", "pt", "cm", "mm", ""};
constexpr std::array<std::string_view, 7> kTransformNames = {"?",     "translate", "scale", "rotate",
                                                             "skewX", "skewY",     "matrix"};

}  // namespace

// The quotes keep a null string apart from an empty one and from the text "null".
std::string describe(const ByteString& text) { return text.isNull() ? "null" : "\"" + std::string(text.view()) + "\""; }

std::string describe(const SvgColor& color) {
  return "form=" + std::to_string(static_cast<int>(color.form)) + " rgb=" + component(color.red) + "," +
         component(color.green) + "," + component(color.blue) + " text=" + describe(color.text);
}

std::string describe(const SvgUrlRef& reference) {
  return "kind=" + std::to_string(reference.kind) + " id=" + describe(reference.id);
}

std::string describe(const SvgPaint& paint) {
  return "type=" + std::to_string(paint.type) + " " + describe(paint.color);
}

std::string describe(const SvgTransformList& list) {
  std::string joined;
  for (const SvgTransform& step : list.steps) {
    std::string text(kTransformNames.at(static_cast<std::size_t>(step.kind)));
    // Every stored value is printed, whatever the kind uses, so translate(5) reads "translate 5 0
    // 0 0 0 0" and stray values show.
    for (const double value : step.values) text += " " + number(value);
    joined = join(joined, "|", text);
  }
  return joined;
}

std::string describe(const SvgPathData& path) {
  // The position of a letter is the numeric value of the segment kind. Relative segments get the
  // lower-case letter, as in path data.
  constexpr std::string_view kLetters = "MZLCQA";
  std::string joined;
  for (const SvgPathSegment& s : path.segments.items()) {
    char letter = kLetters.at(static_cast<std::size_t>(s.kind));
    if (s.relative != 0) letter = static_cast<char>(letter - 'A' + 'a');
    std::string text(1, letter);
    const auto add = [&text](double value) { text += " " + number(value); };
    switch (s.kind) {
      case SvgPathSegmentKind::kCubic:
        add(s.x1), add(s.y1), add(s.x2), add(s.y2);
        break;
      case SvgPathSegmentKind::kQuadratic:
        add(s.x1), add(s.y1);
        break;
      // Radii, rotation and the two flags come first, in the order of an arc command; the end
      // point is added after the switch.
      case SvgPathSegmentKind::kArc:
        add(s.rx), add(s.ry), add(s.rotation), add(s.largeArc), add(s.sweep);
        break;
      default:
        break;
    }
    // Printed for every kind, including the closing Z, so a relative cubic reads "c 1 2 3 4 5 6"
    // with its end point last.
    add(s.x), add(s.y);
    if (s.noX != 0) text += " noX";
    if (s.noY != 0) text += " noY";
    if (s.smooth != 0) text += " smooth";
    joined = join(joined, "|", text);
  }
  return joined;
}

std::string describe(const SvgPointList& list) {
  std::string joined;
  for (const SvgPoint& p : list.points) joined = join(joined, " ", "(" + number(p.x) + "," + number(p.y) + ")");
  return joined;
}

std::string describe(const SvgLengthList& list) {
  std::string joined;
  for (const SvgLength& length : list.items) {
    // The percent mark wins over the unit, which is then not looked up at all.
    const std::string_view suffix =
        length.isPercent != 0 ? "%" : kUnitSuffixes.at(static_cast<std::size_t>(length.unit));
    joined = join(joined, " ", number(length.value) + std::string(suffix));
  }
  return "kind=" + std::to_string(list.kind) + " " + joined;
}

}  // namespace svgfilter::svgread::testing
