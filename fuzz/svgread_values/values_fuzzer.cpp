// Runs every value parser on arbitrary bytes. Besides crashes, leaks and
// undefined behaviour it checks that each parser answers only with its own
// result codes and that resolving what it stored is defined.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "svgfilter/result_codes.h"
#include "svgread/angle.h"
#include "svgread/color.h"
#include "svgread/color_names.h"
#include "svgread/keywords.h"
#include "svgread/length.h"
#include "svgread/number.h"
#include "svgread/path_data.h"
#include "svgread/point_list.h"
#include "svgread/text_values.h"
#include "svgread/transform.h"
#include "svgread/viewport_values.h"

namespace {

using namespace svgfilter;
using namespace svgfilter::svgread;

// Returns at the first match; a code outside the list aborts, which the fuzzer reports as a crash
// together with the input.
void expectOneOf(std::int32_t result, std::initializer_list<std::int32_t> allowed) {
  for (const std::int32_t code : allowed) {
    if (result == code) return;
  }
  std::abort();
}

}  // namespace

// Each parser gets the same complete input, whatever the earlier ones answered, so one input tests
// all of them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The view is not NUL-terminated and may be empty or hold NUL bytes, so a parser must stop at
  // its size.
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  (void)toNumber(text);
  expectOneOf(checkNumber(text), {kOk, kBadValue});
  SvgLength length;
  expectOneOf(parseLength(text, length), {kOk, kUnknownAttribute});
  SvgNumberPercent number;
  expectOneOf(parseNumberPercent(text, number), {kOk, kBadValue});
  SvgLengthList lengths;
  expectOneOf(parseLengthList(text, lengths), {kOk, kBadValue, kUnknownAttribute, kNoMemory});
  std::int32_t index = 0;
  expectOneOf(lookupKeyword(text, kDominantBaselineKeywords, index), {kOk, kBadValue});

  // The colour is resolved below even when parsing failed, so parsePaint must leave it defined on
  // every path.
  SvgPaint paint;
  expectOneOf(parsePaint(text, paint), {kOk, kBadValue, kNoMemory});
  (void)resolveColor(paint.color);
  SvgColor color;
  // Unlike parsePaint, parseColor may not answer kBadValue: text it cannot read must still give
  // kOk.
  expectOneOf(parseColor(text, color), {kOk, kNoMemory});
  (void)resolveColor(color);
  // The paint still holds what parsePaint left in it, so this also covers reading into a used
  // object.
  expectOneOf(readStopColor(text, paint), {kOk, kNoMemory});
  SvgUrlRef reference;
  expectOneOf(readNoneOrReference(text, reference), {kOk, kBadValue, kNoMemory});

  SvgTransformList transforms;
  expectOneOf(parseTransformList(text, transforms), {kOk, kNoMemory});
  SvgViewBox viewBox;
  expectOneOf(parseViewBox(text, viewBox), {kOk, kBadValue});
  SvgAspectRatio aspectRatio;
  expectOneOf(parseAspectRatio(text, aspectRatio), {kOk, kUnknownAttribute, kBadValue});
  SvgAngle angle;
  expectOneOf(parseAngle(text, angle), {kOk, kBadValue});

  ByteString string;
  expectOneOf(joinList(text, string), {kOk, kNoMemory});
  // Writes into the string that joinList has already filled, so replacing an earlier value is
  // exercised too.
  expectOneOf(copyHref(text, StripHash::kYes, string), {kOk, kNoMemory});

  SvgPathData path;
  expectOneOf(parsePathData(text, path), {kOk, kMissing, kNoMemory});
  SvgPointList points;
  expectOneOf(parsePoints(text, points), {kOk, kBadValue, kOddPointList, kBadPointList, kNoMemory});
  return 0;
}
