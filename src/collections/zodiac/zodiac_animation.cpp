/*
 * Draws a sign as a routine that waits between its steps. `PlayAnimation` loads the sign,
 * `Prepare` resets the renderers, and `AwaitPlayAnimation` places the stars, draws the lines and
 * makes a completed sign glow. Stars and lines come from two pools and stay in `m_LineDots` and
 * `m_Lines` until `Release` returns them. A release may come during a wait, so the later steps
 * look at the lists and callbacks afresh. `Release` also belongs between two drawings, because
 * `PlaceStars` clears its list without returning the stars to their pool.
 */
#include "collections/zodiac/zodiac_animation.h"

#include <algorithm>
#include <array>
#include <utility>

#include "collections/zodiac/constellation_line.h"
#include "common/pools/stow.h"
#include "common/time/yield_delay.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"

namespace strandix {

namespace {

using Scaled = YieldDelay::Scaled;

constexpr float kFlashAlpha = 0.05f;
constexpr float kFlashInTime = 0.25f;
constexpr float kFlashHoldTime = 0.25f;
constexpr float kFlashOutTime = 0.5f;
constexpr float kAnimatedFigureAlpha = 0.5f;
constexpr float kLineGrowTime = 0.5f;
constexpr float kGlowFadeTime = 0.5f;
// Below zero, so that the fade from 1 passes zero before the tween is over.
constexpr float kFadedGlowAlpha = -0.2f;

// With these two overloads `PoolOf` can serve lines, which are scene objects, as well as stars,
// which are components.
SceneObject& ObjectOf(SceneObject& line) {
    return line;
}

SceneObject& ObjectOf(const Component& star) {
    return star.Object();
}

// The callbacks hold references to the prefab field and the view, not copies. The pools are made
// in the constructor, when the prefab is still unset, and the builder's later assignment is seen
// at the first clone. Both must therefore outlive the pool and stay where they are.
template <class T>
typename ObjectPool<T>::Settings PoolOf(const Ref<T>& prefab, const Component& view) {
    return {
        .create = [&]() -> T& { return Scene::Clone(*prefab, view.Object()); },
        .onTake =
            [&](T& item) {
                ObjectOf(item).SetParent(view.Object());
                ObjectOf(item).SetActive(true);
            },
        .onRelease = [&](T& item) { Stow(ObjectOf(item), view.Object()); },
        .onDestroy = [](T& item) { ObjectOf(item).Destroy(); },
    };
}

// By value, since a callback may release the view, and with it the callback.
void Invoke(Action action) {
    if (action) action();
}

}  // namespace

std::string_view ZodiacAnimation::SkinOf(int zodiacIndex) {
    // Signs count from 1, so 1 gives "Aries" and 6 gives "Virgo"; anything outside, such as 0 or
    // 7, gives "Aries" too. The views point to string literals and so stay valid after the array
    // is gone.
    constexpr std::array<std::string_view, ZodiacData::kSignCount> kSkins{"Aries",  "Taurus", "Gemini",
                                                                          "Cancer", "Leo",    "Virgo"};
    return zodiacIndex >= 1 && zodiacIndex <= ZodiacData::kSignCount ? kSkins[zodiacIndex - 1]
                                                                     : kSkins.front();
}

ZodiacAnimation::ZodiacAnimation()
    : m_LinePooler(PoolOf(m_LinePrefab, *this)), m_LineDotPooler(PoolOf(m_ZodiacLineDotPrefab, *this)) {}

void ZodiacAnimation::PreloadSign(int index) {
    // A sign that cannot be loaded counts as one without pictures, so those of the last sign are
    // still let go.
    const auto sign = ZodiacData::LoadQuietly(ZodiacData::PathOf(index)).value_or(ZodiacData());
    const auto lastFigures =
        std::exchange(m_PreloadedFigures, {sign.inactiveSprite, sign.activeSprite, sign.outlineSprite});
    // In this order, so that the same sign again costs nothing.
    for (const Sprite* figure : m_PreloadedFigures) Graphics::Preload(figure);
    for (const Sprite* figure : lastFigures) Graphics::Unload(figure);
}

void ZodiacAnimation::PlayAnimation(int index, int numOfLine, bool hasAnimation, Action onComplete) {
    m_ZodiacId = index;
    m_NumOfLine = numOfLine;

    auto zodiacData = ZodiacData::Load(ZodiacData::PathOf(index));
    // Also without a sign, so that the last one's figure and name do not stand in for it.
    Prepare(zodiacData.value_or(ZodiacData()), hasAnimation);
    m_NameTagAnimator->SetEnabled(zodiacData.has_value());
    if (!zodiacData) {
        // Nothing may touch the view after this call, since the callback may release it.
        Invoke(std::move(onComplete));
        return;
    }
    SetNameTag(m_ZodiacId);
    // The routine outlives this call, so it takes the data and the callback over by value.
    StartRoutine(AwaitPlayAnimation(std::move(*zodiacData), hasAnimation, std::move(onComplete)));
}

// Leaves the name tag as it is, and changes nothing at all if the sign cannot be loaded.
void ZodiacAnimation::PlayAnimation() {
    auto zodiacData = ZodiacData::Load(ZodiacData::PathOf(m_ZodiacId));
    if (!zodiacData) return;
    Prepare(*zodiacData, true);
    StartRoutine(AwaitPlayAnimation(std::move(*zodiacData), true, nullptr));
}

void ZodiacAnimation::Release() {
    for (const auto& line : m_Lines) {
        // One that is still growing would go on growing in the next drawing.
        Tweens::KillWithin(*line);
        m_LinePooler.Release(*line);
    }
    // Cleared once the lines are back in the pool, so that a second release does not return them
    // twice.
    m_Lines.clear();

    for (const auto& star : m_LineDots) {
        star->EnableHighlight(false);
        star->SetActive(false);
        m_LineDotPooler.Release(*star);
    }
    m_LineDots.clear();

    // A routine that is still waiting then finds empty callbacks, which `Invoke` skips.
    SetCallback(nullptr, nullptr);
}

void ZodiacAnimation::SetNameTag(int zodiacIndex) {
    Skeleton& skeleton = m_NameTagAnimator->GetSkeleton();
    Skin skin{.name = "name-tag"};
    // If the sign has no skin in the data, the tag gets an empty one rather than keeping the last
    // name.
    if (const Skin* name = skeleton.Data().FindSkin(SkinOf(zodiacIndex))) skin.AddSkin(*name);
    skeleton.SetSkin(std::move(skin));
    // Comes after the new skin is set, so that the slots are filled from it.
    skeleton.SetSlotsToSetupPose();
}

void ZodiacAnimation::SetCallback(Action starAppearCallback, Action zodiacCompleteCallback) {
    m_StarAppearCallback = std::move(starAppearCallback);
    m_ZodiacCompleteCallback = std::move(zodiacCompleteCallback);
}

void ZodiacAnimation::SetBackgroundEnabled(bool enabled) {
    m_BackgroundEnabled = enabled;
    m_Background->SetActive(enabled);
}

void ZodiacAnimation::Prepare(const ZodiacData& zodiacData, bool useAnimation) {
    // Glow and outline may still be showing from a completed sign, and hiding the outline also
    // ends its celebration. The flash, by contrast, is made active but clear, ready for `Explode`
    // to tint.
    m_ZodiacGlowRenderer->sprite = zodiacData.activeSprite;
    m_ZodiacGlowRenderer->Object().SetActive(false);
    m_ZodiacOutlineRenderer->sprite = zodiacData.outlineSprite;
    m_ZodiacOutlineRenderer->Object().SetActive(false);

    m_ZodiacRenderer->sprite = zodiacData.inactiveSprite;
    m_ZodiacRenderer->color = Color::White().WithAlpha(useAnimation ? kAnimatedFigureAlpha : 1);

    m_ZodiacWhiteRenderer->Object().SetActive(true);
    m_ZodiacWhiteRenderer->sprite = zodiacData.activeSprite;
    m_ZodiacWhiteRenderer->color = Color::Clear();

    m_TotalDots = static_cast<int>(zodiacData.points.size());
}

Routine ZodiacAnimation::AwaitPlayAnimation(ZodiacData zodiacData, bool useAnimation, Action onComplete) {
    if (useAnimation) {
        Explode();
        co_await Scaled::WaitFor_0_Point_75_Sec;
    } else {
        co_await Scaled::WaitFor_0_Point_20_Sec;
    }

    const int linesOfSign = static_cast<int>(zodiacData.lines.size());
    const int linesToDraw = std::min(m_NumOfLine, linesOfSign);
    // With 3 of 7 lines won, three are drawn and the third alone grows. With 7 or more, the sign
    // is complete: its lines grow one after another with the shorter delay, and it glows at the
    // end.
    const bool playFullPath = m_NumOfLine >= linesOfSign;
    const WaitFor delayDrawingLine =
        playFullPath ? Scaled::WaitFor_0_Point_05_Sec : Scaled::WaitFor_0_Point_20_Sec;

    // Must come before the lines, which look their stars up in `m_LineDots`.
    PlaceStars(zodiacData.points);
    for (int i = 0; i < linesToDraw; ++i) {
        const bool grows = useAnimation && (playFullPath || i == linesToDraw - 1);
        co_await AwaitDrawLine(zodiacData.lines[i], grows, delayDrawingLine);
    }
    m_ExplodeParticleSystem->Object().SetActive(false);

    if (useAnimation) co_await AwaitSparkles();
    // For a completed sign, `onComplete` is held back until the glow is done: two seconds with
    // animation, one frame without.
    if (playFullPath) {
        Routine glow = AwaitGlowing(nullptr, useAnimation);
        co_await glow;
    }
    Invoke(std::move(onComplete));
}

void ZodiacAnimation::Explode() {
    m_ExplodeParticleSystem->Object().SetActive(true);
    m_ExplodeParticleSystem->Play();

    SpriteRenderer& flash = *m_ZodiacWhiteRenderer;
    // Lasts one second in all, so the flash is still fading when the stars appear after 0.75 s.
    Tweens::NewSequence(flash.Object())
        .Append(Tweens::Tint(flash, Color::White().WithAlpha(kFlashAlpha), kFlashInTime))
        .AppendInterval(kFlashHoldTime)
        .Append(Tweens::Tint(flash, Color::Clear(), kFlashOutTime));
}

void ZodiacAnimation::PlaceStars(const std::vector<ZodiacPointData>& points) {
    m_LineDots.clear();
    for (const ZodiacPointData& point : points) {
        ZodiacLineDot& star = m_LineDotPooler.Take();
        // The parent is set before the position, which is local to the container.
        star.Object().SetParent(*m_LineDotContainer);
        star.Object().SetLocalPosition(point.position);
        // This is the number by which lines refer to the star, and it need not match its place in
        // the list.
        star.index = point.index;
        star.SetActive(true);
        star.EnableSparkle(false);
        star.EnableHighlight(false);
        m_LineDots.emplace_back(star);
    }
}

// Returns the first star with this number, or null if there is none.
ZodiacLineDot* ZodiacAnimation::FindStar(int index) const {
    const auto found = std::ranges::find(m_LineDots, index, [](const auto& star) { return star->index; });
    return found != m_LineDots.end() ? found->Get() : nullptr;
}

Routine ZodiacAnimation::AwaitDrawLine(ZodiacLineData data, bool grows, WaitFor delayDrawingLine) {
    const Ref<ZodiacLineDot> start = FindStar(data.point.x);
    const Ref<ZodiacLineDot> end = FindStar(data.point.y);
    // A line that names an unknown star is left out entirely: no highlight, no delay and no
    // callback.
    if (!start || !end) co_return;
    for (const auto& star : {start, end}) {
        star->SetActive(true);
        star->EnableHighlight(true);
    }

    // Holds a reference of its own, because a release during the waits below empties `m_Lines`.
    const Ref<SceneObject> line = m_Lines.emplace_back(m_LinePooler.Take());
    line->SetParent(*m_LineDotContainer);
    const float distance = AimLine(*line, start->Object(), end->Object());
    // The line template is one unit long, so the distance is the full scale. A growing line starts
    // at 0 and is stretched to it by the tween below.
    SetLineScale(*line, grows ? 0 : distance);
    if (!grows) co_return;

    co_await delayDrawingLine;
    // The tween is not waited for. With delays of 0.05 s the next line starts 0.1 s after this
    // one, while this one still has 0.4 s to grow. A line that has become inactive during the wait
    // is left alone.
    if (line->IsActive()) Tweens::ScaleX(*line, distance, kLineGrowTime);
    co_await delayDrawingLine;
    Invoke(m_StarAppearCallback);
}

Routine ZodiacAnimation::AwaitSparkles() {
    // By index, since the view may be released during a wait.
    for (std::size_t i = 0; i < m_LineDots.size(); ++i) {
        // Highlighted stars are those at the ends of drawn lines; the others get no sparkle and
        // cost no delay.
        if (!m_LineDots[i]->highlighted) continue;
        m_LineDots[i]->EnableSparkle(true);
        co_await Scaled::WaitFor_0_Point_05_Sec;
    }
    co_await Scaled::WaitFor_0_Point_20_Sec;
}

Routine ZodiacAnimation::AwaitGlowing(Action onComplete, bool hasAnimation) {
    Invoke(m_ZodiacCompleteCallback);
    // Set before the glow is shown, so that it appears at full strength and not with the value the
    // last fade left.
    m_ZodiacGlowRenderer->GetMaterial().SetFloat(KeyShaderPropertyAnpha, hasAnimation ? 1 : kFadedGlowAlpha);
    if (hasAnimation) {
        m_ZodiacOutlineRenderer->Object().SetActive(true);
        m_ZodiacGlowRenderer->Object().SetActive(true);
        Tweens::MaterialFloat(*m_ZodiacGlowRenderer, KeyShaderPropertyAnpha, kFadedGlowAlpha, kGlowFadeTime);
        // The glow fades within the first half second of this wait. The outline and its
        // celebration stay on afterwards, until `Prepare` hides them.
        co_await Scaled::WaitFor_2_Sec;
    } else {
        co_await WaitFor::NextFrame();
    }
    Invoke(std::move(onComplete));
}

}  // namespace strandix
