// The lexer's primitives: reading with CR LF handling and line/column
// counting, stepping back, literal matching and the end of input.
#include "xml/internal/lexer.h"

#include <gtest/gtest.h>

#include <string_view>

namespace XmlReader::internal {
namespace {

using namespace std::string_view_literals;

// A reading position as line and column, so one EXPECT_EQ can check both through the defaulted
// comparison.
struct Place {
  int line;
  int column;
  bool operator==(const Place&) const = default;
};

Place PlaceOf(const Lexer& lexer) { return {lexer.line(), lexer.column()}; }

TEST(Lexer, ReadsLineEndsAsOneLf) {
  constexpr std::string_view kInput = "a\r\nb\rc\nd";
  Lexer lexer(kInput.data(), kInput.size());
  EXPECT_EQ(PlaceOf(lexer), (Place{1, 1}));
  EXPECT_EQ(lexer.Read(), 'a');
  EXPECT_EQ(PlaceOf(lexer), (Place{1, 2}));
  EXPECT_EQ(lexer.Read(), '\n');  // CR LF
  EXPECT_EQ(lexer.offset(), 3u);
  EXPECT_EQ(PlaceOf(lexer), (Place{2, 0}));
  EXPECT_EQ(lexer.Read(), 'b');
  EXPECT_EQ(lexer.Read(), '\n');  // lone CR
  EXPECT_EQ(PlaceOf(lexer), (Place{3, 0}));
  EXPECT_EQ(lexer.Read(), 'c');
  EXPECT_EQ(lexer.Read(), '\n');
  EXPECT_EQ(lexer.Read(), 'd');
  EXPECT_EQ(PlaceOf(lexer), (Place{4, 1}));
  // The end reads as 0 as often as asked and moves nothing.
  EXPECT_EQ(lexer.Read(), 0);
  EXPECT_EQ(lexer.Read(), 0);
  EXPECT_EQ(PlaceOf(lexer), (Place{4, 1}));
  // The input has 8 bytes and the offset is 9: the first read at the end steps one past the size,
  // and the second adds nothing.
  EXPECT_EQ(lexer.offset(), kInput.size() + 1);
}

TEST(Lexer, ReadsNulAsTheEnd) {
  // The sv suffix keeps all three bytes; a view built from a plain literal would stop before the
  // NUL, and the b behind it would not be there to ignore.
  constexpr std::string_view kInput = "a\0b"sv;
  Lexer lexer(kInput.data(), kInput.size());
  EXPECT_FALSE(lexer.AtEnd());
  lexer.Read();
  EXPECT_TRUE(lexer.AtEnd());
  EXPECT_EQ(lexer.Read(), 0);
}

TEST(Lexer, StepsBackOverWhatItRead) {
  constexpr std::string_view kInput = "ab\r\nc\rd";
  Lexer lexer(kInput.data(), kInput.size());
  lexer.Read();
  lexer.Read();
  const Place beforeLineEnd = PlaceOf(lexer);
  lexer.Read();  // CR LF
  lexer.StepBack();
  // One step back undoes both bytes of the CR LF, taking the offset from 4 to 2.
  EXPECT_EQ(lexer.offset(), 2u);
  EXPECT_EQ(PlaceOf(lexer), beforeLineEnd);
  lexer.Read();
  lexer.Read();
  lexer.Read();  // lone CR
  lexer.StepBack();
  // Reading CR LF, c and the lone CR went from 2 through 4 and 5 to 6, and this step back undoes a
  // single byte.
  EXPECT_EQ(lexer.offset(), 5u);
  EXPECT_EQ(PlaceOf(lexer), (Place{2, 1}));
  // Once the end has been read, stepping back leaves it read.
  while (lexer.Read() != 0) {
  }
  lexer.StepBack();
  // The d before the end is not handed out again.
  EXPECT_EQ(lexer.Read(), 0);
}

TEST(Lexer, StepsBackNoFurtherThanTheStart) {
  constexpr std::string_view kInput = "ab";
  Lexer lexer(kInput.data(), kInput.size());
  // With nothing read yet, stepping back does nothing.
  lexer.StepBack();
  EXPECT_EQ(lexer.offset(), 0u);
  EXPECT_EQ(PlaceOf(lexer), (Place{1, 1}));
  EXPECT_EQ(lexer.Read(), 'a');
}

TEST(Lexer, MatchesLiteralsWholeOrNotAtAll) {
  constexpr std::string_view kInput = "<!DOCTYPE x";
  Lexer lexer(kInput.data(), kInput.size());
  EXPECT_FALSE(lexer.Match("<!doctype"));
  EXPECT_FALSE(lexer.Match("<!DOCTYPE xy"));  // runs past the end
  // A failed match consumes nothing, even when a long prefix agreed, so a caller can try one
  // literal after another from the same place.
  EXPECT_EQ(lexer.offset(), 0u);
  EXPECT_EQ(PlaceOf(lexer), (Place{1, 1}));
  EXPECT_TRUE(lexer.Match("<!DOCTYPE"));
  EXPECT_EQ(PlaceOf(lexer), (Place{1, 10}));
  EXPECT_TRUE(lexer.SkipWhitespace());
  // The result tells whether any whitespace was skipped, so a second call in the same place
  // returns false.
  EXPECT_FALSE(lexer.SkipWhitespace());
  EXPECT_TRUE(lexer.Match("x"));
  // The empty literal matches even with no input left, while x no longer does.
  EXPECT_TRUE(lexer.Match(""));
  EXPECT_FALSE(lexer.Match("x"));
}

TEST(Lexer, RestoresASavedPosition) {
  constexpr std::string_view kInput = "a\nbc";
  Lexer lexer(kInput.data(), kInput.size());
  lexer.Read();
  const Lexer::Position saved = lexer.Save();
  lexer.Read();
  lexer.Read();
  lexer.Restore(saved);
  EXPECT_EQ(PlaceOf(lexer), (Place{1, 2}));
  EXPECT_EQ(lexer.Read(), '\n');
}

}  // namespace
}  // namespace XmlReader::internal
