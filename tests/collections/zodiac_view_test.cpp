/*
 * Plays the drawings of a zodiac sign and of a free star pattern on a simulated stage, then
 * compares what is shown, and when callbacks come, with the sign's data. A test starts a drawing
 * through its fixture, lets stage time pass and reads the scene back as a string of stars and a
 * list of lines. The view's callbacks write their times into vectors that Show empties, so those
 * vectors describe the latest drawing, including any call that an earlier one makes too late. Both
 * fixtures build the night sky before the object under test.
 */
#include <gmock/gmock.h>

#include "collections/zodiac/scene/zodiac_builder.h"
#include "common/audio/audio_builder.h"
#include "engine/time/frame_time.h"
#include "night_sky.h"
#include "support/stage.h"

namespace strandix {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kFrame = HeadlessHost::kFrameTime;

// Callbacks are expected on an exact frame: half a frame of tolerance absorbs rounding, while a
// call that comes one whole frame early or late still fails.
auto At(double seconds) {
    return DoubleNear(seconds, kFrame / 2);
}

// Looks at direct children alone and skips hidden ones, so a line that has been put away does not
// count. The order is that of the children, which ExpectLinesJoinTheirStars relies on.
std::vector<SceneObject*> LinesOf(const SceneObject& parent) {
    std::vector<SceneObject*> lines;
    for (SceneObject* child : parent.Children()) {
        if (child->Name() == "Line" && child->IsActiveInHierarchy()) lines.push_back(child);
    }
    return lines;
}

// One letter for each star that is shown: dim ".", lit "o" or sparkling "*".
std::string StarsOf(const SceneObject& parent) {
    std::string stars;
    for (const ZodiacLineDot* star : parent.GetInChildren<ZodiacLineDot>()) {
        if (!star->IsLive()) continue;
        const bool isLit = star->Object().Get<SpriteRenderer>()->color == star->m_ActiveColor;
        // Sparkling is tested before colour, so "*" says nothing about whether the star is also
        // lit. The colour must equal the active one exactly; a star halfway through a fade still
        // reads as dim.
        stars += star->m_Sparkle->IsActive() ? '*' : isLit ? 'o' : '.';
    }
    return stars;
}

// Where a line ends, whatever the length of its template.
Vector2 TipOf(const SceneObject& line) {
    return line.FindDescendant("Tip")->Position();
}

class ZodiacView : public testing::Test {
protected:
    // As the level flow opens it.
    void Show(int sign, int lines, bool animated) {
        // Switching the object off and on and then releasing it puts an end to the previous
        // drawing. The start time and the empty vectors must be in place before PlayAnimation,
        // because a missing sign completes during that very call and would otherwise be timed from
        // the old start or erased.
        view.Object().SetActive(false);
        view.Object().SetActive(true);
        view.Release();
        started = Time::Now();
        lineCalls = glowCalls = completeCalls = {};
        view.SetCallback(Record(lineCalls), Record(glowCalls));
        view.PlayAnimation(sign, lines, animated, Record(completeCalls));
    }

    Action Record(std::vector<double>& times) {
        // The vector is held by reference and the start time is read when the call comes, not when
        // the callback is made. A leftover callback from an earlier drawing therefore adds an
        // entry to the current list, which the checks on size then catch.
        return [this, &times] { times.push_back(Time::Now() - started); };
    }

    std::vector<SceneObject*> Lines() { return LinesOf(*view.m_LineDotContainer); }
    std::string Stars() { return StarsOf(*view.m_LineDotContainer); }
    bool IsGlowing() { return view.m_ZodiacGlowRenderer->IsLive() && view.m_ZodiacOutlineRenderer->IsLive(); }

