/*
 * Builds the screens' controls out of nested rectangles, pictures and labels under a given parent.
 * The buttons share AddBareButton, which makes the touch area and an empty face for the caller to
 * fill. Positions inside a control count from its middle, so a left edge is minus half the width
 * plus the padding. The references returned are to components that sit on the new scene objects.
 */
#include "game/look/controls.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "game/look/widgets.h"

namespace strandix {
namespace {

constexpr float kTouchSize = 1.3f;

constexpr float kPillHeight = 1.4f;
// The room that a pill's picture keeps around it for its shadow, and how far its top stands above its middle.
constexpr float kPillMargin = 0.3f;
constexpr float kPillRise = 0.05f;
constexpr float kPillPadding = 0.45f;
constexpr float kPillIconSize = 0.62f;
constexpr float kPillIconGap = 0.22f;
constexpr TextStyle kPillNote{.size = 0.31f};
constexpr float kCaptionAboveNote = 0.19f;
constexpr float kNoteBelowCaption = -0.29f;

constexpr float kRoundIconSize = 0.76f;
constexpr float kUnderlineDrop = 0.26f;
constexpr float kHairline = 0.025f;

constexpr float kRowPadding = 0.3f;
constexpr float kRowIconSize = 0.66f;
constexpr Vector2 kSwitchSize{1.64f, 0.84f};
// Half the knob's way: it rests 0.4 to the left or right of the middle.
constexpr float kKnobTravel = 0.4f;

constexpr Vector2 kCaretSize{0.04f, 0.56f};
constexpr std::size_t kLongestLevelText = 16;

}  // namespace

Button& AddBareButton(SceneObject& parent, std::string name, Vector2 position, Vector2 size) {
    SceneObject& object = AddRect(parent, std::move(name), position, size);
    Button& button = object.Add<Button>();
    // Visible parts go on this child, while the button and its touch area stay on the parent
    // object.
    button.face = AddFullRect(object, "Face");
    return button;
}

Button& AddPillButton(SceneObject& parent, std::string name, const PillButton& look) {
    const Vector2 size{look.width, kPillHeight};
    const bool gold = look.tone == ButtonTone::Gold;
    const Color ink = gold ? kDarkInk : Palette::Text;
    Button& button = AddBareButton(parent, std::move(name), look.position, size);
    SceneObject& face = *button.face;
    // The default width of 5.2 gives a picture of 5.8 by 2.0 behind a touch area of 5.2 by 1.4.
    AddPicture(face, gold ? "button_gold" : "button_violet", {0, 0}, size + 2 * kPillMargin);

    // The icon and the texts are centred as one block.
    const float iconRoom = look.icon.empty() ? 0 : kPillIconSize + kPillIconGap;
    TextStyle style = Type::Action;
    // With an icon, a width of 5.2 leaves the text 5.2 - 0.9 - 0.84 = 3.46.
    style.maxWidth = look.width - 2 * kPillPadding - iconRoom;
    const Vector2 textPlace{iconRoom / 2, kPillRise};
    const bool hasNote = !look.note.empty();
    // The wider of caption and note decides where the icon goes.
    float textWidth =
        AddLabel(face, look.caption, textPlace + Vector2(0, hasNote ? kCaptionAboveNote : 0), style, ink)
            .Width();
    if (hasNote) {
        const Label& note =
            AddLabel(face, look.note, textPlace + Vector2(0, kNoteBelowCaption), kPillNote, ink);
        textWidth = std::max(textWidth, note.Width());
    }
    // For a text 3 wide the icon is centred at -1.61 and the text at 0.42, so the block reaches
    // from -1.92 to 1.92.
    if (!look.icon.empty())
        AddIcon(face, look.icon, {-(textWidth + kPillIconGap) / 2, kPillRise}, kPillIconSize, ink);
    return button;
}

Button& AddRoundButton(SceneObject& parent, std::string name, Vector2 position, std::string_view icon) {
    Button& button = AddBareButton(parent, std::move(name), position, Vector2(kTouchSize));
    AddPicture(*button.face, "button_round", {0, 0});
    AddIcon(*button.face, icon, {0, 0}, kRoundIconSize);
    return button;
}

Button& AddLinkButton(SceneObject& parent, std::string name, Vector2 position, std::string caption) {
    // Measured before the caption is moved into the label, and in the label's own style so that
    // the underline fits.
    const float width = Graphics::TextWidth(caption, Type::Note);
    Button& button = AddBareButton(parent, std::move(name), position, {width + kTouchSize, kTouchSize});
    AddLabel(*button.face, std::move(caption), {0, 0}, Type::Note, Palette::QuietText);
    AddRect(*button.face, "Underline", {0, -kUnderlineDrop}, {width, kHairline})
        .Add<Image>(Palette::NodeRing);
    return button;
}

UIToggleSlider& AddSwitchRow(SceneObject& parent, std::string name, Vector2 position, float width,
                             std::string_view icon, std::string caption) {
    SceneObject& row = AddRect(parent, std::move(name), position, {width, kTouchSize});
    AddPicture(row, "plate", {0, 0}, {width, kTouchSize});
    // For a width of 6 this is -2.7: the icon is centred at -2.37, the caption starts at -1.74,
    // and the switch ends at 2.7.
    const float left = kRowPadding - width / 2;
    AddIcon(row, icon, {left + kRowIconSize / 2, 0}, kRowIconSize, Palette::QuietText);
    TextStyle style = Type::Body;
    style.align = TextAlign::Left;
    AddLabel(row, std::move(caption), {left + kRowIconSize + kRowPadding, 0}, style);

    SceneObject& track = AddPicture(row, "well", {-left - kSwitchSize.x / 2, 0}, kSwitchSize).Object();
    const Ref<Image> light = AddPicture(track, "switch_on", {0, 0});
    const Ref<Image> knob = AddPicture(track, "switch_knob", {0, 0});
    auto& toggle = row.Add<UIToggleSlider>();
    // At 0 the light is invisible and the knob at the left; at 0.5 the light is half clear and the
    // knob in the middle. The images are captured by Ref because the function runs after this one
    // has returned.
    toggle.show = [light, knob](float value) {
        light->color.a = value;
        knob->color = Lerp(Palette::QuietText, Color::White(), value);
        knob->Object().SetLocalPosition({Lerp(-kKnobTravel, kKnobTravel, value), 0, 0});
    };
    return toggle;
}

TextInput& AddLevelInput(SceneObject& parent, Vector2 position, float width) {
    SceneObject& field = AddRect(parent, "LevelInput", position, {width, kTouchSize});
    AddPicture(field, "field", {0, 0}, {width, kTouchSize});
    TextStyle style = Type::Action;
    style.maxWidth = width - 2 * kRowPadding;

    auto& input = field.Add<TextInput>();
    input.maxLength = kLongestLevelText;
    input.placeholder = AddLabel(field, "Level number", {0, 0}, Type::Note, Palette::NodeRing).Object();
    input.label = AddLabel(field, "", {0, 0}, style);
    // The caret hangs from the label's object, so its position counts from the text and not from
    // the field.
    input.caret = AddRect(input.label->Object(), "Caret", {0, 0}, kCaretSize);
    input.caret->Add<Image>(Palette::Gold);
    return input;
}

}  // namespace strandix
