/*
 * Dresses one card for a given player level. The sign's data is loaded once and kept, and
 * ZodiacProgression then tells locked, unlocked and finished apart. That picks the sprites and the
 * opacity here, and the padlock, gilding, name colour and drawn lines in Decorate.
 */
#include "game/screens/menus/ui_collection_item.h"

#include "collections/zodiac/zodiac_progression.h"
#include "common/look/palette.h"

namespace strandix {
namespace {

constexpr float kLockedOpacity = 0.05f;

}  // namespace

void UICollectionItem::SetProgressionLevel(int level) {
    // A failed load leaves the field empty, so the next call tries again.
    if (!m_ZodiacData) m_ZodiacData = ZodiacData::Load(ZodiacData::PathOf(m_ZodiacId));
    if (!m_ZodiacData) return;

    const ZodiacProgression progression(m_ZodiacId, level);
    const bool unlocked = progression.IsUnlocked();
    m_Zodiac->sprite = progression.IsFinished() ? m_ZodiacData->activeSprite : m_ZodiacData->inactiveSprite;
    m_Zodiac->color = Color::White().WithAlpha(unlocked ? 1 : kLockedOpacity);
    m_ZodiacName->text = m_ZodiacData->zodiacName;
    m_ZodiacBackground->sprite = unlocked ? m_m_ZodiacBackgroundActive : m_m_ZodiacBackgroundInactive;
    Decorate(progression, level);
}

void UICollectionItem::Decorate(const ZodiacProgression& progression, int level) {
    const bool unlocked = progression.IsUnlocked();
    const bool finished = progression.IsFinished();
    m_Padlock->SetActive(!unlocked);
    m_Gilding->SetActive(finished);
    m_ZodiacName->color = finished ? Palette::Gold : unlocked ? Palette::Text : Palette::NodeRing;

    // Every level behind the player has earned a line.
    const auto [currentSign, linesEarned] = ZodiacProgression::ComputeZodiac(level, false);
    // The earned lines belong to the sign that the player is on, so other cards count 0.
    const int linesSoFar = currentSign == m_ZodiacId ? linesEarned : 0;
    // A finished sign need not be the current one, which would leave it with 0 lines, so it gets
    // the full count.
    m_Constellation->Show(*m_ZodiacData, finished ? ZodiacProgression::kLevelsPerSign : linesSoFar);
    m_Constellation->SetEnabled(unlocked);
}

}  // namespace strandix
