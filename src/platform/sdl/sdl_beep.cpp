/*
 * Plays a square wave by pushing samples into an SDL queue, on a device opened once and kept; a
 * failed opening is remembered, so later beeps return at once until Close() resets it.
 */
#include "platform/sdl/sdl_beep.h"

#include <cstdint>
#include <vector>

namespace ostrel {

namespace {

constexpr int kToneHz = 880;
constexpr double kToneSeconds = 0.12;
constexpr int16_t kAmplitude = 3000;

}  // namespace

SdlBeep::~SdlBeep() { Close(); }

void SdlBeep::Close() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  tried_ = false;
}

bool SdlBeep::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The callback stays null, which is what lets Sound() feed the device with SDL_QueueAudio.
  SDL_AudioSpec want{};
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) return false;
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlBeep::Sound() {
  if (!Open()) return;
  // Beeps in a row do not pile up behind each other.
  if (SDL_GetQueuedAudioSize(device_) > 0) return;
  const int n = int(rate_ * kToneSeconds);
  // At 22050 Hz this is 22050 / 1760 = 12 samples, so a full wave takes 24 and sounds at about 919
  // Hz.
  const int half = rate_ / (2 * kToneHz);
  std::vector<int16_t> samples(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) samples[i] = (i / half) % 2 ? kAmplitude : int16_t(-kAmplitude);
  SDL_QueueAudio(device_, samples.data(), Uint32(samples.size() * sizeof(int16_t)));
}

}  // namespace ostrel
