// The readers of svg, g, defs, switch, desc, title, symbol and use, driven
// through whole documents: defaults, own attributes, the families and
// skipped names each accepts, and what svg hands to the load context.
#include "svgread/structure_elements.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "structure_test_support.h"
#include "svgfilter/result_codes.h"
#include "svgread/element_types.h"
#include "svgread/shape_elements.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;
using testing::readSvgText;
using testing::recordAt;

TEST(SvgElement, Defaults) {
  SvgLoadContext context;
  ASSERT_EQ(readSvgText(context, "<svg/>"), kOk);
  ASSERT_EQ(context.elementCount, 1);
  EXPECT_EQ(context.elements[0].type, kSvgElement);
  const SvgSvgRecord* svg = recordAt<SvgSvgRecord>(context, 0);
  ASSERT_NE(svg, nullptr);
  // The position of svg defaults to a bare 0, unlike the 0px that shapes and use start with. Code
  // that compares defaults across elements must allow for the two forms.
  EXPECT_EQ(describe(svg->x), "0");
  EXPECT_EQ(describe(svg->y), "0");
  EXPECT_EQ(describe(svg->width), "100%");
  EXPECT_EQ(describe(svg->height), "100%");
  // An absent viewBox is stored as four zeros, the same form that symbol uses.
  EXPECT_EQ(describe(svg->viewBox), "0 0 0 0");
  EXPECT_EQ(svg->zoomAndPan, 1);
  EXPECT_EQ(svg->contentStyleType, 0);
  EXPECT_EQ(svg->contentScriptType, 0);
  EXPECT_EQ(svg->preserveAspectRatio.align, kAlignXMidYMid);
  EXPECT_EQ(svg->preserveAspectRatio.meetOrSlice, kMeet);
  // The default fill is a complete colour, with its rgb parts and its name, just as if it had been
  // given. The inheritance test below relies on the text "black" to recognise a block that started
  // afresh.
  EXPECT_EQ(describe(svg->presentation.fill), "type=2 form=2 rgb=0,0,0 text=\"black\"");
  // An absent string is null, so a reader of the record can tell that the attribute was not given.
  EXPECT_TRUE(svg->xmlBase.isNull());
  EXPECT_TRUE(svg->systemLanguage.isNull());
  // The load ends up with version 1.1 although the document names none, so the version-dependent
  // rules are those of 1.1 by default.
  EXPECT_EQ(context.svgVersion, kSvgVersion1_1);
  EXPECT_EQ(context.xmlSpace, 0);
}

