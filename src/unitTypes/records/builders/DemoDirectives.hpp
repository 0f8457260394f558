#pragma once
// The demo book's part of an item record (`demo`) that no exercise reads: a video
// lesson in the object folder.
#include <string>

#include "demo/AssetDeclarations.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

// {"video": [caption lines]}: a short captioned clip and the folder's "video.xml";
// {"video": []}: the clip without captions; {"video": [[lines], [lines], ...]}: the
// lines of each object number in turn (entry n - 1 for object n), for a record that
// serves every object of a page.
// {"picture": {"width", "height", "label"}}: the size and words of the exercise's page
// picture (its prefix followed by "BG"), for a page laid out over a picture of its own.
// {"pictures": {name: {"width", "height", "label", "look", "texts": [{text, x, y, width,
// height}]}}}: the same for any picture the exercise declared in its folder, atlas
// regions included (an instruction strip's words, a colouring region's size, the
// sentences printed on a page picture).
void declareDemo(const ItemRecord& item, const std::string& objectFolder, const std::string& prefix,
                 AssetDeclarations& out);

}  // namespace ebook
