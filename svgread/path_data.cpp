#include "svgread/path_data.h"

#include <array>
#include <utility>

#include "svgfilter/result_codes.h"
#include "svgread/number.h"

namespace svgfilter::svgread {
namespace {

// Where one argument of a command goes: a coordinate, or a flag that is 1
// when the number is not 0.
struct ArgumentSlot {
  double SvgPathSegment::*number = nullptr;
  std::int32_t SvgPathSegment::*flag = nullptr;
};

constexpr ArgumentSlot at(double SvgPathSegment::*number) { return {number, nullptr}; }
constexpr ArgumentSlot flagAt(std::int32_t SvgPathSegment::*flag) { return {nullptr, flag}; }

using S = SvgPathSegment;
using Kind = SvgPathSegmentKind;

struct CommandRule {
  char letter;  // the upper-case letter; the lower-case one is relative
  Kind kind;
  std::int32_t smooth;
  std::int32_t noX;
  std::int32_t noY;
  // A closepath is a segment even without arguments.
  bool segmentAtLetter;
  std::int32_t argumentCount;
  std::array<ArgumentSlot, 7> arguments;
};

constexpr std::array<CommandRule, 11> kCommandRules = {{
    {'M', Kind::kMoveTo, 0, 0, 0, false, 2, {at(&S::x), at(&S::y)}},
    {'Z', Kind::kClosePath, 0, 0, 0, true, 2, {at(&S::x), at(&S::y)}},
    {'L', Kind::kLineTo, 0, 0, 0, false, 2, {at(&S::x), at(&S::y)}},
    {'H', Kind::kLineTo, 0, 0, 1, false, 1, {at(&S::x)}},
    {'V', Kind::kLineTo, 0, 1, 0, false, 1, {at(&S::y)}},
    {'C', Kind::kCubic, 0, 0, 0, false, 6, {at(&S::x1), at(&S::y1), at(&S::x2), at(&S::y2), at(&S::x), at(&S::y)}},
    {'S', Kind::kCubic, 1, 0, 0, false, 4, {at(&S::x2), at(&S::y2), at(&S::x), at(&S::y)}},
    {'Q', Kind::kQuadratic, 0, 0, 0, false, 4, {at(&S::x1), at(&S::y1), at(&S::x), at(&S::y)}},
    {'T', Kind::kQuadratic, 1, 0, 0, false, 2, {at(&S::x), at(&S::y)}},
    {'A', Kind::kArc, 0, 0, 0, false, 7,
     {at(&S::rx), at(&S::ry), at(&S::rotation), flagAt(&S::largeArc), flagAt(&S::sweep), at(&S::x), at(&S::y)}},
    // Selected by '#', '&', ';', 'D' and 'x', so that the character references
    // "&#xD;" and "&#xA;" left in path data are passed over; it takes no
    // arguments, so a decimal reference such as "&#10;" is an error.
    {'\0', Kind::kMoveTo, 0, 0, 0, false, 0, {}},
}};
constexpr std::size_t kNoArgumentCommand = kCommandRules.size() - 1;
constexpr std::string_view kNoArgumentCommandBytes = "#&;Dx";

enum class ByteClass : std::uint8_t { kOther, kDigit, kPoint, kMinus, kPlus, kExponent, kSeparator, kCommand };

struct ByteInfo {
  ByteClass byteClass = ByteClass::kOther;
  std::uint8_t command = 0;  // for kCommand: the index into kCommandRules
  bool relative = false;     // for kCommand: a lower-case letter
};

constexpr std::array<ByteInfo, 256> makeByteTable() {
  std::array<ByteInfo, 256> table{};
  const auto set = [&table](char c, ByteClass byteClass, std::size_t command = 0, bool relative = false) {
    table[static_cast<unsigned char>(c)] = {byteClass, static_cast<std::uint8_t>(command), relative};
  };
  for (char c = '0'; c <= '9'; ++c) set(c, ByteClass::kDigit);
  set('.', ByteClass::kPoint);
  set('-', ByteClass::kMinus);
  set('+', ByteClass::kPlus);
  set('e', ByteClass::kExponent);
  for (const char c : std::string_view(" \t\r\n,")) set(c, ByteClass::kSeparator);
  for (std::size_t i = 0; i < kNoArgumentCommand; ++i) {
    set(kCommandRules[i].letter, ByteClass::kCommand, i);
    set(static_cast<char>(kCommandRules[i].letter - 'A' + 'a'), ByteClass::kCommand, i, true);
  }
  for (const char c : kNoArgumentCommandBytes) set(c, ByteClass::kCommand, kNoArgumentCommand);
  return table;
}
constexpr std::array<ByteInfo, 256> kBytes = makeByteTable();

// The number being scanned.
struct NumberScan {
  bool active = false;
  std::size_t start = 0;
  bool hasDigit = false;  // in the mantissa or the exponent
  bool hasPoint = false;
  bool inExponent = false;
  bool exponentStarted = false;  // a sign or digit follows the 'e'

