#pragma once
// Pages are data: one record per object of a page, naming the exercises, games and
// components it builds with their constructor arguments and settings. One builder per
// kind (ItemBuilder) applies a record through the class's own setters, in the order the
// class needs, and declares the files the record asks of the object folder.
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
