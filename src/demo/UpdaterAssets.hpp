#pragma once
// The art the update dialog draws with, carried by the program in its alert atlas.
#include "declarations/AssetDeclarations.hpp"

namespace ebook {

void declareUpdaterAssets(AssetDeclarations& out);

}  // namespace ebook
