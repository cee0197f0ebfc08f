/*
 * Puts together the objects, renderers and templates of two views and hands them to their
 * components. The animated view gets a turning background, renderers for the figure that have no
 * sprites yet, an explosion, a name tag, and templates for its pools of lines and stars. The
 * pattern view gets its stars at once, at given positions. The order of building counts in the
 * animated view, because its entrance gathers the pictures that exist at that moment.
 */
#include "collections/zodiac/scene/zodiac_builder.h"

#include <array>
#include <string_view>
#include <vector>

#include "collections/zodiac/scene/constellation_templates.h"
#include "collections/zodiac/scene/name_tag.h"
#include "collections/zodiac/scene/zodiac_art.h"
#include "collections/zodiac/scene/zodiac_effects.h"
#include "common/look/palette.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"

namespace strandix {

namespace {

using namespace ZodiacArt;

constexpr float kDialRadius = 3.58f;
constexpr float kDialSymbolScale = 0.72f;
constexpr float kNameTagY = -3.55f;
constexpr float kDialSecondsPerTurn = 240;
constexpr float kNebulaSecondsPerTurn = 150;
constexpr float kEntranceTime = 0.55f;

constexpr std::array<std::string_view, 12> kHouses{"Aries",       "Taurus",    "Gemini",   "Cancer",
                                                   "Leo",         "Virgo",     "Libra",    "Scorpio",
                                                   "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// The band of the ring: a symbol and a stretch of ticks for each of the twelve houses.
void BuildDial(SceneObject& dial) {
    const Sprite* ticks = Load("ticks");
    float angle = 0;
    for (const std::string_view sign : kHouses) {
        // The direction runs 90 degrees ahead of the rotation, so that the houses keep the same
        // attitude towards the middle. The fourth, Cancer, has an angle of 90: it lies in
        // direction 180 and is turned by 90.
        SceneObject& house = dial.AddChild("House", Vector3(DirectionAt(angle + 90) * kDialRadius, 0));
        house.SetLocalRotation(RotationZ(angle));
        AddPicture(house, "Ticks", ticks, Depth::Ring);
        SpriteRenderer& symbol = AddPicture(house, "Symbol", LoadSymbol(sign), Depth::Ring);
        symbol.Object().SetLocalScale(Vector3(kDialSymbolScale));
        symbol.color = Palette::QuietText;
        // Twelve houses make steps of 30 degrees. The float in the division keeps it from being
        // cut to a whole number.
        angle += 360.0f / kHouses.size();
    }
    // The negative period turns the dial clockwise, against the nebula behind it.
    Revolve(dial, -kDialSecondsPerTurn);
}

void BuildBackground(SceneObject& background) {
    Revolve(AddPicture(background, "Nebula", Load("nebula"), Depth::Nebula).Object(), kNebulaSecondsPerTurn);
    AddPicture(background, "Ring", Load("ring"), Depth::Ring);
    BuildDial(background.AddChild("Dial"));
}

// Each time the view is shown, the ring swings open and the figure rises out of the dark.
void AddEntrance(ZodiacAnimation& view) {
    SceneObject& background = *view.m_Background;
    auto& entrance = view.Object().Add<Animator>().AddState("Enter", kEntranceTime, Playback::Once);
    entrance.Scale(background, {{0, 0.7f}, {kEntranceTime, 1, Ease::OutCirc}})
        .Rotation(background, {{0, 25}, {kEntranceTime, 0, Ease::OutQuad}});

    // Gathered once, so the background and the figure must be built before this. A picture added
    // later would not take part in the fade.
    std::vector<Ref<SpriteRenderer>> pictures{view.m_ZodiacRenderer};
    for (SpriteRenderer* picture : background.GetInChildren<SpriteRenderer>()) pictures.emplace_back(picture);
    // The callback keeps its own copy of the list, because it runs long after this function has
    // returned. It fades through the material and leaves `color` alone, where `Prepare` sets the
    // alpha of the dim figure.
    entrance.Drive({{0, 0}, {kEntranceTime, 1, Ease::OutQuad}}, [pictures](float alpha) {
        for (const auto& picture : pictures) picture->GetMaterial().SetFloat(Material::kAlpha, alpha);
    });
}

void AddFigures(ZodiacAnimation& view) {
    SceneObject& object = view.Object();
    // The sprites stay empty here; `Prepare` fills them in for the sign that is drawn.
    view.m_ZodiacRenderer = AddPicture(object, "Figure", nullptr, Depth::Figure);
    view.m_ZodiacWhiteRenderer = AddLight(object, "Flash", nullptr, Depth::Figure, Color::Clear());
    view.m_ZodiacOutlineRenderer = AddPicture(object, "Outline", nullptr, Depth::Outline);
    view.m_ZodiacGlowRenderer = AddPicture(object, "Glow", nullptr, Depth::Outline);

    // The outline is shown exactly while a completed sign glows.
    SceneObject& outline = view.m_ZodiacOutlineRenderer->Object();
    // The celebration hangs below the outline, so showing the outline starts it and hiding the
    // outline takes it away.
    AddCelebration(outline);
    outline.SetActive(false);
}

SceneObject& BuildLineTemplate(SceneObject& parent, float length) {
    return Scene::BuildTemplate(
        "Line", [length](SceneObject& line) { BuildStarLine(line, length); }, parent);
}

}  // namespace

ZodiacAnimation& BuildZodiacView(SceneObject& object) {
    auto& view = object.Add<ZodiacAnimation>();
    view.m_Background = object.AddChild("Background");
    BuildBackground(*view.m_Background);
    AddFigures(view);
    // Needs `m_Background` and `m_ZodiacRenderer`, which the lines above have set.
    AddEntrance(view);

    view.m_ExplodeParticleSystem = AddExplosion(object);
    view.m_LineDotContainer = object.AddChild("Constellation");
    // At a length of 1, the distance between two stars serves directly as the x scale: stars 2.5
    // apart need a scale of 2.5.
    view.m_LinePrefab = BuildLineTemplate(object, 1);
    view.m_ZodiacLineDotPrefab = Scene::BuildTemplate("Star", BuildStar, object).Get<ZodiacLineDot>();
    view.m_NameTagAnimator = BuildNameTag(object.AddChild("NameTag", {0, kNameTagY, 0}));

    object.SetActive(false);
    return view;
}

ZodiacPattern& BuildZodiacPattern(SceneObject& object, std::span<const Vector3> stars,
                                  const Sprite* picture) {
    // Without a picture, the object gets no renderer.
    if (picture) SetDepth(object.Add<SpriteRenderer>(picture), Depth::Figure);
    for (const Vector3& position : stars) BuildStar(object.AddChild("Star", position));

    auto& pattern = object.Add<ZodiacPattern>();
    // This template is `kLineLength` long at a scale of 1, so a scale worked out for the view's
    // lines does not carry over to it unchanged.
    pattern.m_LinePrefab = BuildLineTemplate(object, ZodiacPattern::kLineLength);
    return pattern;
}

}  // namespace strandix
