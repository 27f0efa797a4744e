/*
 * Plays a short square wave through an SDL callback that runs on the audio thread. The constructor
 * opens the device and starts it, and the callback computes each sample from its position. The
 * atomic sample count is what the two threads share: the callback advances it and `has_finished`
 * compares it with the full length.
 */
#include "console/sdl/bell.hpp"

namespace velkora {
namespace {

constexpr int samples_per_second = 22050;
// Whole division gives 27 samples, 13 of them high and 14 low.
constexpr int samples_per_wave = samples_per_second / 800;
// A fifth of a second: 4410 samples.
constexpr int tone_samples = samples_per_second / 5;

// Silence follows the tone, so that the device has played all of it before it is closed.
constexpr int all_samples = 2 * tone_samples;

// The middle of the unsigned 8-bit range; the wave swings between 152 and 104.
constexpr Uint8 silence = 128;
constexpr Uint8 loudness = 24;

Uint8 sample_at(int position) {
    if (position >= tone_samples) {
        return silence;
    }
    const bool is_high = position % samples_per_wave < samples_per_wave / 2;
    return is_high ? silence + loudness : silence - loudness;
}

}  // namespace

Bell::Bell() {
    SDL_AudioSpec format{};
    format.freq = samples_per_second;
    format.format = AUDIO_U8;
    format.channels = 1;
    format.samples = 512;
    format.callback = fill;
    format.userdata = this;
    // With no second format to fill in, SDL converts to the one requested, so each byte in the
    // callback is one sample.
    is_open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && SDL_OpenAudio(&format, nullptr) == 0;
    if (is_open_) {
        SDL_PauseAudio(0);
    }
}

Bell::~Bell() {
    if (is_open_) {
        // Closing stops the callback, which must not run once this object is gone.
        SDL_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Bell::has_finished() const {
    return !is_open_ || samples_played_ >= all_samples;
}

void Bell::fill(void* self, Uint8* samples, int count) {
    // fetch_add returns the count from before, which is the position of this block's first sample.
    const int first = static_cast<Bell*>(self)->samples_played_.fetch_add(count);
    for (int index = 0; index < count; ++index) {
        samples[index] = sample_at(first + index);
    }
}

}  // namespace velkora
