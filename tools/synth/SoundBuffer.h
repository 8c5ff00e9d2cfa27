#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace synth {

// A voice yields one sample for its own time t (seconds since it started); dt is the sample step.
// Voices may keep state between calls: they are always called with t increasing.
using Voice = std::function<double(double t, double dt)>;

// Mono samples at one sample rate, where voices are mixed.
class SoundBuffer {
public:
    SoundBuffer(int sampleRate, double seconds);

    int SampleRate() const { return sampleRate; }
    std::size_t Size() const { return samples.size(); }
    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
    const std::vector<double>& Samples() const { return samples; }

    // Mixes voice in from start for length seconds. With wrap, the part past the end comes back in at
    // the beginning, which is how a music loop stays seamless; without it that part is dropped.
    void AddVoice(double start, double length, const Voice& voice, bool wrap = false);

    // Adds another buffer of the same rate, sample by sample, times gain; extra samples are dropped.
    void Mix(const SoundBuffer& other, double gain);
    void Scale(double gain);
    double Peak() const;
    // Scales so the loudest sample reaches peak; a silent buffer stays silent.
    void NormalisePeak(double peak);
    // Short linear fades at both ends, so a one-shot starts and stops without a click.
    void FadeEdges(double seconds);

private:
    int sampleRate;
    std::vector<double> samples;
};

} // namespace synth
