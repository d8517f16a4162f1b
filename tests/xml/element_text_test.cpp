// The marker encoding of element text and its white-space rules.
#include <gtest/gtest.h>

#include <string_view>

#include "parse_support.h"

namespace XmlReader::testing {
namespace {

struct TextCase {
  std::string_view input;
  bool preserveAll;
  std::string_view text;
};

constexpr TextCase kTextCases[] = {
    {"<text>  Hello   World  </text>", false, "<STRING> Hello World </STRING>"},
    {"<text>  Hello   World  </text>", true, "<STRING>  Hello   World  </STRING>"},
    {"<text xml:space=\"preserve\">  a  </text>", false, "<STRING>  a  </STRING>"},
    {"<text>\ta\r\n\nb</text>", false, "<STRING> a b</STRING>"},
    {"<text>A<tspan> B </tspan>C</text>", false, "<STRING>A</STRING><TSPAN><STRING> B </STRING></TSPAN><STRING>C</STRING>"},
    {"<text><tref xlink:href=\"#t\"/></text>", false, "<STRING></STRING><TREF></TREF><STRING></STRING>"},
    {"<text/>", false, ""},
    {"<text></text>", false, "<STRING></STRING>"},
    // References and CDATA sections are character data of the run they
    // stand in: a character reference gives its code point in UTF-8, the
    // predefined entities their character, other entities nothing.
    {"<text>AT&amp;T &lt;&gt;&quot;&apos;</text>", false, "<STRING>AT&T <>\"'</STRING>"},
    {"<text>&#233;&#xE9;&#x1F600;&#65;</text>", false, "<STRING>\xC3\xA9\xC3\xA9\xF0\x9F\x98\x80" "A</STRING>"},
    {"<text>a&#0;&#xD800;&#x110000;&#99999999999;&other;b</text>", false, "<STRING>ab</STRING>"},
    {"<text>a &amp;   &#32; b</text>", false, "<STRING>a & b</STRING>"},
    {"<text>a<textPath>b</textPath>c</text>", false, "<STRING>a</STRING><STRING>c</STRING>"},
    {"<text><![CDATA[x < y]]></text>", false, "<STRING>x < y</STRING>"},
    {"<text>a<!--c-->b<?p q?>c</text>", false, "<STRING>a</STRING><STRING>b</STRING><STRING>c</STRING>"},
    // Names compare exactly; a PI whose target reads tspan is no tspan.
    {"<text><TSPAN>x</TSPAN><?tspan y?></text>", false, "<STRING></STRING><STRING></STRING><STRING></STRING>"},
    // Nested tspans bring their own markers; the outer element normalises
    // the whole, markers included, unless preservation applies.
    {"<text> <tspan xml:space='preserve'>  a <tspan>b  c</tspan></tspan> </text>", false,
     "<STRING> </STRING><TSPAN><STRING> a </STRING><TSPAN><STRING>b c</STRING></TSPAN><STRING></STRING></TSPAN><STRING> "
     "</STRING>"},
    {"<text xml:space='preserve'><tspan>  a  </tspan></text>", false,
     "<STRING></STRING><TSPAN><STRING> a </STRING></TSPAN><STRING></STRING>"},
    {"<text xml:space='preserve'> a <tspan> b  <tspan xml:space='preserve'> c  </tspan></tspan></text>", false,
     "<STRING> a </STRING><TSPAN><STRING> b </STRING><TSPAN><STRING> c </STRING></TSPAN><STRING></STRING></TSPAN>"
     "<STRING></STRING>"},
    {"<text> a <tspan> b  <tspan xml:space='preserve'> c  </tspan></tspan></text>", true,
     "<STRING> a </STRING><TSPAN><STRING> b  </STRING><TSPAN><STRING> c  </STRING></TSPAN><STRING></STRING></TSPAN>"
     "<STRING></STRING>"},
    // An empty tspan has no Text child, so nothing between its markers.
    {"<text><tspan/></text>", false, "<STRING></STRING><TSPAN></TSPAN><STRING></STRING>"},
};

TEST(ElementText, EncodesChildrenWithMarkers) {
  for (const TextCase& text : kTextCases) {
    SCOPED_TRACE(std::string(text.input));
    EXPECT_EQ(ParseText(text.input)->root()->GetText(text.preserveAll), text.text);
  }
}

TEST(ElementText, GetTextWithoutArgumentsDoesNotPreserve) {
  const auto document = ParseText("<text>  a  </text>");
  EXPECT_EQ(document->root()->GetText(), "<STRING> a </STRING>");
  EXPECT_EQ(document->root()->GetValue(), "");
  // A document normalises its children's texts.
  EXPECT_EQ(document->GetText(), "<STRING> a </STRING>");
}

}  // namespace
}  // namespace XmlReader::testing
