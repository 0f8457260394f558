#pragma once
// The update list's change text made safe for the update panel, which shows it as HTML.
#include <string>

namespace ebook::updater {

// The text with &, <, > and the double quote as entity references: shown as it stands,
// not as markup.
std::string escapedText(const std::string& text);

// Only b, i, u, br, p and font with a colour are kept (other elements give their text
// alone, no face or size); a text that is no markup shows as it stands. At most 256
// kept tags are open at once: deeper ones give their content alone, with a trace line.
std::string safeChangeText(const std::string& changes);

}  // namespace ebook::updater