TEST(SvgElement, OwnAttributes) {
  struct Case {
    const char* attributes;
    // Takes the record itself instead of the context, since every case here looks at the root,
    // which is element 0.
    std::string (*field)(const SvgSvgRecord&);
    const char* expected;
  };
  // The order within a case can matter: VERSION='1.0' has to stand before ZoomAndPan='zoom',
  // because zoom is refused under 1.1. Some values are stored in a tidied form: ' t ' loses its
  // outer spaces, and the list 'en, fr' is kept as "en fr" without its comma.
  const Case cases[] = {
      {"x='10px' y='2'", [](const SvgSvgRecord& r) { return describe(r.x) + " " + describe(r.y); }, "10px 2"},
      {"width='50%' height='3cm'", [](const SvgSvgRecord& r) { return describe(r.width) + " " + describe(r.height); },
       "50% 3cm"},
      {"viewBox='0,10 200 100'", [](const SvgSvgRecord& r) { return describe(r.viewBox); }, "0 10 200 100"},
      {"preserveAspectRatio='xMinYMax slice'",
       [](const SvgSvgRecord& r) {
         return std::to_string(r.preserveAspectRatio.align) + " " + std::to_string(r.preserveAspectRatio.meetOrSlice);
       },
       "7 1"},
      {"zoomAndPan='disable'", [](const SvgSvgRecord& r) { return std::to_string(r.zoomAndPan); }, "0"},
      // version, zoomAndPan and xmlns ignore letter case on svg.
      {"VERSION='1.0' ZoomAndPan='zoom'", [](const SvgSvgRecord& r) { return std::to_string(r.zoomAndPan); }, "2"},
      {"contentScriptType='text/ecmascript' contentStyleType='TEXT/CSS'",
       [](const SvgSvgRecord& r) { return std::to_string(r.contentScriptType + r.contentStyleType); }, "0"},
      {"xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' xmlns:foo='x'",
       [](const SvgSvgRecord& r) { return describe(r.xlink.xmlnsXlink); }, "\"http://www.w3.org/1999/xlink\""},
      {"xlink:title=' t ' xml:lang='en-US'",
       [](const SvgSvgRecord& r) { return describe(r.xlink.title) + " " + std::to_string(r.xmlLang); }, "\"t\" 2"},
      {"requiredFeatures='org.w3c.svg' systemLanguage='en, fr'",
       [](const SvgSvgRecord& r) { return std::to_string(r.requiredFeatures) + " " + describe(r.systemLanguage); },
       "1 \"en fr\""},
      {"fill='red' font-size='20'", [](const SvgSvgRecord& r) { return describe(r.presentation.fill.color.text); },
       "\"red\""},
      // Skipped names: i:, d1p1:, title..., other namespaces; also twice.
      {"i:a='1' i:a2='1' d1p1:b='2' titlebar='3' xmlns:i='4'",
       [](const SvgSvgRecord& r) { return describe(r.width); }, "100%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    SvgLoadContext context;
    ASSERT_EQ(readSvgText(context, std::string("<svg ") + c.attributes + "/>"), kOk);
    const SvgSvgRecord* svg = recordAt<SvgSvgRecord>(context, 0);
    ASSERT_NE(svg, nullptr);
    EXPECT_EQ(c.field(*svg), c.expected);
  }
}

TEST(SvgElement, RejectedAttributes) {
  struct Case {
    const char* attributes;
    std::int32_t result;
  };
  // The version takes effect when its attribute is reached, not for the element as a whole. In
  // zoomAndPan='zoom' version='1.0' the value is judged under 1.1 and fails. In the same way
  // xml:base is unknown after version='1.0' but accepted before it. A malformed length such as '1
  // px' gives kUnknownAttribute, the code of an unknown name, whereas a negative viewBox size
  // gives kBadValue.
  const Case cases[] = {
      // zoom belongs to 1.0: rejected in 1.1, also when no version says so,
      // and when the version comes after it.
      {"zoomAndPan='zoom'", kBadValue},
      {"version='1.1' zoomAndPan='zoom'", kBadValue},
      {"zoomAndPan='zoom' version='1.0'", kBadValue},
      {"zoomAndPan='pan'", kBadValue},
      {"contentScriptType='text/javascript'", kBadValue},
      {"contentStyleType='text/xsl'", kBadValue},
      {"version='1.1a'", kBadValue},
      {"xmlns='a' XMLNS='b'", kRepeatedAttribute},
      {"width='1' width='2'", kRepeatedAttribute},
      {"width='1 px'", kUnknownAttribute},
      {"viewBox='0 0 -1 1'", kBadValue},
      {"xlink:href='#a'", kUnknownAttribute},
      {"transform='scale(2)'", kUnknownAttribute},
      {"foo='1'", kUnknownAttribute},
      // Version-dependent families follow a version given before them.
      {"version='1.0' xml:base='a)'", kUnknownAttribute},
      {"xml:base='a)' version='1.0'", kOk},
      {"version='1.0' xlink:show='other'", kBadValue},
      {"onload='x' onzoom='y' onclick='z'", kOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    SvgLoadContext context;
    // The svg element has no required attributes, so the failure met in the loop is the one
    // reported, with nothing to replace it.
    EXPECT_EQ(readSvgText(context, std::string("<svg ") + c.attributes + "/>"), c.result);
  }
}

TEST(SvgElement, SetsTheDocumentVersionAndXmlSpaceOfTheLoad) {
  SvgLoadContext context;
  ASSERT_EQ(readSvgText(context, "<svg version='1.2' xml:space='preserve'/>"), kOk);
  // This comparison is exact, so the parsed version must equal the literal 1.2 to the last bit. A
  // version other than 1.0 and 1.1 is accepted and stored as it stands.
  EXPECT_EQ(context.svgVersion, 1.2);
  EXPECT_EQ(context.svgVersionIsPercent, 0);
  EXPECT_EQ(context.xmlSpace, 1);
  // The value is kept twice, in the load and in the element's own record. Shapes fill in just the
  // record.
  EXPECT_EQ(recordAt<SvgSvgRecord>(context, 0)->xmlSpace, 1);

  // A nested svg changes the version for everything after it.
  const struct {
    // The version belongs to the load, and closing the inner svg does not bring the outer one
    // back. In the first document the rect comes after version='1.0', so its xml:base is unknown.
    // In the third it was read before the change and passes.
    const char* document;
    std::int32_t result;
  } cases[] = {
      {"<svg><svg version='1.0'/><rect width='1' height='1' xml:base='a)'/></svg>", kUnknownAttribute},
      {"<svg version='1.0'><svg version='1.1'/><rect width='1' height='1' xml:base='a)'/></svg>", kOk},
      {"<svg><rect width='1' height='1' xml:base='a)'/><svg version='1.0'/></svg>", kOk},
  };
  // The struct has no name, so auto is the way to refer to a case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    // A fresh context for each document keeps a version set by one case from deciding the next.
    SvgLoadContext nested;
    EXPECT_EQ(readSvgText(nested, c.document), c.result);
  }
}

// Which names each structural element accepts, skips or rejects.
TEST(StructureElements, AcceptedAndRejectedNames) {
  struct Case {
    const char* element;
    std::int32_t result;
  };
  // Skipping goes by the start of the name. On g, requiredFeatures begins with r and passes even
  // with a nonsense value, while systemLanguage matches no skipped name and is refused. On defs
  // the same requiredFeatures is a known attribute, so the nonsense value fails. Repeats follow
  // the same split: onmouseup is skipped and may appear twice, onclick is recognised and may not.
  const Case cases[] = {
      // g skips i:, adobe:, a:, onmouseup..., r... (the conditional
      // attributes among them), keyfield and name, unchecked.
      {"<g keyfield='k' name='n' name='m' requiredFeatures='nonsense' r='1' i:x='1' adobe:y='2' a:z='3'/>", kOk},
      {"<g onmouseup='a' onmouseup='b' onclick='c' transform='scale(2)' fill='red' font-size='3'/>", kOk},
      {"<g systemLanguage='en'/>", kUnknownAttribute},
      {"<g onclick='a' onclick='b'/>", kRepeatedAttribute},
      {"<g xlink:href='#a'/>", kUnknownAttribute},
      {"<g onunload='a'/>", kUnknownAttribute},
      // defs skips every namespace declaration, xmlns:xlink included.
      {"<defs xmlns:xlink='x' xmlns:a='y' requiredFeatures='org.w3c.svg' transform='scale(2)' clip='auto'/>", kOk},
      {"<defs requiredFeatures='nonsense'/>", kBadValue},
      {"<defs i:x='1'/>", kUnknownAttribute},
      {"<switch i:x='1' systemLanguage='en' onload='a' overflow='hidden'/>", kOk},
      {"<switch xmlns:a='y'/>", kUnknownAttribute},
      // desc and title: core, class and style only; no presentation
      // attributes, but style declarations reach their block.
      {"<desc id='d' xml:lang='en' class='a' style='fill:red'>text <b>kept</b> nowhere</desc>", kOk},
      {"<title xml:space='preserve'>t</title>", kOk},
      {"<desc fill='red'/>", kUnknownAttribute},
      {"<title transform='scale(1)'/>", kUnknownAttribute},
      {"<desc requiredFeatures='org.w3c.svg'/>", kUnknownAttribute},
      {"<symbol viewBox='0 0 1 1' preserveAspectRatio='none' externalResourcesRequired='true' onclick='a'/>", kOk},
      {"<symbol transform='scale(2)'/>", kUnknownAttribute},
      {"<symbol requiredFeatures='org.w3c.svg'/>", kUnknownAttribute},
      {"<use xlink:href='#a' xlink:href='#b'/>", kRepeatedAttribute},
      {"<use xlink:type='simple' xlink:show='other' xlink:actuate='onLoad' xlink:role='r)' xmlns:xlink='x'/>", kOk},
      {"<use xmlns:a='y'/>", kUnknownAttribute},
      {"<use viewBox='0 0 1 1'/>", kUnknownAttribute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    SvgLoadContext context;
    // The root gives no version, so the elements are judged under 1.1. That matters for
    // xlink:show='other' on use, which passes here but is a bad value on an svg of version 1.0.
    EXPECT_EQ(readSvgText(context, std::string("<svg>") + c.element + "</svg>"), c.result);
  }
}

TEST(StructureElements, RecordsOfTheirTypes) {
  SvgLoadContext context;
  ASSERT_EQ(readSvgText(context,
                        "<svg><g transform='translate(1 2)'/><defs/><desc/><title/><symbol/><use/><switch/></svg>"),
            kOk);
  const std::int32_t types[] = {kSvgElement, kGElement,      kDefsElement, kDescElement,
                                kTitleElement, kSymbolElement, kUseElement,  kSwitchElement};
  ASSERT_EQ(context.elementCount, 8);
  // The root is part of this list, so both sides use the same index, without the shift by one in
  // the shape tests.
  for (std::int32_t i = 0; i < 8; ++i) EXPECT_EQ(context.elements[i].type, types[i]);
  EXPECT_EQ(describe(recordAt<SvgGroupRecord>(context, 1)->transform), "translate 1 2 0 0 0 0");
  // The g, defs and switch elements share one record type, and desc and title share another. The
  // type code, not the record, tells which element was read.
  EXPECT_NE(recordAt<SvgGroupRecord>(context, 2), nullptr);
  EXPECT_NE(recordAt<SvgDescRecord>(context, 3), nullptr);
  EXPECT_NE(recordAt<SvgDescRecord>(context, 4), nullptr);
  EXPECT_NE(recordAt<SvgGroupRecord>(context, 7), nullptr);
}

TEST(SymbolElement, ViewBoxAndAspectRatio) {
  SvgLoadContext context;
  ASSERT_EQ(readSvgText(context, "<svg><symbol/><symbol viewBox='1 2 3 4' preserveAspectRatio='xMaxYMin'/></svg>"),
            kOk);
  const SvgSymbolRecord* plain = recordAt<SvgSymbolRecord>(context, 1);
  const SvgSymbolRecord* given = recordAt<SvgSymbolRecord>(context, 2);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(given, nullptr);
  // The two symbols are siblings, and the one without attributes shows the defaults: a viewBox of
  // zeros and centred alignment.
  EXPECT_EQ(describe(plain->viewBox), "0 0 0 0");
  EXPECT_EQ(plain->preserveAspectRatio.align, kAlignXMidYMid);
  EXPECT_EQ(describe(given->viewBox), "1 2 3 4");
  EXPECT_EQ(given->preserveAspectRatio.align, 3);
  // Only the alignment was written, so the second part falls back to meet.
  EXPECT_EQ(given->preserveAspectRatio.meetOrSlice, kMeet);
}

TEST(UseElement, HrefWithoutHashAndPixelDefaults) {
  SvgLoadContext context;
  // The third use spells the name xlink:HREF, so it also shows that letter case in that part does
  // not matter.
  ASSERT_EQ(readSvgText(context,
                        "<svg><use/><use xlink:href='#sym' x='5' width='10%' transform='rotate(9)'/>"
                        "<use xlink:HREF='pic.svg'/></svg>"),
            kOk);
  const SvgUseRecord* plain = recordAt<SvgUseRecord>(context, 1);
  const SvgUseRecord* given = recordAt<SvgUseRecord>(context, 2);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(given, nullptr);
  EXPECT_TRUE(plain->href.isNull());
  // The loop runs over pointers, so the four lengths are checked in place and not copied into the
  // list.
  for (const SvgLength* length : {&plain->x, &plain->y, &plain->width, &plain->height}) {
    EXPECT_EQ(describe(*length), "0px");
  }
  // The leading hash is dropped from a reference within the document. The reference pic.svg has
  // none and is stored whole, so after loading the text alone no longer shows which form was
  // written.
  EXPECT_EQ(describe(given->href), "\"sym\"");
  EXPECT_EQ(describe(given->x), "5");
  EXPECT_EQ(describe(given->y), "0px");
  EXPECT_EQ(describe(given->width), "10%");
  EXPECT_EQ(describe(given->transform), "rotate 9 0 0 0 0 0");
  EXPECT_EQ(describe(recordAt<SvgUseRecord>(context, 3)->href), "\"pic.svg\"");
}

// A child's block is a copy of its parent's; svg starts afresh.
TEST(StructureElements, PresentationBlocksPassDown) {
  SvgLoadContext context;
  // In document order the elements are svg 0, g 1, rect 2, inner svg 3, desc 4 and use 5. The red
  // fill should reach the rect through g, and the blue stroke comes from g itself.
  ASSERT_EQ(readSvgText(context,
                        "<svg fill='red'><g stroke='blue'><rect width='1' height='1'/><svg/></g>"
                        "<desc style='fill:green'/><use/></svg>"),
            kOk);
  ASSERT_EQ(context.elementCount, 6);
  EXPECT_EQ(describe(context.elements[2].record.presentation()->fill.color.text), "\"red\"");
  EXPECT_EQ(describe(context.elements[2].record.presentation()->stroke.color.text), "\"blue\"");
  // The inner svg sits in a g whose fill is red, yet it shows the default black, because it does
  // not take over its parent's block.
  EXPECT_EQ(describe(context.elements[3].record.presentation()->fill.color.text), "\"black\"");
  EXPECT_EQ(describe(context.elements[4].record.presentation()->fill.color.text), "\"green\"");
  // The green set on desc changed only desc's own copy, so the sibling after it still gets red
  // from the root.
  EXPECT_EQ(describe(context.elements[5].record.presentation()->fill.color.text), "\"red\"");
}

TEST(StructureElements, IdsAndClassesReachTheLoadTables) {
  SvgLoadContext context;
  ASSERT_EQ(readSvgText(context, "<svg id='root'><g id='g' class='a b'/><use id='u' class='a'/></svg>"), kOk);
  EXPECT_EQ(context.ids.count(), 3);
  // Classes are counted by distinct name: g brings a and b, and the a on use adds nothing, which
  // leaves 2. Ids have to be unique, so the three elements give 3.
  EXPECT_EQ(context.classes.count(), 2);
  // A second context starts with no ids, so the failure comes from the repeated a within this
  // document. The two elements are of different types, which shows that ids are shared across
  // types.
  SvgLoadContext twice;
  EXPECT_EQ(readSvgText(twice, "<svg><g id='a'/><symbol id='a'/></svg>"), kDuplicateId);
}

}  // namespace
}  // namespace svgfilter::svgread
