/*
 * Draws small scenes and reads pixels back to check sorting, blending, cameras, damaged pictures,
 * meshes, particles, trails and the preloading of art. The fixture writes SVG text into the
 * stage's assets and loads it as sprites, so most tests carry their own pictures. Colour checks
 * take a fresh capture of the scene as it stands. Preloading checks count how many pictures and
 * glyphs the frames still had to rasterise themselves, so they depend on which frames ran before.
 */
#include <gmock/gmock.h>

#include "common/look/palette.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/label.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/system/resources.h"
#include "engine/system/screen.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "support/stage.h"

namespace strandix {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class Drawing : public testing::Test {
protected:
    // The name is both the file name and the key for loading, so writing a name again replaces the
    // text under the same key. The attributes go into the svg tag itself.
    const Sprite* MakeSprite(const std::string& name, std::string_view shapes,
                             std::string_view attributes = "") {
        stage.assets.Write(name + ".svg",
                           fmt::format(R"(<svg width="100" height="100" viewBox="0 0 100 100" {}>{}</svg>)",
                                       attributes, shapes));
        return Resources::LoadSprite(name);
    }

    // The picture is plain white, so the tint alone decides the colour that a pixel check sees.
    SpriteRenderer& AddSquare(Color color, SceneObject& parent = Scene::Root()) {
        auto& square = parent.AddChild("Square").Add<SpriteRenderer>(
            MakeSprite("square", R"(<rect width="100" height="100" fill="#fff"/>)"));
        square.color = color;
        return square;
    }

    // Captures anew on each call, so a change to a material or a group shows without a step in
    // between. The point is a place on the screen, which a camera does not shift.
    Pixel PixelAt(Vector2 point) { return stage.Host().Capture().At(Screen::ToPixel(point)); }

    // How many pictures and glyphs these frames had to rasterise themselves.
    int DrawFrames(int count) {
        // The counter runs on from earlier drawing, so only the difference belongs to these
        // frames.
        const int before = Graphics::RasterisedLate();
        for (int i = 0; i < count; ++i) {
            stage.Step();
            stage.Host().GetEngine().BuildDrawList();
        }
        return Graphics::RasterisedLate() - before;
    }

    Stage stage;
};

TEST_F(Drawing, LayersComeBeforeOrdersAndAGroupMovesAsOne) {
    // The layer decides first: order -5 in "Dot" still covers order 99 in "Background".
    AddSquare(kRed).SetSorting("Dot", -5);
    AddSquare(kGreen).SetSorting("Background", 99);
    EXPECT_THAT(PixelAt({0, 0}), ElementsAre(255, 0, 0, 255));

    auto& group = stage.Add<SortingGroup>();
    group.SetSortingLayer("UI");
    // Inside the group the orders 2 and 1 put blue on top. Both squares are in "Background", yet
    // the group lifts them above the red one in "Dot".
    AddSquare(kBlue, group.Object()).SetSorting("Background", 2);
    AddSquare(kGreen, group.Object()).SetSorting("Background", 1);
    EXPECT_THAT(PixelAt({0, 0}), ElementsAre(0, 0, 255, 255));

    // Without the group its squares fall back to their own layer and lie under the red one again.
    group.SetEnabled(false);
    EXPECT_THAT(PixelAt({0, 0}), ElementsAre(255, 0, 0, 255));
    // All four squares use one picture, so they fit in a single batch.
    EXPECT_EQ(stage.Host().GetEngine().BuildDrawList().batches.size(), 1U);
}

TEST_F(Drawing, GlowAndAdditiveBlendsAddLightWhileAlphaFades) {
    AddSquare(kRed);
    Material& material = AddSquare(kGreen).GetMaterial();
    material.blend = Blend::Additive;
    // Green light added to red gives yellow. The blue glow below fills the last channel and makes
    // white.
    EXPECT_THAT(PixelAt({0, 0}), ElementsAre(255, 255, 0, 255));

    material.SetColor(Material::kGlowColor, kBlue);
    material.SetFloat(Material::kGlow, Material::kFullGlow);
    EXPECT_THAT(PixelAt({0, 0}), ElementsAre(255, 255, 255, 255));

    // A negative alpha counts as fully faded. It must not take light away from the red square
    // underneath.
    material.SetFloat(Material::kAlpha, -0.2f);
    EXPECT_THAT(PixelAt({0, 0}), ElementsAre(255, 0, 0, 255));
}

TEST_F(Drawing, TheCameraMovesTheWorldButNotACanvas) {
    stage.Add<Camera>().Object().SetPosition({2, 0, 0});
    AddSquare(kRed);
    AddSquare(kGreen, stage.Add<Canvas>().Object());
    // With the camera at x = 2 the world's origin appears at -2 on the screen, while the square on
    // the canvas stays in the middle.
    EXPECT_THAT(PixelAt({-2, 0}), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(PixelAt({0, 0}), ElementsAre(0, 255, 0, 255));
}

TEST_F(Drawing, AMissingOrDamagedPictureIsReportedOnceAndDrawsNothing) {
    // The three files fail in different ways: a size no bitmap can have, a text that stops inside
    // a tag after a valid circle, and a number beyond the range of floating point.
    stage.assets.Write("huge.svg", R"(<svg width="1e30" height="100"></svg>)");
    stage.assets.Write("cut.svg", R"(<svg width="100" height="100"><circle r="40"/><cir)");
    stage.assets.Write("wild.svg", R"(<svg width="100" height="100"><radialGradient cx="1e999"/></svg>)");
    for (const char* path : {"nowhere", "nowhere", "huge", "cut", "wild", "../assets/Art/Brand/icon"}) {
        EXPECT_EQ(stage.Add<SpriteRenderer>(Resources::LoadSprite(path)).sprite, nullptr) << path;
    }
    // Six requests make five notices, because "nowhere" is asked for twice and reported once.
    EXPECT_EQ(stage.log.Take(LogLevel::Notice).size(), 5U);
    EXPECT_THAT(PixelAt({0, 0}), ElementsAre(0, 0, 0, 255));
}

// A disc whose right side follows the bone "tip".
std::shared_ptr<SkeletonData> MakeBlob(const Sprite* sprite) {
    constexpr int kRimPoints = 96;
    auto data = std::make_shared<SkeletonData>();
    // AddBone returns the index by which children and vertex weights refer to the bone. The tip
    // starts at (0.5, 0), the rightmost point of the rim.
    const int root = data->AddBone({"root"});
    const int tip = data->AddBone({"tip", root, {{0.5f, 0}}});

    auto mesh = std::make_shared<WeightedMesh>();
    // Vertex 0 is the centre, which every triangle shares, and it hangs on the root alone.
    mesh->vertices.push_back({{0, 0}, {0.5f, 0.5f}, {{root, 1}}});
    for (int i = 0; i < kRimPoints; ++i) {
        const Vector2 direction = DirectionAt(360.0f * i / kRimPoints);
        // The share of the tip is 1 at the right end, about 0.001 at the top and bottom, and 0 at
        // the left, so only the right side stretches. The root gets the rest, which keeps the sum
        // of the weights at 1.
        const float pull = std::pow((direction.x + 1) / 2, 10.0f);
        mesh->vertices.push_back(
            {direction / 2.0f, direction / 2.0f + 0.5f, {{root, 1 - pull}, {tip, pull}}});
        // The remainder closes the fan: the last triangle, for i = 95, has the corners 0, 96 and
        // 1.
        for (const int corner : {0, 1 + i, 1 + (i + 1) % kRimPoints}) mesh->triangles.push_back(corner);
    }
    data->skins.push_back({"jelly", {{data->AddSlot({"body"}), sprite, mesh}}});
    return data;
}

TEST_F(Drawing, OnePictureShowsEveryKindOfRenderer) {
    // The raw string needs its own delimiter, because the url(#g) in quotes contains the two
    // characters that would end a plain one.
    const Sprite* spark = MakeSprite(
        "spark", R"svg(<radialGradient id="g" cx="50" cy="50" r="50" gradientUnits="userSpaceOnUse">
        <stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
        <circle cx="50" cy="50" r="50" fill="url(#g)"/>)svg");
    const Sprite* ribbon =
        MakeSprite("ribbon", R"svg(<linearGradient id="g" x2="0" y2="100" gradientUnits="userSpaceOnUse">
        <stop stop-color="#fff" stop-opacity="0"/><stop offset="0.5" stop-color="#fff"/>
        <stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
        <rect width="100" height="100" fill="url(#g)"/>)svg");
    const Sprite* disc = MakeSprite("disc", R"(<circle cx="50" cy="50" r="47" fill="#E23A62"/>)");
    const Sprite* panel = MakeSprite(
        "panel",
        R"(<rect x="2" y="2" width="96" height="96" rx="30" fill="#22245E" stroke="#6D72C4" stroke-width="3"/>)",
        R"(data-border="40")");

    SceneObject& sky = stage.Add<Canvas>().Object();
    sky.Get<Canvas>()->SetSortingLayer("Sky");
    sky.Add<UIRect>();
    sky.Add<Image>(Palette::SkyTop, Palette::SkyBottom);
    SceneObject& card = sky.AddChild("Card", {0, 2.2f, 0});
    card.Add<UIRect>(Vector2(8, 2.6f));
    card.Add<Image>(panel);
    card.AddChild("Title", {0, 0.55f, 0}).Add<Label>("Today's AVATAR 01:47", TextStyle{.size = 0.7f});
    card.AddChild("Text", {0, -0.55f, 0})
        .Add<Label>("Quick jelly dots fizz, waltz and vex\nthe first official café",
                    TextStyle{0.36f, FontWeight::Medium});
    stage.Add<SpriteRenderer>(Resources::LoadSprite("Art/Brand/logo")).Object().SetPosition({0, 5.8f, 0});

    auto& blob = stage.Add<SkeletonAnimation>(MakeBlob(disc));
    blob.Object().SetPosition({-2.5f, -1, 0});
    blob.GetSkeleton().SetSkin(*blob.GetSkeleton().Data().FindSkin("jelly"));
    // Moves the tip from (0.5, 0) to (2, 0.4), which takes the right end of the disc to (-0.5,
    // -0.6) in the world.
    blob.GetSkeleton().FindBone("tip")->local.position = {2, 0.4f};

    auto& burst = stage.Add<ParticleSystem>();
    burst.Object().SetPosition({2.2f, -1.5f, 0});
    burst.emitters.push_back({.sprite = spark,
                              .colors = {Palette::Gold, Color::Hex(0x2A97F5)},
                              .burst = 80,
                              .lifetime = 2,
                              .speed = {0.2f, 3},
                              .size = {0.2f, 0.6f}});
    burst.Play();

    auto& trail = stage.Add<TrailRenderer>();
    trail.sprite = ribbon;
    trail.width = 0.4f;
    // Longer than the movement of 0.5 seconds, so the start of the trail has not faded when the
    // picture is taken.
    trail.time = 0.6f;
    trail.Object().SetPosition({-3.5f, -6.5f, 0});
    Tweens::MoveAlong(trail.Object(), {{-1.5f, -4, 0}, {1, -6.5f, 0}, {3, -4.5f, 0}}, 0.5f)
        .WithEase(Ease::Linear);

    stage.Wait(0.5f);
    stage.SaveShot("engine");
    // One capture serves all the checks below, so they look at the same moment.
    const Bitmap picture = stage.Host().Capture();
    const auto redAt = [&](Vector2 point) { return picture.At(Screen::ToPixel(point))[0]; };
    // This point lies 1.3 to the right of the blob's centre, where the disc at rest, with its
    // radius of 0.5, would not reach.
    EXPECT_EQ(redAt({-1.2f, -0.78f}), 0xE2) << "the mesh follows its bone";
    EXPECT_LT(redAt({-1.2f, -1.4f}), 0x40) << "and narrows on the way";
    EXPECT_GT(redAt({2.2f, -1.5f}), 0x60) << "particles";
    EXPECT_GT(redAt({1, -6.5f}), 0x90) << "trail";
    // No notice means that the logo and the other art were loaded without a complaint.
    EXPECT_THAT(stage.log.Take(LogLevel::Notice), testing::IsEmpty());
}

TEST_F(Drawing, WhatIsPreloadedIsReadyWhenItAppearsAlsoInAResizedWindow) {
    SceneObject& hidden = Scene::Root().AddChild("Hidden");
    const Sprite* square = AddSquare(kRed, hidden).sprite;
    Graphics::Preload(square);
    SceneObject& picture = hidden.AddChild("Picture", {0, 4, 0});
    picture.Add<UIRect>(Vector2(3, 2));
    // The same picture is preloaded a second time through the image, which shows it at 3 by 2.
    picture.Add<Image>(square).Preload(square);
    const auto& label =
        hidden.AddChild("Label", {0, -4, 0}).Add<Label>("Shrunk to fit", TextStyle{.maxWidth = 1});
    Graphics::Preload(label.text, label.style);

    // The second size makes the art of the first one unfit, so the preloading has to be repeated
    // while everything is still hidden.
    for (const Vector2Int size : {Vector2Int(540, 960), Vector2Int(360, 640)}) {
        hidden.SetActive(false);
        stage.Host().Resize(size);
        DrawFrames(5);
        hidden.SetActive(true);
        EXPECT_EQ(DrawFrames(1), 0);
        // The count alone would also be 0 if nothing were drawn, so the red pixel proves that the
        // square is there.
        EXPECT_EQ(PixelAt({0, 0}), (Pixel{255, 0, 0, 255}));
    }
}

TEST_F(Drawing, ALargePictureGoesWhenTheLastWhoPreloadedItLetsGo) {
    stage.assets.Write("large.svg",
                       R"(<svg width="700" height="700"><rect width="700" height="700"/></svg>)");
    const Sprite* large = Resources::LoadSprite("large");
    Graphics::Preload(large);
    // Preloads are counted: after two of them the first Unload leaves the picture in place. After
    // the second one the renderer still shows it, so the next frame has to rasterise it again.
    Graphics::Preload(large);
    DrawFrames(3);

    stage.Add<SpriteRenderer>(large);
    Graphics::Unload(large);
    EXPECT_EQ(DrawFrames(1), 0);
    Graphics::Unload(large);
    EXPECT_EQ(DrawFrames(1), 1);
}

TEST_F(Drawing, ArtStretchesWhileTheWindowIsResizedAndIsRasterisedOnceItRests) {
    AddSquare(kRed);
    Scene::Root().AddChild("Label", {0, -4, 0}).Add<Label>("A");
    DrawFrames(1);

    Engine& engine = stage.Host().GetEngine();
    engine.SetScreen({.size = {720, 1280}, .resizing = true});
    EXPECT_EQ(DrawFrames(1), 0);
    // A point near the edge of the square, so the old picture must have been stretched to the new
    // size.
    EXPECT_EQ(PixelAt({0.45f, 0}), (Pixel{255, 0, 0, 255}));
    engine.SetScreen({.size = {720, 1280}});
    // Two, for the square and the letter.
    EXPECT_EQ(DrawFrames(1), 2);
}

}  // namespace
}  // namespace strandix
