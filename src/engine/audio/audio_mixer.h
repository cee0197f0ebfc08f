// Groups of sounds whose loudness is set together, through named parameters in decibels.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace strandix {

struct AudioMixerGroup {
    // At or below this a group is silent.
    static constexpr float kSilentDecibels = -80;

    float Gain() const;

    std::string volumeParameter;
    float decibels = 0;
};

class AudioMixer {
public:
    std::shared_ptr<const AudioMixerGroup> AddGroup(std::string volumeParameter);

    // A parameter that no group exposes is ignored, and reads as nothing.
    void SetParameter(std::string_view name, float decibels);
    std::optional<float> GetParameter(std::string_view name) const;

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> m_Groups;
};

}  // namespace strandix
