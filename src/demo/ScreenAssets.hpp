#pragma once
#include "declarations/AssetDeclarations.hpp"

namespace ebook {

// The book menu, section, unit and part screens and the top bar.
void declareScreenAssets(AssetDeclarations& declarations);

}  // namespace ebook
