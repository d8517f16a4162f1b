// The element table mechanics of the reading stage, driven with stand-in
// readers: entry order, parents, child slots with skipped children, the
// retained count, the rendered rule, growth, version switching, failures.
#include "svgread/document_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/raster_kernel/files.h"
#include "platform/win32/allocation_hook.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "svgread/number.h"

namespace svgfilter::svgread {
namespace {

namespace fs = std::filesystem;

struct PlainRecord {
  std::int32_t marker = 7;
};

// Reads nothing but the type; an attribute fail="N" makes it return N, and
// a version attribute on svg sets the document version.
std::int32_t readPlain(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  // The current entry is the one being filled. The reader sets its type and record here, before an
  // attribute can fail, so even a failed entry already holds a record that must be released.
  SvgElementEntry& entry = context.currentEntry();
  // The dereference relies on the walk calling a reader only for a name it has found in the
  // element table. The lookup comes before the attributes are read, so a version attribute on svg
  // does not affect the type of svg itself, only the elements after it.
  entry.type = *findElementType(element.GetName(), context.svgVersion);
  if (entry.record.create<PlainRecord>() == nullptr) return kNoMemory;
  for (const auto& attribute : element.attributes()) {
    const std::string text = attribute->GetText();
    // The text must be a number: std::stoi throws on anything else, and an exception leaving this
    // noexcept function ends the program.
    if (attribute->GetName() == "fail") return std::stoi(text);
    if (attribute->GetName() == "version") context.svgVersion = toNumber(text);
  }
  return kOk;
}

// Every element but "unknown" (not an SVG name) and "desc" (no reader here).
const ElementReaderTable kStandIns = [] {
  ElementReaderTable readers{};
  readers.fill(readPlain);
  // A null reader makes the walk skip the element together with its content, just as it does for a
  // name it does not know.
  readers[kDescElement] = nullptr;
  return readers;
}();

// Writes the document to a file of the test's own and reads it with the
// given readers.
std::int32_t readDocumentWith(SvgLoadContext& context, const std::string& text, const ElementReaderTable& readers) {
  // The file is named after the running test alone, so each read within one test overwrites the
  // file of the read before it.
  const fs::path path =
      fs::path(SVGFILTER_TEST_OUTPUT) / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".svg");
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before the file is opened below. Binary mode keeps the bytes exactly as given.
  std::ofstream(path, std::ios::binary) << text;
  const std::u16string wide = win32::utf8ToUtf16(path.string());
  const std::int32_t file = raster::openFile(wide.c_str(), raster::FileMode::kReadOnly);
  // An ASSERT macro needs a function returning void, so a failed open is only recorded here and
  // the read still goes ahead with the bad handle.
  EXPECT_GE(file, 0);
  const std::int32_t result = readDocument(context, file, readers);
  raster::closeFile(file);
  return result;
}

std::int32_t read(SvgLoadContext& context, const std::string& text) {
  return readDocumentWith(context, text, kStandIns);
}

std::string document(const std::string& content) { return "<?xml version=\"1.0\"?>" + content; }

// Copies the child slots into a vector, which EXPECT_EQ can compare as a whole and print on
// failure.
std::vector<std::int32_t> children(const SvgElementEntry& entry) {
  return {entry.childIndexes.begin(), entry.childIndexes.end()};
}

// The comment, the processing instruction and the text between the elements take neither an entry
// nor a child slot. The rect is entry 2 under g, so the root's slots are 1 and 3.
TEST(DocumentReader, EntriesInDocumentOrderWithParentsAndChildSlots) {
  SvgLoadContext context;
  ASSERT_EQ(read(context, document("<svg><g><rect/></g><!-- c --><?pi x?>text<circle/></svg>")), kOk);
  ASSERT_EQ(context.elementCount, 4);
  ASSERT_EQ(context.elements.count(), 4);
  const std::int32_t types[] = {kSvgElement, kGElement, kRectElement, kCircleElement};
  const std::int32_t parents[] = {-1, 0, 1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(context.elements[i].type, types[i]);
    EXPECT_EQ(context.elements[i].parent, parents[i]);
    EXPECT_EQ(context.elements[i].rendered, 1);
    EXPECT_NE(context.elements[i].record.get<PlainRecord>(), nullptr);
  }
  EXPECT_EQ(children(context.elements[0]), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(context.elements[0].retainedChildren, 2);
  EXPECT_EQ(context.elements[0].hasChildIndexes, 1);
  EXPECT_EQ(context.elements[2].childCount(), 0);
  EXPECT_EQ(context.elements[2].hasChildIndexes, 0);
}

// A child slot holds the index that the next entry will get. A skipped element does not use that
// index up, so the sibling after it records the same one: unknown followed by rect gives 1, 1. The
// entries column counts the root too. The version cases show solidColor being read under 1.1 and
// skipped under 1.2, where the rect behind it takes index 1.
TEST(DocumentReader, SkippedElementsKeepTheirSlotButNoEntry) {
  struct Case {
    const char* content;
    std::vector<std::int32_t> rootChildren;
    std::int32_t retained;
    std::int32_t entries;
  };
  const Case cases[] = {
      {"<svg><unknown><rect/></unknown><rect/></svg>", {1, 1}, 1, 2},
      {"<svg><rect/><unknown/></svg>", {1, 2}, 1, 2},   // 2 names no entry
      {"<svg><desc>no reader</desc><g/></svg>", {1, 1}, 1, 2},
      {"<svg><solidColor/></svg>", {1}, 1, 2},           // version 1.1 by default
      {"<svg version=\"1.2\"><solidColor/><rect/></svg>", {1, 1}, 1, 2},
      {"<svg version=\"1.1\"><solidColor/></svg>", {1}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    SvgLoadContext context;
    ASSERT_EQ(read(context, document(c.content)), kOk);
    EXPECT_EQ(context.elementCount, c.entries);
    EXPECT_EQ(children(context.elements[0]), c.rootChildren);
    EXPECT_EQ(context.elements[0].retainedChildren, c.retained);
  }
}

// The flags follow document order: svg, then defs, g, rect, clipPath, rect, symbol and circle, all
// 0 after the root, then the last rect. The three containers are themselves not rendered, and the
// final 1 shows that the rule ends with the container's end tag.
TEST(DocumentReader, NothingInsideDefsClipPathOrSymbolIsRendered) {
  SvgLoadContext context;
  ASSERT_EQ(read(context, document("<svg><defs><g><rect/></g></defs><clipPath><rect/></clipPath>"
                                   "<symbol><circle/></symbol><rect/></svg>")),
            kOk);
  const std::int32_t rendered[] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
  ASSERT_EQ(context.elementCount, 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(context.elements[i].rendered, rendered[i]) << i;
}

TEST(DocumentReader, TableAndChildSlotsGrowByTheirSteps) {
  // The table starts with room for 10 entries and gains 20 each time it is full, so the 11th
  // element gives 30 and the 31st gives 50.
  const std::pair<int, int> cases[] = {{10, 10}, {11, 30}, {30, 30}, {31, 50}};
  for (const auto& [elements, capacity] : cases) {
    SvgLoadContext context;
    std::string content = "<svg>";
    // Counting starts at 1 because the root is already one of the elements.
    for (int i = 1; i < elements; ++i) content += "<g/>";
    ASSERT_EQ(read(context, document(content + "</svg>")), kOk);
    EXPECT_EQ(context.elementCount, elements);
    EXPECT_EQ(context.elements.capacity(), capacity);
  }
  SvgLoadContext context;
  ASSERT_EQ(read(context, document("<svg><g/><g/><g/><g/><g/><g/></svg>")), kOk);
  EXPECT_EQ(context.elements[0].childIndexes.capacity(), 15);
}

TEST(DocumentReader, AReaderFailureEndsTheWalkAndKeepsTheEntriesForTeardown) {
  SvgLoadContext context;
  EXPECT_EQ(read(context, document("<svg><g/><g/><g/><rect fail=\"-776\"/><g/></svg>")), kBadValue);
  // The failing fifth element counts, so its half-built record is released.
  EXPECT_EQ(context.elementCount, 5);
}

TEST(DocumentReader, DocumentLevelFailures) {
  // Each case also expects the document pointer to be null afterwards, on success as well as on
  // failure. The root's name is compared exactly, so capitals or a prefix fail even when the
  // prefix is bound to the SVG namespace.
  struct Case {
    const char* name;
    std::string text;
    std::int32_t result;
  };
  const Case cases[] = {
      {"root in capitals", document("<SVG/>"), kRootNotSvg},
      {"prefixed root", document("<s:svg xmlns:s=\"http://www.w3.org/2000/svg\"/>"), kRootNotSvg},
      {"syntax error", document("<svg><g></svg>"), kNotSvg},
      {"empty file", "", kReadError},
      {"only the root", document("<svg/>"), kOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SvgLoadContext context;
    EXPECT_EQ(read(context, c.text), c.result);
    EXPECT_EQ(context.document, nullptr);
  }
}

TEST(DocumentReader, ReadsFromTheCurrentPositionBehindAByteOrderMark) {
  const fs::path path = fs::path(SVGFILTER_TEST_OUTPUT) / "bom.svg";
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" << document("<svg><rect/></svg>");
  const std::u16string wide = win32::utf8ToUtf16(path.string());
  const std::int32_t file = raster::openFile(wide.c_str(), raster::FileMode::kReadOnly);
  // The byte order mark is three bytes long. readDocument starts at the handle's current position,
  // so the caller has to step over the mark first.
  raster::seekFile(file, 3, raster::kSeekStart);
  SvgLoadContext context;
  EXPECT_EQ(readDocument(context, file, kStandIns), kOk);
  raster::closeFile(file);
  EXPECT_EQ(context.elementCount, 2);
}

TEST(DocumentReader, EveryAllocationFailureGivesNoMemoryAndLeaksNothing) {
  const std::string text = document("<svg><g><rect/><rect/><rect/><rect/><rect/><rect/></g><defs/></svg>");
  std::int32_t result = kNoMemory;
  // Fails the first allocation, then the second, and so on, until a read succeeds because it needs
  // fewer than n allocations. Starting result at kNoMemory lets the loop begin, and any other
  // error ends it and fails the last check.
  for (std::int64_t n = 1; result == kNoMemory; ++n) {
    SvgLoadContext context;
    platform::testing::failNthAllocation(n);
    result = read(context, text);
    // Switches the failure off before the checks, so that their own allocations cannot be hit.
    platform::testing::failNthAllocation(0);
    if (result != kOk) {
      EXPECT_EQ(result, kNoMemory) << "allocation " << n;
    }
  }
  EXPECT_EQ(result, kOk);
}

TEST(DocumentReader, NestedTextCannotMultiplyTheDocumentsText) {
  // Each tspan keeps its own text and its descendants': two hundred levels
  // of 4 KB would keep about 160 MB for an 800 KB document.
  const std::string words(4096, 'w');
  std::string nested;
  for (int i = 0; i < 200; ++i) nested += "<tspan>" + words;
  for (int i = 0; i < 200; ++i) nested += "</tspan>";
  SvgLoadContext context;
  const std::string text = document("<svg><text>" + nested + "</text></svg>");
  EXPECT_EQ(readDocumentWith(context, text, elementReaders()), kNoMemory);
  // A document of ordinary nesting keeps its text.
  SvgLoadContext shallow;
  EXPECT_EQ(readDocumentWith(shallow, document("<svg><text>" + words + "<tspan>" + words + "</tspan></text></svg>"),
                             elementReaders()),
            kOk);
}

TEST(DocumentReader, MoreThanAMillionElementsFail) {
  std::string content = "<svg>";
  content.reserve(4'000'100);
  // With the root this makes kMaxElements + 1 elements. The one over the limit is refused before
  // it is counted, so elementCount stops at the limit, whereas an element whose reader fails is
  // counted.
  for (std::int32_t i = 1; i <= kMaxElements; ++i) content += "<g/>";
  SvgLoadContext context;
  EXPECT_EQ(read(context, document(content + "</svg>")), kNoMemory);
  EXPECT_EQ(context.elementCount, kMaxElements);
}

}  // namespace
}  // namespace svgfilter::svgread
