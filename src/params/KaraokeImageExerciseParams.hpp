#pragma once
// Reader of the karaoke picture form of "obj_params.xml": the page's own pictures and
// texts, the exercise's highlight colours, and one KaraokeImageParams per object.
#include <cstdint>
#include <memory>
#include <vector>

#include "params/ExerciseParams.hpp"
#include "params/ImageParams.hpp"
#include "params/KaraokeImageParams.hpp"
#include "params/TextParams.hpp"

namespace ebook {

class KaraokeImageExerciseParams : public ExerciseParams {
 public:
  // 0 when absent or not a number; the exercise replaces 0 by its own default.
  std::uint32_t imageGlowColor() const { return _imageGlowColor; }
  std::uint32_t textHighlightColor() const { return _textHighlightColor; }
  bool handleHtmlTexts() const { return _handleHtmlTexts; }
  const std::vector<ImageParams>& imagesParams() const { return _imagesParams; }
  const std::vector<TextParams>& textsParams() const { return _textsParams; }
  // Object n (from 1) is the n-th object element of the exercise.
  std::vector<KaraokeImageParams>& karaokeObjects() { return _karaokeObjects; }
  const std::vector<KaraokeImageParams>& karaokeObjects() const { return _karaokeObjects; }

  std::string toString() const override;

 protected:
  void processXML(const pugi::xml_node& root) override;
  // The three attributes of <exercise>, shared with the linked form.
  static void readExerciseAttributes(const pugi::xml_node& exercise, std::uint32_t& glow, std::uint32_t& highlight,
                                     bool& handleHtml);

 private:
  std::uint32_t _imageGlowColor = 0;
  std::uint32_t _textHighlightColor = 0;
  bool _handleHtmlTexts = false;
  std::vector<ImageParams> _imagesParams;
  std::vector<TextParams> _textsParams;
  std::vector<KaraokeImageParams> _karaokeObjects;

  friend class KaraokeImageExercise2Params;
};

}  // namespace ebook
