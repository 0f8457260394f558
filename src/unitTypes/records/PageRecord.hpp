#pragma once
// Pages are data: one record per object of a page, naming the exercises, games and
// components it builds with their constructor arguments and settings. One builder per
// kind (ItemBuilder) applies a record through the class's own setters, in the order the
// class needs, and declares the files the record asks of the object folder.
//
// How a record is written:
//  - `kind` is the class name ("KaraokeExercise"), or one of the page's own pieces:
//    "MyScrollPane" (a pane whose `content` items go into it, unregistered), "Quad" (a
//    plain quad, the height of a pane's content), "ScoreBox" (over exercises of the same
//    object).
//  - `id` names the item for a later one of the same object: the scrolling karaoke's
//    "pane" argument, the score box's "exercises" argument.
//  - `args` holds the constructor's arguments by name: "notification" (the hint list,
//    e.g. [["audioPlayer"]]), "text" (its text), and the kind's own ("font", "pane",
//    "words", ...).
//  - `settings` holds one entry per setter, adder or property, keyed by its name as the
//    class has it ("setKaraokeTimes", "addFlashcard", "helpOn", "firstClicked"):
//      a setter of one argument takes the value; a setter of several takes an array of
//      them in order ("setAfterFormat": [font, size, colour, bold, italic, hAlign, vAlign]);
//      an adder takes an array with one entry per call (each entry its argument, or an
//      array of arguments); a property takes its value.
//    Shared by every exercise: "x", "y", "rubrik": {"exists", "x", "y", "percent"},
//    "background": {...}, "forceBravo", and "customTexts" (static texts drawn under the
//    items: one {text, x, y, width, height, font, size, color, bold, hAlign, vAlign}
//    each, defaults as the shell's custom text).
//    A builder applies the entries in the order its class needs, whatever their order
//    in the record; an unknown key is an error the validator reports.
//  - `demo` is for the demo book only: {"video": [caption lines]} gives the folder a
//    captioned video lesson and its description ([] a clip without captions, a list of
//    lists the lines of each object in turn); {"words": [...]} names what the
//    placeholder files of a kind that reads its folder show; {"picture": {"width",
//    "height", "label"}} sizes the page picture (a long page that scrolls).
//  - Positions are [x, y] pairs, sizes [width, height], answers 1-based item numbers.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace ebook {

// One thing an object builds.
struct ItemRecord {
  std::string kind;               // the class name: "DisplayExercise", "KaraokeExercise", "MyScrollPane"...
  nlohmann::json args = nullptr;  // constructor arguments, by name ("notification", "text", "font", ...)
  nlohmann::json settings = nlohmann::json::object();  // what the setters and adders get, by name
  std::string id{};               // for a later item's reference; empty: none
  std::vector<ItemRecord> content{};  // what a container item holds (a scroll pane's content)
  // What the demo book writes for the files a real object folder would hold (words of
  // a parameter file, a video lesson); never read when the page is built.
  nlohmann::json demo = nullptr;
};

// One case of a page's switch. A case with texts and no items is a texts-only case.
struct ObjectRecord {
  int part = 1;
  int obj = 1;
  std::vector<ItemRecord> items;
  // The two object lines of the top bar; none: the page sets no texts.
  std::optional<std::pair<std::string, std::string>> texts;
  // The page's frame poll that opens the object's video once it has arrived.
  bool videoHook = false;
};

// The cases of one page class.
struct PageTable {
  std::string stem;      // "Unit"
  int number = 0;        // 1 for Unit1
  std::string unitType;  // "unit": the folder the objects live in
  bool switchOnPart = true;  // part then object; false: object alone (part 1)
  std::vector<ObjectRecord> objects;
  // Cases that build nothing and trace nothing.
  std::vector<std::pair<int, int>> spareCases;
  // Parts whose switch holds no case and no default branch: any object there is silent.
  std::vector<int> silentParts;
  // Built for every object number (a page without a switch); its part and obj are not read.
  std::optional<ObjectRecord> anyObject;

  // Trace lines; "{unit}", "{part}", "{obj}" and "{objs}" stand for the position's
  // numbers. First: traced on entry ("Unit {unit}, loading exercise : {obj}/{objs}").
  std::string loadingTrace;
  // An object without a case in a part that has cases (or in a page switching on the
  // object alone).
  std::string objectDefaultTrace;
  // A part without any case; empty: the page has no outer default branch.
  std::string partDefaultTrace;
  // The video hook also traces "EventListener" on every frame it waits.
  bool videoHookTracesFrames = true;

  // Set by the constructor before the switch.
  bool disableShowAll = false;
  bool withWordlist = false;
  bool withBravo = true;

  const ObjectRecord* find(int part, int obj) const;
  bool isSpare(int part, int obj) const;
  bool partHasCases(int part) const;
  // The trace a position without a case writes ("" for a silent one).
  std::string defaultTraceFor(int unit, int part, int obj) const;
  // "Unit {unit}..." with the numbers filled in.
  static std::string fill(const std::string& pattern, int unit, int part, int obj, int objs);
  // Every part number with a case, spare case or silent part, ascending.
  std::vector<int> parts() const;
  // The largest object number with a case or spare case in the part (0: none).
  int objectCount(int part) const;
};

}  // namespace ebook
