/*
 * Registers the install through a chain of coroutines. RegisterUser checks the last success and
 * the network, AwaitRegistration gathers the advertising id and builds the request, and
 * waitForResponse polls the transfer while waitForTimeOut watches the clock. Those two share
 * _transfer and _timeOutWatcher, and an emptied watcher handle means that the time-out has already
 * dealt with the failure. A failed transfer or a time-out leads to a retry while online and to the
 * failure event while offline.
 */
#include "gameops/backend/brovik_game_service.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/devices/devices.h"
#include "engine/devices/system.h"
#include "engine/system/preferences.h"
#include "engine/time/frame_time.h"
#include "gameops/backend/backend_records.h"
#include "gameops/backend/basic_credentials.h"
#include "gameops/sdk/device_queries.h"
#include "gameops/sdk/outside_services.h"
#include "gameops/values/wall_clock.h"

namespace strandix {
namespace {

constexpr float kAdvertisingIdTimeOut = 5;
constexpr float kRequestTimeOut = 30;
constexpr float kRetryDelay = 3;

bool IsOnline() {
    return Devices::Current().system.IsNetworkReachable();
}

// Stored time stamps are floats, which at today's dates move in steps of about two minutes.
float TimeStampNow() {
    return static_cast<float>(WallClock::UnixSeconds());
}

// A path with a leading slash is taken as complete and the root is dropped. Otherwise exactly one
// slash is put between them if the root lacks it: "api" and "users" give "api/users", as do "api/"
// and "users".
std::string JoinAddress(const std::string& root, const std::string& path) {
    if (root.empty() || path.starts_with('/')) return path;
    return root.ends_with('/') || path.empty() ? root + path : root + '/' + path;
}

// The result holds nothing until the device has answered, and then an empty text if that was an error.
std::shared_ptr<const std::optional<std::string>> AskForAdvertisingId() {
    // The callback holds its own share of the answer, so one that comes after the waiting has
    // ended still writes to live memory.
    auto answer = std::make_shared<std::optional<std::string>>();
    OutsideServices::Current().device->RequestAdvertisingIdentifier(
        [answer](const std::string& advertisingId, bool /*trackingEnabled*/, const std::string& error) {
            *answer = error.empty() ? advertisingId : "";
        });
    return answer;
}

}  // namespace

void BrovikGameService::RegisterUser() {
    if (_registration.IsRunning()) return;

    // Both stamps are multiples of 128 seconds, and so is their difference. With a
    // TimeToNextRegister of 100, a success is recent while both fall on the same step (0 < 100)
    // and no longer once they are a step apart (128).
    const float sinceSuccess = TimeStampNow() - Preferences::GetFloat(kBGSLastSuccessTime);
    if (sinceSuccess < static_cast<float>(_settings.TimeToNextRegister)) {
        OnRegisterIgnoreByCache.Raise(Preferences::GetString(kBGSUserId));
    } else if (IsOnline()) {
        Log::Info("[BGS] Registering user ...");
        _registration = _appService.StartCoroutine(AwaitRegistration());
    } else {
        Log::Info("[BGS] No internet!");
        onRegisterFailed(ErrorCode::NoInternet, "NoInternet");
    }
}

Routine BrovikGameService::AwaitRegistration() {
    const auto advertisingId = AskForAdvertisingId();
    // The id is waited for only so long; without an answer the registration goes out with an empty
    // one.
    const double giveUpAt = Time::Now() + kAdvertisingIdTimeOut;
    while (!advertisingId->has_value() && !Time::HasReached(giveUpAt)) co_await WaitFor::NextFrame();

    BGSRequest record;
    record.project_id = _settings.FirebaseProjectId;
    record.android_advertising_id = advertisingId->value_or("");
    HttpRequest request = JsonPost(JoinAddress(_settings.BGSRootAPI, _settings.BGSUsersAPI), ToJson(record));
    updateHeaders(request);

    Routine response = waitForResponse(std::move(request));
    // Awaiting the response keeps _registration running until the outcome has been handled, so
    // further calls of RegisterUser are ignored until then.
    co_await response;
}

void BrovikGameService::updateHeaders(HttpRequest& request) const {
    request.headers.emplace_back("AUTHORIZATION",
                                 BasicCredentials(_settings.BGSUsername, _settings.BGSPassword));
}

Routine BrovikGameService::waitForResponse(HttpRequest request) {
    _transfer = Devices::Current().http.Send(request);
    _timeOutWatcher = _appService.StartCoroutine(waitForTimeOut());
    do {
        co_await WaitFor::NextFrame();
    } while (!_transfer->IsDone());

    // From here on the member is empty, and the transfer lives only as long as this routine.
    const auto transfer = std::move(_transfer);
    const bool hasTimedOut = !_timeOutWatcher;
    if (hasTimedOut) co_return;

    // The watcher dereferences _transfer when it wakes, so it has to be stopped now that the
    // member is empty. There must be no co_await between the move and this line.
    _appService.StopCoroutine(std::exchange(_timeOutWatcher, {}));
    if (transfer->IsNetworkError() || transfer->IsHttpError()) {
        onResponseFailed(transfer.get());
    } else {
        onResponseSuccess(*transfer);
    }
}

Routine BrovikGameService::waitForTimeOut() {
    co_await WaitFor::Seconds(kRequestTimeOut);
    // An answer that arrived in this very frame still counts.
    if (_transfer->IsDone()) co_return;

    // This must come before the abort: the empty handle tells waitForResponse, once the aborted
    // transfer ends its loop, to leave the outcome to this routine.
    _timeOutWatcher = {};
    Log::Warning("[BGS] Register user has been timeout!");
    // Left running, it would keep the registration under way and so swallow the retry.
    _transfer->Abort();
    onResponseFailed(nullptr);
}

void BrovikGameService::onResponseSuccess(const HttpTransfer& transfer) {
    std::optional<BGSResponse> response;
    try {
        response = ReadBGSResponse(transfer.Body());
    } catch (const std::exception& failure) {
        Log::Warning("[BGS] JSON exception: {}", failure.what());
        Log::Error("[BGS] BGS Parse Json Error: {}", transfer.Body());
        onRegisterFailed(ErrorCode::ParseJsonException, "ParseJsonException");
    }
    // Without a response, the reply was either empty or unreadable, and the latter has been
    // reported above.
    if (!response) return;

    if (response->success) {
        Log::Info("[BGS] Success with brovik id: {}", response->result.brovik_id);
        onRegisterSuccess(response->result.brovik_id);
    } else {
        // The service's own error number travels in the message: err_code 5 with the message "bad"
        // is reported as "5_bad".
        const BGSError& error = response->err;
        Log::Info("[BGS] Failed with error: {}({})!", error.message, error.err_code);
        onRegisterFailed(ErrorCode::MissingSomeFields, fmt::format("{}_{}", error.err_code, error.message));
    }
}

void BrovikGameService::onResponseFailed(const HttpTransfer* transfer) {
    if (IsOnline()) {
        // The retry gets a routine of its own, so that _registration can end during the pause.
        // Awaited within the registration, its call of RegisterUser would be turned away as a
        // repeat.
        _appService.StartCoroutine(retryRegisterUser());
    } else if (!transfer) {
        onRegisterFailed(ErrorCode::RequestTimeOut, "RequestTimeOut");
    } else if (transfer->IsNetworkError()) {
        onRegisterFailed(ErrorCode::NetworkError, "NetworkError_" + transfer->Error());
    } else if (transfer->IsHttpError()) {
        onRegisterFailed(ErrorCode::HttpError, "HttpError_" + transfer->Error());
    } else {
        onRegisterFailed(ErrorCode::UnknownError,
                         fmt::format("{}_{}", transfer->ResponseCode(), transfer->Error()));
    }
}

void BrovikGameService::onRegisterSuccess(const std::string& userId) {
    currentRetryCount = 0;
    // The time and the id are stored together because RegisterUser answers a recent success with
    // the stored id.
    Preferences::SetFloat(kBGSLastSuccessTime, TimeStampNow());
    Preferences::SetString(kBGSUserId, userId);
    Preferences::Save();
    OnRegisterSuccessEvent.Raise(userId);
}

void BrovikGameService::onRegisterFailed(ErrorCode code, const std::string& message) {
    OnRegisterFailedEvent.Raise(code, message);
}

Routine BrovikGameService::retryRegisterUser() {
    // With a MaxRetryCount of 2, three attempts can fail in a row: the first raises the count to
    // 1, the second to 2, and the third ends here.
    if (currentRetryCount >= _settings.MaxRetryCount) {
        Log::Warning("[BGS] No more chances to retry!");
        co_return;
    }
    ++currentRetryCount;
    co_await WaitFor::Seconds(kRetryDelay);
    RegisterUser();
}

}  // namespace strandix