    // Compares line i on the screen with line i of the data, so it needs lines in drawing order,
    // and stars that exist for the first count entries. The x of a data line names the star where
    // it starts and y the star where it ends.
    void ExpectLinesJoinTheirStars(int number, std::size_t count) {
        const ZodiacData sign = ZodiacData::Load(ZodiacData::PathOf(number)).value();
        const auto starAt = [&](int index) {
            // Stars are found by their index field, which need not match their place in the list.
            // Their positions are local to the view, which Build moves up by one, hence the
            // conversion to world space.
            return view.Object().ToWorld(
                std::ranges::find(sign.points, index, &ZodiacPointData::index)->position);
        };
        const auto lines = Lines();
        // Stops the helper here on a mismatch, since the loop below would read past the shorter
        // list.
        ASSERT_EQ(lines.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_LT(Distance2D(lines[i]->Position(), starAt(sign.lines[i].point.x)), 0.002f) << i;
            EXPECT_LT(Distance2D(TipOf(*lines[i]), starAt(sign.lines[i].point.y)), 0.002f) << i;
        }
    }

    static ZodiacAnimation& Build() {
        BuildNightSky();
        SceneObject& object = Scene::Build("Zodiac", BuildZodiacView);
        object.SetLocalPosition({0, 1, 0});
        return *object.Get<ZodiacAnimation>();
    }

