/*
 * Draws a constellation over time in a routine: PlayAnimation gathers the stars and starts either
 * the partial or the full drawing. Both wait a frame, hide the stars in BeginDrawing, then go from
 * star to star with LightStar and PlaceLineFrom, which takes a line from the pool and aims it at
 * the next star. m_Lines keeps the lines in use until Release gives them back. BeginDrawing leaves
 * those lines alone, so Release has to come between two drawings.
 */
#include "collections/zodiac/zodiac_pattern.h"

#include <functional>

#include "collections/zodiac/constellation_line.h"
#include "common/audio/audio_manager.h"
#include "common/pools/stow.h"
#include "common/time/yield_delay.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/system/haptics.h"
#include "engine/time/tween.h"

namespace strandix {

namespace {

using Scaled = YieldDelay::Scaled;

constexpr Color kFaintPicture = Color::White().WithAlpha(0.05f);
constexpr float kPictureFadeTime = 0.2f;
constexpr float kQuickGrowTime = 0.2f;
constexpr float kSlowGrowTime = 0.5f;
constexpr float kPeakGlow = 10;
constexpr float kRestingGlow = 1;
constexpr float kGlowSwellTime = 0.5f;

// Not limited to a single voice, so the sound of one line may overlap that of the line before.
void PlayFeedback(SoundId sound) {
    AudioManager::Instance->PlaySound(sound, false, false);
    Haptics::Play(HapticEffect::Selection);
}

}  // namespace

// The hooks hold this very address, so they stay bound to this component and would not follow a
// copy of it.
ZodiacPattern::ZodiacPattern()
    : m_LinePooler({
          .create = std::bind_front(&ZodiacPattern::OnCreateZodiacLine, this),
          .onTake = std::bind_front(&ZodiacPattern::OnTakeZodiacLine, this),
          .onRelease = std::bind_front(&ZodiacPattern::OnRepoolZodiacLine, this),
          .onDestroy = std::bind_front(&ZodiacPattern::OnDestroyZodiacLine, this),
      }) {}

void ZodiacPattern::PlayAnimation() {
    // The first frame may be yet to come.
    GatherStars();
    // Five stars are joined by four lines, so 1 to 3 is partial, while 0 or 4 draws the whole
    // sign. This bound also keeps numOfLine a valid star index in the partial drawing.
    const bool isPartial = m_NumOfLine > 0 && m_NumOfLine < TotalDot() - 1;
    StartRoutine(isPartial ? AwaitPlayAnimation(m_NumOfLine) : AwaitPlayAnimation());
}

void ZodiacPattern::PlayAnimation(int numOfLine) {
    m_NumOfLine = numOfLine;
    PlayAnimation();
}

void ZodiacPattern::Release() {
    // A routine that copied the count before its pause finds it changed when it resumes.
    ++m_Releases;
    for (const auto& line : m_Lines) m_LinePooler.Release(*line);
    m_Lines.clear();
    for (const auto& star : m_LineDots) {
        star->EnableHighlight(false);
        star->SetActive(false);
    }
}

Routine ZodiacPattern::AwaitPlayAnimation() {
    co_await AwaitDrawLine();
    co_await AwaitGlowing();
}

Routine ZodiacPattern::AwaitPlayAnimation(int numOfLine) {
    co_await WaitFor::NextFrame();
    BeginDrawing();

    // With numOfLine 3, stars 0 and 1 get whole lines at once, star 2 gets one that grows after
    // the pause, and star 3 lights when that line arrives.
    const int lastStart = numOfLine - 1;
    for (int star = 0; star < lastStart; ++star) {
        LightStar(star);
        const PlacedLine line = PlaceLineFrom(star);
        SetLineScale(*line.object, line.fullScale);
    }

    LightStar(lastStart);
    const PlacedLine newest = PlaceLineFrom(lastStart);
    const int releases = m_Releases;
    co_await Scaled::WaitFor_0_Point_50_Sec;
    // A release meanwhile has taken the line back, and the next drawing may already have it.
    if (m_Releases == releases) Tweens::ScaleX(*newest.object, newest.fullScale, kSlowGrowTime);
    co_await Scaled::WaitFor_0_Point_50_Sec;
    if (m_Releases == releases) LightStar(numOfLine);

    co_await AwaitSparkles();
    co_await Scaled::WaitFor_0_Point_20_Sec;
}

Routine ZodiacPattern::AwaitDrawLine() {
    co_await WaitFor::NextFrame();
    BeginDrawing();

    for (int star = 0; star < TotalDot(); ++star) {
        LightStar(star);
        co_await Scaled::WaitFor_0_Point_10_Sec;
        // The last star has no next one, and PlaceLineFrom would index past the end.
        if (star + 1 == TotalDot()) break;

        const PlacedLine line = PlaceLineFrom(star);
        // The growth takes as long as the pause below, so the line arrives as the next star
        // lights.
        Tweens::ScaleX(*line.object, line.fullScale, kQuickGrowTime);
        co_await Scaled::WaitFor_0_Point_20_Sec;
    }

    co_await AwaitSparkles();
    if (auto* picture = Object().Get<SpriteRenderer>())
        Tweens::Tint(*picture, Color::White(), kPictureFadeTime);
    co_await Scaled::WaitFor_0_Point_20_Sec;
}

Routine ZodiacPattern::AwaitSparkles() {
    for (int star = 0; star < TotalDot(); ++star) {
        // Stars that a partial drawing has not reached are still hidden, and are passed over
        // without a pause.
        if (!m_LineDots[star]->isActive) continue;
        m_LineDots[star]->EnableSparkle(true);
        co_await Scaled::WaitFor_0_Point_05_Sec;
    }
}

Routine ZodiacPattern::AwaitGlowing() {
    PlayFeedback(SoundId::ZodiacComplete);
    const Ref<SpriteRenderer> picture = Object().Get<SpriteRenderer>();
    if (!picture) {
        co_await WaitFor::NextFrame();
        co_return;
    }
    // The sequence runs beside this routine: half a second up and half a second down, within the
    // two seconds waited below.
    Tweens::NewSequence(Object())
        .Append(Tweens::MaterialFloat(*picture, KeyGlowIntensity, kPeakGlow, kGlowSwellTime))
        .Append(Tweens::MaterialFloat(*picture, KeyGlowIntensity, kRestingGlow, kGlowSwellTime));
    co_await Scaled::WaitFor_2_Sec;
}

void ZodiacPattern::GatherStars() {
    // Gathers once, from OnStart or the first PlayAnimation, whichever comes first. The order in
    // which the children are returned is the order in which they are joined.
    if (!m_LineDots.empty()) return;
    const auto stars = Object().GetInChildren<ZodiacLineDot>();
    m_LineDots.assign(stars.begin(), stars.end());
}

void ZodiacPattern::BeginDrawing() {
    if (auto* picture = Object().Get<SpriteRenderer>()) picture->color = kFaintPicture;
    for (const auto& star : m_LineDots) star->SetActive(false);
}

void ZodiacPattern::LightStar(int star) {
    m_LineDots[star]->SetActive(true);
    m_LineDots[star]->EnableHighlight(true);
}

ZodiacPattern::PlacedLine ZodiacPattern::PlaceLineFrom(int star) {
    SceneObject& line = *m_Lines.emplace_back(m_LinePooler.Take());
    const float distance = AimLine(line, m_LineDots[star]->Object(), m_LineDots[star + 1]->Object());
    SetLineScale(line, 0);
    PlayFeedback(SoundId::ZodiacStarSpawn);
    // Scale 1 is the template's own length, so stars 2 units apart need 2 / 0.5 = 4.
    return {line, distance / kLineLength};
}

SceneObject& ZodiacPattern::OnCreateZodiacLine() {
    return Scene::Clone(*m_LinePrefab, Object());
}

void ZodiacPattern::OnTakeZodiacLine(SceneObject& line) {
    line.SetParent(Object());
    line.SetActive(true);
}

void ZodiacPattern::OnRepoolZodiacLine(SceneObject& line) {
    // A growth tween left running would go on changing the scale of a line that the pool may
    // already have handed out again.
    Tweens::KillWithin(line);
    Stow(line, Object());
}

void ZodiacPattern::OnDestroyZodiacLine(SceneObject& line) {
    line.Destroy();
}

}  // namespace strandix
