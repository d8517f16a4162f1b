// The records exchanged with the vector kernel. Offsets in the comments are
// those of the 32-bit layout the host speaks (checked below on 32-bit
// targets); on 64-bit the same fields follow in the same order with pointers
// of natural width and doubles aligned to 8. A record's size field is its
// sizeof. Kernel coordinates have y pointing up (document y negated).
//
// Every object record begins with ObjectHeader. The caller zeroes a record,
// passes it to objectDefaults (drawing.h) and fills it; adding it copies the
// record and every array it points to into the drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/raster_kernel/bitmap_record.h"
#include "platform/vector_kernel/vector_handle.h"  // the handle is a byte-laid-out record too

namespace svgfilter::vector {

// Object kinds; the codes are those of the record's kind field.
enum VectorObjectKind : std::int32_t {
  kPointKind = 1,
  kLineKind = 2,
  kRectangleKind = 3,
  kPolylineKind = 4,
  kBezierSegmentKind = 5,
  kPolygonKind = 6,
  kEllipseKind = 7,
  kCircleKind = 8,
  kPolyDrawKind = 13,
  kTextKind = 14,
  kImageKind = 15,
  kGroupInstanceKind = 17,
};

// Header flags.
inline constexpr std::int32_t kHiddenFlag = 0x2;        // not painted (and no clip)
inline constexpr std::int32_t kClipOutlineFlag = 0x10;  // a clip outline, not painted
inline constexpr std::int32_t kEvenOddFlag = 0x20;      // poly-draw filled even-odd

// Polygon fill modes (PolygonRecord::fillMode).
inline constexpr std::int32_t kAlternateFill = 1;  // even-odd
inline constexpr std::int32_t kWindingFill = 2;    // nonzero

// PolyDraw point types: move-to, line-to, one of three Bézier points; the
// close bit is combined into the last point of a closed figure.
inline constexpr std::uint8_t kMoveToType = 6;
inline constexpr std::uint8_t kLineToType = 2;
inline constexpr std::uint8_t kBezierToType = 4;
inline constexpr std::uint8_t kCloseFigureType = 1;

// Pen styles (low four bits of PenRecord::style; 6 and above draw solid);
// bits 8-11 choose the end cap (0x100 square, else flat) and bits 12-15 the
// join (0x1000 bevel, else miter with limit 4): without them a pen strokes
// as SVG does by default.
enum PenStyle : std::int32_t {
  kSolidPen = 0, kDashPen = 1, kDotPen = 2, kDashDotPen = 3, kDashDotDotPen = 4, kNullPen = 5,
};

// Brush styles; the gradient brush runs from `colour` to the colour held in
// `hatch`.
enum BrushStyle : std::int32_t {
  kSolidBrush = 0, kHollowBrush = 1, kHatchedBrush = 2, kGradientBrush = 0xFFFFFF,
};

// Hatch indexes of a hatched brush: black lines 10 drawing units apart.
enum HatchIndex : std::int32_t {
  kHorizontalHatch = 0, kVerticalHatch = 1, kForwardDiagonalHatch = 2,
  kBackwardDiagonalHatch = 3, kCrossHatch = 4, kDiagonalCrossHatch = 5,
};

// Gradient vector units of a gradient brush (BrushRecord::gradientUnits).
enum GradientUnits : std::int32_t {
  kGradientLeftToRight = 0,  // no vector: left to right across the bounding box
  kGradientBoundingBox = 1,  // fractions of the object's bounding box, x right, y down from its top-left
  kGradientDrawing = 2,      // kernel coordinates of the object (y up)
};

// Text alignment: low two bits 0 or 3 start, 1 end, 2 middle, as stored 4, 5
// and 6; kTextFillAndOutline fills with the brush and outlines with the pen
// (without it the glyphs are only filled with the brush).
inline constexpr std::int32_t kTextAlignStart = 4;
inline constexpr std::int32_t kTextAlignEnd = 5;
inline constexpr std::int32_t kTextAlignMiddle = 6;
inline constexpr std::int32_t kTextFillAndOutline = 0x20;

// Drawing-state combine modes for clip outlines.
inline constexpr std::int32_t kCombineAdd = 2;      // the outline is added to the clip
inline constexpr std::int32_t kCombineReplace = 5;  // the outline becomes the clip; no points: no clip

// A point: x, y, z (always 0); 28 bytes.
struct KernelPoint {
  double x;              //  0
  double y;              //  8: kernel y (up)
  double z;              // 16
  std::int32_t reserved; // 24: never read
};

struct ObjectHeader {
  std::int32_t size;          //  0: sizeof the whole record
  std::int32_t kind;          //  4: VectorObjectKind
  std::int32_t objectId;      //  8: set by the kernel in its copy
  std::int32_t reserved12[3]; // 12
  std::int32_t flags;         // 24: kHiddenFlag, kClipOutlineFlag, kEvenOddFlag
  std::int32_t clipObject;    // 28: id of the object's clip shape, -1 none
};

// 64 bytes.
struct PenRecord {
  std::int32_t size;          //  0
  std::int32_t style;         //  4: PenStyle with cap and join bits
  std::int32_t width;         //  8: drawing units; 0 draws one device pixel wide
  std::int32_t reserved12;    // 12
  std::uint32_t colour;       // 16: 0x00BBGGRR
  std::int32_t reserved20[11];// 20
};

// 172 bytes. The gradient vector (from byte 20) is read only for the
// gradient brush.
struct BrushRecord {
  std::int32_t size;           //   0
  std::int32_t reserved4;      //   4
  std::int32_t style;          //   8: BrushStyle
  std::uint32_t colour;        //  12
  std::int32_t hatch;          //  16: HatchIndex, or the gradient's end colour
  std::int32_t gradientUnits;  //  20: GradientUnits
  double gradientX1;           //  24: start of the gradient vector
  double gradientY1;           //  32
  double gradientX2;           //  40: end of the gradient vector
  double gradientY2;           //  48
  std::int32_t reserved56[29]; //  56
};

// 90 bytes: the description of a group (a container of objects).
#pragma pack(push, 2)
struct GroupRecord {
  std::int32_t size;       //  0
  char16_t name[41];       //  4: NUL-terminated
  std::int32_t flags;      // 86: 0
};

// 98 bytes: the description of a layer.
struct LayerRecord {
  std::int32_t size;         //  0
  char16_t name[41];         //  4: NUL-terminated
  std::int32_t visible;      // 86: 1 painted; 0 the layer's objects are not painted
  std::int32_t reserved90[2];// 90
};
#pragma pack(pop)

// The identity of a group (8 bytes).
struct GroupId {
  std::int32_t id;        // 0: 1 and up
  std::int32_t reserved;  // 4
};

// The LOGFONTW block of a text object (92 bytes). lfHeight and lfWidth are
// not used (the text record carries the size); lfEscapement turns the
// baseline counter-clockwise on the page, in tenths of a degree; lfWeight 0
// is normal.
struct LogFont {
  std::int32_t lfHeight;          //  0
  std::int32_t lfWidth;           //  4
  std::int32_t lfEscapement;      //  8
  std::int32_t lfOrientation;     // 12
  std::int32_t lfWeight;          // 16: 0, or 100 to 900
  std::uint8_t lfItalic;          // 20
  std::uint8_t lfUnderline;       // 21
  std::uint8_t lfStrikeOut;       // 22
  std::uint8_t lfCharSet;         // 23
  std::uint8_t lfOutPrecision;    // 24
  std::uint8_t lfClipPrecision;   // 25
  std::uint8_t lfQuality;         // 26
  std::uint8_t lfPitchAndFamily;  // 27
  char16_t lfFaceName[32];        // 28: NUL-terminated
};

// Kind 2, 152 bytes.
struct LineRecord {
  ObjectHeader header;  //  0
  KernelPoint point1;   // 32
  KernelPoint point2;   // 60
  PenRecord pen;        // 88
};

// Kind 3, 324 bytes.
struct RectangleRecord {
  ObjectHeader header;  //   0
  KernelPoint corner1;  //  32
  KernelPoint corner2;  //  60
  PenRecord pen;        //  88
  BrushRecord brush;    // 152
};

// Kind 4, 104 bytes.
struct PolylineRecord {
  ObjectHeader header;   //  0
  KernelPoint* points;   // 32
  std::int32_t count;    // 36
  PenRecord pen;         // 40
};

// Kind 6, 280 bytes.
struct PolygonRecord {
  ObjectHeader header;     //   0
  KernelPoint* points;     //  32
  std::int32_t count;      //  36
  PenRecord pen;           //  40
  BrushRecord brush;       // 104
  std::int32_t fillMode;   // 276: kAlternateFill or kWindingFill
};

// Kind 7, 312 bytes.
struct EllipseRecord {
  ObjectHeader header;  //   0
  KernelPoint centre;   //  32
  PenRecord pen;        //  60
  BrushRecord brush;    // 124
  double rx;            // 296
  double ry;            // 304
};

// Kind 8, 304 bytes.
struct CircleRecord {
  ObjectHeader header;  //   0
  KernelPoint centre;   //  32
  PenRecord pen;        //  60
  BrushRecord brush;    // 124
  double r;             // 296
};

// Kind 13, 280 bytes: a PolyDraw list with its own pen and brush.
struct PolyDrawRecord {
  ObjectHeader header;   //   0
  KernelPoint* points;   //  32
  std::int32_t count;    //  36
  std::uint8_t* types;   //  40: one PolyDraw type per point
  PenRecord pen;         //  44
  BrushRecord brush;     // 108
};

// Kind 14, 416 bytes.
struct TextRecord {
  ObjectHeader header;         //   0
  KernelPoint position;        //  32: the start of the baseline (or its middle or end)
  char16_t* text;              //  60: NUL-terminated
  std::int32_t alignment;      //  64: kTextAlign*, with kTextFillAndOutline
  double size;                 //  68: em size in drawing units (its absolute value)
  std::int32_t reserved76[2];  //  76
  PenRecord pen;               //  84
  BrushRecord brush;           // 148
  std::int32_t fontBlockSize;  // 320: sizeof(LogFont)
  LogFont font;                // 324
};

// Kind 15, 256 bytes: a 24-bit bitmap stretched so that its top-left corner
// lands on corner1 and its bottom-right corner on corner2.
struct ImageRecord {
  ObjectHeader header;           //  0
  KernelPoint corner1;           // 32
  KernelPoint corner2;           // 60
  std::int32_t bitmapBlockSize;  // 88: 168
  raster::BitmapRecord bitmap;   // 92
};

// Kind 17, 364 bytes: draws a group's objects scaled, then turned about the
// origin by rotation.z degrees (counter-clockwise, y up), then translated.
struct GroupInstanceRecord {
  ObjectHeader header;          //   0
  KernelPoint translation;      //  32
  GroupId group;                //  60
  std::int32_t options;         //  68
  std::int32_t reserved72[59];  //  72
  KernelPoint scale;            // 308: x and y factors (z unused)
  KernelPoint rotation;         // 336: z is the angle
};

// Any object record, for reading one whose kind is not known beforehand: the
// header is valid whatever the kind.
union AnyObjectRecord {
  ObjectHeader header;
  LineRecord line;
  RectangleRecord rectangle;
  PolylineRecord polyline;
  PolygonRecord polygon;
  EllipseRecord ellipse;
  CircleRecord circle;
  PolyDrawRecord polyDraw;
  TextRecord text;
  ImageRecord image;
  GroupInstanceRecord groupInstance;
};

// What the kernel hands back for an object (32 bytes); the object id is the
// third word.
struct ObjectDescriptor {
  std::int32_t kind;          //  0
  std::int32_t layer;         //  4: index of the layer whose paint order holds it
  std::int32_t objectId;      //  8: 1 and up, -1 for no object
  std::int32_t container;     // 12: id of the group holding it, 0 at top level
  std::int32_t flags;         // 16: the record's flags
  std::int32_t depth;         // 20: group instances it is reached through while enumerating
  std::int32_t reserved[2];   // 24
};

// The drawing state (32 bytes), read and written whole.
struct DrawState {
  std::int32_t size;            //  0
  std::int32_t reserved4[3];    //  4
  std::int32_t combineMode;     // 16: kCombineReplace (the start) or kCombineAdd
  std::int32_t reserved20[3];   // 20
};

static_assert(std::is_standard_layout_v<AnyObjectRecord>);
static_assert(std::is_trivially_copyable_v<AnyObjectRecord>);
static_assert(std::is_standard_layout_v<GroupRecord> && std::is_standard_layout_v<LayerRecord>);
static_assert(std::is_standard_layout_v<ObjectDescriptor> && std::is_standard_layout_v<DrawState>);

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(KernelPoint) == 28);
static_assert(sizeof(ObjectHeader) == 32);
static_assert(offsetof(ObjectHeader, kind) == 4 && offsetof(ObjectHeader, objectId) == 8);
static_assert(offsetof(ObjectHeader, flags) == 24 && offsetof(ObjectHeader, clipObject) == 28);
static_assert(sizeof(PenRecord) == 64);
static_assert(offsetof(PenRecord, style) == 4 && offsetof(PenRecord, width) == 8);
static_assert(offsetof(PenRecord, colour) == 16);
static_assert(sizeof(BrushRecord) == 172);
static_assert(offsetof(BrushRecord, style) == 8 && offsetof(BrushRecord, colour) == 12);
static_assert(offsetof(BrushRecord, hatch) == 16 && offsetof(BrushRecord, gradientUnits) == 20);
static_assert(offsetof(BrushRecord, gradientX1) == 24 && offsetof(BrushRecord, gradientY2) == 48);
static_assert(sizeof(GroupRecord) == 90 && offsetof(GroupRecord, name) == 4);
static_assert(offsetof(GroupRecord, flags) == 86);
static_assert(sizeof(LayerRecord) == 98 && offsetof(LayerRecord, name) == 4);
static_assert(offsetof(LayerRecord, visible) == 86);
static_assert(sizeof(GroupId) == 8);
static_assert(sizeof(LogFont) == 92 && offsetof(LogFont, lfEscapement) == 8);
static_assert(offsetof(LogFont, lfWeight) == 16 && offsetof(LogFont, lfItalic) == 20);
static_assert(offsetof(LogFont, lfUnderline) == 21 && offsetof(LogFont, lfFaceName) == 28);
static_assert(sizeof(LineRecord) == 152 && offsetof(LineRecord, point1) == 32);
static_assert(offsetof(LineRecord, point2) == 60 && offsetof(LineRecord, pen) == 88);
static_assert(sizeof(RectangleRecord) == 324 && offsetof(RectangleRecord, corner1) == 32);
static_assert(offsetof(RectangleRecord, corner2) == 60 && offsetof(RectangleRecord, pen) == 88);
static_assert(offsetof(RectangleRecord, brush) == 152);
static_assert(sizeof(PolylineRecord) == 104 && offsetof(PolylineRecord, points) == 32);
static_assert(offsetof(PolylineRecord, count) == 36 && offsetof(PolylineRecord, pen) == 40);
static_assert(sizeof(PolygonRecord) == 280 && offsetof(PolygonRecord, points) == 32);
static_assert(offsetof(PolygonRecord, count) == 36 && offsetof(PolygonRecord, pen) == 40);
static_assert(offsetof(PolygonRecord, brush) == 104 && offsetof(PolygonRecord, fillMode) == 276);
static_assert(sizeof(EllipseRecord) == 312 && offsetof(EllipseRecord, centre) == 32);
static_assert(offsetof(EllipseRecord, pen) == 60 && offsetof(EllipseRecord, brush) == 124);
static_assert(offsetof(EllipseRecord, rx) == 296 && offsetof(EllipseRecord, ry) == 304);
static_assert(sizeof(CircleRecord) == 304 && offsetof(CircleRecord, centre) == 32);
static_assert(offsetof(CircleRecord, pen) == 60 && offsetof(CircleRecord, brush) == 124);
static_assert(offsetof(CircleRecord, r) == 296);
static_assert(sizeof(PolyDrawRecord) == 280 && offsetof(PolyDrawRecord, points) == 32);
static_assert(offsetof(PolyDrawRecord, count) == 36 && offsetof(PolyDrawRecord, types) == 40);
static_assert(offsetof(PolyDrawRecord, pen) == 44 && offsetof(PolyDrawRecord, brush) == 108);
static_assert(sizeof(TextRecord) == 416 && offsetof(TextRecord, position) == 32);
static_assert(offsetof(TextRecord, text) == 60 && offsetof(TextRecord, alignment) == 64);
static_assert(offsetof(TextRecord, size) == 68 && offsetof(TextRecord, pen) == 84);
static_assert(offsetof(TextRecord, brush) == 148 && offsetof(TextRecord, fontBlockSize) == 320);
static_assert(offsetof(TextRecord, font) == 324);
static_assert(sizeof(ImageRecord) == 256 && offsetof(ImageRecord, corner1) == 32);
static_assert(offsetof(ImageRecord, corner2) == 60 && offsetof(ImageRecord, bitmapBlockSize) == 88);
static_assert(offsetof(ImageRecord, bitmap) == 92);
static_assert(sizeof(GroupInstanceRecord) == 364 && offsetof(GroupInstanceRecord, translation) == 32);
static_assert(offsetof(GroupInstanceRecord, group) == 60 && offsetof(GroupInstanceRecord, options) == 68);
static_assert(offsetof(GroupInstanceRecord, scale) == 308);
static_assert(offsetof(GroupInstanceRecord, rotation) == 336);
static_assert(sizeof(ObjectDescriptor) == 32 && offsetof(ObjectDescriptor, objectId) == 8);
static_assert(sizeof(DrawState) == 32 && offsetof(DrawState, combineMode) == 16);
#endif

}  // namespace svgfilter::vector
