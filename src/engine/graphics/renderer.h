// Base of every component that draws something.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sorting.h"

namespace strandix {

class Painter;

class Renderer : public Sortable {
public:
    // Each renderer starts with a material of its own.
    Material& GetMaterial() const { return *m_Material; }
    void ShareMaterialOf(const Renderer& other) { m_Material = other.m_Material; }

    // The painter comes set up with the object's pose, the colour and the material.
    virtual void Draw(Painter& painter) const = 0;

    // Multiplies whatever is drawn.
    Color color;

protected:
    void OnGather(DrawQueue& queue) override;

private:
    std::shared_ptr<Material> m_Material = std::make_shared<Material>();
};

}  // namespace strandix
