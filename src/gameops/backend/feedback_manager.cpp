/*
 * Posts feedback as JSON from coroutines that the app service hosts, and keeps a failed post in
 * the preferences. The constructor, for a text left over from before, and PostFeedback, for a new
 * one, both go through SendFeedback. That stores the text if the transfer fails and removes it
 * once the service has answered. The single stored text is shared by all posts under way, so each
 * must check that it is its own before clearing it.
 */
#include "gameops/backend/feedback_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/devices/devices.h"
#include "engine/devices/system.h"
#include "engine/system/preferences.h"
#include "gameops/backend/backend_records.h"
#include "gameops/device/native_helper.h"
#include "gameops/sdk/outside_services.h"
#include "gameops/values/wall_clock.h"

namespace strandix {
namespace {

constexpr int kHttpOk = 200;

// Not knowing the country is no reason to lose what the player wrote.
std::string CountryOrEmpty() {
    try {
        return NativeHelper::GetCountry();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

FeedbackManager::FeedbackManager(std::string endPoint, IMainAppService& appService)
    : _feedbackEndPoint(std::move(endPoint)), _appService(appService) {
    std::string pending = Preferences::GetString(KEY_PENDING_FEEDBACK);
    if (pending.empty()) return;
    Log::Info("[FeedbackManager] Sending pending feedback...");
    _appService.StartCoroutine(SendFeedback(std::move(pending)));
}

void FeedbackManager::PostFeedback(std::string email, std::string message, int rating, std::string version,
                                   std::string tracking) {
    const SystemFacts system = Devices::Current().system.Facts();
    const AppIdentity app = OutsideServices::Current().device->GetAppIdentity();
    const FeedbackRequest request{
        .email = std::move(email),
        .feedback = std::move(message),
        .rating = rating,
        .device = system.deviceModel,
        .osVersion = system.operatingSystem,
        .packageName = app.identifier,
        .projectName = app.productName,
        .country = CountryOrEmpty(),
        .version = std::move(version),
        .timestamp = WallClock::UnixSeconds(),
        .tracking = std::move(tracking),
    };
    // The record becomes text here, once. A later resend therefore carries the time, version and
    // device of the original post, not those of the resend.
    _appService.StartCoroutine(SendFeedback(ToJson(request)));
}

// The text is taken by value because the coroutine outlives the call that starts it. It is copied
// into the request, since it is needed again afterwards, to be saved or to be compared with the
// pending one.
Routine FeedbackManager::SendFeedback(std::string jsonString) {
    const auto transfer = Devices::Current().http.Send(JsonPost(_feedbackEndPoint, jsonString));
    while (!transfer->IsDone()) co_await WaitFor::NextFrame();

    if (transfer->IsNetworkError() || transfer->IsHttpError()) {
        SavePendingFeedback(std::move(jsonString));
        co_return;
    }
    if (transfer->ResponseCode() == kHttpOk) {
        Log::Info("[FeedbackManager] Send feedback finished!");
    } else {
        // A code that is no HTTP error but differs from 200 is only logged. The feedback counts as
        // delivered and is not kept for another try.
        Log::Info("[FeedbackManager] Send feedback error with response code: {}", transfer->ResponseCode());
    }
    // Another feedback may be the pending one, and that must stay.
    if (Preferences::GetString(KEY_PENDING_FEEDBACK) == jsonString) ClearPendingFeedback();
}

void FeedbackManager::SavePendingFeedback(std::string feedback) {
    Preferences::SetString(KEY_PENDING_FEEDBACK, std::move(feedback));
    Preferences::Save();
}

void FeedbackManager::ClearPendingFeedback() {
    Preferences::DeleteKey(KEY_PENDING_FEEDBACK);
    Preferences::Save();
}

}  // namespace strandix
