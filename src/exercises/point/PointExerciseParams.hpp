#pragma once
// The listen-and-point form of the object parameter file: the exercise's highlight
// colours, its objects, and the page's own pictures and texts.
#include <cstdint>
#include <vector>

#include "exercises/point/PointObjectParams.hpp"
#include "params/ExerciseParams.hpp"
#include "params/ImageParams.hpp"
#include "params/TextParams.hpp"

namespace ebook {

class PointExerciseParams : public ExerciseParams {
 public:
  // 0 when the file gives none.
  std::uint32_t imageGlowColor = 0;
  std::uint32_t textHighlightColor = 0;
  bool handleHtmlTexts = false;
  std::vector<ImageParams> imagesParams;
  std::vector<TextParams> textsParams;
  std::vector<PointObjectParams> pointObjects;

  std::string toString() const override;

 protected:
  void processXML(const pugi::xml_node& root) override;
};

}  // namespace ebook
