/*
 * Builds the stars and lines of a constellation, together with the components that animate them. A
 * star is driven by its highlighted flag, which StarFlare compares with the last frame to play
 * Ignite, leading into Shine, or Unlit. A line is driven by its scale, from which GrowingTip works
 * out whether it is growing and needs a spark. Both forget what they saw when they are disabled,
 * so that they start afresh when shown again.
 */
#include "collections/zodiac/scene/constellation_templates.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "collections/zodiac/scene/zodiac_art.h"
#include "common/look/palette.h"
#include "engine/animation/animator.h"
#include "engine/graphics/painter.h"
#include "engine/time/frame_time.h"

namespace strandix {

namespace {

using namespace ZodiacArt;

// Unlit ends at this scale and Ignite begins from it, so a settled star lights up without a jump.
constexpr float kUnlitScale = 0.5f;

// Makes a star flare up when it is lit, and shrink to a speck when it is put out.
class StarFlare : public Component {
public:
    Ref<ZodiacLineDot> star;
    Ref<Animator> animator;

protected:
    // A star that is still highlighted when it is enabled again then counts as newly lit, and
    // flares up once more.
    void OnDisable() override { m_IsLit = false; }
    void OnLateUpdate() override {
        // The exchange stores the new flag and yields the old one, so this returns when nothing
        // has changed, and m_IsLit is up to date below.
        if (std::exchange(m_IsLit, star->highlighted) == star->highlighted) return;
        animator->Play(m_IsLit ? HashName("Ignite") : HashName("Unlit"));
    }

private:
    bool m_IsLit = false;
};

// The spark at the tip of a line while it grows. It is placed in the world, so that it is not stretched along
// with the line.
class GrowingTip : public Renderer {
public:
    explicit GrowingTip(const Sprite* spark) : m_Spark(spark) {}

    void Draw(Painter& painter) const override {
        if (!m_Spark || m_Strength <= 0) return;
        painter.SetTint(kStarlight.Faded(m_Strength), Blend::Additive);
        // The size and turn come from the strength and not from the object, whose x scale is the
        // length of the line. At half strength the spark has a scale of 0.625 and a turn of 45, so
        // it shrinks and rotates as it fades.
        painter.SetWorldPlacement(
            MakeAffine(Object().Position(), m_Strength * kFadingTurn, Vector2(m_Strength * kSparkScale)));
        painter.DrawSprite(*m_Spark);
    }

protected:
    void OnDisable() override {
        m_Strength = 0;
        // With no length to compare, the first frame after enabling cannot count as growth, and a
        // line that appears at full length gives no spark.
        m_LastLength.reset();
    }

    void OnLateUpdate() override {
        // The tip is a child of the beam, so its world scale carries both the beam's length and
        // the scale of the line.
        const float length = Object().WorldScale().x;
        const bool isGrowing = m_LastLength && length > *m_LastLength;
        // Growth puts the spark at full strength at once. After that it fades evenly over 0.35 s,
        // so a frame of 0.07 s takes off a fifth.
        m_Strength = isGrowing ? 1 : std::max(0.0f, m_Strength - Time::DeltaTime() / kFadeTime);
        m_LastLength = length;
    }

private:
    static constexpr float kSparkScale = 1.25f;
    static constexpr float kFadeTime = 0.35f;
    static constexpr float kFadingTurn = 90;

