/*
 * Each call runs its own temporary Reader, destroyed before the caller continues.
 */
#include "xml/parser.h"

#include "xml/internal/reader.h"

namespace XmlReader {

std::unique_ptr<Document> Parse(const char* data, std::size_t size) {
  return internal::Reader(data, size).ReadDocument();
}

}  // namespace XmlReader