    // The stage must be declared before the view: members are initialised in this order, and Build
    // already needs a scene to build in.
    Stage stage;
    ZodiacAnimation& view = Build();
    double started = 0;
    std::vector<double> lineCalls;
    std::vector<double> glowCalls;
    std::vector<double> completeCalls;
};

TEST_F(ZodiacView, AWinGrowsTheNewestLineAndSparklesEachLitStarOnce) {
    Show(1, 3, true);
    stage.Wait(0.7f);
    EXPECT_EQ(Stars(), "");
    EXPECT_GT(view.m_ExplodeParticleSystem->ParticleCount(), 0);

    // At 0.9 s the four stars of the three chained lines are lit and the seven others are dim. The
    // older lines are already stretched, while the newest still has no length.
    stage.Wait(0.2f);
    EXPECT_EQ(Stars(), "oooo.......");
    ASSERT_EQ(Lines().size(), 3U);
    EXPECT_GT(Lines()[1]->LocalScale().x, 1);
    EXPECT_EQ(Lines()[2]->LocalScale().x, 0);

    stage.Wait(1.5f);
    EXPECT_EQ(Stars(), "****.......");
    ExpectLinesJoinTheirStars(1, 3);
    // Just the newest line reports, at 1.15 s. Four sparkles 0.05 s apart and a pause of 0.2 s
    // then put the completion at 1.55 s.
    EXPECT_THAT(lineCalls, ElementsAre(At(1.15)));
    EXPECT_THAT(glowCalls, IsEmpty());
    EXPECT_THAT(completeCalls, ElementsAre(At(1.15 + 4 * 0.05 + 0.2)));
    EXPECT_EQ(view.m_ZodiacRenderer->color.a, 0.5f);
    EXPECT_FALSE(view.m_ExplodeParticleSystem->IsLive());
    stage.SaveShot("zodiac_won");
}

TEST_F(ZodiacView, TheTenthWinDrawsEveryLineAndGlows) {
    Show(5, 10, true);
    ASSERT_TRUE(stage.WaitUntil([&] { return IsGlowing(); }));
    EXPECT_EQ(view.m_ZodiacGlowRenderer->GetMaterial().GetFloat(Material::kAlpha), 1);
    stage.Wait(2.1f);

    ASSERT_EQ(lineCalls.size(), 10U);
    // Ten lines report from 0.85 s to 1.75 s, which makes nine steps of 0.1 s.
    EXPECT_THAT(lineCalls.front(), At(0.85));
    EXPECT_THAT(lineCalls.back(), At(1.75));
    // The glow waits for the last line, then 0.05 s for each star of the sign and 0.2 s more.
    // Completion follows two seconds after the glow starts.
    const double glowStart = 1.75 + view.TotalDot() * 0.05 + 0.2;
    EXPECT_THAT(glowCalls, ElementsAre(At(glowStart)));
    EXPECT_THAT(completeCalls, ElementsAre(At(glowStart + 2)));
    // The fade runs from 1 past zero to -0.2, so the value left in the material is negative.
    EXPECT_FLOAT_EQ(view.m_ZodiacGlowRenderer->GetMaterial().GetFloat(Material::kAlpha), -0.2f);
    stage.SaveShot("zodiac_complete");

    // The glow of a finished sign must not stay on when the same view goes on to draw a sign with
    // a single line.
    Show(6, 1, true);
    EXPECT_FALSE(IsGlowing());
}

TEST_F(ZodiacView, ALossShowsItsLinesAtOnce) {
    // Zero lines is a valid loss: the drawing still completes at 0.2 s, with no line on the
    // screen.
    for (const int lines : {0, 6}) {
        Show(2, lines, false);
        stage.Wait(0.2f);
        EXPECT_THAT(completeCalls, ElementsAre(At(0.2)));
        ExpectLinesJoinTheirStars(2, lines);

        stage.Wait(1);
        EXPECT_EQ(Stars().find('*'), std::string::npos);
        EXPECT_THAT(lineCalls, IsEmpty());
        EXPECT_EQ(view.m_ZodiacRenderer->color, Color::White());
    }
    stage.SaveShot("zodiac_lost");
}

TEST_F(ZodiacView, ASkippedTenthWinCompletesEachSignWithoutTheGlow) {
    const char* const names[] = {"ARIES", "TAURUS", "GEMINI", "CANCER", "LEO", "VIRGO"};
    for (int sign = 1; sign <= ZodiacData::kSignCount; ++sign) {
        SCOPED_TRACE(sign);
        Show(sign, 10, false);
        stage.Wait(1);
        ExpectLinesJoinTheirStars(sign, 10);
        // The glow callback comes although nothing glows, and completion follows one frame later.
        // Code that waits for either call thus works for skipped drawings too.
        EXPECT_THAT(glowCalls, ElementsAre(At(0.2)));
        EXPECT_THAT(completeCalls, ElementsAre(At(0.2 + kFrame)));
        EXPECT_FALSE(IsGlowing());
        // Signs count from 1 and the array from 0, so sign 1 looks for names[0], "ARIES". A sign
        // added to kSignCount needs a name here as well.
        EXPECT_THAT(view.m_NameTagAnimator->GetSkeleton().GetSkin().parts,
                    testing::Contains(testing::Field(&SkinPart::caption, names[sign - 1])));
        stage.SaveShot(fmt::format("zodiac_sign_{}", sign));
    }
}

TEST_F(ZodiacView, ADrawingCutShortLeavesNothingToTheNext) {
    Show(1, 10, true);
    stage.Wait(1.8f);
    // Counted while the ten lines of the first drawing are out. The nine lines of the next must
    // come from those, so the count has to be the same at the end: nothing is created and nothing
    // lost.
    const int objects = Scene::ObjectCount();
    Show(3, 9, false);
    stage.Wait(5);
    ExpectLinesJoinTheirStars(3, 9);
    // A second entry would be the completion of the drawing that was cut short, since both write
    // to the same vector.
    EXPECT_EQ(completeCalls.size(), 1U);
    EXPECT_EQ(Stars().find('*'), std::string::npos);
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(ZodiacView, ADrawingThatIsReleasedStillEndsButCallsNothingElse) {
    Show(1, 10, true);
    // Released at 0.78 s, shortly before a drawing of ten lines makes its first line call.
    // Completion is still owed once, while the line and glow callbacks stay silent and nothing is
    // shown.
    stage.Wait(0.78f);
    view.Release();
    stage.Wait(4);
    EXPECT_EQ(Stars(), "");
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_THAT(lineCalls, IsEmpty());
    EXPECT_THAT(glowCalls, IsEmpty());
    EXPECT_EQ(completeCalls.size(), 1U);
}

TEST_F(ZodiacView, ASignWithTooFewOrBrokenLinesShowsThoseItHas) {
    // Three stars with indices 4, 7 and 8, and two lines, the second of which ends at star 5,
    // which does not exist. Asked for ten lines, the view draws the one from 4 to 7; those two
    // stars sparkle and star 8 stays dim, which gives "**.".
    stage.assets.Write("Zodiacs/Zodiac_9.json", R"({
        "points": [{"index": 4, "position": {"x": 2}}, {"index": 7, "position": {"x": -1}}, {"index": 8}],
        "lines": [{"point": {"x": 4, "y": 7}}, {"point": {"x": 8, "y": 5}}]})");
    Show(9, 10, true);
    stage.Wait(5);
    ExpectLinesJoinTheirStars(9, 1);
    EXPECT_EQ(Stars(), "**.");
    EXPECT_EQ(completeCalls.size(), 1U);
}

TEST_F(ZodiacView, ASignWithoutStarsIsDrawnWithItsPicturesAlone) {
    const ZodiacData ram = ZodiacData::Load(ZodiacData::PathOf(1)).value();
    stage.assets.Write("Zodiacs/Zodiac_9.json", R"({"points": [],
        "inactiveSprite": "Art/Signs/aries_inactive", "activeSprite": "Art/Signs/aries_active",
        "outlineSprite": "Art/Signs/aries_outline",
        "lines": [{"point": {"x": 0, "y": 1}}, {"point": {"x": 1, "y": 2}}]})");
    // The lines name stars that are not there, so none is drawn, yet they still count: asking for
    // one of two leaves the sign unfinished, and asking for both brings the glow callback.
    for (const int lines : {1, 2}) {
        SCOPED_TRACE(lines);
        Show(9, lines, true);
        EXPECT_EQ(view.m_ZodiacRenderer->sprite, ram.inactiveSprite);
        stage.Wait(3.5f);
        EXPECT_EQ(Stars(), "");
        EXPECT_THAT(Lines(), IsEmpty());
        EXPECT_EQ(completeCalls.size(), 1U);
    }
    // The second drawing had every line that the sign has.
    EXPECT_EQ(glowCalls.size(), 1U);
    EXPECT_EQ(view.m_ZodiacGlowRenderer->sprite, ram.activeSprite);
    EXPECT_THAT(stage.log.Take(LogLevel::Notice), IsEmpty());
}

