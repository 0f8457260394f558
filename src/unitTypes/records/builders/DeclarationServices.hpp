#pragma once
// While a builder makes an item only to ask it what it needs (for the demo book or the
// validator), the exercise must not reach the running program: these services give it
// the position being declared and swallow everything else. The ones installed before
// come back when the scope ends.
#include "exercises/ExerciseBaseServices.hpp"

namespace ebook {

class DeclarationServices {
 public:
  explicit DeclarationServices(const ExercisePosition& position);
  ~DeclarationServices();
  DeclarationServices(const DeclarationServices&) = delete;
  DeclarationServices& operator=(const DeclarationServices&) = delete;

 private:
  class Shell;
  class Bar;
  class Player;
  class Sounds;
  Shell* _shell;
  Bar* _bar;
  Player* _player;
  Sounds* _sounds;
  ExerciseShell* _oldShell = nullptr;
  ExerciseNaviBar* _oldBar = nullptr;
  ExerciseAudioPlayer* _oldPlayer = nullptr;
  ExerciseSounds* _oldSounds = nullptr;
};

}  // namespace ebook
