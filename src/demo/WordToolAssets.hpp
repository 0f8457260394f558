#pragma once
#include "declarations/AssetDeclarations.hpp"

namespace ebook {

// The files the word list, the word search and the flash cards name: every word's two
// recordings and picture, every card's picture, sound and video, from the carried data.
void declareWordToolAssets(AssetDeclarations& d);

}  // namespace ebook
