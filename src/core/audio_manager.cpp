/*
 * Turns ids into paths under "Audio/" and hands them to the engine after looking up the player's
 * music or sound setting, so callers need not check it first.
 */
#include "core/audio_manager.h"

#include <string>

#include "core/key_value_store.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/base/state.h"

namespace AudioManager {
namespace {

std::string ClipPath(std::string_view id) { return "Audio/" + std::string(id); }

}  // namespace

void PlayMusic(std::string_view id) {
    const std::string path = ClipPath(id);
    if (Audio::LoadedMusic() != path && DataManager::IsSettingOn(SettingType::Music)) Audio::PlayMusic(path);
}

void PlayDreamMusic() { PlayMusic(Random::Range(0, 100) > 50 ? "bg_dream" : "dream2"); }

void PlaySound(std::string_view id) {
    if (DataManager::IsSettingOn(SettingType::Sound)) Audio::PlaySound(ClipPath(id));
}

void StopMusic(bool stop) {
    if (stop) {
        Audio::StopMusic();
    } else if (!Audio::IsMusicPlaying()) {
        // PlayMusic ignores a track that is still loaded, so without unloading, a stopped track
        // asked for again would stay silent.
        Audio::UnloadMusic();
        Port<ScreenMusic>().Play();
    }
}

void StopSound(bool stop) {
    if (stop) Audio::StopSound();
}

}  // namespace AudioManager
