/*
 * Keeps a level in decibels for each group and turns it into a linear gain on request.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace strandix {

float AudioMixerGroup::Gain() const {
    // -20 decibels give a gain of 0.1.
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::AddGroup(std::string volumeParameter) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->volumeParameter = std::move(volumeParameter);
    // The caller shares the group itself, so later SetParameter calls reach it.
    return m_Groups.emplace_back(std::move(group));
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    for (const auto& group : m_Groups) {
        // Groups may share a parameter: setting changes them all, while reading returns the first.
        if (group->volumeParameter == name) group->decibels = decibels;
    }
}

std::optional<float> AudioMixer::GetParameter(std::string_view name) const {
    for (const auto& group : m_Groups) {
        if (group->volumeParameter == name) return group->decibels;
    }
    return std::nullopt;
}

}  // namespace strandix
