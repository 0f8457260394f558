#pragma once
// What the demo book's placeholders say where a page's table says nothing of its own:
// the task of each exercise kind, in a short sentence a young learner reads.
#include <string>

namespace ebook {

// The instruction strip's sentence for an item of this kind ("Match." for a matching);
// "Look and listen." for a kind that asks for nothing but looking.
std::string demoInstructionFor(const std::string& kind);

}  // namespace ebook
