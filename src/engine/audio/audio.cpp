#include "engine/audio/audio.h"

#include <memory>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kSoundChannel = 0;
constexpr int kForever = -1;
constexpr int kMusicFadeInMs = 400;

class Device {
public:
    Device() {
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (!open_) Log::Info("playing without sound: {}", SDL_GetError());
    }
    Device(const Device&) = delete;
    ~Device() {
        music_.reset();
        sounds_.clear();
        if (open_) Mix_CloseAudio();
    }

    bool IsOpen() const { return open_; }

    void PlayMusic(const Files::Path& file) {
        music_.reset(Mix_LoadMUS(file.c_str()));
        if (!music_) return Log::Error("cannot read {}: {}", file.string(), SDL_GetError());
        Mix_FadeInMusic(music_.get(), kForever, kMusicFadeInMs);
    }

    void PlaySound(const Files::Path& file) {
        auto& sound = sounds_[file];
        if (!sound) sound.reset(Mix_LoadWAV(file.c_str()));
        if (!sound) return Log::Error("cannot read {}: {}", file.string(), SDL_GetError());
        Mix_PlayChannel(kSoundChannel, sound.get(), 0);
    }

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
    };

    bool open_ = false;
    std::unique_ptr<Mix_Music, Free> music_;
    StringMap<std::unique_ptr<Mix_Chunk, Free>> sounds_;
};

struct Channels {
    bool use_device = false;
    std::optional<Device> device;
    std::string music;
    bool music_playing = false;
};

Channels& channels() { return AppState<Channels>(); }

bool IsAudible() { return channels().device && channels().device->IsOpen(); }

// An open device costs processor time even when silent, so it is opened only once there is something to hear.
bool MakeAudible() {
    if (channels().use_device && !channels().device) channels().device.emplace();
    return IsAudible();
}

std::optional<Files::Path> FindClip(std::string_view path) {
    for (const char* ending : {".ogg", ".wav"}) {
        Files::Path file = Assets::Root() / (std::string(path) + ending);
        if (Files::Exists(file)) return file;
    }
    Log::Error("missing sound \"{}\"", path);
    return std::nullopt;
}

}  // namespace

void PlayMusic(std::string_view path) {
    const std::string clip(path);
    UnloadMusic();
    const auto file = FindClip(clip);
    if (!file) return;
    channels().music = clip;
    channels().music_playing = true;
    if (MakeAudible()) channels().device->PlayMusic(*file);
}

void StopMusic() {
    channels().music_playing = false;
    if (IsAudible()) Mix_HaltMusic();
}

void UnloadMusic() {
    StopMusic();
    channels().music.clear();
}

bool IsMusicPlaying() { return channels().music_playing; }

const std::string& LoadedMusic() { return channels().music; }

void PlaySound(std::string_view path) {
    const auto file = FindClip(path);
    if (!file) return;
    if (MakeAudible()) channels().device->PlaySound(*file);
}

void StopSound() {
    if (IsAudible()) Mix_HaltChannel(kSoundChannel);
}

void UseDevice() { channels().use_device = true; }

void SetPaused(bool paused) {
    if (IsAudible()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace Audio
