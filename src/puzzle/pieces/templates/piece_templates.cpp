#include "puzzle/pieces/templates/piece_templates.h"

#include <string>

#include "common/look/sorting_layers.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "puzzle/pieces/dots/dot_rig.h"
#include "puzzle/pieces/dots/dot_theme3.h"
#include "puzzle/pieces/lines/connection_line.h"
#include "puzzle/pieces/templates/dot_skeleton.h"
#include "puzzle/pieces/templates/piece_art.h"
#include "puzzle/pieces/templates/piece_builders.h"

namespace strandix {
namespace {

constexpr Vector2 kDotHitBox{1.2f};
constexpr int kHandOrder = 100;

template <class Piece>
ItemTemplate Define(const std::string& key, Builder builder, SceneObject& parent) {
    return {key, Scene::BuildTemplate(key, std::move(builder), parent).Get<Piece>()};
}

}  // namespace

Builder JellyDotBuilder() {
    return [skeleton = BuildDotSkeleton()](SceneObject& object) {
        object.SetActive(false);
        auto& dot = object.Add<DotTheme3>();
        dot.m_Collider = object.Add<BoxCollider>(kDotHitBox);

        auto& look = object.AddChild("Jelly").Add<SkeletonAnimation>(skeleton);
        look.SetSorting(SortingLayers::Dot, Dot::kRestingOrder);
        // No two dots breathe in step.
        look.Track().Play(DotRig::kIdle, Playback::Loop);
        look.Track().Advance(Random::Cosmetic().Range(0.0f, skeleton->FindClip(DotRig::kIdle)->duration));
        // Posed at once, in case it is drawn before its first update.
        look.GetSkeleton().Update(look.Track().Pose(), Affine(1), 0);
        dot.m_SkeletonAnimation = look;
    };
}

std::vector<ItemTemplate> BuildPieceTemplates(SceneObject& parent) {
    std::vector<ItemTemplate> templates{
        Define<Dot>("dot_spine", JellyDotBuilder(), parent),
        Define<Node>("node_2", BuildNode, parent),
        Define<ConnectionLine>("connection_line_normal", BuildNormalLine, parent),
        Define<ConnectionLine>("connection_line_color", BuildColoredLine, parent),
    };
    for (const ItemTemplate& effect : BuildEffectTemplates(parent)) templates.push_back(effect);
    return templates;
}

SceneObject& BuildTutorialHand(SceneObject& parent) {
    SceneObject& hand = parent.AddChild("HandTutorial");
    hand.SetActive(false);
    AddPopIn(AddPieceSprite(hand, "Hand", PieceArt("Board/hand"), SortingLayers::UI, kHandOrder).Object(),
             1.4f);
    return hand;
}

}  // namespace strandix
