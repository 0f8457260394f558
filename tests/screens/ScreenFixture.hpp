#pragma once
// An application folder for the screen tests, written from the screens' own asset
// declarations: every picture a plain labelled rectangle, atlases packed in rows.
// Needs a running headless runtime (the labels are drawn with it).
#include <string>

namespace screen_tests {

// Writes the folder once per test program and returns its path.
std::string screenFixtureFolder();

}  // namespace screen_tests
