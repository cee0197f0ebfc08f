// The constellation that is shown between levels: the dim figure of a sign, its stars, the lines won so far
// and its name. After a win the newest line grows in; the win that completes the sign draws all its lines in
// turn, and makes it glow.
#pragma once

#include <string_view>
#include <vector>

#include "collections/zodiac/zodiac_data.h"
#include "collections/zodiac/zodiac_line_dot.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/event.h"
#include "engine/core/object_pool.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"

namespace strandix {

class ZodiacAnimation : public Component {
public:
    static constexpr NameHash KeyShaderPropertyAnpha = HashName("_Alpha");

    // The skin of the name tag that names this sign.
    static std::string_view SkinOf(int zodiacIndex);

    ZodiacAnimation();

    // Has the pictures of the sign that is drawn next made ready, and lets those of the last one go.
    void PreloadSign(int index);
    // Draws a sign with up to `numOfLine` of its lines. The view must be shown, and hiding it stops the
    // drawing. For a sign that cannot be loaded, `onComplete` runs at once.
    void PlayAnimation(int index, int numOfLine, bool hasAnimation, Action onComplete);
    // For debugging: animates the selected sign, with as many lines as last time.
    void PlayAnimation();
    void SelectIndex(int zodiacId) { m_ZodiacId = zodiacId; }
    // Takes the stars and lines away, and forgets both callbacks.
    void Release();

    void SetNameTag(int zodiacIndex);
    void SetCallback(Action starAppearCallback, Action zodiacCompleteCallback);

    bool IsBackgroundEnabled() const { return m_BackgroundEnabled; }
    void SetBackgroundEnabled(bool enabled);
    int TotalDot() const { return static_cast<int>(m_LineDots.size()); }

    Ref<SceneObject> m_Background;
    // The figure: dim, glowing, as an outline, and as the opening flash. Each is on an object of its own.
    Ref<SpriteRenderer> m_ZodiacRenderer;
    Ref<SpriteRenderer> m_ZodiacGlowRenderer;
    Ref<SpriteRenderer> m_ZodiacOutlineRenderer;
    Ref<SpriteRenderer> m_ZodiacWhiteRenderer;
    Ref<ParticleSystem> m_ExplodeParticleSystem;
    // One unit long.
    Ref<SceneObject> m_LinePrefab;
    Ref<ZodiacLineDot> m_ZodiacLineDotPrefab;
    Ref<SceneObject> m_LineDotContainer;
    Ref<SkeletonAnimation> m_NameTagAnimator;

    // After each line that is animated.
    Action m_StarAppearCallback;
    // When a completed sign starts to glow.
    Action m_ZodiacCompleteCallback;

private:
    Routine AwaitPlayAnimation(ZodiacData zodiacData, bool useAnimation, Action onComplete);
    Routine AwaitDrawLine(ZodiacLineData data, bool grows, WaitFor delayDrawingLine);
    Routine AwaitSparkles();
    Routine AwaitGlowing(Action onComplete, bool hasAnimation);

    void Prepare(const ZodiacData& zodiacData, bool useAnimation);
    void Explode();
    void PlaceStars(const std::vector<ZodiacPointData>& points);
    ZodiacLineDot* FindStar(int index) const;

    int m_ZodiacId = 0;
    int m_NumOfLine = 0;
    std::vector<const Sprite*> m_PreloadedFigures;
    int m_TotalDots = 0;
    std::vector<Ref<ZodiacLineDot>> m_LineDots;
    std::vector<Ref<SceneObject>> m_Lines;
    ObjectPool<SceneObject> m_LinePooler;
    ObjectPool<ZodiacLineDot> m_LineDotPooler;
    bool m_BackgroundEnabled = true;
};

}  // namespace strandix