TEST_F(ZodiacView, AMissingSignCompletesAtOnceAndShowsNoOtherInItsPlace) {
    // Puts a sign on the view first, so that the checks below show its stars, picture and name tag
    // being cleared rather than never set.
    Show(1, 1, false);
    Show(7, 1, true);
    // Completion comes within the call to PlayAnimation, at time zero, so a caller must be ready
    // for it before the call returns.
    EXPECT_THAT(completeCalls, ElementsAre(At(0)));
    stage.Wait(2);
    EXPECT_EQ(Stars(), "");
    EXPECT_EQ(view.m_ZodiacRenderer->sprite, nullptr);
    EXPECT_FALSE(view.m_NameTagAnimator->IsLive());
    EXPECT_EQ(stage.log.Take(LogLevel::Notice).size(), 1U);
}

class Pattern : public testing::Test {
protected:
    // The eight stars that run along the ram's horn.
    ZodiacPattern& Build(bool withPicture) {
        BuildNightSky();
        Scene::Build("Audio", BuildAudioManager);
        const ZodiacData ram = ZodiacData::Load(ZodiacData::PathOf(1)).value();
        for (int i = 0; i < 8; ++i) stars.push_back(ram.points.at(i).position);
        const auto build = [&](SceneObject& object) {
            BuildZodiacPattern(object, stars, withPicture ? ram.inactiveSprite : nullptr);
        };
        return *Scene::Build("Pattern", build).Get<ZodiacPattern>();
    }

    // Lines that have been back in the pool need not be in the order in which they were drawn.
    void ExpectChain(const ZodiacPattern& pattern, std::size_t count) {
        const auto lines = LinesOf(pattern.Object());
        ASSERT_EQ(lines.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto joinsStar = [&](const SceneObject* line) {
                return Distance2D(line->Position(), stars[i]) < 0.002f &&
                       Distance2D(TipOf(*line), stars[i + 1]) < 0.002f;
            };
            // Requires exactly one line for each gap between neighbouring stars. Together with the
            // check on size, this rules out a doubled line that hides a missing one.
            EXPECT_EQ(std::ranges::count_if(lines, joinsStar), 1) << i;
        }
    }

    int Fanfares() const { return stage.audio.Count("Sounds/zodiac_complete"); }

