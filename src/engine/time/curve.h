// A value that changes over time, given by keys: Curve{{0, 1}, {0.2f, 1.3f, Ease::OutQuad}, {0.5f, 1}}.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/time/ease.h"

namespace strandix {

class Curve {
public:
    struct Key {
        float time;
        float value;
        // How the value travels here from the key before.
        EaseFunction ease = Ease::InOutSine;
    };

    Curve(float constant) : m_Keys{{0, constant}} {}
    // At least one key, in order of time.
    Curve(std::initializer_list<Key> keys) : m_Keys(keys) {}
    explicit Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {}

    // Holds the first value before the first key, and the last after the last.
    float At(float time) const;

private:
    std::vector<Key> m_Keys;
};

}  // namespace strandix
