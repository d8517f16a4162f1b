// Allocation accounting shared by every allocator of the platform layer
// (movable global memory and the raster kernel's memory), so that a test can
// make exactly one allocation of a whole load or save fail and check that the
// failure is reported and that nothing leaks.
#pragma once

#include <cstdint>

namespace svgfilter::platform {

// Called by an allocator before it allocates: false when the test hook has
// chosen this allocation to fail.
bool allocationPermitted() noexcept;

namespace testing {

// The n-th allocation from now (1 = the next one) fails; 0 disarms the hook.
void failNthAllocation(std::int64_t n) noexcept;
// Allocations asked for since the last failNthAllocation (or process start).
std::int64_t allocationCount() noexcept;

}  // namespace testing
}  // namespace svgfilter::platform
