// The client of the backend game service. It registers the install as an anonymous user, retries failures
// while the network is up, reports them while it is down, and does not repeat a recent success.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "engine/devices/http_client.h"
#include "gameops/main_app_service.h"

namespace strandix {

struct BGSSettings {
    std::string FirebaseProjectId;
    std::string BGSRootAPI;
    std::string BGSUsersAPI;
    // These two go into the request's header and nowhere else.
    std::string BGSUsername;
    std::string BGSPassword;
    // For the whole run. Only a success restores the allowance.
    int MaxRetryCount = 0;
    // For how many seconds a success counts as recent.
    int TimeToNextRegister = 0;
};

class BrovikGameService {
public:
    enum class ErrorCode {
        BodyEmpty = 1,
        PlatformNotSupport = 2,
        iOSMissingIDFAorIDFV = 3,
        AndroidMissingAID = 4,
        EmailInvalid = 5,
        MissingFirebaseId = 6,
        MissingSomeFields = 9999,
        ParseJsonException = 50,
        NoInternet = 51,
        RequestTimeOut = 52,
        NetworkError = 53,
        HttpError = 54,
        UnknownError = 99,
    };

    static constexpr std::string_view kBGSLastSuccessTime = "BGSLastSuccessTime";
    static constexpr std::string_view kBGSUserId = "BGSUserId";

    BrovikGameService(BGSSettings settings, IMainAppService& appService)
        : _settings(std::move(settings)), _appService(appService) {}

    // Does nothing while a registration is under way. When the retries run out, no event tells of it.
    void RegisterUser();
    void onRegisterFailed(ErrorCode code, const std::string& message);

    Event<const std::string& /*userId*/> OnRegisterSuccessEvent;
    Event<const std::string& /*userId*/> OnRegisterIgnoreByCache;
    Event<ErrorCode, const std::string& /*message*/> OnRegisterFailedEvent;

private:
    Routine AwaitRegistration();
    void updateHeaders(HttpRequest& request) const;
    Routine waitForResponse(HttpRequest request);
    Routine waitForTimeOut();
    void onResponseSuccess(const HttpTransfer& transfer);
    // Without a transfer after a time-out.
    void onResponseFailed(const HttpTransfer* transfer);
    void onRegisterSuccess(const std::string& userId);
    Routine retryRegisterUser();

    BGSSettings _settings;
    int currentRetryCount = 0;
    RoutineHandle _timeOutWatcher;
    RoutineHandle _registration;
    std::unique_ptr<HttpTransfer> _transfer;
    IMainAppService& _appService;
};

}  // namespace strandix
