#pragma once
// Finds the class of a section by its full name ("screens.Parameters.Sections.Section"
// and the number) and creates its screen above the book menu.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/SectionContainer.hpp"

namespace ebook {

class BookContainer;

class SectionLoader {
 public:
  struct Entry {
    std::string fullName;
    int number;
    std::function<std::shared_ptr<SectionContainer>(int num, bool shapeVisible)> create;
    SectionRow (*row)();
  };

  static std::string fullName(int num);
  // Every section class, in number order.
  static const std::vector<Entry>& registry();
  static const Entry* find(const std::string& fullName);
  static std::optional<SectionRow> rowOf(int num);
  // Creates the screen of section num, stores it in the book menu's sectionContainer and
  // adds it as the menu's child. A number without a class creates nothing and gives none.
  static std::shared_ptr<SectionContainer> load(BookContainer& book, int num, bool shapeVisible);
};

}  // namespace ebook
