/*
 * Loads a document into the host's drawing or renders it to the host's rows, as the request's mode
 * says. Both modes share loadAndRender, which reads the file unless the drawing is already loaded
 * and renders only when a bitmap is given. A prepared drawing left by fltInfo replaces the file
 * read.
 */
#include "convert/load_document.h"
#include "entry/drawing_lifetime.h"
#include "entry/host_drawing.h"
#include "entry/render.h"
#include "entry/svg_signature.h"
#include "platform/raster_kernel/files.h"
#include "svgfilter/filter.h"
#include "svgfilter/result_codes.h"

namespace {

using namespace svgfilter;

constexpr std::int32_t kRenderMode = 0;
constexpr std::int32_t kLoadIntoDrawingMode = 1;

std::int32_t loadFile(const LoadRequest& request, vector::VectorHandle& drawing) {
  const std::int32_t file = raster::openFile(request.fileName, raster::FileMode::kReadOnly);
  // There is nothing to close yet; past this point the one closeFile below serves success, a wrong
  // signature and a failed load alike.
  if (file < 0) return kOpenFailed;
  std::int32_t result = entry::isSvgFile(file);
  if (result == kOk) result = convert::loadDocument(file, drawing, convert::LoadOptions{request.fileName});
  raster::closeFile(file);
  return result;
}

std::int32_t loadAndRender(const LoadRequest& request, vector::VectorHandle& drawing, bool fileLoaded) {
  std::int32_t result = fileLoaded ? kOk : loadFile(request, drawing);
  if (result == kOk && request.bitmap != nullptr) result = entry::renderToHost(request, drawing);
  return result;
}

PreparedDrawing* preparedOf(const LoadRequest& request) {
  return request.loadState == nullptr ? nullptr : request.loadState->preparedDrawing;
}

}  // namespace

extern "C" int32_t SVGFILTER_CALL fltLoad(LoadRequest* request) {
  if (request == nullptr) return kMissing;
  PreparedDrawing* prepared = preparedOf(*request);
  switch (request->mode) {
    case kLoadIntoDrawingMode: {
      // fltInfo has loaded the file already, into the host's drawing.
      if (prepared != nullptr) return kOk;
      vector::VectorHandle* drawing = entry::kernelHandle(request->drawing);
      if (drawing == nullptr) return kMissing;
      // The host's mode word is saved and put back whatever the result, so the host finds the
      // value it passed in.
      const std::int32_t mode = drawing->mode;
      const std::int32_t result = loadAndRender(*request, *drawing, false);
      drawing->mode = mode;
      return result;
    }
    case kRenderMode: {
      // The prepared drawing still belongs to the load state afterwards; fltFreeData releases it,
      // so it must not be destroyed here.
      if (prepared != nullptr) return loadAndRender(*request, *entry::kernelHandle(prepared->drawing), true);
      // This drawing lives for one call only and is destroyed after a failure too.
      vector::VectorHandle* drawing = entry::createDrawing();
      if (drawing == nullptr) return kNoMemory;
      const std::int32_t result = loadAndRender(*request, *drawing, false);
      entry::destroyDrawing(drawing);
      return result;
    }
    default:
      return kNotSvg;
  }
}