    Stage stage;
    std::vector<Vector3> stars;
};

TEST_F(Pattern, APartialDrawingGrowsOnlyItsLastLine) {
    ZodiacPattern& pattern = Build(true);
    pattern.PlayAnimation(3);
    stage.Step();
    EXPECT_EQ(stage.audio.Count("Sounds/zodiac_star_spawn"), 3);
    EXPECT_EQ(stage.haptics.played.size(), 3U);

    stage.Wait(0.45f);
    // Three stars stand at first, for three sounds and three haptic pulses. The fourth is not
    // shown until the last line has grown to it, after which four sparkle.
    EXPECT_EQ(StarsOf(pattern.Object()), "ooo");
    EXPECT_EQ(LinesOf(pattern.Object()).at(2)->LocalScale().x, 0);
    stage.Wait(3);
    EXPECT_EQ(StarsOf(pattern.Object()), "****");
    ExpectChain(pattern, 3);
    EXPECT_EQ(pattern.Object().Get<SpriteRenderer>()->color.a, 0.05f);
    EXPECT_EQ(Fanfares(), 0);
    stage.SaveShot("zodiac_pattern_partial");
}

TEST_F(Pattern, AFullDrawingJoinsEveryStarAndGlows) {
    ZodiacPattern& pattern = Build(true);
    pattern.PlayAnimation(7);
    const auto drawingTime = stage.WaitUntil([&] { return Fanfares() == 1; });
    // Eight stars at 0.1 s, seven lines at 0.2 s, eight sparkles at 0.05 s and a pause of 0.2 s
    // make 2.8 s, plus one frame.
    EXPECT_THAT(double(drawingTime.value_or(0)), At(kFrame + 8 * 0.1 + 7 * 0.2 + 8 * 0.05 + 0.2));
    ExpectChain(pattern, 7);

    const SpriteRenderer& picture = *pattern.Object().Get<SpriteRenderer>();
    stage.Wait(0.5f);
    // The glow rises to about 10 in half a second and is back at 1 a second later, so it is read
    // once near the peak and once at rest.
    EXPECT_NEAR(picture.GetMaterial().GetFloat(Material::kGlow), 10, 0.1f);
    stage.Wait(1);
    EXPECT_FLOAT_EQ(picture.GetMaterial().GetFloat(Material::kGlow), 1);
    EXPECT_NEAR(picture.color.a, 1, 1e-5f);
    stage.SaveShot("zodiac_pattern");
}

TEST_F(Pattern, AReleaseDuringThePauseEndsTheGrowthOfTheNewestLine) {
    ZodiacPattern& pattern = Build(true);
    // The next drawing starts before the newest line was due to grow, while it grows, and after.
    for (const float gap : {0.0f, 0.4f, 0.8f}) {
        SCOPED_TRACE(gap);
        pattern.PlayAnimation(3);
        stage.Wait(0.3f);
        pattern.Release();
        stage.Wait(gap);
        EXPECT_EQ(StarsOf(pattern.Object()), "");
        pattern.PlayAnimation(6);
        stage.Wait(2);
        // Growth left over from the released drawing would go on changing a line that may now
        // belong to this one, and its tip would miss the star.
        ExpectChain(pattern, 6);
        EXPECT_EQ(StarsOf(pattern.Object()), "*******");
        pattern.Release();
    }
}

TEST_F(Pattern, WorksWithoutAPictureAndReusesItsLines) {
    ZodiacPattern& pattern = Build(false);
    pattern.PlayAnimation(0);
    stage.Wait(4);
    // Zero asks for the whole chain: it ends in the fanfare, which a partial drawing does not
    // play. The six of seven lines drawn later therefore leave the count at 1.
    EXPECT_EQ(Fanfares(), 1);

    const int objects = Scene::ObjectCount();
    pattern.Release();
    EXPECT_EQ(StarsOf(pattern.Object()), "");
    pattern.PlayAnimation(6);
    stage.Wait(4);
    EXPECT_EQ(LinesOf(pattern.Object()).size(), 6U);
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_EQ(Fanfares(), 1);
}

}  // namespace
}  // namespace strandix
