/*
 * Bursts of raw SDL mouse and finger events go into SdlInput first, and NextFrame is then called
 * once per simulated frame to see which pointer steps come out and in which order. Each frame is
 * turned into a short text such as "down 20", so a whole press can be compared at once. The tests
 * at the end need no input: they check DesktopSystem through a recording opener, and that
 * ThreadTaskRunner leaves the calling thread.
 */
#include <future>

#include <gmock/gmock.h>

#include "engine/system/application.h"
#include "platform/sdl/sdl_input.h"
#include "platform/system/desktop_system.h"
#include "platform/system/thread_task_runner.h"
#include "support/stage.h"

namespace strandix {
namespace {

using testing::ElementsAre;

class DesktopInput : public testing::Test {
protected:
    // The second size is twice the first, so mouse positions come out doubled: x 10 reads as 20.
    DesktopInput() { input.SetWindowSize({100, 100}, {200, 200}); }

    void Mouse(Uint32 type, int x, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.motion = {.type = type, .x = x};
        } else {
            event.button = {.type = type, .button = button, .x = x};
        }
        input.Handle(event);
    }

    void Finger(Uint32 type, SDL_FingerID finger, float x) {
        input.Handle({.tfinger = {.type = type, .fingerId = finger, .x = x}});
    }

    std::vector<std::string> Frames(int count) {
        std::vector<std::string> frames;
        for (int i = 0; i < count; ++i) {
            const auto [position, down, cancelled] = input.NextFrame().pointer;
            frames.push_back(fmt::format("{} {:.0f}",
                                         down        ? "down"
                                         : cancelled ? "cancelled"
                                                     : "up",
                                         position.x));
        }
        return frames;
    }

    Stage stage;
    SdlInput input;
};

TEST_F(DesktopInput, AFlickAndAClickWithinOneFrameArriveStepByStepInPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10);
    // The three moves merge into the last, so the second frame reads 280, twice 140. The right
    // button's release at 50 would show as "up 100" if it counted.
    for (const int x : {20, 30, 140}) Mouse(SDL_MOUSEMOTION, x);
    Mouse(SDL_MOUSEBUTTONUP, 50, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONUP, 140);
    Mouse(SDL_MOUSEBUTTONDOWN, 5);
    Mouse(SDL_MOUSEBUTTONUP, 5);
    EXPECT_THAT(Frames(6), ElementsAre("down 20", "down 280", "up 280", "down 10", "up 10", "up 10"));
}

TEST_F(DesktopInput, LosingFocusEndsThePressForGood) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10);
    input.CancelPress();
    // This late release must not turn the cancelled press into a finished one.
    Mouse(SDL_MOUSEBUTTONUP, 10);
    EXPECT_THAT(Frames(3), ElementsAre("down 20", "cancelled 20", "cancelled 20"));
}

TEST_F(DesktopInput, WithoutMultiTouchASecondFingerIsIgnored) {
    Application::SetMultiTouchEnabled(false);
    // Finger positions are fractions of the 200 pixel width, so 0.25 gives 50. The second finger
    // would show as 150. The release at 0.5 arrives as a move to 100 and only then as the release.
    Finger(SDL_FINGERDOWN, 1, 0.25f);
    Finger(SDL_FINGERDOWN, 2, 0.75f);
    Finger(SDL_FINGERUP, 2, 0.75f);
    Finger(SDL_FINGERUP, 1, 0.5f);
    EXPECT_THAT(Frames(3), ElementsAre("down 50", "down 100", "up 100"));
}

TEST(Desktop, NamesKnownRegionsAndOpensOnlyWebPages) {
    const LogRecorder log;
    // Static, so that the lambda can reach it without a capture.
    static std::vector<std::string> opened;
    DesktopSystem system([](const std::string& url) { opened.push_back(url); });
    EXPECT_EQ(system.RegionName("DE"), "Germany");
    EXPECT_EQ(system.RegionName("QQ"), std::nullopt);
    EXPECT_EQ(system.RegionName(""), std::nullopt);

    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/"}) system.OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("https://example.com/"));
}

TEST(Desktop, TasksRunOffTheMainThread) {
    std::promise<std::thread::id> ranOn;
    ThreadTaskRunner runner;
    runner.Run([&] { ranOn.set_value(std::this_thread::get_id()); });
    // get() blocks until the task has set its thread id, so the comparison needs no other wait.
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
}

}  // namespace
}  // namespace strandix
