#pragma once
// The flash cards, read from the list the program carries (a JSON document:
// "flashcards" / "item", one object per card) and ordered by their "id" as numbers.
#include <string_view>
#include <vector>

#include "components/FlashCardsItem.hpp"

namespace ebook {

class FlashCardsData {
 public:
  // The carried list.
  FlashCardsData();
  // Another document of the same form (tests, tools).
  explicit FlashCardsData(std::string_view jsonText);

  const std::vector<FlashCardsItemPtr>& data() const { return _data; }

  static std::string_view document();

 private:
  void read(std::string_view jsonText);
  std::vector<FlashCardsItemPtr> _data;
};

}  // namespace ebook
