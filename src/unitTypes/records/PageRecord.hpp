#pragma once
// Pages are data: one record per object of a page, naming the exercises, games and
// components it builds with their constructor arguments and settings. One builder per
// kind (ItemBuilder) applies a record through the class's own setters, in the order the
// class needs, and declares the files the record asks of the object folder.
//
// How a record is written:
//  - `kind` is the class name ("KaraokeExercise").
//  - `args` holds the constructor's arguments by name: "notification" (the hint list,
//    e.g. [["audioPlayer"]]), "text" (its text), and the kind's own ("font", "words",
//    "pane", ...).
//  - `settings` holds one entry per setter, adder or property, keyed by its name as the
//    class has it ("setKaraokeTimes", "addFlashcard", "helpOn", "firstClicked"):
//      a setter of one argument takes the value; a setter of several takes an array of
//      them in order ("setAfterFormat": [font, size, colour, bold, italic, hAlign, vAlign]);
//      an adder takes an array with one entry per call (each entry its argument, or an
//      array of arguments); a property takes its value.
//    The placement of every exercise is "x", "y", "rubrik": {"exists", "x", "y",
//    "percent"} and "background": {"exists", "x", "y", "percent"}.
//    A builder applies the entries in the order its class needs, whatever their order
//    in the record.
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
};

// One case of a page's switch.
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
  std::string stem;   // "Unit"
  int number = 0;     // 1 for Unit1
  std::string unitType;  // "unit": the folder the objects live in
  bool switchOnPart = true;  // part then object; false: object alone (part 1)
  std::vector<ObjectRecord> objects;
  // Object numbers past a part's buttons that build nothing and trace nothing.
  std::vector<std::pair<int, int>> spareCases;
  // Written for a part or object without a case.
  std::string loadErrorTrace;
  // The line traced first: "Unit 1, loading exercise : 2/3" is made from it and the position.
  std::string loadingTracePrefix;
  bool withWordlist = false;
  bool withBravo = true;

  const ObjectRecord* find(int part, int obj) const;
  bool isSpare(int part, int obj) const;
};

}  // namespace ebook
