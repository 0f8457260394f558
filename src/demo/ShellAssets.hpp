#pragma once
// The files the shell's own screens and start-up need in the application folder.
#include "declarations/AssetDeclarations.hpp"

namespace ebook {

void declareShellAssets(AssetDeclarations& out);

}  // namespace ebook
