// Effects that are taken from a pool and played at a point of the world. Each works with or without a
// particle system on its object.
#pragma once

#include <optional>
#include <string>

#include "common/pools/item_pooler.h"
#include "engine/scene/component.h"

namespace strandix {

class PooledEffect : public Component, public IObjectPool {
public:
    std::string GetKey() const override { return m_ItemKey; }

    // The pool that it goes back to.
    std::string m_ItemKey;

protected:
    // The scale goes to the particle system, and stays on it.
    void Show(Vector3 position, std::optional<Vector3> scale = std::nullopt);
};

class PooledParticle : public PooledEffect {
public:
    // Giving it back is left to the caller.
    void Play(Vector3 position) { Show(position); }
    // These go back to the pool after the delay, also when they are hidden meanwhile.
    void Play(Vector3 position, float delayDestroyTime);
    void Play(Vector3 position, Vector3 scale, float delayDestroyTime);
};

class FlyingStar : public PooledEffect {
public:
    void Play(Vector3 position) { Show(position, Vector3(1)); }
};

class DotExplodeTheme1 : public PooledEffect {
public:
    void Play(Vector3 position) { Show(position); }
};

}  // namespace strandix
