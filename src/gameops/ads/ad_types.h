// The kinds and states of full-screen advertisements, and the callbacks through which a caller hears of them.
#pragma once

#include <functional>
#include <string>

namespace strandix {

enum class VideoAdType { InterNormal, InterColdStart, InterSoftLaunch, InterAdBreak, RewardedAd };

// Null until the first request; Used once a show has started.
enum class FullscreenAdState { Null, Loading, LoadFailed, Loaded, Used };

enum class PollFullscreenAdErrorCode { Success, NotRequested, Failed, Timeout };

// Any of these may be left empty.
using AdClosedCallback = std::function<void(bool wasShown)>;
using AdRewardCallback = std::function<void(const std::string& label, double amount)>;
using AdPollCallback = std::function<void(bool loaded, PollFullscreenAdErrorCode code)>;

}  // namespace strandix
