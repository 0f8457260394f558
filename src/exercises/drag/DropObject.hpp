#pragma once
// A gap of a sentence (and, never filled, the answer overlay of one). It shows the word
// that fills it; in frame mode a four-frame background (empty, filled, correct, wrong)
// lies under the word, otherwise a highlight picture that shows while the gap is
// re-selected. The gap settles whether its word is right whenever its word changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/FrameClip.hpp"
#include "engine/display/Image.hpp"
#include "engine/text/TextField.hpp"
#include "exercises/CheckableItem.hpp"

namespace ebook {

class DropObject : public engine::Sprite, public CheckableItem {
 public:
  // The word that fills a gap: slot k, copy c.
  struct Occupant {
    int k = 0;
    int c = 0;
    bool operator==(const Occupant&) const = default;
  };
  struct Colors {
    std::uint32_t normal = 0x000000;
    std::uint32_t correct = 0x33A700;
    std::uint32_t wrong = 0xE30013;
  };

  // frames not empty: frame mode (the clip stretched to the gap, at frame 0); else the
  // highlight picture, stretched and hidden.
  DropObject(int i, double width, double height, const engine::TextFormat& format,
             const std::vector<engine::TexturePtr>& frames, const engine::TexturePtr& highlight);

  int i;
  int answer = 0;         // the 1-based slot whose word is right here
  std::string finalText;  // shown when checked right (and on the answer overlay)
  bool occupied = false;
  bool checked = false;

  const std::optional<Occupant>& occupiedBy() const { return _occupiedBy; }
  // Sets the word (none: empty) and settles the solved state.
  void setOccupiedBy(std::optional<Occupant> occupant);
  bool isSolved() const override { return _isSolved; }

  const std::string& text() const { return _textField->text(); }
  void setText(const std::string& text) { _textField->setText(text); }
  const engine::TextFieldPtr& textField() const { return _textField; }
  const engine::FrameClipPtr& bgMC() const { return _bgMC; }
  bool frameMode() const { return _bgMC != nullptr; }
  bool bgVisible() const { return _highlight && _highlight->visible(); }
  void setBgVisible(bool on);
  // The re-selected look: the highlight picture, or in frame mode a glow on the whole gap.
  void setSelectedLook(bool on, std::uint32_t glowColor);

  // The gap's check button (a four-frame clip the exercise owns) and its colours.
  void attachCheckButton(const engine::FrameClipPtr& button) { _button = button; }
  void setColors(const Colors& colors) { _colors = colors; }

  // The text a right gap shows once checked.
  virtual std::string correctText() const { return finalText; }

  // CheckableItem: the checked look (frames, colours, the right text) or back to filled.
  bool isAnswered() const override { return occupied; }
  bool isChecked() const override { return checked; }
  void setChecked(bool on) override;

  virtual void unload();
  std::string className() const override { return "DropObject"; }

 protected:
  // Whether the word of slot k is right here.
  virtual bool settle(const std::optional<Occupant>& occupant);
  bool _isSolved = false;

 private:
  std::optional<Occupant> _occupiedBy;
  engine::TextFieldPtr _textField;
  engine::FrameClipPtr _bgMC;
  engine::ImagePtr _highlight;
  std::weak_ptr<engine::FrameClip> _button;
  Colors _colors;
  bool _unloaded = false;
};

using DropObjectPtr = std::shared_ptr<DropObject>;

}  // namespace ebook
