#pragma once
// What the demo book's placeholders say where a page's table says nothing of its own:
// the task of each exercise kind, in a short sentence a young learner reads.
#include <cstdint>
#include <optional>
#include <string>

namespace ebook {

// The instruction strip's sentence for an item of this kind ("Match." for a matching);
// "Look and listen." for a kind that asks for nothing but looking.
std::string demoInstructionFor(const std::string& kind);

// What a picture can show of a word without the word itself: the colour a colour word
// names ("red"), as 0xRRGGBB, and the figures of a number word ("seven": "7"). Nothing
// (or "") for any other word.
std::optional<std::uint32_t> demoColourOf(const std::string& word);
std::string demoFiguresOf(const std::string& word);

}  // namespace ebook
