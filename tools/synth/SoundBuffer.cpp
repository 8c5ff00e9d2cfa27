/*
 * Stores mono samples and the operations that build a sound: voices are added in, buffers mixed,
 * then the result is faded or scaled. Values are doubles with no clipping, so sums may pass 1
 * until a later scaling.
 */
#include "tools/synth/SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace synth {

SoundBuffer::SoundBuffer(int rate, double seconds)
    : sampleRate(rate), samples(static_cast<std::size_t>(std::llround(seconds * rate)), 0.0) {}

void SoundBuffer::AddVoice(double start, double length, const Voice& voice, bool wrap) {
    // Also keeps the modulo below from dividing by zero.
    if (samples.empty()) return;
    const double dt = 1.0 / sampleRate;
    const auto first = static_cast<long long>(std::llround(start * sampleRate));
    const auto count = static_cast<long long>(std::llround(length * sampleRate));
    const auto size = static_cast<long long>(samples.size());
    for (long long i = 0; i < count; ++i) {
        long long index = first + i;
        if (wrap) {
            index %= size;
            // The remainder keeps the sign of index: with size 10, -3 stays -3 and becomes 7 here.
            if (index < 0) index += size;
        } else if (index < 0 || index >= size) {
            continue;
        }
        // The voice's time counts from its own start, not the buffer's.
        samples[static_cast<std::size_t>(index)] += voice(static_cast<double>(i) * dt, dt);
    }
}

void SoundBuffer::Mix(const SoundBuffer& other, double gain) {
    const std::size_t count = std::min(samples.size(), other.samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[i] += other.samples[i] * gain;
}

void SoundBuffer::Scale(double gain) {
    for (double& s : samples)
        s *= gain;
}

double SoundBuffer::Peak() const {
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

void SoundBuffer::NormalisePeak(double peak) {
    const double current = Peak();
    if (current > 0.0) Scale(peak / current);
}

void SoundBuffer::FadeEdges(double seconds) {
    // Capped at half the buffer so the two fades never overlap.
    const auto fade = std::min(samples.size() / 2, static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        // The outermost sample on each side gets gain 0.
        const double gain = static_cast<double>(i) / static_cast<double>(fade);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

} // namespace synth
