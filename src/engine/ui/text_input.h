// A one-line field that takes typing once it has been pressed.
#pragma once

#include <string>

#include "engine/graphics/label.h"
#include "engine/ui/control.h"

namespace strandix {

class TextInput : public Control {
public:
    bool HasFocus() const;

    std::string text;
    // In bytes.
    std::size_t maxLength = 64;

    // Shows the text.
    Ref<Label> label;
    // Optional: shown while the field is empty and without focus.
    Ref<SceneObject> placeholder;
    // Optional: a child of the label that blinks after the text.
    Ref<SceneObject> caret;

protected:
    void OnText(std::string_view typed) override;
    void OnLateUpdate() override;
};

}  // namespace strandix
