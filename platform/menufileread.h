#pragma once

#include <string>

class QIODevice;

namespace lumora {

// The bytes of a menu definition file that the reader can use, read a chunk at a time: a huge
// or endless file costs a bounded amount of memory and is read no further than it is needed.
std::string ReadMenuFileBytes(QIODevice &device);

} // namespace lumora
