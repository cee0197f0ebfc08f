// The buttons, switches and fields of the screens. Each is at least a fingertip in size, and its object is
// named after what it does.
#pragma once

#include <string>
#include <string_view>

#include "common/screens/ui_toggle_slider.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"

namespace strandix {

// Gold is for the one thing that the player most likely wants.
enum class ButtonTone { Gold, Violet };

struct PillButton {
    Vector2 position{0};
    float width = 5.2f;
    ButtonTone tone = ButtonTone::Violet;
    std::string caption;
    // Optional: an icon before the caption, and a line of small print under it.
    std::string_view icon;
    std::string note;
};

// A button with nothing on its face yet.
Button& AddBareButton(SceneObject& parent, std::string name, Vector2 position, Vector2 size);
Button& AddPillButton(SceneObject& parent, std::string name, const PillButton& look);
Button& AddRoundButton(SceneObject& parent, std::string name, Vector2 position, std::string_view icon);
// Underlined small print.
Button& AddLinkButton(SceneObject& parent, std::string name, Vector2 position, std::string caption);

// A row with an icon, a caption and a switch. A press anywhere on the row flips it.
UIToggleSlider& AddSwitchRow(SceneObject& parent, std::string name, Vector2 position, float width,
                             std::string_view icon, std::string caption);
// A field named "LevelInput".
TextInput& AddLevelInput(SceneObject& parent, Vector2 position, float width);

}  // namespace strandix
