#pragma once
// An exercise shown in parts that the navigation bar's internal previous and next
// buttons step through: changePart(+1 or -1) gives the part number (from 1) to show, or
// -1 when there is none; presentPart shows it and sets those buttons.
namespace ebook {

class PartsCapable {
 public:
  virtual ~PartsCapable() = default;
  virtual int changePart(int step) = 0;
  virtual void presentPart(int number) = 0;
};

}  // namespace ebook
