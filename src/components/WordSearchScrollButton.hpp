#pragma once
// A row of the word search list: a text field showing its word's display form, black
// bold "Arial" 18 by default, left-aligned and centred vertically, shrunk to fit its box,
// with the hand cursor. The rows are made once at start-up (WordSearchData) and lent to
// the lists that show them. A row carries at most one touch handler.
#include <cstdint>
#include <functional>
#include <string>

#include "components/WordSearchItem.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/text/TextField.hpp"
#include "base/Unloadable.hpp"

namespace ebook {

class WordSearchScrollButton : public engine::TextField, public Unloadable {
 public:
  static constexpr const char* NAME = "components.WordSearch.WordSearchScrollButton";

  WordSearchScrollButton(double width, double height, WordSearchItemPtr item, const std::string& fontName = "Arial",
                         double fontSize = 18, std::uint32_t color = 0, bool bold = true,
                         const std::string& hAlign = "left", const std::string& vAlign = "center");

  const WordSearchItemPtr& item() const { return _item; }
  // Binds the row's touch handler, replacing the one bound before; none unbinds it.
  void setOnClickFunction(std::function<void(engine::TouchEvent&)> handler);
  bool hasOnClickFunction() const;

  // Forgets the handler and releases the row.
  void unload() override;
  std::string className() const override { return "WordSearchScrollButton"; }

 private:
  WordSearchItemPtr _item;
};

using WordSearchScrollButtonPtr = std::shared_ptr<WordSearchScrollButton>;

}  // namespace ebook
