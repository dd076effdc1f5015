/*
 * Plays one looping music clip and one sound at a time through SDL_mixer, and keeps what was asked
 * for apart from what can be heard. PlayMusic and PlaySound turn a resource path into a file and
 * open the device on demand, provided UseDevice came first. Stopping and pausing act only on a
 * device that is already open. The music's name and playing flag are updated even with no device,
 * so callers get the same answers in silence.
 */
#include "engine/audio/audio.h"

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "engine/host/shared_library.h"

namespace Audio {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, 1024 samples last about 23 ms, which is the delay that one buffer
// adds.
constexpr int kBufferSamples = 1024;
constexpr int kSoundChannel = 0;
constexpr int kForever = -1;
constexpr int kMusicFadeInMs = 400;

// Opened with the sound device, for the first clip played. Debian's libsdl2-mixer-2.0-0 holds it.
struct Mixer {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    LIBRARY_FUNCTION(library, Mix_OpenAudio);
    LIBRARY_FUNCTION(library, Mix_CloseAudio);
    LIBRARY_FUNCTION(library, Mix_LoadMUS);
    LIBRARY_FUNCTION(library, Mix_FreeMusic);
    LIBRARY_FUNCTION(library, Mix_FadeInMusic);
    LIBRARY_FUNCTION(library, Mix_HaltMusic);
    LIBRARY_FUNCTION(library, Mix_PauseMusic);
    LIBRARY_FUNCTION(library, Mix_ResumeMusic);
    LIBRARY_FUNCTION(library, Mix_LoadWAV);
    LIBRARY_FUNCTION(library, Mix_FreeChunk);
    LIBRARY_FUNCTION(library, Mix_PlayChannel);
    LIBRARY_FUNCTION(library, Mix_HaltChannel);
};

const Mixer& OpenMixer() {
    static LazyLibrary<Mixer> mixer;
    return mixer.Get();
}

class Device {
public:
    // A failed opening is not an error for the caller: the object stays, IsOpen answers false, and
    // the reason is logged.
    Device() {
        const std::string fault = Open();
        open_ = fault.empty();
        if (!open_) Log::Info("playing without sound: {}", fault);
    }
    Device(const Device&) = delete;
    ~Device() {
        // Clips are freed by hand because members are destroyed only after this body, when the
        // mixer would already be closed.
        music_.reset();
        sounds_.clear();
        if (open_) mixer_->Mix_CloseAudio();
    }

    bool IsOpen() const { return open_; }

    void PlayMusic(const Files::Path& file) {
        music_.reset(mixer_->Mix_LoadMUS(file.c_str()));
        if (!music_) return Log::Error("cannot read {}: {}", file.string(), SDL_GetError());
        mixer_->Mix_FadeInMusic(music_.get(), kForever, kMusicFadeInMs);
    }

    void StopMusic() { mixer_->Mix_HaltMusic(); }
    void SetPaused(bool paused) { paused ? mixer_->Mix_PauseMusic() : mixer_->Mix_ResumeMusic(); }

    void PlaySound(const Files::Path& file) {
        // Sounds stay loaded for the life of the device, so a repeated one is not read again. A
        // failed load leaves an empty entry, and the next call tries the file once more.
        auto& sound = sounds_[file];
        if (!sound) sound.reset(mixer_->Mix_LoadWAV(file.c_str()));
        if (!sound) return Log::Error("cannot read {}: {}", file.string(), SDL_GetError());
        // Using one fixed channel makes a new sound replace the one still playing. The final 0
        // asks for no repeats.
        mixer_->Mix_PlayChannel(kSoundChannel, sound.get(), 0);
    }

    void StopSound() { mixer_->Mix_HaltChannel(kSoundChannel); }

private:
    struct Free {
        void operator()(Mix_Music* music) const { OpenMixer().Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* sound) const { OpenMixer().Mix_FreeChunk(sound); }
    };

    // Why the device cannot be opened; empty once it is.
    std::string Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
        mixer_ = &OpenMixer();  // only once there is a device for it
        if (!mixer_->library.IsUsable()) return mixer_->library.Fault();
        if (mixer_->Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) return SDL_GetError();
        return "";
    }

    // Stays null when SDL's audio cannot start, and may point to an unusable library, so the play,
    // stop and pause methods need IsOpen to be true first.
    const Mixer* mixer_ = nullptr;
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
    // A device that failed to open still fills the optional, so opening is tried, and its failure
    // logged, once rather than at every clip.
    if (channels().use_device && !channels().device) channels().device.emplace();
    return IsAudible();
}

std::optional<Files::Path> FindClip(std::string_view path) {
    // The order matters when both files exist: the .ogg is taken.
    for (const char* ending : {".ogg", ".wav"}) {
        Files::Path file = Assets::Root() / (std::string(path) + ending);
        if (Files::Exists(file)) return file;
    }
    Log::Error("missing sound \"{}\"", path);
    return std::nullopt;
}

}  // namespace

void PlayMusic(std::string_view path) {
    // The copy is needed because the path may be a view of LoadedMusic(), whose text UnloadMusic
    // clears.
    const std::string clip(path);
    // The old music ends before the new clip is looked up, so a missing clip leaves silence and an
    // empty LoadedMusic.
    UnloadMusic();
    const auto file = FindClip(clip);
    if (!file) return;
    channels().music = clip;
    channels().music_playing = true;
    if (MakeAudible()) channels().device->PlayMusic(*file);
}

void StopMusic() {
    // The clip's name is kept, so LoadedMusic still gives it. UnloadMusic builds on this and
    // clears the name too.
    channels().music_playing = false;
    if (IsAudible()) channels().device->StopMusic();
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
    if (IsAudible()) channels().device->StopSound();
}

void UseDevice() { channels().use_device = true; }

void SetPaused(bool paused) {
    // The playing flag is left alone, so IsMusicPlaying stays true while the music is held.
    if (IsAudible()) channels().device->SetPaused(paused);
}

}  // namespace Audio
