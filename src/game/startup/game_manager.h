// Boots the game: it loads the data contexts, starts the operations layer, waits for the advertising service
// and then has the first level opened. Afterwards it hands out contexts and services, fronts the
// advertisements and shakes the camera.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/startup/app_database.h"
#include "game/startup/base_service.h"
#include "game/startup/type_registry.h"

namespace strandix {

class BrovikApp;
class Camera;
class GameController;

class GameManager : public Component {
public:
    using AdCallback = std::function<void(bool)>;

    static inline Ref<GameManager> Instance;

    // These two give null for a type that was not added.
    template <class T>
    T* GetContext() const {
        return m_AppDatabase.Get<T>();
    }
    template <class T>
    T* GetService() const {
        return m_ServiceDict.Get<T>();
    }
    template <class T>
    T& AddService() {
        return m_ServiceDict.Add<T>();
    }

    void ShakeCamera(int intensity, float duration);

    // Waits, however long it takes, until every loading step is done.
    Routine AwaitInitComplete(Action complete);
    void OnAdSDKInitialized();
    // Throws when the configuration lacks an ad unit.
    void InitAd();

    void EnableAd(bool value) { m_IsAdEnabled = value; }
    void ActiveBannerAd();
    void DeactiveBannerAd();
    bool IsAdBannerShowing() const { return m_IsAdBannerShowing; }
    bool IsRewardedAdLoaded() const;
    // The callback comes once: with whether the reward was granted, or whether the interstitial was shown.
    void ActiveRewardAd(AdCallback completeCallback);
    void ActiveInterstitialAd(AdCallback completeCallback);

    Ref<GameController> m_GameController;
    Ref<Camera> m_MainCamera;
    // Opens m_DebugLevel in place of the player's own level.
    bool m_Debug = false;
    int m_DebugLevel = 0;
    Ref<BrovikApp> m_BrovikApp;
    bool m_IsAdEnabled = true;
    // Leaves the log on.
    bool m_Verbose = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void CompleteStartUp();
    void StartDebugLevel();

    AppDatabase m_AppDatabase;
    TypeRegistry<BaseService> m_ServiceDict;
    std::map<std::string, bool> m_LoadingSteps;
    bool m_IsAdBannerShowing = false;
    std::string m_AdBannerId;
    std::string m_AdInterstitialId;
    std::string m_AdRewardId;
};

// Shorthands for what every screen asks of the manager.
UserContext& User();
void DoButtonFeedback();

}  // namespace strandix
