/*
 * Keeps the id of the playback it last started, with 0 for none, and sends stops and volume
 * changes through that id.
 */
#include "platform/services/SoundSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lt {

namespace {
// NaN is caught first because std::clamp would return it unchanged; 1.5 becomes 1 and -0.2 becomes
// 0.
float clampedVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}
} // namespace

SoundSource::SoundSource(Audio& audio, std::string clip, float volume, bool loop)
    : audio_(&audio), clip_(std::move(clip)), volume_(clampedVolume(volume)), loop_(loop) {}

SoundSource::SoundSource(const SoundSource& other)
    : audio_(other.audio_), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_) {}

SoundSource& SoundSource::operator=(const SoundSource& other) {
    if (this == &other) return *this;
    // Must run while audio_ is still the device that issued playback_; after the next line the id
    // would go to the wrong one.
    stop();
    audio_ = other.audio_;
    clip_ = other.clip_;
    volume_ = other.volume_;
    loop_ = other.loop_;
    return *this;
}

void SoundSource::play() {
    if (!audio_) return;
    stop();
    playback_ = audio_->play(clip_, volume_, loop_);
}

void SoundSource::stop() {
    if (!audio_ || playback_ == 0) return;
    audio_->stop(playback_);
    playback_ = 0;
}

bool SoundSource::isPlaying() const {
    return audio_ && playback_ != 0 && audio_->isPlaying(playback_);
}

void SoundSource::setVolume(float volume) {
    volume_ = clampedVolume(volume);
    if (isPlaying()) audio_->setVolume(playback_, volume_);
}

} // namespace lt
