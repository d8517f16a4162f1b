/*
 * Numbers allocation requests with a process-wide atomic counter and refuses the one whose number
 * equals a chosen value.
 */
#include "platform/win32/allocation_hook.h"

#include <atomic>

namespace svgfilter::platform {
namespace {

std::atomic<std::int64_t> gAllocations{0};
std::atomic<std::int64_t> gFailAt{0};

}  // namespace

bool allocationPermitted() noexcept {
  const std::int64_t number = gAllocations.fetch_add(1, std::memory_order_relaxed) + 1;
  // Numbering starts at 1, so a stored 0 matches no request; after failNthAllocation(2) only the
  // second gets false.
  return number != gFailAt.load(std::memory_order_relaxed);
}

namespace testing {

void failNthAllocation(std::int64_t n) noexcept {
  gAllocations.store(0, std::memory_order_relaxed);
  gFailAt.store(n, std::memory_order_relaxed);
}

std::int64_t allocationCount() noexcept { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace testing
}  // namespace svgfilter::platform
