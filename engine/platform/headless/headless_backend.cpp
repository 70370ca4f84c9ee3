/*
 * Audio and input without devices: a clip is kept as its length and a voice as its start on the
 * game clock, from which isPlaying works out the rest. Clip and voice ids are indices into vectors
 * that only grow, so they stay valid as long as the device. Pointer events wait in two queues, one
 * frame apart.
 */
#include "engine/platform/headless/headless_backend.h"

#include "engine/audio/clip_info.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/assets.h"

namespace eng {

int HeadlessAudio::loadClip(const std::string& name) {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    int id = -1;
    const std::string file = findClipFile(name);
    if (file.empty()) {
        logWarning("audio clip missing: " + name);
    } else if (std::string why; auto bytes = Assets::readText(file, &why)) {
        auto len = soundFileLength(*bytes);
        if (!len) logWarning("audio clip unreadable: " + file);
        // A file whose length cannot be told still gets an id, with length 0: unless looped, its
        // voice counts as finished at once.
        id = static_cast<int>(lengths_.size());
        lengths_.push_back(len.value_or(0.0));
    } else {
        logWarning("audio clip unreadable: " + file + " (" + why + ")");
    }
    // Failures are kept as -1 too, so a missing clip is searched for and warned about once.
    byName_[name] = id;
    return id;
}

double HeadlessAudio::clipLength(int clip) const {
    return clip >= 0 && clip < static_cast<int>(lengths_.size()) ? lengths_[static_cast<std::size_t>(clip)] : 0.0;
}

int HeadlessAudio::play(int clip, bool loop, float volume) {
    if (clip < 0) return -1;
    voices_.push_back({clip, loop, volume, Time::time(), false});
    return static_cast<int>(voices_.size()) - 1;
}

void HeadlessAudio::stop(int voice) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[static_cast<std::size_t>(voice)].stopped = true;
}

void HeadlessAudio::setVolume(int voice, float volume) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[static_cast<std::size_t>(voice)].volume = volume;
}

float HeadlessAudio::volume(int voice) const {
    return voice >= 0 && voice < static_cast<int>(voices_.size()) ? voices_[static_cast<std::size_t>(voice)].volume : 0;
}

bool HeadlessAudio::isPlaying(int voice) const {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
    const Voice& v = voices_[static_cast<std::size_t>(voice)];
    if (v.stopped) return false;
    if (v.loop) return true;
    // The slack absorbs rounding in the clock: a 0.5 s clip started at 2.0 has ended at
    // 2.4999999999.
    return Time::time() - v.start < clipLength(v.clip) - 1e-9;
}

void HeadlessBackend::pollEvents(FrameEvents& out) {
    out.pointers = std::move(queued_);
    // Moves up only after this frame's events are handed out, so a queued press and a release
    // queued for the next frame arrive in separate polls.
    queued_ = std::move(later_);
    later_.clear();
    out.keys = std::move(keys_);
    keys_.clear();
    out.quit = quit_;
}

}  // namespace eng
