/*
 * Builds the table that maps an element's type code to the function that reads it. The document
 * walk finds the type from the element's name, takes the reader at that index and calls it to fill
 * the new entry. The table is a compile-time constant, so it is ready before any load and needs no
 * locking.
 */
#include "svgread/element_readers.h"

#include "svgread/clip_and_marker_elements.h"
#include "svgread/flow_elements.h"
#include "svgread/font_elements.h"
#include "svgread/image_element.h"
#include "svgread/paint_server_elements.h"
#include "svgread/shape_elements.h"
#include "svgread/structure_elements.h"
#include "svgread/style_element.h"
#include "svgread/text_elements.h"

namespace svgfilter::svgread {

namespace {

// Filled in by type code as the readers of each family join; a null reader
// means the element is skipped.
constexpr ElementReaderTable kReaders = [] {
  // Value initialisation makes every slot null, so a type code without a line below is skipped
  // along with everything inside it.
  ElementReaderTable readers{};
  // Slots are chosen by enumerator, so the order of these lines does not matter. An enumerator
  // beyond the table's size would stop the constant from compiling.
  readers[kSvgElement] = readSvg;
  readers[kGElement] = readG;
  // Containers that are not drawn in place still need a reader: with a null slot here, the
  // gradients, clip paths and symbols inside defs would never reach the element table.
  readers[kDefsElement] = readDefs;
  readers[kDescElement] = readDesc;
  readers[kTitleElement] = readTitle;
  readers[kSymbolElement] = readSymbol;
  readers[kUseElement] = readUse;
  readers[kImageElement] = readImage;
  readers[kSwitchElement] = readSwitch;
  readers[kPathElement] = readPath;
  readers[kRectElement] = readRect;
  readers[kCircleElement] = readCircle;
  readers[kEllipseElement] = readEllipse;
  readers[kLineElement] = readLine;
  readers[kPolylineElement] = readPolyline;
  readers[kPolygonElement] = readPolygon;
  readers[kStyleElement] = readStyle;
  readers[kMarkerElement] = readMarker;
  readers[kColorProfileElement] = readColorProfile;
  readers[kLinearGradientElement] = readLinearGradient;
  readers[kRadialGradientElement] = readRadialGradient;
  // Reached only through a parent that was kept, so stops depend on the gradient readers above
  // being present.
  readers[kStopElement] = readStop;
  readers[kPatternElement] = readPattern;
  readers[kClipPathElement] = readClipPath;
  readers[kSolidColorElement] = readSolidColor;
  readers[kTextElement] = readText;
  readers[kTspanElement] = readTspan;
  readers[kTrefElement] = readTref;
  readers[kTextPathElement] = readTextPath;
  readers[kAltGlyphElement] = readAltGlyph;
  readers[kAltGlyphDefElement] = readAltGlyphDef;
  readers[kAltGlyphItemElement] = readAltGlyphItem;
  readers[kGlyphRefElement] = readGlyphRef;
  readers[kFontElement] = readFont;
  readers[kGlyphElement] = readGlyph;
  readers[kMissingGlyphElement] = readMissingGlyph;
  readers[kHkernElement] = readHkern;
  readers[kVkernElement] = readVkern;
  readers[kFontFaceElement] = readFontFace;
  readers[kFontFaceSrcElement] = readFontFaceSrc;
  readers[kFontFaceUriElement] = readFontFaceUri;
  readers[kFontFaceFormatElement] = readFontFaceFormat;
  readers[kFontFaceNameElement] = readFontFaceName;
  readers[kDefinitionSrcElement] = readDefinitionSrc;
  readers[kDivElement] = readDiv;
  readers[kPElement] = readP;
  readers[kSpanElement] = readSpan;
  readers[kRegionElement] = readRegion;
  readers[kBrElement] = readBr;
  return readers;
}();

}  // namespace

// The reference stays valid for the whole run, so callers may keep it.
const ElementReaderTable& elementReaders() noexcept { return kReaders; }

}  // namespace svgfilter::svgread
