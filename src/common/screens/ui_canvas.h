// A piece of the interface that can be shown and hidden.
#pragma once

#include "engine/scene/component.h"

namespace strandix {

class UICanvas : public Component {
public:
    virtual void SetActive(bool value) { Object().SetActive(value); }
    // Called by a transition on the screen that it brings in, and on the one that it takes out.
    virtual void OnActive() {}
    virtual void OnDeactive() {}
};

}  // namespace strandix
