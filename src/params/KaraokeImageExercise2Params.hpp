#pragma once
// Reader of the linked karaoke form of "obj_params.xml": the pictures and texts belong
// to the exercise, and its objects link to them by number.
#include <cstdint>
#include <memory>
#include <vector>

#include "params/ExerciseParams.hpp"
#include "params/ImageParams.hpp"
#include "params/KaraokeObjectParams.hpp"
#include "params/TextParams.hpp"

namespace ebook {

class KaraokeImageExercise2Params : public ExerciseParams {
 public:
  std::uint32_t imageGlowColor() const { return _imageGlowColor; }
  std::uint32_t textHighlightColor() const { return _textHighlightColor; }
  bool handleHtmlTexts() const { return _handleHtmlTexts; }
  const std::vector<ImageParams>& imagesParams() const { return _imagesParams; }
  const std::vector<TextParams>& textsParams() const { return _textsParams; }
  // Exercise pictures and texts; their records keep the display objects they make.
  const std::vector<std::shared_ptr<ImageParams>>& karaokeImagesParams() const { return _karaokeImagesParams; }
  const std::vector<std::shared_ptr<TextParams>>& karaokeTextsParams() const { return _karaokeTextsParams; }
  std::vector<KaraokeObjectParams>& karaokeObjects() { return _karaokeObjects; }
  const std::vector<KaraokeObjectParams>& karaokeObjects() const { return _karaokeObjects; }

  std::string toString() const override;

 protected:
  void processXML(const pugi::xml_node& root) override;

 private:
  std::uint32_t _imageGlowColor = 0;
  std::uint32_t _textHighlightColor = 0;
  bool _handleHtmlTexts = false;
  std::vector<ImageParams> _imagesParams;
  std::vector<TextParams> _textsParams;
  std::vector<std::shared_ptr<ImageParams>> _karaokeImagesParams;
  std::vector<std::shared_ptr<TextParams>> _karaokeTextsParams;
  std::vector<KaraokeObjectParams> _karaokeObjects;
};

}  // namespace ebook
