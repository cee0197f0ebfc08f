// Reads how long a WAV file plays. Decoding it is the audio device's job.
#pragma once

#include <optional>
#include <string_view>

namespace strandix {

// In seconds; nothing when the bytes are not a whole WAV file.
std::optional<float> WavLength(std::string_view wav);

}  // namespace strandix
