#pragma once
// An application folder for the screen tests: the demo book generator's placeholders for
// what the screens declare (and nothing else), written once and shared by the test
// processes.
#include <string>

namespace screen_tests {

std::string screenFixtureFolder();

}  // namespace screen_tests
