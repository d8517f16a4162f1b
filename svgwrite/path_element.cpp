#include "svgwrite/path_element.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "svgfilter/result_codes.h"

namespace svgfilter::svgwrite {
namespace {

// Bits 1 and 2 of a PolyDraw type select the command (both set: move-to,
// bit 1: line-to, bit 2: Bézier-to, neither: no command and no point); bit 0
// closes the figure after it.
struct TypeCommand {
  std::int32_t code;
  std::size_t pointCount;  // points and type bytes taken; 0 for no command
};
constexpr std::array<TypeCommand, 4> kCommandByTypeBits = {{
    {kMoveCommand, 0}, {kLineCommand, 1}, {kCurveCommand, 3}, {kMoveCommand, 1}}};

struct CommandForm {
  std::string_view letter;
  std::size_t pointCount;
};
// By PathCommandCode; code 3 is never made.
constexpr std::array<CommandForm, 5> kCommandForms = {{
    {"M", 1}, {"L", 1}, {"C", 3}, {"", 0}, {"Z", 0}}};

}  // namespace

std::int32_t readPolyDraw(const SaveContext& context, std::span<const vector::KernelPoint> points,
                          std::span<const std::uint8_t> types, PathData& path) noexcept {
  // Every type byte gives at most one command and a close.
  if (types.size() > std::numeric_limits<std::int32_t>::max() / 2) return kNoMemory;
  const std::size_t pointLimit = std::min(points.size(), types.size());
  if (path.commands.reserve(static_cast<std::int32_t>(types.size() * 2)) != kOk ||
      path.points.reserve(static_cast<std::int32_t>(pointLimit)) != kOk) {
    return kNoMemory;
  }

  std::size_t point = 0;
  std::size_t type = 0;
  while (type < types.size() && point < points.size()) {
    const TypeCommand& command = kCommandByTypeBits[(types[type] >> 1) & 3];
    const std::size_t taken = command.pointCount;
    if (taken == 0) {
      ++type;
      continue;
    }
    if (points.size() - point < taken || types.size() - type < taken) break;

    // Both arrays were sized for the whole list, so appending cannot fail.
    path.commands.append({command.code, path.points.count()});
    for (std::size_t i = 0; i < taken; ++i) path.points.append(mapPoint(context, points[point + i]));
    point += taken;
    type += taken;
    if ((types[type - 1] & vector::kCloseFigureType) != 0) path.commands.append({kCloseCommand, 0});
  }
  return kOk;
}

void writePath(SVGWriter& writer, const PathData& path, const ElementStyle& style) noexcept {
  if (path.commands.empty()) return;
  writer.emptyTagStart("path");
  writer.attributeName("d");
  writer.writeRaw("\"");
  for (const PathCommand& command : path.commands) {
    const CommandForm& form = kCommandForms[static_cast<std::size_t>(command.code)];
    writer.writeRaw(form.letter);
    for (std::size_t i = 0; i < form.pointCount; ++i) {
      const DocumentPoint& point = path.points[command.firstPoint + static_cast<std::int32_t>(i)];
      writer.real(point.x);
      writer.writeRaw(",");
      writer.real(point.y);
      writer.writeRaw(" ");
    }
  }
  writer.writeRaw("\" ");
  writeStyle(writer, style);
  writer.emptyTagEnd();
}

}  // namespace svgfilter::svgwrite
