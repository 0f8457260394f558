// The poster section: a picture with its video behind the bar's button, and two
// posters of words that a tap reveals and a button speaks.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/ShortPageForm.hpp"

namespace ebook {

const PageTable& poster1Table() {
  using namespace tables;
  static const PageTable table = [] {
    PageTable t = shortTable("Poster", 1, "poster", "Poster {unit}, loading exercise : {obj}/{objs}",
                             "Poster {unit} Exercise Load Error !!!");
    // The picture, and a video the user opens from the bar (no captions).
    ItemRecord picture = item("DisplayExercise", hinted(grammarVideoHint()), placement(placed(387, 2), placed(174, 110)));
    picture.demo = {{"video", json::array()}};
    t.objects = {untitled(1, 1, {picture})};
    return t;
  }();
  return table;
}

}  // namespace ebook