  void begin(std::size_t at, ByteClass first) noexcept {
    *this = {};
    active = true;
    start = at;
    hasDigit = first == ByteClass::kDigit;
    hasPoint = first == ByteClass::kPoint;
  }

  // Takes the byte into the number when the number's grammar allows it.
  bool continueWith(ByteClass byteClass) noexcept {
    switch (byteClass) {
      case ByteClass::kDigit:
        hasDigit = true;
        if (inExponent) exponentStarted = true;
        return true;
      case ByteClass::kPoint:
        if (hasPoint || inExponent) return false;
        hasPoint = true;
        return true;
      case ByteClass::kExponent:
        if (inExponent) return false;
        inExponent = true;
        return true;
      case ByteClass::kMinus:
      case ByteClass::kPlus:
        if (!inExponent || exponentStarted) return false;
        exponentStarted = true;
        return true;
      default:
        return false;
    }
  }

  // A number still without a digit may not be ended by a command, by a '-'
  // ("--5", ".-5") or, when it is a lone '.', by a separator.
  bool endsBadlyAt(ByteClass next) const noexcept {
    if (hasDigit) return false;
    return next == ByteClass::kCommand || next == ByteClass::kMinus || (next == ByteClass::kSeparator && hasPoint);
  }
};

class PathScanner {
 public:
  std::int32_t scan(std::string_view text) noexcept {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const ByteInfo byte = kBytes[static_cast<unsigned char>(text[i])];
      if (number_.active) {
        if (number_.continueWith(byte.byteClass)) continue;
        if (number_.endsBadlyAt(byte.byteClass)) return kMissing;
        const std::int32_t result = endNumber(text.substr(number_.start, i - number_.start));
        if (result != kOk) return result;
      }
      switch (byte.byteClass) {
        case ByteClass::kDigit:
        case ByteClass::kPoint:
        case ByteClass::kMinus:
          number_.begin(i, byte.byteClass);
          break;
        case ByteClass::kSeparator:
          break;
        case ByteClass::kCommand: {
          const std::int32_t result = selectCommand(kCommandRules[byte.command], byte.relative);
          if (result != kOk) return result;
          break;
        }
        default:
          return kMissing;
      }
    }
    // A lone '-' or '.' at the end is dropped by endNumber.
    return number_.active ? endNumber(text.substr(number_.start)) : kOk;
  }

  GrowArray<SvgPathSegment>& segments() noexcept { return segments_; }

 private:
  std::int32_t selectCommand(const CommandRule& rule, bool relative) noexcept {
    command_ = &rule;
    relative_ = relative;
    argumentIndex_ = 0;
    segmentOpen_ = false;
    return rule.segmentAtLetter ? openSegment() : kOk;
  }

  std::int32_t openSegment() noexcept {
    SvgPathSegment* segment = segments_.appendSlot();
    if (segment == nullptr) return kNoMemory;
    segment->relative = relative_ ? 1 : 0;
    segment->kind = command_->kind;
    segment->smooth = command_->smooth;
    segment->noX = command_->noX;
    segment->noY = command_->noY;
    argumentIndex_ = 0;
    segmentOpen_ = true;
    return kOk;
  }

  // The next argument of the current command; arguments past the command's
  // count start a further segment of the same command.
  std::int32_t endNumber(std::string_view digits) noexcept {
    number_.active = false;
    if (!number_.hasDigit) return kOk;
    if (command_ == nullptr || command_->argumentCount == 0) return kMissing;
    if (!segmentOpen_ || argumentIndex_ == command_->argumentCount) {
      const std::int32_t result = openSegment();
      if (result != kOk) return result;
    }
    const double value = toNumber(digits);
    const ArgumentSlot& slot = command_->arguments[static_cast<std::size_t>(argumentIndex_++)];
    SvgPathSegment& segment = segments_.back();
    if (slot.number != nullptr) {
      segment.*slot.number = value;
    } else {
      segment.*slot.flag = value != 0 ? 1 : 0;
    }
    return kOk;
  }

  GrowArray<SvgPathSegment> segments_{SvgPathData::kInitialSegments, SvgPathData::kGrowthSegments};
  const CommandRule* command_ = nullptr;
  bool relative_ = false;
  std::int32_t argumentIndex_ = 0;
  bool segmentOpen_ = false;
  NumberScan number_;
};

}  // namespace

std::int32_t parsePathData(std::string_view text, SvgPathData& path) noexcept {
  PathScanner scanner;
  const std::int32_t result = scanner.scan(text);
  if (result != kNoMemory) path.segments = std::move(scanner.segments());
  return result;
}

}  // namespace svgfilter::svgread
