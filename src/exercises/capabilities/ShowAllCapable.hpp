#pragma once
// An exercise that answers the show-all button: showAll shows every item's answer and
// stops the items' touches; hideAll returns every item to what the learner made of it.
namespace ebook {

class ShowAllCapable {
 public:
  virtual ~ShowAllCapable() = default;
  virtual void showAll() = 0;
  virtual void hideAll() = 0;
};

}  // namespace ebook
