#pragma once
// An exercise that answers the check button: checkAll marks every answered, unchecked
// item checked (right or wrong) with its feedback and recounts; uncheckAll returns every
// checked item to unchecked.
namespace ebook {

class CheckAllCapable {
 public:
  virtual ~CheckAllCapable() = default;
  virtual void checkAll() = 0;
  virtual void uncheckAll() = 0;
};

}  // namespace ebook