    const Sprite* m_Spark;
    std::optional<float> m_LastLength;
    float m_Strength = 0;
};

void AnimateStar(Animator& animator, SpriteRenderer& halo) {
    SceneObject& star = animator.Object();
    animator.AddState("Unlit", 0.3f, Playback::Once)
        .Scale(star, {{0, 0}, {0.3f, kUnlitScale, Ease::OutBack}})
        .Alpha(halo, 0);
    // The star overshoots to 1.4 and settles at 1 with its halo at 0.8, which are the values Shine
    // starts from, so one runs into the other without a break.
    animator.AddState("Ignite", 0.4f, Playback::Once)
        .Scale(star, {{0, kUnlitScale}, {0.12f, 1.4f, Ease::OutQuad}, {0.4f, 1}})
        .Alpha(halo, {{0, 0.3f}, {0.12f, 1, Ease::OutQuad}, {0.4f, 0.8f}})
        .Then("Shine");
    // The first and last keys are equal, so that the loop has no seam.
    animator.AddState("Shine", 2.6f, Playback::Loop)
        .Scale(star, {{0, 1}, {1.3f, 0.92f}, {2.6f, 1}})
        .Alpha(halo, {{0, 0.8f}, {1.3f, 0.55f}, {2.6f, 0.8f}});
}

// A glint with a puff of stardust, and then a twinkle now and then.
SceneObject& AddSparkle(SceneObject& star) {
    ParticleSystem& sparkle = AddParticles(star, "Sparkle");
    sparkle.playOnEnable = true;
    const Sprite* glint = Load("glint");
    // Times are fractions of a particle's life: it is largest after a quarter of it, and gone at
    // the end.
    const Curve swell{{0, 0}, {0.25f, 1, Ease::OutQuad}, {1, 0}};
    // The first two emitters burst once, with one glint and six grains of dust. The third goes on
    // at a rate of 0.4, about one glint every 2.5 s. Its glints have no size for the first 0.7 of
    // their life, which is 1.05 s for the shortest and 3.5 s for the longest, so the twinkles come
    // at irregular times.
    sparkle.emitters = {
        {.sprite = glint,
         .colors = {Palette::Gold},
         .burst = 1,
         .lifetime = 0.6f,
         .size = 2.3f,
         .rotation = 45,
         .spin = -20,
         .sizeOverLife = swell,
         .alphaOverLife = 1},
        {.sprite = Load("star"),
         .colors = {kStarlight, Palette::Gold},
         .burst = 6,
         .lifetime = {0.45f, 0.8f},
         .evenly = true,
         .radius = 0.15f,
         .speed = {1.2f, 2.2f},
         .drag = 4,
         .size = {0.14f, 0.24f},
         .sizeOverLife = swell,
         .alphaOverLife = 1},
        {.sprite = glint,
         .colors = {Palette::Gold},
         .rate = 0.4f,
         .endless = true,
         .lifetime = {1.5f, 5},
         .size = {0.9f, 1.5f},
         .rotation = 45,
         .sizeOverLife = {{0.7f, 0}, {0.85f, 1}, {1, 0}},
         .alphaOverLife = 0.8f},
    };
    // It waits inactive, and since playOnEnable is set, activating the object is what starts the
    // effect.
    sparkle.Object().SetActive(false);
    return sparkle.Object();
}

}  // namespace

ZodiacLineDot& BuildStar(SceneObject& object) {
    auto& star = object.Add<ZodiacLineDot>();
    star.m_NormalColor = Color::Hex(0xC3C6F5);
    star.m_ActiveColor = kStarlight;
    star.m_Sparkle = AddSparkle(object);

    auto& sprite = object.Add<SpriteRenderer>(Load("star"));
    sprite.color = star.m_NormalColor;
    SetDepth(sprite, Depth::Stars);

    auto& flare = object.Add<StarFlare>();
    // StarFlare uses both references without a check, so they must be set before its first update.
    flare.star = star;
    flare.animator = object.Add<Animator>();
    AnimateStar(*flare.animator, AddLight(object, "Halo", Load("halo"), Depth::Halos, kAmber));
    return star;
}

void BuildStarLine(SceneObject& object, float length) {
    // The length goes on a child, because the x scale of the object itself is left to whoever
    // draws the line out. The two multiply: a length of 2 at a scale of 0.5 reaches 1.
    SceneObject& beam = AddPicture(object, "Beam", Load("line"), Depth::Lines).Object();
    beam.SetLocalScale({length, 1, 1});
    // At x = 1 in the beam's own space, the tip stays at the far end however long the beam
    // becomes.
    SetDepth(beam.AddChild("Tip", {1, 0, 0}).Add<GrowingTip>(Load("glint")), Depth::Sparkles);
}

}  // namespace strandix
