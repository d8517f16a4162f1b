// The node classes on their own: kinds, names, values, appending, cloning,
// and tearing down trees of any depth or width.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "xml/document.h"
#include "xml/limits.h"
#include "parse_support.h"

namespace XmlReader::testing {
namespace {

using namespace std::literals;

TEST(Tree, EachNodeHasItsKindNameAndValue) {
  struct NodeCase {
    std::unique_ptr<Node> node;
    NodeKind kind;
    std::string name;
    std::string value;
  };
  NodeCase cases[] = {
      {std::make_unique<Element>("g"), NodeKind::Element, "g", ""},
      {std::make_unique<Attribute>("x"), NodeKind::Attribute, "x", ""},
      {std::make_unique<Text>(" t "), NodeKind::Text, "#text", " t "},
      {std::make_unique<CDataSection>("c"), NodeKind::CDataSection, "#cdata-section", "c"},
      {std::make_unique<CharReference>(0x41, 0x41), NodeKind::EntityReference, "", "A"},
      {std::make_unique<NamedEntityReference>("amp"), NodeKind::EntityReference, "amp", "\0"s},
      {std::make_unique<ProcessingInstruction>("pi", "d"), NodeKind::ProcessingInstruction, "pi", "d"},
      {std::make_unique<Comment>("m"), NodeKind::Comment, "#comment", "m"},
      {std::make_unique<Document>(), NodeKind::Document, "#document", ""},
  };
  constexpr std::array kAllKinds = {NodeKind::Element,   NodeKind::Attribute,       NodeKind::Text,
                                    NodeKind::CDataSection, NodeKind::EntityReference, NodeKind::ProcessingInstruction,
                                    NodeKind::Comment,   NodeKind::Document,        NodeKind{0},
                                    NodeKind{6}};
  for (const NodeCase& item : cases) {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(item.node->GetName(), item.name);
    EXPECT_EQ(item.node->GetValue(), item.value);
    for (const NodeKind kind : kAllKinds) EXPECT_EQ(item.node->IsKind(kind), kind == item.kind);
  }
}

TEST(Tree, AppendingTakesOwnershipAndSetsTheParent) {
  Element element("a");
  Text& empty = element.AppendText("");
  Text& second = element.AppendText("x");
  Element& child = element.AppendChild(std::make_unique<Element>("b"));
  Attribute& attribute = element.AppendAttribute(std::make_unique<Attribute>("k"));
  attribute.AppendText(" v");
  attribute.AppendText("w ");

  // Text is never merged: two Text nodes, the empty one included.
  EXPECT_EQ(DescribeChildren(element), "#text: #text:x b");
  EXPECT_EQ(empty.parent(), &element);
  EXPECT_EQ(second.parent(), &element);
  EXPECT_EQ(child.parent(), &element);
  EXPECT_EQ(attribute.parent(), &element);
  EXPECT_EQ(attribute.children().front()->parent(), &attribute);
  // An attribute's text is its children's texts run together, then trimmed.
  EXPECT_EQ(attribute.GetText(), "vw");
}

TEST(Tree, CloneCopiesTheWholeSubtree) {
  const auto document = ParseText(
      "<!DOCTYPE s [<!ENTITY e 'v'>]><?xml-stylesheet x?><s xml:space='preserve' a='1' b=' 2 '>t<g c='3'>&#65;&e;"
      "<![CDATA[d]]><!--m--></g></s>");
  const std::unique_ptr<Node> copy = document->Clone(nullptr);
  ASSERT_TRUE(copy->IsKind(NodeKind::Document));
  const auto& documentCopy = static_cast<const Document&>(*copy);
  EXPECT_EQ(documentCopy.entities(), document->entities());

  const Element& s = *documentCopy.root();
  ASSERT_NE(&s, document->root());
  EXPECT_EQ(s.parent(), &documentCopy);
  EXPECT_TRUE(s.preserveSpace());
  ASSERT_EQ(s.attributes().size(), 3u);
  EXPECT_EQ(s.attributes()[2]->GetName(), "b");
  EXPECT_EQ(s.attributes()[2]->parent(), &s);
  EXPECT_EQ(DescribeChildren(*s.attributes()[2]), "#text: 2 ");
  EXPECT_EQ(DescribeChildren(documentCopy), "xml-stylesheet:x s");
  EXPECT_EQ(DescribeChildren(s), "#text:t g #text:");
  const Element& g = FirstElement(s);
  EXPECT_EQ(g.parent(), &s);
  EXPECT_EQ(DescribeChildren(g), "#text: :A #text: e:\0 #text: #cdata-section:d #text: #comment:m #text:"s);
  for (const auto& child : g.children()) EXPECT_EQ(child->parent(), &g);

  // A clone of a part hangs from the parent it is given, until appended.
  Element holder("holder");
  std::unique_ptr<Node> part = g.Clone(&holder);
  EXPECT_EQ(part->parent(), &holder);
  EXPECT_EQ(static_cast<const Element&>(*part).attributes().front()->GetText(), "3");
}

// Builds a chain of depth tspan elements, each but the last with an
// attribute and a text child before the next.
std::unique_ptr<Element> DeepChain(int depth) {
  auto top = std::make_unique<Element>("tspan");
  Element* current = top.get();
  for (int level = 1; level < depth; ++level) {
    current->AppendAttribute(std::make_unique<Attribute>("a")).AppendText("v");
    current->AppendText("x");
    current = &current->AppendChild(std::make_unique<Element>("tspan"));
  }
  return top;
}

TEST(Tree, DeepAndWideTreesGoWithoutRecursion) {
  // Far deeper than a recursive teardown could go on an 8 MB stack.
  constexpr int kDepth = 200'000;
  std::unique_ptr<Element> deep = DeepChain(kDepth);
  std::unique_ptr<Node> deepCopy = deep->Clone(nullptr);
  deep.reset();
  deepCopy.reset();

  auto wide = std::make_unique<Document>();
  for (int index = 0; index < kDepth; ++index) wide->AppendText("");
  wide.reset();
}

TEST(Tree, TextOfTspansStopsAtTheNestingLimit) {
  // Only a tree built by hand can nest this deep; Parse refuses it.
  const std::unique_ptr<Element> deep = DeepChain(kMaxNestingDepth + 10);
  const std::string text = deep->GetText(true);
  std::size_t tspans = 0;
  for (std::size_t at = text.find("<TSPAN>"); at != std::string::npos; at = text.find("<TSPAN>", at + 1)) ++tspans;
  EXPECT_EQ(tspans, static_cast<std::size_t>(kMaxNestingDepth - 1));
}

}  // namespace
}  // namespace XmlReader::testing
