/*
 * Synthesises a mono sound in memory and writes it as 16-bit WAV. Add mixes tones into a buffer of
 * fixed length, Reverberate blends in echoes of what is there, Master sets the loudness and fades
 * the end, and SaveWav converts the samples to integers. Each step works on the buffer as the last
 * one left it, so a tone added after Reverberate gets no echo, and one added after Master escapes
 * its level and fade.
 */
#include "sounds/clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace strandix {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSampleBytes = 2;
constexpr double kFullScale = 32767;
constexpr double kLoudnessWindow = 0.1;
constexpr double kFadedShare = 0.3;

// Delays in samples; primes, so that their echoes never pile up.
constexpr std::array<size_t, 6> kEchoDelays{1103, 1289, 1471, 1667, 1871, 2083};
constexpr std::array<size_t, 3> kDiffusionDelays{149, 337, 541};
constexpr double kDiffusion = 0.6;

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double Amplitude(double decibels) {
    // 20 decibels are a factor of ten, so -20 gives 0.1.
    return std::pow(10.0, decibels / 20);
}

// Rises from 0 to 1 without a corner, which would be heard as a click.
double Ramp(double progress) {
    return (1 - std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0))) / 2;
}

// An all-pass filter: smears each echo in time and leaves its tone alone.
void Diffuse(std::vector<double>& samples, size_t delay) {
    std::vector<double> line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        // `line` is a ring: this slot holds what was stored `delay` samples ago and must be read
        // before it is overwritten. A single 1 comes out as -0.6 at once, 0.64 after one delay and
        // 0.384 after two.
        const double delayed = line[i % delay];
        line[i % delay] = samples[i] + kDiffusion * delayed;
        samples[i] = delayed - kDiffusion * line[i % delay];
    }
}

double LoudestRms(const std::vector<double>& samples) {
    const size_t window = SampleCount(kLoudnessWindow);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum over the last 4410 samples, so the cost doesn't grow with the
        // window. Until the window has filled, nothing leaves it.
        const double leaving = i >= window ? samples[i - window] : 0;
        energy += samples[i] * samples[i] - leaving * leaving;
        loudest = std::max(loudest, energy);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

void WriteLittleEndian(std::ostream& out, size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // Lowest byte first: 44100, or 0xAC44, is written as 44 AC.
        out.put(static_cast<char>(value >> (8 * i)));
    }
}

void WriteWavHeader(std::ostream& out, size_t dataBytes) {
    // The header has 44 bytes, and the RIFF size leaves out the first 8.
    constexpr size_t kRestOfHeaderBytes = 36;
    constexpr size_t kFormatBytes = 16;
    constexpr size_t kPcm = 1;
    constexpr size_t kChannels = 1;
    out << "RIFF";
    WriteLittleEndian(out, kRestOfHeaderBytes + dataBytes, 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, kFormatBytes, 4);
    WriteLittleEndian(out, kPcm, 2);
    WriteLittleEndian(out, kChannels, 2);
    WriteLittleEndian(out, kSampleRate, 4);
    WriteLittleEndian(out, kSampleRate * kSampleBytes, 4);
    WriteLittleEndian(out, kSampleBytes, 2);
    WriteLittleEndian(out, kSampleBytes * 8, 2);
    out << "data";
    WriteLittleEndian(out, dataBytes, 4);
}

}  // namespace

// Starts silent, and its length never changes: tones and echoes are cut off at the end.
Clip::Clip(double seconds) : m_Samples(SampleCount(seconds)) {}

// `attack`, `decay` and `bendTime` are divisors and must be above 0. Tones add up, so they may
// overlap.
void Clip::Add(std::span<const Partial> timbre, const Tone& tone) {
    const size_t first = SampleCount(tone.start);
    double phase = 0;
    for (size_t i = first; i < m_Samples.size(); ++i) {
        const double time = static_cast<double>(i - first) / kSampleRate;
        const double level = tone.gain * Ramp(time / tone.attack);
        for (const Partial& partial : timbre) {
            // A partial with a damping of 2 fades twice as fast as one with 1.
            const double envelope = std::exp(-time * partial.damping / tone.decay);
            m_Samples[i] += level * partial.gain * envelope * std::sin(phase * partial.ratio);
        }
        const double octaves = tone.bend * std::exp(-time / tone.bendTime);
        // The pitch glides, so the phase is summed step by step; a bend of 1 starts an octave high
        // and sinks to `frequency`. It must not be wrapped at a full turn, or partials with
        // fractional ratios would jump.
        phase += 2 * std::numbers::pi * tone.frequency * std::exp2(octaves) / kSampleRate;
    }
}

void Clip::Reverberate(double seconds, double mix) {
    std::vector<double> tail(m_Samples.size());
    for (const size_t delay : kEchoDelays) {
        // Chosen so that every echo line loses 60 decibels in `seconds`, whatever its delay. For
        // 1103 samples and 1 second that is about 1.5 decibels a pass, a factor of 0.84.
        const double feedback = Amplitude(-60 * static_cast<double>(delay) / kSampleRate / seconds);
        std::vector<double> echo(m_Samples.size());
        for (size_t i = delay; i < echo.size(); ++i) {
            echo[i] = feedback * (m_Samples[i - delay] + echo[i - delay]);
            tail[i] += echo[i] / kEchoDelays.size();
        }
    }
    for (const size_t delay : kDiffusionDelays) {
        Diffuse(tail, delay);
    }
    for (size_t i = 0; i < m_Samples.size(); ++i) {
        m_Samples[i] += mix * tail[i];
    }
}

void Clip::Master(double decibels) {
    // The clip must already hold sound, since the loudness of silence is 0. It is measured before
    // the fade.
    const double gain = Amplitude(decibels) / LoudestRms(m_Samples);
    const double fadeLength = kFadedShare * static_cast<double>(m_Samples.size());
    for (size_t i = 0; i < m_Samples.size(); ++i) {
        // Covers the last 30% of the clip and brings the final sample to exactly 0.
        m_Samples[i] *= gain * Ramp(static_cast<double>(m_Samples.size() - 1 - i) / fadeLength);
    }
}

void Clip::SaveWav(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary);
    WriteWavHeader(out, m_Samples.size() * kSampleBytes);
    for (const double sample : m_Samples) {
        // Master sets the average level and not the peaks, so samples can exceed 1; unclamped,
        // they would wrap round in 16 bits.
        const long level = std::lround(std::clamp(sample, -1.0, 1.0) * kFullScale);
        // The cast gives two's complement, so -1 is written as FF FF.
        WriteLittleEndian(out, static_cast<std::uint16_t>(level), kSampleBytes);
    }
    // Stream errors persist, so this one check also catches a file that failed to open or an
    // earlier write that failed.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace strandix
