#pragma once
// Small readings the listening exercises' scenes share: which lines are lit, which
// sound an exercise plays, what a tap touches.
#include <set>
#include <string>

#include "engine/audio/Sound.hpp"
#include "exercises/ExerciseBase.hpp"
#include "exercises/KaraokeTextList.hpp"

namespace presentation_testing {

// The lines whose field shows the highlight colour (and that the list counts as lit).
inline std::set<int> litLines(const ebook::KaraokeTextList& texts) {
  std::set<int> out;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts.isLit(i) && texts.field(i)->format().color == texts.highlight()) out.insert(static_cast<int>(i));
  return out;
}

// Every line shows the colour it was made with, or the highlight where lit.
inline bool coloursAgree(const ebook::KaraokeTextList& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto want = texts.isLit(i) ? texts.highlight() : texts.spec(i).color;
    if (texts.field(i)->format().color != want) return false;
  }
  return true;
}

// The name of the sound the exercise's channel plays, or "".
inline std::string playingSound(const ebook::ExerciseBase& ex) {
  if (!ex.soundChannel || !ex.soundChannel->isPlaying()) return "";
  for (const char* prefix : {"karaoke_sound_", "at_sound_", "atb_sound_", "ab_sound_", "cs_sound_"})
    for (int i = 0; i < 20; ++i) {
      std::string name = prefix + std::to_string(i);
      if (ex.assets && ex.assets->hasSound(name) && ex.assets->getSound(name) == ex.soundChannel->sound()) return name;
    }
  return "?";
}

}  // namespace presentation_testing
