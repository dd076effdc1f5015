#pragma once

#include <string>
#include <string_view>

/// One channel for music and one for sounds. Clips are named by resource path, such as "Audio/popup"; a missing one
/// is a logged error. Without a sound device everything behaves the same, silently.
namespace Audio {

/// Starts the clip from its beginning and loops it.
void PlayMusic(std::string_view path);
/// Silences the music, which stays loaded.
void StopMusic();
/// Stops the music and forgets its clip.
void UnloadMusic();
bool IsMusicPlaying();
/// The path of the loaded music, playing or not; empty for none.
const std::string& LoadedMusic();

/// Plays the clip once, in place of any sound still playing.
void PlaySound(std::string_view path);
void StopSound();

/// Lets the channels be heard, from the first clip played after it. Tests never call it.
void UseDevice();
/// Holds or resumes the music while the application is out of sight.
void SetPaused(bool paused);

}  // namespace Audio
