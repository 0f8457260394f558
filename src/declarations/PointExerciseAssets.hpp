#pragma once
// The listen-and-point object the demo book writes: a page picture, one picture per
// word in a row with its word under it, each lit by its own window of the page sound,
// in the listen-and-point form of the object's parameter file.
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"

namespace ebook::files {

void declarePointObject(AssetDeclarations& out, const std::string& objectFolder, int objNo,
                        const std::vector<std::string>& words);

}  // namespace ebook::files
