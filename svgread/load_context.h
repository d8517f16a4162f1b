// The load context: the one record that every element reader receives. It
// holds the tables that the readers fill for the whole load (ids, classes,
// font faces), the document version in force, the load's xml:space setting,
// the index of the element being read and the document tree for entity
// lookups. The element table joins it with the element readers.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/win32/byte_string.h"
#include "platform/win32/grow_array.h"
#include "svgread/element_entry.h"
#include "svgread/svg_version.h"

namespace XmlReader {
class Document;
}

namespace svgfilter::svgread {

// One id of the document and the entry that carries it.
struct SvgIdEntry {
  using TriviallyRelocatable = void;

  std::int32_t elementIndex = 0;
  ByteString id;
};

// One class name and the entries that list it, in reading order (an element
// listing the name twice is there twice).
struct SvgClassEntry {
  using TriviallyRelocatable = void;
  static constexpr std::int32_t kInitialMembers = 10;
  static constexpr std::int32_t kGrowthMembers = 20;

  GrowArray<std::int32_t> members{kInitialMembers, kGrowthMembers};
  ByteString name;
};

// One font-face of the document (filled by the style sheet reader).
struct SvgFontFaceEntry {
  using TriviallyRelocatable = void;

  ByteString family;
  ByteString data;
};

// Counts and capacities live in the growable arrays; the fields keep the
// documented order otherwise.
struct SvgLoadContext {
  static constexpr std::int64_t kTextBudgetFloor = std::int64_t{1} << 20;
  static constexpr std::int64_t kTextBudgetPerDocumentByte = 16;
  static constexpr std::int32_t kInitialElements = 10;
  static constexpr std::int32_t kGrowthElements = 20;
  static constexpr std::int32_t kInitialIds = 10;
  static constexpr std::int32_t kGrowthIds = 20;
  static constexpr std::int32_t kInitialClasses = 5;
  static constexpr std::int32_t kGrowthClasses = 10;
  static constexpr std::int32_t kInitialFontFaces = 5;
  static constexpr std::int32_t kGrowthFontFaces = 10;

  // Entries of the element table; while a reader runs, the index of the
  // entry it fills (whose slot `elements` already holds).
  std::int32_t elementCount = 0;
  // The version in force: 1.1 until an svg element's version attribute
  // replaces it, for every attribute read after it.
  double svgVersion = kSvgVersion1_1;
  std::int32_t svgVersionIsPercent = 0;
  // The document tree while the table is being filled; null otherwise.
  const XmlReader::Document* document = nullptr;
  // The element table in document order. Its slot count runs one ahead of
  // elementCount while a reader fills the newest entry.
  GrowArray<SvgElementEntry> elements{kInitialElements, kGrowthElements};
  GrowArray<SvgClassEntry> classes{kInitialClasses, kGrowthClasses};
  GrowArray<SvgFontFaceEntry> fontFaces{kInitialFontFaces, kGrowthFontFaces};
  GrowArray<SvgIdEntry> ids{kInitialIds, kGrowthIds};
  // Indexes into ids and classes by name, so that documents with many ids or
  // classes are read in linear time. The keys view the entries' own strings,
  // whose bytes stay in place when the tables grow.
  std::unordered_map<std::string_view, std::int32_t> idIndex;
  std::unordered_map<std::string_view, std::int32_t> classIndex;
  // Index of the entry whose children the walk is visiting.
  std::int32_t currentParent = 0;
  // Bytes of element text the readers may still store. An element stores
  // its text together with its descendants' (a text holds its tspans'), so
  // deeply nested elements could multiply a document's text many times over;
  // past the budget a load fails with kNoMemory. readDocument sets it from
  // the document's length.
  std::int64_t textBudget = kTextBudgetFloor;
  // The load's xml:space: 0 default, 1 preserve (index into kXmlSpaceKeywords).
  std::int32_t xmlSpace = 0;

  // The entry a reader fills: the one at elementCount.
  SvgElementEntry& currentEntry() noexcept { return elements[elementCount]; }
};

}  // namespace svgfilter::svgread
