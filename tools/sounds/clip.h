// A short mono sound under construction: tones are mixed into it, then it is given some room,
// brought to a common loudness and saved.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace strandix {

// One sine component of a timbre, relative to the tone that carries it.
struct Partial {
    double ratio = 1;
    double gain = 1;
    double damping = 1;  // how many times faster than the tone it dies away
};

// A struck note. Times are in seconds.
struct Tone {
    double start = 0;
    double frequency = 440;
    double gain = 1;
    double attack = 0.004;
    double decay = 0.1;  // time to fall to 1/e
    double bend = 0;     // octaves from which the pitch slides home
    double bendTime = 0.02;
};

class Clip {
public:
    explicit Clip(double seconds);

    void Add(std::span<const Partial> timbre, const Tone& tone);

    // Mixes in a diffuse tail that falls by 60 dB in `seconds`.
    void Reverberate(double seconds, double mix);

    // Fades the end to silence and sets the loudest tenth of a second to `decibels` (RMS, of full
    // scale).
    void Master(double decibels);

    // Writes 16-bit PCM; throws when the file cannot be written.
    void SaveWav(const std::filesystem::path& path) const;

private:
    std::vector<double> m_Samples;
};

}  // namespace strandix
