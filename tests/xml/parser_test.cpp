// What Parse builds from well-formed input: the declaration, Misc, the
// internal subset's entities, elements, attributes, text runs, references,
// CDATA sections and processing instructions, all as the input's bytes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "parse_support.h"

namespace XmlReader::testing {
namespace {

using namespace std::literals;

TEST(Parser, ReadsTheXmlDeclaration) {
  // Each value may use either kind of quote, and whitespace before the closing ?> is accepted.
  auto document = ParseText("<?xml version='1.1' encoding=\"ISO-8859-1\" standalone='no' ?><a/>");
  EXPECT_EQ(document->version(), "1.1");
  EXPECT_EQ(document->encoding(), "ISO-8859-1");
  EXPECT_FALSE(document->standalone());

  // Whitespace may surround the equals sign, and standalone may follow version directly. The
  // encoding left out here falls back to UTF-8.
  document = ParseText("<?xml version = \"1.0\"\n standalone=\"yes\"?><a/>");
  EXPECT_EQ(document->encoding(), "UTF-8");
  EXPECT_TRUE(document->standalone());

  // Without a declaration the document still reports version 1.0 and UTF-8, and standalone
  // defaults to true, not false.
  document = ParseText("<a/>");
  EXPECT_EQ(document->version(), "1.0");
  EXPECT_EQ(document->encoding(), "UTF-8");
  EXPECT_TRUE(document->standalone());
}

TEST(Parser, KeepsCommentsAndInstructionsAroundTheRoot) {
  const auto document = ParseText("<?xml version=\"1.0\"?>\n<!--a-->\n<?pi  data ?>\n<root/>\n<!--b--> \n");
  // Whitespace between the top-level nodes makes no text children, so there are four children. The
  // instruction loses the blanks before its data but keeps the one after, hence the two spaces
  // before root: one is data, the other is the separator of DescribeChildren.
  EXPECT_EQ(DescribeChildren(*document), "#comment:a pi:data  root #comment:b");
  ASSERT_NE(document->root(), nullptr);
  EXPECT_EQ(document->root()->GetName(), "root");
  EXPECT_EQ(document->root()->parent(), document.get());
  EXPECT_EQ(document->parent(), nullptr);
}

TEST(Parser, StopsAtANulByte) {
  // If reading went on past the NUL, the second element would fail as trailing content with code
  // 43.
  const auto document = ParseText("<a/>\0<b/>"sv);
  EXPECT_EQ(DescribeChildren(*document), "a");
  // A file read into a zero-filled buffer bigger than its bytes.
  EXPECT_NO_THROW(ParseText("<a/>\0\0\0"sv));
}

TEST(Parser, KeepsGeneralEntitiesOfTheInternalSubset) {
  // The subset mixes declarations that leave an entity behind with ones that only have to be
  // accepted: parameter entities and their references, element, attribute-list and notation
  // declarations.
  const auto document = ParseText(
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" 'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd' [\n"
      "  <!ENTITY st0 \"fill:red;\">\n"
      "  <!ENTITY ext SYSTEM \"x.svg\">\n"
      "  <!ENTITY pic PUBLIC \"-//p\" \"p.png\" NDATA png>\n"
      "  <!ENTITY % param \"not kept\">\n"
      "  %param;\n"
      "  <!ENTITY refs 'a&amp;b&#65;&#x42;%param;\r\nc\rd'>\n"
      "  <!ENTITY st0 \"fill:blue;\">\n"
      "  <!ELEMENT svg (g | rect)* >\n"
      "  <!ELEMENT g ((a,b?)+,(c|d)*)>\n"
      "  <!ELEMENT rect EMPTY>\n"
      "  <!ELEMENT a ANY>\n"
      "  <!ELEMENT t (#PCDATA | tspan | a)*>\n"
      "  <!ELEMENT p (#PCDATA)>\n"
      "  <!ATTLIST rect id ID #IMPLIED kind (x|y-z|1) 'x' n NOTATION (png) #REQUIRED f CDATA #FIXED \"v\">\n"
      "  <!ATTLIST a>\n"
      "  <!NOTATION png PUBLIC \"image/png\">\n"
      "  <!NOTATION jpg SYSTEM \"jpg\">\n"
      "]>\n"
      "<svg/>");
  // External entities are kept with an empty value, and the later st0 replaces the earlier one.
  // References inside refs stay as written, but its CR LF and lone CR both become LF, unlike line
  // ends in attribute values and content. The parameter entity param is absent.
  const EntityTable expected = {
      {"ext", ""}, {"pic", ""}, {"refs", "a&amp;b&#65;&#x42;%param;\nc\nd"}, {"st0", "fill:blue;"}};
  EXPECT_EQ(document->entities(), expected);

  std::string text = "unchanged";
  EXPECT_TRUE(document->FindEntity("st0", text));
  EXPECT_EQ(text, "fill:blue;");
  // An external entity is found with an empty value, so only the return value tells it from an
  // undeclared name.
  EXPECT_TRUE(document->FindEntity("ext", text));
  EXPECT_EQ(text, "");
  // A failed lookup leaves the output string alone. Names are case-sensitive, so ST0 does not find
  // st0.
  text = "unchanged";
  EXPECT_FALSE(document->FindEntity("param", text));
  EXPECT_FALSE(document->FindEntity("ST0", text));
  EXPECT_EQ(text, "unchanged");
}

TEST(Parser, AcceptsAnEmptyOrMissingInternalSubset) {
  EXPECT_EQ(ParseText("<!DOCTYPE a []><a/>")->entities().size(), 0u);
  // The two children are the comment and the root; neither the document type declaration nor the
  // newline becomes a node.
  EXPECT_EQ(ParseText("<!DOCTYPE a SYSTEM 'a.dtd'>\n<!--c--><a/>")->children().size(), 2u);
}

TEST(Parser, TurnsEveryRunOfCharacterDataIntoOneTextChild) {
  EXPECT_EQ(DescribeChildren(FirstElement(*ParseText("<a/>"))), "");
  // Separate start and end tags give one empty text child, whereas the empty-element form above
  // gives none.
  EXPECT_EQ(DescribeChildren(FirstElement(*ParseText("<a></a>"))), "#text:");
  // The unexpanded amp reference has a single NUL as its value, so the expected string needs the s
  // suffix to keep what follows the NUL.
  EXPECT_EQ(DescribeChildren(FirstElement(*ParseText("<a>x&amp;y</a>"))), "#text:x amp:\0 #text:y"s);
  // An empty text child fills each gap between neighbouring pieces of markup. The CDATA section
  // ends at the last three characters of its ]]]>, so the first bracket belongs to its content.
  EXPECT_EQ(DescribeChildren(FirstElement(*ParseText("<a> <b/><!--c--><?p d?><![CDATA[<x>]]]></a>"))),
            "#text:  b #text: #comment:c #text: p:d #text: #cdata-section:<x>] #text:");
  // Lone ] and ]] are ordinary text; only ]]> is refused.
  EXPECT_EQ(DescribeChildren(FirstElement(*ParseText("<a>]]]x]></a>"))), "#text:]]]x]>");
}

TEST(Parser, NestsElementsUnderTheirParents) {
  const auto document = ParseText("<a><b><c/></b ><d\n/></a>");
  const Element& a = *document->root();
  // Whitespace inside the tags of b and d is accepted and leaves no trace; the three empty texts
  // lie before, between and after the two elements.
  EXPECT_EQ(DescribeChildren(a), "#text: b #text: d #text:");
  const Element& b = FirstElement(a);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(FirstElement(b).parent(), &b);
  // The first child of b is the empty text before c, so this checks the parent of a text node as
  // well.
  EXPECT_EQ(b.children().front()->parent(), &b);
}

TEST(Parser, ReadsCharacterReferencesModulo256) {
  struct ReferenceCase {
    std::string_view input;
    int value;
  };
  // Only the low 8 bits of the number survive: 321 is 256 + 65 and so gives 0x41, the letter A.
  constexpr ReferenceCase kCases[] = {
      {"<a>&#x41;</a>", 0x41},
      {"<a>&#xfF;</a>", 0xFF},
      {"<a>&#65;</a>", 65},
      {"<a>&#321;</a>", 0x41},
      {"<a>&#0;</a>", 0},
      {"<a>&#4294967361;</a>", 0x41},           // 2^32 + 65 wraps in 32 bits
      {"<a>&#x123456789abcdef41;</a>", 0x41},  // far past 32 bits
  };
  for (const ReferenceCase& reference : kCases) {
    SCOPED_TRACE(std::string(reference.input));
    const auto document = ParseText(reference.input);
    // Index 1, because the empty text before the reference is child 0.
    const Node& node = *document->root()->children()[1];
    ASSERT_TRUE(node.IsKind(NodeKind::EntityReference));
    EXPECT_EQ(node.GetName(), "");
    // Named references share the EntityReference kind, so the kind check alone does not justify
    // this cast; it holds because each input has a character reference.
    EXPECT_EQ(static_cast<const CharReference&>(node).value(), reference.value);
    // Building the string by count gives one NUL byte for the value 0, where a C string would come
    // out empty.
    EXPECT_EQ(node.GetValue(), std::string(1, static_cast<char>(reference.value)));
  }
}

TEST(Parser, KeepsNamedReferencesUnexpanded) {
  const auto document = ParseText("<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;&undeclared;</a>");
  const NodeList& children = document->root()->children();
  // Two references and three empty texts around them.
  ASSERT_EQ(children.size(), 5u);
  EXPECT_EQ(children[1]->GetName(), "e");
  EXPECT_EQ(children[3]->GetName(), "undeclared");
  // An undeclared name is no error, and its text is the same single NUL that amp gives. The
  // declared e is not replaced by its x either.
  EXPECT_EQ(children[3]->GetText(), "\0"s);
}

TEST(Parser, KeepsAttributesAsWritten) {
  const auto document = ParseText("<svg width=\"10&amp;\" height = ' 10 ' a='1' a=\"2\" blank='  '/>");
  const AttributeList& attributes = document->root()->attributes();
  // Both attributes named a are kept, in input order, so a lookup by name has to choose between
  // them.
  ASSERT_EQ(attributes.size(), 5u);
  EXPECT_EQ(attributes[0]->GetName(), "width");
  EXPECT_EQ(attributes[0]->GetText(), "10&amp;");
  // GetText and GetValue trim the value, while the text child below still holds the blanks. The
  // all-blank value at the end therefore reads as empty.
  EXPECT_EQ(attributes[1]->GetText(), "10");
  EXPECT_EQ(attributes[1]->GetValue(), "10");
  EXPECT_EQ(DescribeChildren(*attributes[1]), "#text: 10 ");
  EXPECT_EQ(attributes[1]->parent(), document->root());
  EXPECT_EQ(attributes[2]->GetText(), "1");
  EXPECT_EQ(attributes[3]->GetText(), "2");
  EXPECT_EQ(attributes[4]->GetText(), "");
}

TEST(Parser, KeepsLineEndsInsideValuesAsWritten) {
  const auto document = ParseText("<a v='1\r\n2\r3\n4'>x\r\ny\rz<!--c\r\nd--><?p e\r\nf?><![CDATA[g\rh]]></a>");
  const Element& a = *document->root();
  // The check goes through the child text because GetText would trim the value.
  EXPECT_EQ(DescribeChildren(*a.attributes().front()), "#text:1\r\n2\r3\n4");
  EXPECT_EQ(DescribeChildren(a), "#text:x\r\ny\rz #comment:c\r\nd #text: p:e\r\nf #text: #cdata-section:g\rh #text:");
}

TEST(Parser, SetsPreserveSpaceFromTheLastXmlSpaceAttribute) {
  struct SpaceCase {
    std::string_view input;
    bool preserve;
  };
  // The value is trimmed before it is compared, but the case of both name and value counts. When
  // the attribute is repeated the last one decides, so a later default switches preserve off
  // again.
  constexpr SpaceCase kCases[] = {
      {"<a/>", false},
      {"<a xml:space='preserve'/>", true},
      {"<a xml:space=' preserve\n'/>", true},
      {"<a xml:space='Preserve'/>", false},
      {"<a xml:space='default'/>", false},
      {"<a xml:space='default' xml:space='preserve'/>", true},
      {"<a xml:space='preserve' xml:space='default'/>", false},
      {"<a XML:space='preserve'/>", false},
  };
  for (const SpaceCase& space : kCases) {
    SCOPED_TRACE(std::string(space.input));
    EXPECT_EQ(ParseText(space.input)->root()->preserveSpace(), space.preserve);
  }
  // Only the element that carries it.
  const auto document = ParseText("<a xml:space='preserve'><b/></a>");
  // The flag is not inherited: b stays false under a parent that preserves space.
  EXPECT_FALSE(FirstElement(*document->root()).preserveSpace());
}

TEST(Parser, EndsNamesAtBytesOutsideTheNameSet) {
  // Bytes from 0x80 up never start a name, and UTF-8 continuation bytes end one.
  EXPECT_EQ(ParseText("<a\xC3\xB7\xD8-.:_9/>")->root()->GetName(), "a\xC3\xB7\xD8-.:_9");
  // The name ends after the C3 byte, and the tag cannot go on with A9, hence code 12. B7 is in the
  // continuation range too, yet the line above shows it inside a name.
  EXPECT_EQ(ParseFailure("<a\xC3\xA9/>").code, 12);
  EXPECT_EQ(ParseFailure("<\xC3\xA9/>").code, 10);
}

}  // namespace
}  // namespace XmlReader::testing
