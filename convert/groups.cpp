/*
 * Gathers the objects of g elements into kernel groups and places each finished group in the
 * drawing as a group instance. Only one kernel group is filled at a time: closing a g places the
 * current one and starts another, while opening a g just records it. For a g holding a path, an
 * inner g and a second path, the first path and the inner g's objects share one kernel group and
 * the second path goes into the next.
 */
#include "convert/groups.h"

#include <string_view>

#include "platform/vector_kernel/drawing.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

constexpr std::u16string_view kGroupName = u"My Group";
constexpr std::int32_t kGroupOptions = 4;
constexpr std::int32_t kInstanceOptions = 8;

std::int32_t newKernelGroup(ConverterState& state) {
  return vector::addGroup(state.drawing, state.groupRecord, state.groupId, kGroupOptions);
}

// Whether `element` lies inside the g at `group`: the entries of a subtree
// follow their root without a gap.
bool contains(const ConverterState& state, std::int32_t group, std::int32_t element) {
  // With a g at 1 and subtreeEnd 4, entries 2 and 3 are inside; 1 itself and 4 are not.
  return element > group && element < state.subtreeEnd[group];
}

std::int32_t closeInnermost(ConverterState& state) {
  vector::GroupInstanceRecord instance{};
  instance.scale = vector::KernelPoint{1.0, 1.0, 1.0, 0};
  vector::objectDefaults(&instance);
  instance.header.size = sizeof instance;
  instance.header.kind = vector::kGroupInstanceKind;
  // The instance must take the id before newKernelGroup replaces it with that of the next group.
  instance.group = state.groupId;
  instance.options |= kInstanceOptions;
  state.openGroups.removeLast();
  // During a use expansion the instance counts against the object budget too.
  if (state.uses.depth > 0) ++state.uses.objectsAdded;
  const std::int32_t placed = vector::addObject(state.drawing, vector::kGroupInstanceKind, &instance, nullptr);
  if (placed != kOk) return placed;
  return newKernelGroup(state);
}

}  // namespace

std::int32_t beginGroups(ConverterState& state) noexcept {
  state.groupRecord = vector::GroupRecord{};
  state.groupRecord.size = sizeof(vector::GroupRecord);
  // copy writes no terminating NUL; the zeros of the fresh record follow the name.
  kGroupName.copy(state.groupRecord.name, kGroupName.size());
  return newKernelGroup(state);
}

std::int32_t openGroup(ConverterState& state, std::int32_t element) noexcept {
  return state.openGroups.append(OpenGroup{element});
}

// Works from the innermost g outwards and stops at the first that holds the element, since those
// around it hold it too. The outermost `keep` groups stay open whatever the element.
std::int32_t closeGroupsOutside(ConverterState& state, std::int32_t element, std::int32_t keep) noexcept {
  while (state.openGroups.count() > keep && !contains(state, state.openGroups.back().element, element)) {
    const std::int32_t result = closeInnermost(state);
    if (result != kOk) return result;
  }
  return kOk;
}

}  // namespace svgfilter::convert
