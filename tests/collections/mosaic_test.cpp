/*
 * Checks the mosaic from its data files to the picture on screen. The data tests load packaged
 * files or overwrite them with damaged ones, and expect a notice instead of a failure. The view
 * tests share a fixture that opens the first picture; they raise the static collect event, let the
 * stage's time pass, and then read which counters, layers and lights are live.
 */
#include <gmock/gmock.h>

#include "collections/mosaic/scene/mosaic_builder.h"
#include "night_sky.h"
#include "support/stage.h"

namespace strandix {
namespace {

using enum MosaicLayerColor;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// The colours have a ranking that outweighs their place in the name: "blue_full" gives Full
// although blue stands earlier. Case is ignored and a match may lie inside a word, as red does in
// "tired". Only the spelling "grey" is known.
TEST(MosaicData, AFileNameGivesTheFirstColourThatItContains) {
    const std::pair<std::string_view, MosaicLayerColor> cases[] = {
        {"Boat_RED", Red},         {"blue_full", Full}, {"tired_blue", Red},
        {"a_green", Green},        {"Blue", Blue},      {"yellow2", Yellow},
        {"gr\xC3\xA9_grey", Grey}, {"white", White},    {"purple", Purple},
        {"gray", Unknown},         {"", Unknown}};
    for (const auto& [name, color] : cases)
        EXPECT_EQ(MosaicDataDict::ParseColorFromFileName(name), color) << name;
}

TEST(MosaicData, LookupsTakeTheFirstEntryOrFallBack) {
    const Stage stage;
    // Two entries share the key 4, and the first one listed has to win. Its picture has no white
    // layer, which the null result below relies on.
    const MosaicDataDict list{.m_DataDict = {{4, "", "Mosaics/Mosaic_2"}, {4, "", "Mosaics/Mosaic_1"}}};
    EXPECT_FALSE(list.DataAt(1));
    const MosaicData picture = list.DataAt(4).value();
    EXPECT_EQ(picture.name, "Hummingbird");
    EXPECT_EQ(picture.FindLayer(White), nullptr);

    const MosaicTargetData table = MosaicTargetData::Load("Mosaics/MosaicTargetData").value();
    // Compares red with green instead of naming an exact shade, so the palette may be adjusted
    // without breaking the test.
    EXPECT_GT(table.GetColorByLayerColor(Red).r, 2 * table.GetColorByLayerColor(Red).g);
    EXPECT_EQ(table.GetColorByLayerColor(Grey), Color::White());
    EXPECT_EQ(table.GetSpriteByLayerColor(Grey), nullptr);
}

TEST(MosaicData, ADamagedPictureIsReportedOnceAndReadsAsMissing) {
    Stage stage;
    // In turn: text that breaks off, an object in place of a list, a colour out of range, a sprite
    // of the wrong type, and an index too large for an integer.
    for (const char* file : {R"({"layers": [{"col)", R"({"layers": {}})", R"({"layers": [{"color": 9}]})",
                             R"({"layers": [{"sprite": []}]})", R"({"index": 1e40})"}) {
        stage.assets.Write("Mosaics/Mosaic_1.json", file);
        EXPECT_FALSE(MosaicData::Load("Mosaics/Mosaic_1")) << file;
        EXPECT_EQ(stage.log.Take(LogLevel::Notice).size(), 1U) << file;
    }
}

// Each damaged table gives one notice. The view is still built, and the error comes from looking
// up picture 1 in a table that is now empty.
TEST(MosaicData, DamagedTablesLeaveAnEmptyView) {
    Stage stage;
    // Both files must be written before the view is built, or it could load the packaged tables.
    stage.assets.Write("Mosaics/MosaicDataDict.json", R"({"m_DataDict": [1]})");
    stage.assets.Write("Mosaics/MosaicTargetData.json", R"({"m_Layers": [{"color": "red"}]})");
    Scene::Build("Mosaic", BuildMosaicView).Get<UIMosaic>()->TestCreate();
    EXPECT_EQ(stage.log.Take(LogLevel::Notice).size(), 2U);
    EXPECT_THAT(stage.log.Take(LogLevel::Error), ElementsAre("Mosaic data not found 1"));
}

class MosaicView : public testing::Test {
protected:
    MosaicView() {
        BuildNightSky();
        view.TestCreate();
        stage.Step();
    }

    // Counters and lights that are not in use stay in the tree for later, so those that are not
    // live have to be filtered out.
    template <class T>
    std::vector<T*> Shown() {
        auto all = view.Object().GetInChildren<T>();
        std::erase_if(all, [](const T* component) { return !component->IsLive(); });
        return all;
    }

    std::vector<std::string> Counts() {
        std::vector<std::string> texts;
        for (const auto* counter : Shown<UIMosaicColorTarget>()) texts.push_back(counter->m_TextTarget->text);
        return texts;
    }

    // A layer that is still fading in already counts, since any opacity above zero is enough.
    std::vector<MosaicLayerColor> ShownLayers() {
        std::vector<MosaicLayerColor> colors;
        for (const auto& [color, image] : view.m_TargetImageDict) {
            if (image->IsLive() && image->sprite && image->color.a > 0) colors.push_back(color);
        }
        return colors;
    }

    // The colour must be one of the picture's layers, because the search result is used without a
    // check.
    float GlowOf(MosaicLayerColor color) {
        const auto layer =
            std::ranges::find(view.m_TargetImageDict, color, &UIMosaic::MosaicDataStruct::color);
        return layer->image->GetMaterial().GetFloat(Material::kGlow);
    }

