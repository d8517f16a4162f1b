// The XML reader: turns the bytes of a whole file into a document tree in one
// pass. It follows XML 1.0 over raw bytes: nothing is decoded, validated,
// fetched or expanded; names, values and text are the input's bytes as they
// stand (line ends inside them too). A NUL byte reads as the end of input.
#pragma once

#include <cstddef>
#include <memory>

#include "xml/document.h"
#include "xml/parsing_exception.h"

namespace XmlReader {

// Parses size bytes from data (which need stay valid only during the call;
// the tree holds copies). Returns the document, which owns the whole tree.
// Throws ParsingException on a syntax error, after deleting whatever it had
// built; running out of memory is std::bad_alloc, not a ParsingException.
std::unique_ptr<Document> Parse(const char* data, std::size_t size);

}  // namespace XmlReader
