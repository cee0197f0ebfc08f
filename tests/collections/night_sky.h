// A backdrop like the game's, so that pictures of the views look as they will there.
#pragma once

#include "common/look/palette.h"
#include "common/look/sorting_layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace strandix {

inline void BuildNightSky() {
    Scene::Build("Sky", [](SceneObject& sky) {
        sky.Add<Canvas>().SetSortingLayer(SortingLayers::Sky);
        SceneObject& gradient = sky.AddChild("Gradient");
        gradient.Add<UIRect>();
        gradient.Add<Image>(Palette::SkyTop, Palette::SkyBottom);
    });
}

}  // namespace strandix
