#pragma once
// A listening exercise: resetAudioButtons stops its own sound and returns its sound
// items to their idle look, ready to be tapped again.
namespace ebook {

class AudioButtonsCapable {
 public:
  virtual ~AudioButtonsCapable() = default;
  virtual void resetAudioButtons() = 0;
};

}  // namespace ebook
