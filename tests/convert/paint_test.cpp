// The paint step: pens, brushes, fill mode, font size and visibility from a
// presentation block, with the state carried from element to element.
#include "convert/paint.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "svgread/element_types.h"
#include "svgread/id_and_class_tables.h"
#include "svgread/presentation_properties.h"

namespace svgfilter::convert {
namespace {

using svgread::SvgPresentation;

// Red sits in the lowest byte and blue in the third, the reverse of the order in "#RRGGBB".
constexpr std::uint32_t kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

// A block with the defaults and the given declarations applied.
SvgPresentation block(std::initializer_list<std::pair<const char*, const char*>> declarations) {
  SvgPresentation presentation;
  // EXPECT is used because gtest's ASSERT macros work only in functions that return void.
  EXPECT_EQ(svgread::initPresentation(presentation), kOk);
  for (const auto& [name, value] : declarations) {
    EXPECT_EQ(svgread::applyProperty(name, value, presentation, 1.1), kOk) << name << ":" << value;
  }
  return presentation;
}

// Record for the stop entries; its presentation carries the stop colour.
struct StopRecord {
  SvgPresentation presentation;
};
// Filler record that addEntry gives each entry; for stops it is replaced afterwards.
struct OtherRecord {
  std::int32_t unused = 0;
};

// A table with the gradients a fill may refer to: "g" a linear gradient with
// stops red then blue, "radial" a radial one, "empty" a linear gradient
// without children, "notStops" one whose child is not a stop.
class PaintTest : public ::testing::Test {
 protected:
  // The order of these calls fixes the table indexes: the root is 0, "g" is 1 with its stops at 2
  // and 3, "radial" is 4 with 5 and 6, "empty" is 7, and "notStops" is 8 with its rect at 9.
  // Gradients name 0 as their parent, and a test below expects "g" at 1, so new entries belong at
  // the end.
  void SetUp() override {
    addEntry(svgread::kSvgElement, -1, {});
    addGradient("g", svgread::kLinearGradientElement, {"red", "blue"});
    addGradient("radial", svgread::kRadialGradientElement, {"red", "blue"});
    addGradient("empty", svgread::kLinearGradientElement, {});
    const std::int32_t notStops = addEntry(svgread::kLinearGradientElement, 0, "notStops");
    addChild(notStops, addEntry(svgread::kRectElement, notStops, {}));
  }

  std::int32_t addEntry(svgread::SvgElementType type, std::int32_t parent, std::string id) {
    svgread::SvgElementEntry* entry = context_.elements.appendSlot();
    entry->type = type;
    entry->parent = parent;
    entry->record.create<OtherRecord>();
    if (!id.empty()) {
      // registerId gets only the context and the id, so it runs while elementCount still equals
      // the new entry's index; the count moves on in the return statement.
      EXPECT_EQ(svgread::registerId(context_, id), kOk);
    }
    return context_.elementCount++;
  }
  // addEntry records only the link from child to parent. The parent's list of children has to be
  // filled separately, which is how "empty" stays without any.
  void addChild(std::int32_t parent, std::int32_t child) {
    EXPECT_EQ(context_.elements[parent].childIndexes.append(child), kOk);
  }
  void addGradient(const char* id, svgread::SvgElementType type, std::vector<const char*> stopColors) {
    const std::int32_t gradient = addEntry(type, 0, id);
    for (const char* color : stopColors) {
      const std::int32_t stop = addEntry(svgread::kStopElement, gradient, {});
      StopRecord* record = context_.elements[stop].record.create<StopRecord>();
      record->presentation = block({{"stop-color", color}});
      addChild(gradient, stop);
    }
  }
  // Applies the block on top of whatever earlier calls in the same test left in state_, and
  // returns a copy. The order of calls within a test therefore matters; between tests it does not,
  // as gtest builds a new fixture for each.
  PaintState paint(const SvgPresentation& presentation, double lengthScale = 1.0) {
    applyPaint(state_, presentation, context_, lengthScale);
    return state_;
  }

