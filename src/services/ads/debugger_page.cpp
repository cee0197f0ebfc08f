/*
 * Builds a full-screen page of two text columns and fills it on request. Build leaves the object
 * inactive with two empty labels, one for names and one for values. Show writes all the rows into
 * them as one block of lines each, moves both blocks to suit the number of rows and activates the
 * object. The close button only deactivates it, so the same page serves again.
 */
#include "services/ads/debugger_page.h"

#include "common/look/palette.h"
#include "engine/ui/ui_rect.h"
#include "services/ads/ad_widgets.h"

namespace strandix {
namespace {

using namespace AdWidgets;

constexpr float kHalfWidth = 4;
constexpr float kListTop = -2.1f;
constexpr TextStyle kTitleStyle{.size = 0.58f, .align = TextAlign::Left};
constexpr TextStyle kNameStyle{
    .size = 0.38f, .weight = FontWeight::Medium, .align = TextAlign::Left, .lineHeight = 2};
// Shares its size and line height with the names, since the columns are separate labels whose
// lines pair up only through equal spacing.
constexpr TextStyle kValueStyle{
    .size = kNameStyle.size, .align = TextAlign::Right, .lineHeight = kNameStyle.lineHeight};

}  // namespace

DebuggerPage& DebuggerPage::Build(SceneObject& parent) {
    SceneObject& object = parent.AddChild("MediationDebugger");
    object.SetActive(false);

    DebuggerPage& page = object.Add<DebuggerPage>();
    SceneObject& safeArea = MakePage(object, Palette::SkyTop, Palette::SkyTop);
    SceneObject& column = safeArea.AddChild("Column");
    column.Add<UIRect>(Vector2(0), Anchor::Top);
    AddLabel(column, "Mediation debugger", {-kHalfWidth, -kTopRowDrop}, kTitleStyle, Palette::Text);
    page.m_Names = AddLabel(column, "", {-kHalfWidth, 0}, kNameStyle, Palette::QuietText);
    page.m_Values = AddLabel(column, "", {kHalfWidth, 0}, kValueStyle, Palette::Text);
    AddCloseButton(safeArea).clicked.Subscribe(page, [&page] { page.Object().SetActive(false); });
    return page;
}

void DebuggerPage::Show(const std::vector<Row>& rows) {
    m_Names->text.clear();
    m_Values->text.clear();
    for (const Row& row : rows) {
        // Compares addresses, so that only the first row goes without a line break before it.
        const char* separator = &row == &rows.front() ? "" : "\n";
        m_Names->text += separator + row.name;
        m_Values->text += separator + row.value;
    }

    // A block of lines is centred on its object.
    const float middle =
        kListTop - static_cast<float>(rows.size()) * kNameStyle.size * kNameStyle.lineHeight / 2;
    // Six rows make a block of 6 * 0.38 * 2 = 4.56, so its middle goes to -2.1 - 2.28 = -4.38 and
    // its top stays at -2.1.
    m_Names->Object().SetLocalPosition({-kHalfWidth, middle, 0});
    m_Values->Object().SetLocalPosition({kHalfWidth, middle, 0});
    Object().SetActive(true);
}

}  // namespace strandix
