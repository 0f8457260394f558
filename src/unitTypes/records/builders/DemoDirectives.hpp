#pragma once
// The demo book's part of an item record (`demo`) that no exercise reads: a video
// lesson in the object folder.
#include <string>

#include "demo/AssetDeclarations.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

// {"video": [caption lines]}: a short captioned clip and the folder's "video.xml".
void declareDemo(const ItemRecord& item, const std::string& objectFolder, AssetDeclarations& out);

}  // namespace ebook
