#pragma once
// Clips written with ffmpeg for the media tests: a solid picture whose red level counts
// the frames (frame n has red 10 n, so 26 frames tell apart), at 25 frames a second,
// with an optional tone.
#include <string>

#include "engine/assets/Texture.hpp"

namespace media_tests {

// The path of the clip under the test output folder, written on first use; "" when
// ffmpeg is not there (the caller skips).
std::string frameCountingClip(const std::string& name, double seconds = 2, int width = 64, int height = 48,
                              bool withSound = true);

// An application folder with what the media components ask for (the demo book's media
// declarations), written once for all test programs (under a lock).
const std::string& mediaFolder();

// The frame number a picture of such a clip shows (its red level over 10, rounded).
int frameShown(const engine::Texture& texture);

}  // namespace media_tests
