// A plain full-screen list of what the local ad service has been told and has loaded.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace strandix {

class Label;

class DebuggerPage : public Component {
public:
    struct Row {
        std::string name;
        std::string value;
    };

    // Closed, under a canvas.
    static DebuggerPage& Build(SceneObject& parent);

    bool IsOpen() const { return Object().IsActive(); }
    // Opens the page, or renews what it shows.
    void Show(const std::vector<Row>& rows);

private:
    Ref<Label> m_Names;
    Ref<Label> m_Values;
};

}  // namespace strandix
