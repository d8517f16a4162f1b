/*
 * Supplies the base answer to IsKind, false for every kind unless overridden.
 */
#include "xml/node.h"

namespace XmlReader {

bool Node::IsKind(NodeKind) const { return false; }

}  // namespace XmlReader
