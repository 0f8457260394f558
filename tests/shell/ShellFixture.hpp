#pragma once
// The shell's fixture book, copied to the test output and given its pictures.
#include <cstdint>
#include <string>

namespace shell_fixture {

// A fresh copy of tests/fixtures/shell/book under the test output, with every picture
// drawn. Returns the folder.
std::string prepareBook(const std::string& name);
// A solid picture; frames > 1 draws that many side-by-side frames in turning shades.
void writePng(const std::string& path, int width, int height, std::uint32_t rgb, int frames = 1);
void writeFile(const std::string& path, const std::string& contents);
void removeFile(const std::string& path);

}  // namespace shell_fixture
