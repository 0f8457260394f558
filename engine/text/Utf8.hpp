#pragma once
// UTF-8 in and out: the text modules count, cut and edit text by code point.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Code points of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t c);
// Number of code points.
std::size_t length(std::string_view text);

}  // namespace engine::utf8
