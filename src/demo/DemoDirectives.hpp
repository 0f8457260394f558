#pragma once
// The demo book's part of an item record (`demo`): what its placeholders say and show
// beyond what the kind declares, and a video lesson in the object folder.
#include <cstddef>
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"
#include "unitTypes/records/ItemBuilder.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

struct ExercisePosition;

// The words of what one exercise item declared (its pictures from `first` on): its
// instruction strip says {"rubric": text}, else its kind's task; its page picture
// carries {"printed": [{text, x, y, width, height, size}]}, given in page points and
// placed from where the page puts the picture.
void wordDemo(const ItemRecord& item, const std::string& objectFolder, const std::string& prefix, std::size_t first,
              AssetDeclarations& out);

// What the demo book adds around every item it declares: the words the kinds that read
// their own folder's files are about ({"words": [...]}), then wordDemo, declareDemo and
// showPlay.
const DeclarationHooks& demoHooks();
// One object of a table as the demo book declares it.
void declareDemoObject(const PageTable& table, const ObjectRecord& record, const ExercisePosition& position,
                       AssetDeclarations& out, std::vector<std::string>* errors = nullptr);

// {"video": [caption lines]}: a short captioned clip and the folder's "video.xml";
// {"video": []}: the clip without captions; {"video": [[lines], [lines], ...]}: the
// lines of each object number in turn (entry n - 1 for object n), for a record that
// serves every object of a page; an object past the list gets no video.
// {"picture": {"width", "height", "label"}}: the size and words of the exercise's page
// picture (its prefix followed by "BG"), for a page laid out over a picture of its own.
// {"pictures": {name: {"width", "height", "label", "look", "texts": [{text, x, y, width,
// height}]}}}: the same for any picture the exercise declared in its folder, atlas
// regions included (an instruction strip's words, a colouring region's size, the
// sentences printed on a page picture).
void declareDemo(const ItemRecord& item, const std::string& objectFolder, const std::string& prefix,
                 AssetDeclarations& out);

}  // namespace ebook
