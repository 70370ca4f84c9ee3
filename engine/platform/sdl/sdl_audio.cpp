#include "engine/platform/sdl/sdl_audio.h"

#include <algorithm>

#include "engine/audio/clip_info.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/alsa_quiet.h"
#include "engine/platform/sdl/media_libs.h"

namespace eng {

SdlAudio::SdlAudio() = default;

// The device opens when the first sound is asked for: a scene without sounds never pays for it.
bool SdlAudio::ensureOpen() {
    if (tried_) return open_;
    tried_ = true;
    mix_ = media::mixer();
    if (!mix_) {
        logInfo("audio: without the sound library the game runs silent");
        return false;
    }
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logInfo(std::string("audio: no audio device (") + SDL_GetError() + "); the game runs silent");
        return false;
    }
    mix_->Init(MIX_INIT_OGG);
    mix_->AllocateChannels(32);
    channelVoice_.assign(32, -1);
    open_ = true;
    return true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Channels stop before their clips are freed, since a playing channel still reads the clip's
    // samples.
    mix_->HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
        if (c) mix_->FreeChunk(c);
    mix_->CloseAudio();
    mix_->Quit();
}

int SdlAudio::loadClip(const std::string& name) {
    if (!ensureOpen()) return quiet_.loadClip(name);
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    int id = -1;
    const std::string file = findClipFile(name);
    std::string why;
    if (file.empty()) {
        logWarning("audio clip missing: " + name);
    } else if (auto read = Assets::readText(file, &why); !read) {
        logWarning("audio clip unreadable: " + file + " (" + why + ")");
    } else if (Mix_Chunk* c = mix_->LoadWAV_RW(SDL_RWFromConstMem(read->data(), static_cast<int>(read->size())), 1)) {
        // The id indexes both chunks_ and lengths_, so the two must grow together.
        id = static_cast<int>(chunks_.size());
        chunks_.push_back(c);
        int freq = 44100, channels = 2;
        Uint16 fmt = 0;
        mix_->QuerySpec(&freq, &fmt, &channels);
        const int bytesPerSample = (SDL_AUDIO_BITSIZE(fmt) / 8) * channels;
        // Bytes over bytes per second: with 16-bit stereo at 44100 Hz, 176400 / (4 * 44100) gives
        // 1 second.
        lengths_.push_back(static_cast<double>(c->alen) / (bytesPerSample * freq));
    } else {
        logWarning("audio clip unreadable: " + file + ": " + SDL_GetError());
    }
    // Failures are kept too, as -1, so a missing clip is looked up and warned about once.
    byName_[name] = id;
    return id;
}

double SdlAudio::clipLength(int clip) const {
    if (!open_) return quiet_.clipLength(clip);
    return clip >= 0 && clip < static_cast<int>(lengths_.size()) ? lengths_[static_cast<std::size_t>(clip)] : 0.0;
}

int SdlAudio::play(int clip, bool loop, float volume) {
    if (!open_) return quiet_.play(clip, loop, volume);
    if (clip < 0 || clip >= static_cast<int>(chunks_.size())) return -1;
    const int ch = mix_->PlayChannelTimed(-1, chunks_[static_cast<std::size_t>(clip)], loop ? -1 : 0, -1);
    if (ch < 0) return -1;
    // A channel keeps the volume of its previous sound, so each start sets it anew.
    mix_->Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    voices_.push_back({ch, clip});
    const int id = static_cast<int>(voices_.size()) - 1;
    // If voice 3 ended on channel 0 and voice 7 now plays there, the entry is 7: stopping voice 3
    // leaves voice 7 alone.
    if (ch < static_cast<int>(channelVoice_.size())) channelVoice_[static_cast<std::size_t>(ch)] = id;
    return id;
}

void SdlAudio::stop(int voice) {
    if (!open_) return quiet_.stop(voice);
    if (!isPlaying(voice)) return;
    mix_->HaltChannel(voices_[static_cast<std::size_t>(voice)].channel);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (!open_) return quiet_.setVolume(voice, volume);
    if (!isPlaying(voice)) return;
    mix_->Volume(voices_[static_cast<std::size_t>(voice)].channel,
               static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool SdlAudio::isPlaying(int voice) const {
    if (!open_) return quiet_.isPlaying(voice);
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
    const Voice& v = voices_[static_cast<std::size_t>(voice)];
    // A channel may have been reused by a later voice.
    if (v.channel >= static_cast<int>(channelVoice_.size()) || channelVoice_[static_cast<std::size_t>(v.channel)] != voice)
        return false;
    return mix_->Playing(v.channel) != 0;
}

}  // namespace eng
