#include "svgread/transform.h"

#include <array>
#include <utility>

#include "svgfilter/result_codes.h"
#include "svgread/number.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {
namespace {

// How the numbers of one kind of step are stored: the n-th number is written
// to every value whose bit is set in targets[n] (none past the end), or with
// `lastWins` each number is written as if it were the first.
struct StepRule {
  std::string_view name;
  SvgTransformKind kind;
  std::array<std::uint8_t, 6> targets;
  bool lastWins;
};

constexpr std::array<StepRule, 6> kStepRules = {{
    {"matrix", SvgTransformKind::kMatrix, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20}, false},
    {"translate", SvgTransformKind::kTranslate, {0x01, 0x02}, false},
    // scale(s) is scale(s s).
    {"scale", SvgTransformKind::kScale, {0x03, 0x02}, false},
    // rotate(a cx cy) keeps its centre.
    {"rotate", SvgTransformKind::kRotate, {0x01, 0x02, 0x04}, false},
    {"skewX", SvgTransformKind::kSkewX, {0x01}, true},
    {"skewY", SvgTransformKind::kSkewY, {0x01}, true},
}};

const StepRule* findRule(std::string_view token) noexcept {
  for (const StepRule& rule : kStepRules) {
    if (token == rule.name) return &rule;
  }
  return nullptr;
}

}  // namespace

std::int32_t parseTransformList(std::string_view text, SvgTransformList& list) noexcept {
  SvgTransformList parsed;
  const StepRule* rule = nullptr;
  std::size_t numbersRead = 0;
  TokenCursor tokens(text, " \t\r\n(),");
  for (std::string_view token; tokens.next(token);) {
    if (const StepRule* named = findRule(token)) {
      SvgTransform* step = parsed.steps.appendSlot();
      if (step == nullptr) return kNoMemory;
      step->kind = named->kind;
      rule = named;
      numbersRead = 0;
      continue;
    }
    if (rule == nullptr) continue;
    const std::size_t position = rule->lastWins ? 0 : numbersRead++;
    if (position >= rule->targets.size()) continue;
    const double value = toNumber(token);
    SvgTransform& step = parsed.steps.back();
    for (std::size_t i = 0; i < step.values.size(); ++i) {
      if ((rule->targets[position] >> i & 1) != 0) step.values[i] = value;
    }
  }
  list = std::move(parsed);
  return kOk;
}

}  // namespace svgfilter::svgread
