/* svgfilter: the SVG file-format filter of an imaging toolkit.
 *
 * The library exports its entry points by name and nothing else. Every entry
 * point returns a 32-bit result: 1 for success, a negative code for failure
 * (svgfilter/result_codes.h lists them with their meanings).
 *
 * The request records are the host's own. The library reads and writes only
 * the named fields; every other byte belongs to the host and is left as it
 * is. Offsets in the comments are those of the 32-bit layout the host speaks,
 * checked below on 32-bit targets; on 64-bit the same fields follow in the
 * same order with pointers of natural width. */
#ifndef SVGFILTER_FILTER_H
#define SVGFILTER_FILTER_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define SVGFILTER_EXPORT __attribute__((visibility("default")))
#else
#define SVGFILTER_EXPORT
#endif

/* The host calls the entry points and the library calls the row callback
 * with the standard calling convention of the Windows API where the target
 * has one. */
#if defined(__i386__) && defined(__GNUC__)
#define SVGFILTER_CALL __attribute__((stdcall))
#else
#define SVGFILTER_CALL
#endif

#ifdef __cplusplus
#define SVGFILTER_STATIC_ASSERT(condition) static_assert(condition, #condition)
extern "C" {
typedef char16_t SvgChar16;
#else
#define SVGFILTER_STATIC_ASSERT(condition) _Static_assert(condition, #condition)
typedef uint16_t SvgChar16;
#endif

/* A drawing of the toolkit's vector kernel; opaque to the host. */
typedef struct VectorHandle VectorHandle;

/* The host's bitmap, laid out as the raster kernel's bitmap record: 24-bit
 * blue-green-red pixels in rows of bytesPerRow bytes. */
typedef struct HostBitmap {
  int32_t structSize;      /*   0 */
  int32_t flags;           /*   4 */
  int32_t reserved8;       /*   8 */
  int32_t width;           /*  12 */
  int32_t height;          /*  16: rows */
  int32_t bitsPerPixel;    /*  20 */
  int32_t bytesPerRow;     /*  24 */
  int32_t bottomUp;        /*  28 */
  int32_t reserved32[3];   /*  32 */
  int32_t accessCount;     /*  44 */
  int32_t reserved48;      /*  48 */
  int32_t field52;         /*  52: copied into the rendered bitmap */
  uint32_t imageSize;      /*  56 */
  int32_t reserved60;      /*  60 */
  uint8_t* pixels;         /*  64 */
  void* context;           /*  68 */
  int32_t field72;         /*  72: set from LoadRequest offset 2024 before rows are handed back */
  int32_t field76;         /*  76: set from LoadRequest offset 2028 */
  uint8_t reserved80[84];  /*  80 */
} HostBitmap;

/* Receives one rendered row: `flags` has bits 0 and 1 always, 4 on the first
 * row and 8 on the last; `rowNumber` counts from 0 (the top row);
 * `lineCount` is 1. Returning 1 goes on; any other value stops the hand-back
 * and becomes the result of fltLoad. */
typedef int32_t(SVGFILTER_CALL* RowCallback)(void* callbackArg, HostBitmap* bitmap, uint8_t* row, int32_t flags,
                                              int32_t rowNumber, int32_t lineCount, void* userData);

/* The drawing fltInfo prepares for a following fltLoad; released by
 * fltFreeData. */
typedef struct PreparedDrawing {
  VectorHandle* drawing;  /* 0 */
  int32_t ownsDrawing;    /* 4: 1 when the library created the drawing */
} PreparedDrawing;

/* Reachable from both the information and the load request. */
typedef struct LoadState {
  uint8_t reserved0[1192];          /*    0 */
  PreparedDrawing* preparedDrawing; /* 1192 */
} LoadState;

/* Filled by a successful fltInfo. */
typedef struct FormatInfo {
  int32_t reserved0;        /*   0 */
  int32_t format;           /*   4: 247, the format code of SVG */
  int32_t reserved8[8];     /*   8 */
  int32_t width;            /*  40 */
  int32_t height;           /*  44 */
  int32_t bitsPerPixel;     /*  48: 24 */
  int32_t reserved52;       /*  52 */
  int32_t imageSize;        /*  56: bytesPerRow * height */
  int32_t reserved60[10];   /*  60 */
  int32_t field100;         /* 100: 1 */
  int32_t field104;         /* 104: 1 */
  int32_t reserved108[2];   /* 108 */
  int32_t field116;         /* 116: InfoRequest offset 768 */
  int32_t field120;         /* 120: InfoRequest offset 772 */
} FormatInfo;

/* The argument of fltInfo. */
typedef struct InfoRequest {
  int32_t reserved0;           /*   0 */
  int32_t file;                /*   4: raster-kernel file number, opened by the host */
  FormatInfo* formatInfo;      /*   8 */
  LoadState* loadState;        /*  12: or null */
  int32_t reserved16[4];       /*  16 */
  int32_t width;               /*  32: 0 or less means 640 */
  int32_t height;              /*  36: 0 or less means 480 */
  int32_t sizingMode;          /*  40: 1 keeps the size; others go to the vector kernel */
  VectorHandle* drawing;       /*  44: receives the drawing, or null */
  uint8_t reserved48[720];     /*  48 */
  int32_t field768;            /* 768: copied into FormatInfo offset 116 */
  int32_t field772;            /* 772: copied into FormatInfo offset 120 */
} InfoRequest;

/* The argument of fltLoad. */
typedef struct LoadRequest {
  const SvgChar16* fileName;   /*    0: NUL-terminated path */
  HostBitmap* bitmap;          /*    4: receives the rendering, or null */
  int32_t reserved8;           /*    8 */
  RowCallback rowCallback;     /*   12 */
  void* userData;              /*   16: the callback's last argument */
  uint8_t reserved20[60];      /*   20 */
  int32_t renderWidth;         /*   80 */
  int32_t renderHeight;        /*   84 */
  void* callbackArg;           /*   88: the callback's first argument */
  LoadState* loadState;        /*   92: or null */
  uint8_t reserved96[24];      /*   96 */
  int32_t renderOption;        /*  120: 1 sets the drawing's render flag */
  VectorHandle* drawing;       /*  124: the caller's drawing (mode 1) */
  uint8_t reserved128[1872];   /*  128 */
  int32_t mode;                /* 2000: 0 render, 1 load into the caller's drawing */
  uint8_t reserved2004[20];    /* 2004 */
  int32_t field2024;           /* 2024: copied into HostBitmap offset 72 */
  int32_t field2028;           /* 2028: copied into HostBitmap offset 76 */
} LoadRequest;

/* The argument of fltSave. The host packs this record, so two fields sit at
 * odd offsets. */
#pragma pack(push, 1)
typedef struct SaveRequest {
  const SvgChar16* fileName;   /*    0: NUL-terminated output path */
  uint8_t reserved4[8];        /*    4 */
  int32_t saveFormat;          /*   12: 289 embeds images; others write them beside */
  uint8_t reserved16[1973];    /*   16 */
  int32_t mode;                /* 1989: must be 1 */
  uint8_t reserved1993[148];   /* 1993 */
  VectorHandle* drawing;       /* 2141 */
} SaveRequest;
#pragma pack(pop)

/* Called when the library is loaded into or released from a process; does
 * nothing and returns 1. */
SVGFILTER_EXPORT int32_t SVGFILTER_CALL DllMain(void* instance, uint32_t reason, void* reserved);

/* Identifies the request's open file as SVG, loads it, and fills the
 * request's FormatInfo; with a LoadState the loaded drawing is kept there as
 * a PreparedDrawing for fltLoad, until fltFreeData. */
SVGFILTER_EXPORT int32_t SVGFILTER_CALL fltInfo(InfoRequest* request);

/* Loads the named file: mode 1 into the caller's drawing, mode 0 for
 * rendering (into a drawing of the library's own, or the prepared one);
 * with a bitmap, renders it and hands the rows to the row callback. */
SVGFILTER_EXPORT int32_t SVGFILTER_CALL fltLoad(LoadRequest* request);

/* With flag 0 releases a prepared drawing (and the drawing, when the library
 * created it); any other flag does nothing. Always 1. */
SVGFILTER_EXPORT int32_t SVGFILTER_CALL fltFreeData(PreparedDrawing* prepared, int32_t flag);

/* Writes the request's drawing as an SVG 1.0 document. The mode must be 1
 * (else -9) and the drawing given (else -13); the result is then the
 * writer's. */
SVGFILTER_EXPORT int32_t SVGFILTER_CALL fltSave(SaveRequest* request);

#if UINTPTR_MAX == 0xFFFFFFFFu
SVGFILTER_STATIC_ASSERT(sizeof(HostBitmap) == 164);
SVGFILTER_STATIC_ASSERT(offsetof(HostBitmap, height) == 16);
SVGFILTER_STATIC_ASSERT(offsetof(HostBitmap, bytesPerRow) == 24);
SVGFILTER_STATIC_ASSERT(offsetof(HostBitmap, field52) == 52);
SVGFILTER_STATIC_ASSERT(offsetof(HostBitmap, field72) == 72);
SVGFILTER_STATIC_ASSERT(offsetof(HostBitmap, field76) == 76);
SVGFILTER_STATIC_ASSERT(sizeof(PreparedDrawing) == 8);
SVGFILTER_STATIC_ASSERT(offsetof(PreparedDrawing, ownsDrawing) == 4);
SVGFILTER_STATIC_ASSERT(offsetof(LoadState, preparedDrawing) == 1192);
SVGFILTER_STATIC_ASSERT(offsetof(FormatInfo, format) == 4);
SVGFILTER_STATIC_ASSERT(offsetof(FormatInfo, width) == 40);
SVGFILTER_STATIC_ASSERT(offsetof(FormatInfo, height) == 44);
SVGFILTER_STATIC_ASSERT(offsetof(FormatInfo, bitsPerPixel) == 48);
SVGFILTER_STATIC_ASSERT(offsetof(FormatInfo, imageSize) == 56);
SVGFILTER_STATIC_ASSERT(offsetof(FormatInfo, field100) == 100);
SVGFILTER_STATIC_ASSERT(offsetof(FormatInfo, field104) == 104);
SVGFILTER_STATIC_ASSERT(offsetof(FormatInfo, field116) == 116);
SVGFILTER_STATIC_ASSERT(offsetof(FormatInfo, field120) == 120);
SVGFILTER_STATIC_ASSERT(offsetof(InfoRequest, file) == 4);
SVGFILTER_STATIC_ASSERT(offsetof(InfoRequest, formatInfo) == 8);
SVGFILTER_STATIC_ASSERT(offsetof(InfoRequest, loadState) == 12);
SVGFILTER_STATIC_ASSERT(offsetof(InfoRequest, width) == 32);
SVGFILTER_STATIC_ASSERT(offsetof(InfoRequest, height) == 36);
SVGFILTER_STATIC_ASSERT(offsetof(InfoRequest, sizingMode) == 40);
SVGFILTER_STATIC_ASSERT(offsetof(InfoRequest, drawing) == 44);
SVGFILTER_STATIC_ASSERT(offsetof(InfoRequest, field768) == 768);
SVGFILTER_STATIC_ASSERT(offsetof(InfoRequest, field772) == 772);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, bitmap) == 4);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, rowCallback) == 12);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, userData) == 16);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, renderWidth) == 80);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, renderHeight) == 84);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, callbackArg) == 88);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, loadState) == 92);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, renderOption) == 120);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, drawing) == 124);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, mode) == 2000);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, field2024) == 2024);
SVGFILTER_STATIC_ASSERT(offsetof(LoadRequest, field2028) == 2028);
SVGFILTER_STATIC_ASSERT(offsetof(SaveRequest, saveFormat) == 12);
SVGFILTER_STATIC_ASSERT(offsetof(SaveRequest, mode) == 1989);
SVGFILTER_STATIC_ASSERT(offsetof(SaveRequest, drawing) == 2141);
SVGFILTER_STATIC_ASSERT(sizeof(SaveRequest) == 2145);
#endif

#ifdef __cplusplus
}
#endif

#endif /* SVGFILTER_FILTER_H */
