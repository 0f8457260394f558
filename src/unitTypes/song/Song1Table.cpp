// The song section: one song video of each unit, played over the page as soon as it
// has arrived.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/ShortPageForm.hpp"

namespace ebook {

const PageTable& song1Table() {
  using namespace tables;
  static const PageTable table = [] {
    PageTable t = shortTable("Song", 1, "song", "Song {unit}, loading exercise : {obj}/{objs}",
                             "Unit {unit} Exercise Load Error !!!");
    // The demo book's captions: a verse of each unit's song.
    const std::vector<std::vector<std::string>> verses{
        {"Hello, hello, how are you?", "I'm fine, thank you!", "Hello, hello, and you?"},
        {"Open your book.", "Take your pen.", "Let's sing in class!"},
        {"Red and blue and yellow too.", "A circle and a square.", "Colours everywhere!"},
        {"I've got a ball.", "I've got a kite.", "Let's play with my toys!"},
        {"This is my mum.", "This is my dad.", "I love my family!"},
        {"A cat, a dog, a bird.", "Jump like a frog!", "Animals, one, two, three!"},
        {"Put on your hat.", "Put on your shoes.", "Let's go out and play!"},
        {"Touch your nose.", "Clap your hands.", "Stamp your feet with me!"},
        {"I like apples.", "I like bread and cheese.", "Yummy, yummy, yum!"},
        {"Let's go to the park.", "Up the slide and down!", "Swing up high with me!"},
    };
    for (int n = 1; n <= 10; ++n) t.objects.push_back(videoObject(1, n, verses[static_cast<std::size_t>(n - 1)]));
    return t;
  }();
  return table;
}

}  // namespace ebook
