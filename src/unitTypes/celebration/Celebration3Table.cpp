// The play, "The lost kite": the friends' lines in four scenes, lit with the page audio
// while the page scrolls from scene to scene.
#include "unitTypes/celebration/CelebrationTableForm.hpp"
#include "unitTypes/records/PageTables.hpp"

namespace ebook {

const PageTable& celebration3Table() {
  using namespace tables;
  static const PageTable table = [] {
    PageTable t = celebrationTable(3);
    const std::string font = "CCW Precursive 4";
    struct Line {
      std::string text;
      double x, y, width, height, from, to;
    };
    const std::vector<Line> lines{
        {"It is a windy day.\nMax and Lily go to the park\nwith a big red kite.", 175, 66, 338, 115, 316, 10359},
        {"Max: Look! It can fly!", 155, 523, 338, 40, 11342, 14000},
        {"Lily: Up, up, up!\nIt is so high!", 573, 69, 338, 75, 21742, 25710},
        {"Max: Oh no! The wind\nis too strong!", 554, 497, 338, 75, 26553, 32000},
        {"Lily: Where is our kite?\nI can't see it.", 155, 587, 338, 75, 39668, 45000},
        {"Sam: Hello! Are you sad?\nWhat's wrong?", 230, 677, 338, 75, 46060, 49114},
        {"Max: We can't find our kite.", 155, 1012, 338, 40, 50194, 52534},
        {"Zoe: Is it red?\nIt's in that tree!", 570, 587, 338, 75, 62340, 67000},
        {"Sam: I can climb.\nI can get it for you.", 500, 981, 338, 75, 68000, 71432},
        {"Lily: Be careful, Sam!\nHold on!", 165, 1077, 338, 75, 81151, 84934},
        {"Sam: Here you are!\nHere's your kite.", 149, 1497, 338, 75, 86825, 90000},
        {"Max: Thank you, Sam!\nYou are a good friend.", 555, 1078, 338, 75, 97899, 102000},
        {"Zoe: Let's all fly the kite together!", 504, 1525, 418, 40, 103015, 106925},
        {"All:\nOne, two, three,\nup it goes!", 306, 1734, 191, 111, 114768, 118723},
        {"The end.\nThank you for watching!", 559, 1982, 284, 75, 119634, 122454},
    };
    json texts = json::array(), times = json::array();
    for (const auto& l : lines) {
      texts.push_back({l.text, l.x, l.y, l.width, l.height, font, 23, 0x000000, false, "center", "center"});
      times.push_back({{l.from, l.to}});
    }
    json s = placement(placed(121, 56), placed(121, 1065));
    s["setAfterFormat"] = {font, 23, 0x0000FF, false, false, "center", "center"};
    s["setKaraokeTexts"] = texts;
    s["setKaraokeTimes"] = times;
    // The four scenes; between two windows the pane stays where it is.
    s["setScrollTimes"] = {{{0, 36891}}, {{36900, 76492}}, {{76500, 111124}}, {{111130, 127090}}};
    s["setScrollYs"] = {0, 555, 1050, 1570};
    ItemRecord play = item("KaraokeScrollExercise",
                           {{"font", font}, {"pane", "pane"}, {"notification", audioPlayerHint()}, {"text", ""}}, s);
    // The two pictures of the scenes, the lines over them; the second reaches past the
    // last scene, so the pane can scroll to it.
    play.demo = {{"pictures",
                  {{"karaoke_rubrik",
                    {{"width", 782}, {"height", 990}, {"label", "The lost kite: scenes 1 and 2"}, {"look", "background"}}}}},
                 {"picture", {{"width", 782}, {"height", 1100}, {"label", "The lost kite: scenes 3 and 4"}}}};
    ItemRecord pane = item("MyScrollPane", {{"x", 0}, {"y", 0}, {"width", 1024}, {"height", 582}});
    pane.id = "pane";
    t.objects = {untitled(1, 1, {pane, play})};
    return t;
  }();
  return table;
}

}  // namespace ebook
