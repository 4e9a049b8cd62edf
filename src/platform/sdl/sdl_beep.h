// The bell: a short tone through SDL audio, opened at the first beep.
// Where no audio device opens, the bell is silent.
#pragma once

#include <SDL2/SDL.h>

namespace ostrel {

class SdlBeep {
 public:
  SdlBeep() = default;
  ~SdlBeep();
  SdlBeep(const SdlBeep&) = delete;
  SdlBeep& operator=(const SdlBeep&) = delete;
  void Sound();
  // Closes the audio device; before SDL_Quit.
  void Close();

 private:
  bool Open();
  bool tried_ = false;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
};

}  // namespace ostrel
