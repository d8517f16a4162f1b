/* svgfilter: the SVG file-format filter of an imaging toolkit.
 *
 * The library exports its entry points by name and nothing else. Every entry
 * point returns a 32-bit result: 1 for success, a negative code for failure
 * (svgfilter/result_codes.h lists them with their meanings). */
#ifndef SVGFILTER_FILTER_H
#define SVGFILTER_FILTER_H

#include <stdint.h>

#if defined(__GNUC__)
#define SVGFILTER_EXPORT __attribute__((visibility("default")))
#else
#define SVGFILTER_EXPORT
#endif

/* The host calls the entry points and its row callback with the standard
 * calling convention of the Windows API where the target has one. */
#if defined(__i386__) && defined(__GNUC__)
#define SVGFILTER_CALL __attribute__((stdcall))
#else
#define SVGFILTER_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Called when the library is loaded into or released from a process; does
 * nothing and returns 1. */
SVGFILTER_EXPORT int32_t SVGFILTER_CALL DllMain(void* instance, uint32_t reason, void* reserved);

#ifdef __cplusplus
}
#endif

#endif /* SVGFILTER_FILTER_H */
