#pragma once
// The zlib format of RFC 1950 (a two-byte header, deflate data, an Adler-32 check): the
// compressed form of the teacher toolbar's annotation set files.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/io/Bytes.hpp"

namespace engine::zlib {

// Inflating stops with a failure beyond this many bytes unless the caller allows more.
inline constexpr std::size_t kDefaultMaxOutput = std::size_t{64} << 20;

// Level 0 (stored) to 9 (smallest), -1 for zlib's default. None only when zlib
// cannot allocate its state.
std::optional<Bytes> compress(ByteView data, int level = -1);

// The inflated bytes of one zlib stream; bytes after the stream's end are ignored.
// None for anything that is not a complete, intact stream (bad header, corrupt or
// truncated data, a failed check, a preset dictionary) and for output that would
// exceed maxOutput. The reason goes to *error when given.
std::optional<Bytes> uncompress(ByteView data, std::size_t maxOutput = kDefaultMaxOutput, std::string* error = nullptr);

// Whether the bytes begin with a valid zlib header (deflate, a window of at most
// 32 KiB, the header check, no preset dictionary). Cheap; says nothing of the rest.
bool hasHeader(ByteView data);

}  // namespace engine::zlib
