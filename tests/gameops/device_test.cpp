#include "gameops/device/native_helper.h"
#include "gameops/game_ops_utils.h"
#include "gameops/ops_rig.h"

namespace strandix {
namespace {

using testing::ElementsAre;

class DeviceQueries : public OpsRig {
protected:
    OutsideServicesInUse inUse{services};
};

TEST_F(DeviceQueries, TrackingIsLimitedUnlessAllIsWell) {
    struct Case {
        std::optional<std::string> id;
        std::optional<bool> flag;
        bool limited;
        std::string logged;
    };
    const Case cases[] = {
        {"abc", false, false, "advertisingId: abc - trackingEnabled: True - error: "},
        {"abc", true, true, "advertisingId: abc - trackingEnabled: False - error: "},
        {"", false, true, "advertisingId:  - trackingEnabled: True - error: "},
        {"abc", std::nullopt, true, "advertisingId: abc - trackingEnabled: True - error: no flag"},
        {std::nullopt, true, true, "advertisingId:  - trackingEnabled: True - error: no id"},
    };
    for (const Case& test : cases) {
        device->info.id = test.id;
        device->info.limited = test.flag;
        std::optional<bool> answer;
        NativeHelper::RequestIsLimitedAdTracking([&](bool limited) { answer = limited; });
        EXPECT_EQ(answer, test.limited) << test.logged;
        EXPECT_THAT(stage.log.Take(LogLevel::Info), ElementsAre(test.logged));
    }
}

TEST_F(DeviceQueries, TheStandardBannerHeightFollowsTheScreen) {
    struct Case {
        Vector2Int screen;
        float density;
        float dpi;
        int height;
    };
    const Case cases[] = {
        {{720, 1280}, 4, 100, 32}, {{720, 1597}, 4, 100, 50},  {{720, 1438}, 2, 100, 50},
        {{720, 1439}, 2, 100, 90}, {{1080, 2340}, 1, 400, 50}, {{1080, 2340}, 1, 300, 90},
    };
    for (const Case& test : cases) {
        stage.Host().Resize(test.screen);
        device->display = {test.density, test.screen.x, test.screen.y, test.dpi, test.dpi};
        EXPECT_EQ(BrovikGameOpsUtils::DefaultBannerHeight(false), test.height) << test.screen.y;
    }
}

}  // namespace
}  // namespace strandix
