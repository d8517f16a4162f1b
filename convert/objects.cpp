/*
 * Hands finished records to the kernel. addObject stamps the clip object into the caller's record,
 * passes it through addPlacedObject, then files the new id under its element for lookupObject.
 */
#include "convert/objects.h"

#include "platform/vector_kernel/drawing.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {

std::int32_t addPlacedObject(ConverterState& state, std::int32_t kind, const void* record) noexcept {
  // Cleared first, so no id of an earlier object remains from before this call.
  state.lastObject = vector::ObjectDescriptor{};
  // Counted before the kernel is called, so a failed addition counts too.
  if (state.uses.depth > 0) ++state.uses.objectsAdded;
  if (!state.openGroups.empty()) {
    return vector::addObjectToContainer(state.drawing, state.groupId, kind, record, &state.lastObject);
  }
  return vector::addObject(state.drawing, kind, record, &state.lastObject);
}

std::int32_t addObject(ConverterState& state, std::int32_t kind, void* record, std::int32_t element) noexcept {
  static_cast<vector::ObjectHeader*>(record)->clipObject = state.clipObjectId;
  const std::int32_t result = addPlacedObject(state, kind, record);
  if (result != kOk) return result;
  // A negative entry means no object yet; later objects of the element do not replace the first.
  if (element >= 0 && element < state.firstObject.count() && state.firstObject[element] < 0) {
    state.firstObject[element] = state.lastObject.objectId;
  }
  return kOk;
}

std::int32_t lookupObject(const ConverterState& state, std::int32_t element) noexcept {
  return element >= 0 && element < state.firstObject.count() ? state.firstObject[element] : -1;
}

}  // namespace svgfilter::convert
