// The grammar video section: one page for every object, which plays the object's video
// over the page as soon as it has arrived.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/records/ShortPageForm.hpp"

namespace ebook {

const PageTable& grammarVideo1Table() {
  using namespace tables;
  static const PageTable table = [] {
    // No switch: every object number is a video page, so there is no default branch.
    PageTable t =
        shortTable("GrammarVideo", 1, "grammarVideo", "GrammarVideo {unit}, loading grammar video : {obj}/{objs}", "");
    // Only the song page's poll traces each frame it waits.
    t.videoHookTracesFrames = false;
    // The demo book's captions, object by object: each unit's sentence pattern. Like the
    // book's own data, the demo book describes no video for objects 11 and 12: their pages
    // wait for a description until they are left.
    const json lessons = json::array({
        json::array({"I'm Max.", "What's your name?", "My name is Lily."}),
        json::array({"What's this?", "It's a pen.", "It's a book."}),
        json::array({"What colour is it?", "It's red.", "It's a blue circle."}),
        json::array({"I've got a car.", "Have you got a kite?", "Yes, I have."}),
        json::array({"Who's this?", "This is my sister.", "She's my friend."}),
        json::array({"It's a cat.", "Can it jump?", "Yes, it can."}),
        json::array({"I'm wearing a hat.", "What are you wearing?", "I'm wearing a coat."}),
        json::array({"I've got two eyes.", "He's got big ears.", "She's got long hair."}),
        json::array({"I like milk.", "Do you like cake?", "No, I don't."}),
        json::array({"Where's the ball?", "It's under the tree.", "It's on the slide."}),
    });
    t.anyObject = videoObject(1, 1, lessons);
    return t;
  }();
  return table;
}

}  // namespace ebook
