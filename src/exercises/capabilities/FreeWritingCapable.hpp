#pragma once
// A writing exercise that can be free (nothing to check): the check button and the score
// box leave a free one out.
namespace ebook {

class FreeWritingCapable {
 public:
  virtual ~FreeWritingCapable() = default;
  virtual bool isFree() const = 0;
};

}  // namespace ebook
