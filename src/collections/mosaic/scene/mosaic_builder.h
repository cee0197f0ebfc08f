// Assembles the mosaic view: a framed picture over a row of counters, on a canvas of its own.
#pragma once

#include "collections/mosaic/ui_mosaic.h"
#include "engine/scene/scene_object.h"

namespace strandix {

// It shows an empty frame until it is given a picture.
UIMosaic& BuildMosaicView(SceneObject& object);

}  // namespace strandix
