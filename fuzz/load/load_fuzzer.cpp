// Feeds arbitrary bytes to the whole load (XML reader, element readers,
// converter) as the document of a drawing, behind an XML declaration so that
// the bytes reach every stage. A load either succeeds or fails with a code;
// it must never crash, hang or leak.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "convert/load_document.h"
#include "platform/vector_kernel/vector_handle.h"

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\"?>";

// The bytes as an open file: raster-kernel file numbers are descriptors.
int memoryFile(const std::uint8_t* data, std::size_t size) {
  const int fd = ::memfd_create("svgfilter-fuzz", MFD_CLOEXEC);
  if (fd < 0) return -1;
  const bool written = ::write(fd, kDeclaration.data(), kDeclaration.size()) == std::ssize(kDeclaration) &&
                       (size == 0 || ::write(fd, data, size) == static_cast<ssize_t>(size));
  if (!written || ::lseek(fd, 0, SEEK_SET) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int file = memoryFile(data, size);
  if (file < 0) return 0;
  svgfilter::vector::VectorHandle drawing{};
  if (svgfilter::vector::initDrawing(drawing) == 1) {
    svgfilter::convert::loadDocument(file, drawing);
    svgfilter::vector::releaseDrawing(drawing);
  }
  ::close(file);
  return 0;
}
