// libFuzzer target: arbitrary bytes into Parse. It must return a tree or
// throw ParsingException, never crash, hang or leak.
#include <cstddef>
#include <cstdint>

#include "fuzz/xml/exercise_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  XmlReader::fuzzing::ExerciseParse(reinterpret_cast<const char*>(data), size);
  return 0;
}
