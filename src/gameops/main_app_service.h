// What the services of the operations layer ask of the facade that owns them: a host for their routines,
// the way back to the main thread, the readiness flags and the app's events.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/time/routine.h"

namespace strandix {

using AppPaused = std::function<void(bool pauseStatus)>;
using AppPerfChanged = std::function<void(bool lowPerformance)>;

class IMainAppService {
public:
    virtual ~IMainAppService() = default;

    // The action runs on a later frame, never inside the call.
    virtual void RunOnMainThread(Action action) = 0;
    // The first step runs inside the call. A routine that ends in that step leaves an empty handle.
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(const RoutineHandle& handle) = 0;

    virtual bool IsAppPaused() const = 0;
    virtual bool ShouldMuteVideoAd() const = 0;
    virtual bool IsFirebaseReady() const = 0;
    virtual bool IsAdjustReady() const = 0;
    virtual std::string FBAppId() const = 0;
    virtual void SetAppInputActive(bool active) = 0;

    // A subscription ends with its subscriber. Unsubscribing takes back the subscriber's latest one.
    virtual void SubscribeAppPause(const Trackable& subscriber, AppPaused listener) = 0;
    virtual void UnSubscribeAppPause(const Trackable& subscriber) = 0;
    virtual void SubscribeAppQuit(const Trackable& subscriber, Action listener) = 0;
    virtual void UnSubscribeAppQuit(const Trackable& subscriber) = 0;
    virtual void SubscribeAppPerfChanged(const Trackable& subscriber, AppPerfChanged listener) = 0;
    virtual void UnSubscribeAppPerfChanged(const Trackable& subscriber) = 0;
    virtual void SubscribeAppDateChanged(const Trackable& subscriber, Action onDateChanged) = 0;
    virtual void UnSubscribeAppDateChanged(const Trackable& subscriber) = 0;

    // Hands the current remote configuration to the ad manager.
    virtual void ShouldApplyFetchedConfigs() = 0;
};

// Ends once the analytics service is ready, at once if it already is. There is no time-out.
inline Routine AwaitFirebaseReady(const IMainAppService* appService) {
    while (!appService->IsFirebaseReady()) co_await WaitFor::NextFrame();
}

}  // namespace strandix
