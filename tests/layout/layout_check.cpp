// Every header whose records carry documented 32-bit offsets. Compiled with
// -m32 -fsyntax-only so that their static_asserts are checked on ILP32.
#include "platform/raster_kernel/bitmap_record.h"
#include "svgfilter/filter.h"
#include "platform/vector_kernel/records.h"
