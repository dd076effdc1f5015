#pragma once

#include <string_view>

// One music track and one sound at a time, each only while the player's setting for it is on.
namespace AudioManager {

// Asking for the track already loaded changes nothing.
void PlayMusic(std::string_view id);
// One of the two dream tracks, by chance.
void PlayDreamMusic();
void PlaySound(std::string_view id);
// With false, starts the current screen's track unless music is playing.
void StopMusic(bool stop);
void StopSound(bool stop);

}  // namespace AudioManager

/// Knows which track belongs to the loaded screen.
class ScreenMusic {
public:
    virtual ~ScreenMusic() = default;
    virtual void Play() {}
};
