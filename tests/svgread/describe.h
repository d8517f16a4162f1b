// Compact text forms of parsed values, so that tables of cases can state the
// whole expected value in one column and a failure shows what was stored.
#pragma once

#include <string>

#include "svgread/path_data.h"
#include "svgread/point_list.h"
#include "svgread/values.h"

namespace svgfilter::svgread::testing {

// "null" for a null string, else the text in quotes.
std::string describe(const ByteString& text);
// "form=<0|1|2> rgb=<r>,<g>,<b> text=<...>" with a '%' after a marked component.
std::string describe(const SvgColor& color);
// "kind=<k> id=<...>".
std::string describe(const SvgUrlRef& reference);
// "type=<t> " followed by the colour.
std::string describe(const SvgPaint& paint);
// One "<kind> v0 v1 ..." per step, joined by '|'; kinds as written in SVG.
std::string describe(const SvgTransformList& list);
// One "<command letter> args... [flags]" per segment, joined by '|': the
// letter is upper case for absolute segments; the arguments are those of
// the segment's kind (M, L, Z: x y; C: x1 y1 x2 y2 x y; Q: x1 y1 x y;
// A: rx ry rotation largeArc sweep x y), flags are noX, noY and smooth.
std::string describe(const SvgPathData& path);
// "(x,y)" per point, joined by ' '.
std::string describe(const SvgPointList& list);
// The lengths, each "<value><unit suffix>", joined by ' ', after "kind=<k> ".
std::string describe(const SvgLengthList& list);

}  // namespace svgfilter::svgread::testing
