// Starter unit 1, "Hello!": three children (Anna, Tom and Ben) greet each other in a
// picture that scrolls, say their names, sing a hello song, and ask the learner's name.
#include "unitTypes/records/PageTables.hpp"
#include "unitTypes/starter/StarterTableForm.hpp"

namespace ebook {
using namespace tables;
using namespace tables::starter;

namespace {

const std::string kBubbleFont = "KG Fall For You";

// Speech-bubble lines: centred both ways in their boxes.
KaraokeLine bubble(const std::string& text, double x, double y, double width, double height) {
  return {text, x, y, width, height, "center"};
}

// The greetings over a picture taller than the page: the pane rests at the top for the
// first two bubbles and goes down 320 points for the third, then back up.
std::vector<ItemRecord> greetings() {
  const std::vector<KaraokeLine> lines{
      bubble("Hello, Tom!", 619.45, 117.5, 186, 42.9),
      bubble("Hi, Anna!", 324.95, 188.05, 186, 42.9),
      bubble("Hello, I'm Ben.<br>What's your name?", 358.9, 332.4, 304.05, 88.3),
  };
  const json windows = {{{8226, 10500}}, {{12267, 14713}}, {{20783, 26744}}};
  const json stops = {{{0, 17920}, {27300, 31582}}, {{17930, 27300}}};
  std::vector<ItemRecord> items = story(kBubbleFont, 30, lines, windows, stops, {0, 320}, 902, "center", false);
  ItemRecord& e = items.back();
  e.settings["background"] = shown(0, 0);
  // The children stand under their bubbles; Ben comes in lower down.
  e.demo = json::object();
  pictureDemo(e, "karaoke_BG", 1024, 902, "Hello!",
              {{"Anna", {640, 190, 150, 60}}, {"Tom", {340, 260, 150, 60}}, {"Ben", {440, 460, 150, 60}}});
  return items;
}

// Three children say their names, left to right.
ItemRecord names() {
  const std::vector<KaraokeLine> lines{bubble("I'm Anna.", 162.95, 103.05, 186, 42.9),
                                       bubble("I'm Tom.", 457.45, 103.05, 131.5, 42.9),
                                       bubble("I'm Ben.", 710.7, 103.05, 131.5, 42.9)};
  const json windows = {{{5288, 7446}}, {{9249, 10330}}, {{12100, 13126}}};
  ItemRecord k = karaokeText(kBubbleFont, 30, lines, windows, "center");
  k.settings["rubrik"] = shown(447, 18);
  k.settings["background"] = shown(62, 98.95);
  k.demo = {{"pictures", rubrikDemo("karaoke_", 447, "Listen and say.")}};
  pictureDemo(k, "karaoke_BG", 900, 470, "three children",
              {{"Anna", {130, 200, 150, 60}}, {"Tom", {400, 200, 150, 60}}, {"Ben", {650, 200, 150, 60}}});
  return k;
}

// The hello song: four lines a column, the whole song sung twice.
ItemRecord helloSong() {
  std::vector<KaraokeLine> lines =
      karaokeColumn({"Hello, hello,", "hello, my friend!", "Hello, hello,", "how are you?"}, 134.95, 223.05, 331, 45.95, 45);
  const auto right = karaokeColumn({"I'm very well,", "thank you, my friend!", "Hello, hello,", "hello to you!"}, 614.95,
                                   223.05, 331, 45.95, 45);
  lines.insert(lines.end(), right.begin(), right.end());
  // Per line its two windows: the first singing, then the second.
  const json windows = {
      {{14712, 18860}, {49000, 52990}}, {{18900, 22000}, {53030, 56230}}, {{22120, 25220}, {56300, 59500}},
      {{25340, 28440}, {59570, 62770}}, {{28560, 31660}, {62840, 66040}}, {{31780, 34880}, {66110, 69310}},
      {{35000, 38100}, {69380, 72580}}, {{38218, 40635}, {72674, 74629}},
  };
  ItemRecord song = karaokeText(kLight, 28, lines, windows);
  song.settings["rubrik"] = shown(401, 18);
  song.settings["background"] = shown(0, 138.95);
  song.demo = {{"pictures", rubrikDemo("karaoke_", 401, "Listen and sing.")}};
  pictureDemo(song, "karaoke_BG", 1024, 420, "the hello song", {{"children singing", {380, 300, 264, 60}}});
  return song;
}

// "What's your name?" and the frame of the learner's answer.
ItemRecord yourName() {
  const std::vector<KaraokeLine> lines{bubble("Hello! What's your name?", 121.95, 116.05, 312, 42.9),
                                       bubble("My name is ...", 718.45, 116.05, 193.5, 42.9)};
  const json windows = {{{5986, 8248}}, {{9972, 11328}}};
  ItemRecord k = karaokeText(kBubbleFont, 30, lines, windows, "center");
  k.settings["rubrik"] = shown(405, 18);
  k.settings["background"] = shown(87, 108.95);
  k.demo = {{"pictures", rubrikDemo("karaoke_", 405, "Listen and answer.")}};
  pictureDemo(k, "karaoke_BG", 850, 460, "Anna and you", {{"Anna", {120, 220, 150, 60}}, {"you", {660, 220, 150, 60}}});
  return k;
}

}  // namespace

const PageTable& starter1Table() {
  static const PageTable t = [] {
    PageTable p = starterTable(1);
    p.objects = {
        starterObject(1, greetings()),
        starterObject(2, {names()}),
        starterObject(3, {helloSong()}),
        starterObject(4, {yourName()}),
    };
    return p;
  }();
  return t;
}

}  // namespace ebook