  svgread::SvgLoadContext context_;
  PaintState state_;
};

TEST_F(PaintTest, PenStyleAndWidth) {
  struct Case {
    std::initializer_list<std::pair<const char*, const char*>> declarations;
    std::int32_t style;
    std::int32_t width;
  };
  // Widths are cut to whole pixels but drawn at least one wide: 2.9 gives 2 and 0.4 gives 1. A
  // width of exactly 0 gives the null pen instead, while "none" gives the null pen and still keeps
  // its width of 3. Of the dash lists, four numbers here give dash-dot and six dash-dot-dot; "5,3"
  // and "2 8" differ only in their proportions. Lists that fit no pen style, such as "4 4" or "1 2
  // 3", draw solid.
  const Case cases[] = {
      {{{"stroke", "none"}, {"stroke-width", "3"}}, vector::kNullPen, 3},
      {{{"stroke", "red"}, {"stroke-width", "0.4"}}, vector::kSolidPen, 1},
      {{{"stroke", "red"}, {"stroke-width", "2.9"}}, vector::kSolidPen, 2},
      {{{"stroke", "red"}, {"stroke-width", "0"}}, vector::kNullPen, 0},
      {{{"stroke", "red"}, {"stroke-dasharray", "5,3"}}, vector::kDashPen, 1},
      {{{"stroke", "red"}, {"stroke-dasharray", "2 8"}}, vector::kDotPen, 1},
      {{{"stroke", "red"}, {"stroke-dasharray", "5 3 2 3"}}, vector::kDashDotPen, 1},
      {{{"stroke", "red"}, {"stroke-dasharray", "5 3 2 3 2 3"}}, vector::kDashDotDotPen, 1},
      {{{"stroke", "red"}, {"stroke-dasharray", "4 4"}}, vector::kSolidPen, 1},
      {{{"stroke", "red"}, {"stroke-dasharray", "1 2 3"}}, vector::kSolidPen, 1},
      {{{"stroke", "url(#g)"}}, vector::kNullPen, 1},  // a gradient never strokes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.declarations.begin()->second);
    const PaintState state = paint(block(c.declarations));
    EXPECT_EQ(state.pen.style, c.style);
    EXPECT_EQ(state.pen.width, c.width);
  }
}

TEST_F(PaintTest, NegativeWidthsDrawOnePixelWide) {
  // The reader refuses "-2"; a block may still hold one scaled below zero.
  SvgPresentation negative = block({{"stroke", "red"}});
  negative.strokeWidth.value = -2;
  EXPECT_EQ(paint(negative).pen.width, 1);
  // Unlike a zero width, a negative one keeps the solid pen.
  EXPECT_EQ(state_.pen.style, vector::kSolidPen);
}

TEST_F(PaintTest, PenWidthsScaleWithTheMatrixBeforeTheWholePixelRule) {
  EXPECT_EQ(paint(block({{"stroke", "red"}, {"stroke-width", "1.5"}}), 2.0).pen.width, 3);
  EXPECT_EQ(paint(block({{"stroke", "red"}, {"stroke-width", "3"}}), 0.25).pen.width, 1);
}

TEST_F(PaintTest, FillColoursAndBrushStyles) {
  PaintState state = paint(block({{"fill", "#0F0"}}));
  EXPECT_EQ(state.fillColor, kGreen);
  EXPECT_EQ(state.brush.style, vector::kSolidBrush);
  // An unknown colour does not keep the green of the call before: it sets the colour to 0 and
  // leaves the shape unfilled.
  state = paint(block({{"fill", "nosuchcolour"}}));
  EXPECT_EQ(state.fillColor, 0u);
  EXPECT_EQ(state.brush.style, vector::kHollowBrush);
  state = paint(block({{"fill", "url(#radial)"}}));
  EXPECT_EQ(state.fillColor, 0u);
  EXPECT_EQ(state.brush.style, vector::kHollowBrush);
  EXPECT_EQ(state.gradientActive, 0);
  // Three ways for a reference to give no gradient: no children, a child that is not a stop, and
  // an id that is not in the table.
  for (const char* unusable : {"url(#empty)", "url(#notStops)", "url(#nowhere)"}) {
    EXPECT_EQ(paint(block({{"fill", unusable}})).gradientActive, 0) << unusable;
  }
}

TEST_F(PaintTest, CurrentColorKeepsWhatThePreviousElementLeft) {
  // White is what a fresh state holds, so this check must come before any other fill.
  EXPECT_EQ(paint(block({{"fill", "currentColor"}})).fillColor, kWhite);
  paint(block({{"fill", "blue"}}));
  EXPECT_EQ(paint(block({{"fill", "currentColor"}})).fillColor, kBlue);
  // "none" only hollows the brush; the colour stays for a later currentColor.
  EXPECT_EQ(paint(block({{"fill", "none"}})).fillColor, kBlue);
  EXPECT_EQ(state_.brush.style, vector::kHollowBrush);
}

TEST_F(PaintTest, ALinearGradientFillKeepsTheFillColourAndGivesItsStops) {
  paint(block({{"fill", "#0F0"}}));
  const PaintState state = paint(block({{"fill", "url(#g)"}}));
  EXPECT_EQ(state.gradientActive, 1);
  EXPECT_EQ(state.gradientStart, kRed);
  EXPECT_EQ(state.gradientEnd, kBlue);
  // This is the gradient's index in the element table, where SetUp put it right after the root.
  EXPECT_EQ(state.gradientElement, 1);
  EXPECT_EQ(state.fillColor, kGreen);
  EXPECT_EQ(state.brush.style, vector::kHollowBrush);
}

TEST_F(PaintTest, TheWritersHatchPatternsLoadAsBlackHatches) {
  // The fixture registers none of these ids, so they must be recognised by name, unlike "nowhere"
  // above, which gives no fill.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"url(#brushHorz)", 0},     {"url(#brushVert)", 1},  {"url(#brushDiagForward)", 2},
      {"url(#brushDiagBack)", 3}, {"url(#brushCross)", 4}, {"url(#brushDiagCross)", 5},
  };
  for (const auto& [fill, hatch] : cases) {
    const PaintState state = paint(block({{"fill", fill}}));
    EXPECT_EQ(state.brush.style, vector::kHatchedBrush) << fill;
    EXPECT_EQ(state.brush.hatch, hatch) << fill;
    EXPECT_EQ(state.brush.colour, 0u) << fill;
  }
}

TEST_F(PaintTest, StopColours) {
  // The green fill is what currentColor resolves to below. An unknown stop colour gives 0 and does
  // not fall back to it.
  paint(block({{"fill", "#0F0"}}));
  EXPECT_EQ(stopColor(state_, block({{"stop-color", "#F00"}})), kRed);
  EXPECT_EQ(stopColor(state_, block({{"stop-color", "rgb(0,0,255)"}})), kBlue);
  EXPECT_EQ(stopColor(state_, block({{"stop-color", "currentColor"}})), kGreen);
  EXPECT_EQ(stopColor(state_, block({{"stop-color", "nosuchcolour"}})), 0u);
}

TEST_F(PaintTest, FillModeVisibilityAndFontSize) {
  EXPECT_EQ(paint(block({})).fillMode, vector::kWindingFill);
  EXPECT_EQ(paint(block({{"fill-rule", "evenodd"}})).fillMode, vector::kAlternateFill);
  // "collapse" still counts as visible; only "hidden" and a display of "none" turn drawing off.
  EXPECT_EQ(paint(block({{"visibility", "collapse"}})).visible, 1);
  EXPECT_EQ(paint(block({{"visibility", "hidden"}})).visible, 0);
  EXPECT_EQ(paint(block({{"display", "none"}})).visible, 0);
  // A point is 4/3 of a pixel, so 12pt is 16 pixels.
  EXPECT_EQ(paint(block({{"font-size", "12pt"}})).fontSize, 16);
  // A size in em comes out as 0, not as twice the 16 left by the call before.
  EXPECT_EQ(paint(block({{"font-size", "2em"}})).fontSize, 0);
  // A block that is painted twice (an element drawn again through use) keeps
  // its own size as written.
  const SvgPresentation twice = block({{"font-size", "12pt"}});
  // If the converted size were written back, the second call would convert 16 once more and give
  // 21.
  paint(twice);
  EXPECT_EQ(paint(twice).fontSize, 16);
}

}  // namespace
}  // namespace svgfilter::convert
