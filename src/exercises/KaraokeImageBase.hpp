#pragma once
// What the two picture karaoke exercises share: reading "obj_params.xml" (the
// highlight colours, the HTML flag, the page pictures and the static texts), handing
// the pictures their atlas bitmaps on the frame after the build, and the per-frame rule
// that follows the page audio: while it plays or is paused the first object whose
// window holds the position is highlighted and the taps are off; at rest the taps
// return. The subclasses say what an object is and how it lights and listens.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Trace.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/KaraokeAtlasBitmaps.hpp"
#include "exercises/capabilities/CheckAllCapable.hpp"
#include "exercises/capabilities/ShowAllCapable.hpp"
#include "params/ExerciseParams.hpp"
#include "params/ParamConversions.hpp"
#include "params/ImageParams.hpp"
#include "params/TextParams.hpp"
#include "params/TimeDuration.hpp"
#include "utilities/Tools.hpp"

namespace ebook {

class KaraokeImageBase : public ExerciseBase, public ShowAllCapable, public CheckAllCapable {
 public:
  static constexpr const char* FILES_PREFIX = "karaokeImage_";
  static constexpr const char* PARAMS = "obj_params";
  static constexpr const char* SOUND_PREFIX = "sound_";
  static constexpr std::uint32_t DEFAULT_COLOR = 0x0000FF;

  // The per-frame rule.
  void highlightObject();
  void showAll() override {}
  void hideAll() override {}
  void checkAll() override {}
  void uncheckAll() override {}

  // The highlighted or tapped object (from 1), or none.
  std::optional<int> highlightedObject() const { return _highlighted; }
  bool listenersActive() const { return _listenersActive; }
  std::uint32_t imageGlowColor() const { return _imageGlowColor; }
  std::uint32_t textHighlightColor() const { return _textHighlightColor; }
  const std::vector<engine::ImagePtr>& bgImages() const { return _bgImages; }
  // Whether the atlas bitmaps have been attached.
  bool bitmapsAttached() const { return _bitmapsAttached; }

 protected:
  KaraokeImageBase(std::string qualifiedName, nlohmann::json notificationList, std::string notificationText);

  // Reads the parameter file of the object folder, takes its colours and HTML flag,
  // wires the folder into the bar, adds the page pictures and queues the static texts.
  // None (traced) when the folder has no readable file.
  template <class Params>
  std::shared_ptr<Params> loadScene() {
    std::shared_ptr<Params> params;
    const std::string paramsFile = ExerciseBaseServices::shell().applicationDirectory() + "/" + objectFolder() + "/" + PARAMS + ".xml";
    ParamConversions::FileScope scope(paramsFile);
    if (assets->hasXml(PARAMS))
      params = ExerciseParams::fromDocument<Params>(*assets->getXml(PARAMS));
    else
      engine::trace(name(), ", the object folder has no readable ", PARAMS, ".xml: nothing to show");
    if (params && params->imagesParams().empty() && params->textsParams().empty())
      engine::trace(name(), ", ", paramsFile, " gives no picture and no text this exercise can show");
    if (params) {
      if (params->imageGlowColor() != 0) _imageGlowColor = params->imageGlowColor();
      if (params->textHighlightColor() != 0) _textHighlightColor = params->textHighlightColor();
      _handleHtmlTexts = params->handleHtmlTexts();
    }
    setParameters(*assets);
    if (params) {
      addPagePictures(params->imagesParams());
      for (const TextParams& t : params->textsParams())
        Tools::addCustomText(*this, t.text(), t.x().value_or(0), t.y().value_or(0), t.width().value_or(0),
                             t.height().value_or(0), t.fontName(), t.fontSize(), t.fontColor(), t.fontBold(), t.align());
    }
    return params;
  }
  // The atlas picture is decoded on the next frame; the pictures take touches from then.
  void attachBitmapsSoon(std::vector<engine::ImagePtr> pictures);
  // Starts following the page audio (the exercise stops the player when it unloads).
  void followPageAudio();
  // Stops the page audio it followed and releases the page pictures and the bitmaps.
  void releaseScene();

  // What the rule needs of the subclass.
  virtual std::size_t objectCount() const = 0;
  virtual const std::vector<TimeDuration>& objectTimes(std::size_t index) const = 0;
  virtual void setListeners(bool on) = 0;
  virtual void highlight(int number) = 0;
  virtual void resetHighlighted() = 0;

  std::optional<int> _highlighted;
  std::uint32_t _imageGlowColor = DEFAULT_COLOR;
  std::uint32_t _textHighlightColor = DEFAULT_COLOR;
  bool _handleHtmlTexts = false;
  bool _listenersActive = false;

 private:
  void addPagePictures(const std::vector<ImageParams>& records);

  bool _playerKept = false;
  bool _bitmapsAttached = false;
  std::vector<engine::ImagePtr> _bgImages;
  KaraokeAtlasBitmaps _bitmaps;
};

}  // namespace ebook
