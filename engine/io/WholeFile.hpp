#pragma once
// Outside files that are read whole into memory (parameter tables, atlas descriptions,
// caption files, the application descriptor) and the bounds every reader of their
// structure keeps to. A file above the size cap is refused from its size alone, before
// a byte of it is read, so a huge or sparse file costs nothing.
#include <cstdint>
#include <string>

namespace engine::io {

// Larger than any table, description or caption file of a book by far.
inline constexpr std::uintmax_t kMaxWholeFileBytes = std::uintmax_t{16} << 20;
// Deeper nesting than this in a JSON or XML document is refused when it is parsed,
// before anything walks or copies it recursively.
inline constexpr std::size_t kMaxNesting = 256;

// The whole file into `out`. False, with a trace line naming the file and saying why
// (it cannot be opened or read, or it is above `cap`), otherwise.
bool readWholeFile(const std::string& path, std::string& out, std::uintmax_t cap = kMaxWholeFileBytes);

}  // namespace engine::io