    static void Collect(int amount, MosaicLayerColor color) {
        UIMosaic::MosaicTargetCollect.Raise(amount, color);
    }

    // Declared before the view, because members are initialised in this order and the view is
    // built on the stage. The fixture's constructor body runs after both.
    Stage stage;
    UIMosaic& view = *Scene::Build("Mosaic", BuildMosaicView).Get<UIMosaic>();
};

// Red adds up to 49. Yellow goes to -5 and then to 7, so a count may be negative although its text
// shows 0, as for blue. Colours that this picture does not count are ignored, and white stays at 0
// because the view was inactive when it was raised.
TEST_F(MosaicView, CountsEachColourOfThePictureWhileItIsShown) {
    Collect(20, Red);
    Collect(29, Red);
    Collect(-5, Blue);
    Collect(-5, Yellow);
    Collect(12, Yellow);
    for (const MosaicLayerColor uncounted : {Full, Grey, Green}) Collect(50, uncounted);
    view.Object().SetActive(false);
    Collect(50, White);
    view.Object().SetActive(true);

    stage.Wait(2);
    EXPECT_THAT(Counts(), ElementsAre("49/50", "0/50", "7/50", "0/50", "0/50"));
    EXPECT_THAT(ShownLayers(), ElementsAre(Grey));
    stage.SaveShot("mosaic_grey");

    UIMosaic::MosaicTargetAdd.Raise(1, Red);
    Collect(1, Red);
    EXPECT_EQ(Counts().at(0), "49/50");
}

TEST_F(MosaicView, ACompleteColourFliesIntoThePictureOnce) {
    Collect(50, Blue);
    // The second 50 must neither raise the count nor send off another six lights.
    Collect(50, Blue);
    EXPECT_EQ(Counts().at(1), "50/50");
    const auto lights = Shown<FlyingEffect>();
    ASSERT_EQ(lights.size(), 6U);
    EXPECT_EQ(lights[0]->m_TrailRenderer->GetMaterial().GetColor(Material::kGlowColor),
              view.m_TargetDataDict.GetColorByLayerColor(Blue));
    EXPECT_LT(Distance2D(lights[0]->Object().Position(), view.FindColorTarget(Blue)->TargetPosition()),
              0.001f);

    // The checks fall at 0.88, 1.95, 2.05 and 3.05 seconds after the launch: blue is still hidden,
    // then shown at nearly full glow, then the lights are gone, and at last the glow has died
    // down.
    stage.Wait(0.88f);
    EXPECT_THAT(ShownLayers(), ElementsAre(Grey));
    stage.Wait(0.1f);
    stage.SaveShot("mosaic_flight");
    stage.Wait(0.97f);
    EXPECT_THAT(ShownLayers(), ElementsAre(Grey, Blue));
    EXPECT_NEAR(GlowOf(Blue), 10, 0.1f);
    // The lights must end within half a unit of a point that lies half a unit above the middle of
    // the picture.
    const Vector3 landing = view.m_TargetImageDict[0].image->Object().Position() + Vector3(0, 0.5f, 0);
    for (const FlyingEffect* light : lights)
        EXPECT_LE(Distance2D(light->Object().Position(), landing), 0.501f);

    stage.Wait(0.1f);
    EXPECT_THAT(Shown<FlyingEffect>(), IsEmpty());
    stage.Wait(1);
    EXPECT_EQ(GlowOf(Blue), 0);
}

TEST_F(MosaicView, AReusedLightHasItsSizeBack) {
    Collect(50, Red);
    // Long enough for the red lights to have landed and been put away. The unchanged object count
    // then proves that blue uses the same ones.
    stage.Wait(2.1f);
    const int objects = Scene::ObjectCount();
    Collect(50, Blue);
    EXPECT_EQ(Scene::ObjectCount(), objects);
    ASSERT_EQ(Shown<FlyingEffect>().size(), 6U);
    for (const auto* light : Shown<FlyingEffect>()) EXPECT_EQ(light->Object().LocalScale(), Vector3(1));
}

TEST_F(MosaicView, EachPictureStartsAfreshAndCanBeCompleted) {
    view.TestComplete();
    stage.Wait(3.1f);
    stage.SaveShot("mosaic_complete_1");
    // There is no picture 8, so the error is reported and the finished picture stays. Its counts
    // read 100/50, as the text is not cut off at the target.
    view.Init(8);
    EXPECT_THAT(stage.log.Take(LogLevel::Error), ElementsAre("Mosaic data not found 8"));
    EXPECT_THAT(Counts(), Each("100/50"));
    EXPECT_THAT(ShownLayers(), ElementsAre(Grey, Red, Blue, Yellow, White, Purple));

    const int objects = Scene::ObjectCount();
    view.Init(2);
    stage.Step();
    // The second picture counts green instead of white but also has five colours, so it can take
    // over the existing counters without creating objects.
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_THAT(Counts(), ElementsAre("0/50", "0/50", "0/50", "0/50", "0/50"));
    EXPECT_THAT(ShownLayers(), ElementsAre(Grey));
    EXPECT_LT(view.FindColorTarget(Red)->TargetPosition().x, view.FindColorTarget(Green)->TargetPosition().x);

    view.TestComplete();
    stage.Wait(3.1f);
    EXPECT_THAT(ShownLayers(), ElementsAre(Grey, Red, Green, Blue, Yellow, Purple));
    stage.SaveShot("mosaic_complete_2");
}

}  // namespace
}  // namespace strandix
