#pragma once
// The files of the navigation bar, the page audio player and the exit screen.
#include "declarations/AssetDeclarations.hpp"

namespace ebook {

void declareNaviBarAssets(AssetDeclarations& out);

}  // namespace ebook
