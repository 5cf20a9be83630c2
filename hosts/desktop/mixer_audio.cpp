/*
 * Plays one music track and overlapping effects through SDL_mixer. Until open() succeeds, requests
 * to play, stop or pause return at once. Music is streamed from bytes the object keeps, while an
 * effect is decoded whole on first use and found again by file name. Both are read through the
 * same helper, which reports a failed read, and a failed load costs only that sound.
 */
#include <engine/effect_file.h>
#include <hosts/desktop/mixer_audio.h>

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr int kMixChannels = 16;

// Clamped before scaling because SDL_mixer takes a negative volume as a question, not a setting;
// 0.5 becomes 64 of 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(engine::AssetReader& assets, engine::HostServices& services)
    : assets_(assets), services_(services) {}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // Playback stops before anything is freed, and the music and chunks go before the device that
    // plays them is closed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
}

bool MixerAudio::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        services_.error(std::string("no sound device (") + SDL_GetError() + "): the game plays silently");
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kMixChannels);
    open_ = true;
    return true;
}

bool MixerAudio::readAsset(const std::string& kind, const std::string& file, std::vector<std::uint8_t>& bytes) {
    std::string why;
    if (assets_.read(file, bytes, why)) return true;
    services_.error("cannot play " + kind + " \"" + file + "\": " + why);
    return false;
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    // The old track must be freed before the read below refills musicBytes_, since it still
    // streams from that buffer.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    if (!readAsset("music", file, musicBytes_)) return;
    SDL_RWops* stream = SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
    // The 1 hands the stream to SDL_mixer, which closes it even when loading fails.
    music_ = stream ? Mix_LoadMUS_RW(stream, 1) : nullptr;
    if (!music_) {
        services_.error("cannot play music \"" + file + "\": " + Mix_GetError());
        return;
    }
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    // A file that failed once is not tried again, so a broken effect is reported once and not at
    // every play.
    if (failed_.count(file)) return nullptr;
    std::vector<std::uint8_t> bytes;
    Mix_Chunk* loaded = nullptr;
    if (readAsset("sound", file, bytes)) {
        // The whole effect is decoded and kept: a long one would hold hundreds of megabytes.
        const std::string problem = engine::effectProblem(bytes);
        SDL_RWops* stream =
            problem.empty() ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr;
        // Decoding copies the sound into the chunk, so the local bytes may go when this returns,
        // unlike the music's.
        loaded = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (!loaded)
            services_.error("cannot play sound \"" + file + "\": " + (problem.empty() ? Mix_GetError() : problem));
    }
    if (!loaded) {
        failed_[file] = true;
        return nullptr;
    }
    chunks_.emplace(file, loaded);
    return loaded;
}

void MixerAudio::playEffect(const std::string& file) {
    if (!open_) return;
    Mix_Chunk* effect = chunk(file);
    if (!effect) return;
    Mix_VolumeChunk(effect, effectsVolume_);
    // Channel -1 means the first free one; with all 16 busy the effect is dropped. The 0 means no
    // repeats.
    Mix_PlayChannel(-1, effect, 0);
}

void MixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void MixerAudio::setEffectsVolume(float volume) {
    // Applied per chunk when played: channel and chunk volumes multiply, so only one of them is used.
    effectsVolume_ = mixerVolume(volume);
}

void MixerAudio::pause() {
    if (!open_) return;
    Mix_PauseMusic();
    Mix_Pause(-1);
}

void MixerAudio::resume() {
    if (!open_) return;
    Mix_ResumeMusic();
    Mix_Resume(-1);
}

}  // namespace desktop
