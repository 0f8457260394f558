#pragma once
// How long a sound file plays, read from its bytes without decoding it, so that a sound
// too long to be decoded whole is refused before its samples are allocated: a small
// file can hold hours of sound (an MP3 of one frame repeated, a WAV or Ogg header that
// declares a long stream).
#include <optional>

#include "engine/io/Bytes.hpp"

namespace engine {

// Milliseconds: MP3 by counting its frames, WAV by its data chunk and format, Ogg by
// the last page's sample position and the stream's rate. None when the kind is unknown
// or the bytes do not say.
std::optional<double> estimatedSoundMs(ByteView bytes);

}  // namespace engine
