#pragma once
// The files the media players and reference tools need in the application folder: the
// video player's skin and buttons, the hint banner's pictures, the celebration's
// animation and praise sounds.
#include "declarations/AssetDeclarations.hpp"

namespace ebook {

void declareMediaAssets(AssetDeclarations& out);

}  // namespace ebook
