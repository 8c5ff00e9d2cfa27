/*
 * Plays nothing but keeps enough state to answer queries: play notes its arguments and hands out
 * an id, and the loop list alone decides what counts as playing. A one-shot's id is never listed,
 * so stopping it does nothing and its volume reads 0.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>

namespace lt {

PlaybackId HeadlessAudio::play(std::string_view clip, float volume, bool loop) {
    ++playCount_;
    lastClip_.assign(clip);
    lastVolume_ = volume;
    // Raised before use, so the first id is 1; one-shots use up ids too.
    const PlaybackId playback = ++lastPlayback_;
    if (loop) loops_.push_back({playback, volume});
    return playback;
}

void HeadlessAudio::stop(PlaybackId playback) {
    std::erase_if(loops_, [playback](const Loop& loop) { return loop.playback == playback; });
}

bool HeadlessAudio::isPlaying(PlaybackId playback) const {
    return findLoop(playback) != nullptr;
}

void HeadlessAudio::setVolume(PlaybackId playback, float volume) {
    for (Loop& loop : loops_)
        if (loop.playback == playback) loop.volume = volume;
}

float HeadlessAudio::volumeOf(PlaybackId playback) const {
    const Loop* loop = findLoop(playback);
    return loop ? loop->volume : 0.0f;
}

const HeadlessAudio::Loop* HeadlessAudio::findLoop(PlaybackId playback) const {
    const auto found = std::find_if(loops_.begin(), loops_.end(),
                                    [playback](const Loop& loop) { return loop.playback == playback; });
    return found == loops_.end() ? nullptr : &*found;
}

} // namespace lt
