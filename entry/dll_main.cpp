/*
 * Reports success for every call and does nothing else.
 */
#include "svgfilter/filter.h"

extern "C" int32_t SVGFILTER_CALL DllMain(void*, uint32_t, void*) { return 1; }
