// Every error code with a minimal input, and where the reader says it stood:
// just before the first byte it could not take, or just after a name or
// delimiter that was wrong as a whole.
#include <gtest/gtest.h>

#include <string_view>

#include "parse_support.h"

namespace XmlReader::testing {
namespace {

using namespace std::string_view_literals;

struct ErrorCase {
  std::string_view input;
  int code;
  int line;
  int column;
};

constexpr ErrorCase kErrorCases[] = {
    // 1: end of input inside a construct; a NUL byte is the end as well.
    {"<a>", 1, 1, 4},
    {"<a>x\0</a>"sv, 1, 1, 5},
    {"<a b=\"1", 1, 1, 8},
    {"<a><!-- x", 1, 1, 10},
    {"<a><?p x", 1, 1, 9},
    {"<a><![CDATA[x", 1, 1, 14},
    {"<!DOCTYPE a SYSTEM \"x", 1, 1, 22},
    {"<!DOCTYPE a PUBLIC \"x", 1, 1, 22},
    {"<!DOCTYPE a [<!ENTITY b \"x", 1, 1, 27},
    {"<!DOCTYPE a [<!ELEMENT b (c", 1, 1, 28},
    {"<!DOCTYPE a [<!ELEMENT b (#PCDATA", 1, 1, 34},
    {"<!DOCTYPE a [<!ATTLIST b c CDATA \"x", 1, 1, 36},
    // 3: no = after an attribute name or a declaration keyword.
    {"<a b>", 3, 1, 5},
    {"<?xml version?>", 3, 1, 14},
    // 4, 5: attribute values.
    {"<a b=c/>", 4, 1, 6},
    {"<a b=\"<\"/>", 5, 1, 7},
    {"<!DOCTYPE a [<!ATTLIST b c CDATA \"<\">]><a/>", 5, 1, 35},
    // 6 to 8: references.
    {"<a>&b</a>", 6, 1, 6},
    {"<a>& </a>", 6, 1, 5},
    {"<a>&#65</a>", 6, 1, 8},
    {"<!DOCTYPE a [<!ENTITY b \"&#x;\">]><a/>", 6, 1, 29},
    {"<!DOCTYPE a [<!ENTITY b \"%c\">]><a/>", 6, 1, 28},
    {"<a>&#x;</a>", 7, 1, 7},
    {"<a>&#X41;</a>", 8, 1, 6},
    // 10 to 13: tags.
    {"<a>1 < 2</a>", 10, 1, 7},
    {"<a></ a>", 10, 1, 6},
    {"<a/ >", 11, 1, 4},
    {"<a b=\"1\"c>", 12, 1, 9},
    {"<a></a x>", 12, 1, 8},
    {"<a></b>", 13, 1, 7},
    {"<ab></a>", 13, 1, 8},
    // 15, 16: content and the missing root.
    {"<a>]]></a>", 15, 1, 7},
    {"", 16, 1, 1},
    {std::string_view(), 16, 1, 1},
    {"\xEF\xBB\xBF<a/>", 16, 1, 1},
    {"<?xml version=\"1.0\"?>\nroot", 16, 2, 0},
    // 17 to 22: the XML declaration.
    {"<?xml?><a/>", 17, 1, 6},
    {"<?xml version=1.0?><a/>", 17, 1, 15},
    {"<?xml version=\"\"?><a/>", 17, 1, 16},
    {"<?xml version=\"1.0'?><a/>", 17, 1, 19},
    {"<?xml version=\"1.0\"><a/>", 18, 1, 20},
    {"<?xml version=\"1.0\" standalone=\"no\" encoding=\"UTF-8\"?><a/>", 18, 1, 37},
    {"<?xml version=\"1.0\" encoding=UTF-8?><a/>", 19, 1, 30},
    {"<?xml version=\"1.0\" encoding=\"8bit\"?><a/>", 20, 1, 31},
    {"<?xml version=\"1.0\" standalone=yes?><a/>", 21, 1, 32},
    {"<?xml version=\"1.0\" standalone=\"maybe\"?><a/>", 22, 1, 33},
    {"<?xml version=\"1.0\" standalone=\"yes'?><a/>", 22, 1, 36},
    // 23 to 25: comments and processing instructions.
    {"<a><!-- x -- y --></a>", 23, 1, 13},
    {"<a><? x?></a>", 24, 1, 6},
    {"\n<?xml version=\"1.0\"?><a/>", 25, 2, 5},
    {"<a><?XmL x?></a>", 25, 1, 9},
    // 26 to 41: the document type declaration.
    {"<!DOCTYPE svg [ <!-- note --> ]><svg/>", 26, 1, 17},
    {"<!DOCTYPE svg [ <?pi?> ]><svg/>", 26, 1, 17},
    {"<!DOCTYPE><a/>", 26, 1, 10},
    {"<!DOCTYPE a [ ] x><a/>", 26, 1, 17},
    {"<!DOCTYPE a [%b]><a/>", 27, 1, 16},
    {"<!DOCTYPE a PUBLIC \"a{b\" \"c\"><a/>", 28, 1, 22},
    {"<!DOCTYPE a [<!ELEMENT b FOO>]><a/>", 29, 1, 26},
    {"<!DOCTYPE a [<!ELEMENT b EMPTY x>]><a/>", 29, 1, 32},
    {"<!DOCTYPE a [<!ELEMENT b (#PCDATA c)*>]><a/>", 30, 1, 35},
    {"<!DOCTYPE a [<!ELEMENT b (#PCDATA|c)>]><a/>", 30, 1, 36},
    {"<!DOCTYPE a [<!ELEMENT b (c|d,e)>]><a/>", 30, 1, 30},
    {"<!DOCTYPE a [<!ELEMENT b (c,d|e)>]><a/>", 31, 1, 30},
    {"<!DOCTYPE a [<!ELEMENT b ()>]><a/>", 32, 1, 27},
    {"<!DOCTYPE a [<!ELEMENT b (c,)>]><a/>", 32, 1, 29},
    {"<!DOCTYPE a [<!ATTLIST>]><a/>", 33, 1, 23},
    {"<!DOCTYPE a [<!ATTLIST b c CDATA #IMPLIED 1>]><a/>", 33, 1, 43},
    {"<!DOCTYPE a [<!ATTLIST b c FOO #IMPLIED>]><a/>", 34, 1, 28},
    {"<!DOCTYPE a [<!ATTLIST b c CDATA>]><a/>", 34, 1, 33},
    {"<!DOCTYPE a [<!ATTLIST b c CDATA #DEFAULT>]><a/>", 34, 1, 34},
    {"<!DOCTYPE a [<!ATTLIST b c NOTATION (d|)>]><a/>", 35, 1, 40},
    {"<!DOCTYPE a [<!ATTLIST b c NOTATION(d)>]><a/>", 35, 1, 36},
    {"<!DOCTYPE a [<!ATTLIST b c (d e)>]><a/>", 36, 1, 31},
    {"<!DOCTYPE a [<!ATTLIST b c CDATA #FIXED\"x\">]><a/>", 37, 1, 40},
    {"<!DOCTYPE a [<!ENTITY b>]><a/>", 38, 1, 24},
    {"<!DOCTYPE a [<!ENTITY b c>]><a/>", 38, 1, 25},
    {"<!DOCTYPE a [<!ENTITY % b>]><a/>", 38, 1, 26},
    {"<!DOCTYPE a [<!ENTITY b \"x\" y>]><a/>", 38, 1, 29},
    {"<!DOCTYPE a [<!ENTITY b SYSTEM \"x\" NDATA>]><a/>", 39, 1, 41},
    {"<!DOCTYPE a [<!NOTATION b>]><a/>", 40, 1, 26},
    {"<!DOCTYPE a [<!NOTATION b SYSTEM \"x\" y>]><a/>", 40, 1, 38},
    {"<!DOCTYPE a SYSTEM><a/>", 41, 1, 19},
    {"<!DOCTYPE a PUBLIC \"p\"><a/>", 41, 1, 23},
    {"<!DOCTYPE a [<!NOTATION b PUBLIC>]><a/>", 41, 1, 33},
    // 43: trailing content.
    {"<a/>x", 43, 1, 5},
    {"<a/><b/>", 43, 1, 5},
    {"<a/>\n<!-- c --> <?p?>\n&x;", 43, 3, 0},
    // Line ends: CR LF and a lone CR each end one line.
    {"<a>\r\n  <b>\r\n</a>", 13, 3, 3},
    {"<a>\r<b>\r</a>", 13, 3, 3},
    {"<a\r\nb='1'\r\nc>", 3, 3, 1},
};

TEST(ParseErrors, EachCodeReportsItsPosition) {
  for (const ErrorCase& error : kErrorCases) {
    SCOPED_TRACE(::testing::Message() << '"' << std::string(error.input) << '"');
    const ParsingException failure = ParseFailure(error.input);
    EXPECT_EQ(failure.code, error.code);
    EXPECT_EQ(failure.line, error.line);
    EXPECT_EQ(failure.column, error.column);
  }
}

TEST(ParseErrors, BelongToTheReadersExceptionFamily) {
  EXPECT_THROW(ParseText("<a>"), Exception);
  EXPECT_THROW(ParseText("<a>"), std::exception);
}

}  // namespace
}  // namespace XmlReader::testing
