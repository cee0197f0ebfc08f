/*
 * Edits the text from typed UTF-8 one character at a time, and late in each frame copies it to the
 * label and places the caret.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/core/utf8.h"
#include "engine/time/frame_time.h"
#include "engine/ui/ui_input.h"

namespace strandix {
namespace {

// Drops the continuation bytes and then the lead byte, so a character of several bytes goes as a
// whole.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && IsUtf8Continuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

bool TextInput::HasFocus() const {
    return UIInput::Focused() == this;
}

void TextInput::OnText(std::string_view typed) {
    while (!typed.empty()) {
        const std::string_view before = typed;
        const char32_t character = TakeCharacter(typed);
        const std::string_view bytes = before.substr(0, before.size() - typed.size());
        if (character == '\b') RemoveLastCharacter(text);
        // Control characters are dropped, and a character that does not fit is left out whole:
        // with 63 of 64 bytes used, one of two bytes is refused.
        if (character >= ' ' && text.size() + bytes.size() <= maxLength) text += bytes;
    }
}

void TextInput::OnLateUpdate() {
    constexpr double kBlinkPeriod = 1;
    constexpr float kCaretGap = 0.05f;

    if (placeholder) placeholder->SetActive(text.empty() && !HasFocus());
    if (!label) return;
    label->text = text;
    if (!caret) return;

    caret->SetActive(HasFocus() && std::fmod(Time::Now(), kBlinkPeriod) < kBlinkPeriod / 2);
    // The part of the text right of the origin, plus the gap: a width of 2 with half of it to the
    // left puts the caret at 1.05.
    caret->SetLocalPosition({label->Width() * (1 - ShareLeftOfOrigin(label->style.align)) + kCaretGap, 0, 0});
}

}  // namespace strandix
