#pragma once
#include <functional>
#include <string>
#include <vector>

#include "declarations/AssetDeclarations.hpp"

namespace ebook {

struct PageTable;
struct ObjectRecord;
struct ExercisePosition;

// One case of a page table at its place in the book.
struct TableCase {
  const PageTable* table;
  const ObjectRecord* record;
  std::string unitType;
  int unitNo, partNo, objNo;
  // Where the case stands in book 1, the book the demo writes.
  ExercisePosition position() const;
};
// Every case of every table, in table order.
std::vector<TableCase> tableCases();

// Every object folder the part table leads to, in book 1: (unit type, unit, part, objects).
void forEachObjectFolder(const std::function<void(const std::string& unitType, int unitNo, int partNo, int objNo)>& fn);

// The object folders of the pages: the page sound, the placeholder page's rubric and
// picture, and, on a few objects, a text panel, a grammar panel and a video.
void declarePageAssets(AssetDeclarations& out);

}  // namespace ebook
