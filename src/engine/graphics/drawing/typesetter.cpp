/*
 * Lays text out line by line in ems, and scales the pens only when the widest line is known, since
 * maxWidth may shrink the whole text. One layout is overwritten by each call, while the advances
 * are kept to spare the rasteriser repeated questions.
 */
#include "engine/graphics/drawing/typesetter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/utf8.h"
#include "engine/system/screen.h"

namespace strandix {
namespace {

// In ems. Text is centred on its capitals.
constexpr float kCapHeight = 0.7f;
// Smaller text is drawn from twice the texels, which lets glyphs sit between pixels without blurring.
constexpr float kLargeTextPixels = 72;
constexpr float kLargestEm = 1000;

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

}  // namespace

const TextLayout& Typesetter::Set(std::string_view text, const TextStyle& style) {
    m_Layout.glyphs.clear();
    float widthInEms = 0;
    // A single line has its baseline at -0.35, so its capitals reach from there to 0.35. Two lines
    // with a line height of 1.2 have theirs at 0.25 and -0.95.
    float baseline = (float(std::ranges::count(text, '\n')) * style.lineHeight - kCapHeight) / 2;
    for (std::size_t start = 0; start < text.size(); baseline -= style.lineHeight) {
        const std::string_view line = text.substr(start, text.find('\n', start) - start);
        widthInEms = std::max(widthInEms, SetLine(line, style, baseline));
        start += line.size() + 1;
    }

    const bool tooWide = style.maxWidth > 0 && widthInEms * style.size > style.maxWidth;
    const float em = tooWide ? style.maxWidth / widthInEms : style.size;
    for (auto& glyph : m_Layout.glyphs) glyph.pen *= em;
    m_Layout.width = widthInEms * em;

    const float pixelsPerUnit = Screen::SettledPixelsPerUnit();
    // At 100 pixels per unit an em of 0.4 is 40 pixels, so it gets 200 texels per unit and a
    // pixelSize of 80.
    m_Layout.texelSize = 1 / (em * pixelsPerUnit < kLargeTextPixels ? 2 * pixelsPerUnit : pixelsPerUnit);
    m_Layout.pixelSize = static_cast<int>(std::clamp(std::round(em / m_Layout.texelSize), 1.0f, kLargestEm));
    return m_Layout;
}

// Works in ems, and returns the line's width.
float Typesetter::SetLine(std::string_view line, const TextStyle& style, float baseline) {
    const std::size_t first = m_Layout.glyphs.size();
    while (!line.empty()) m_Layout.glyphs.push_back({TakeCharacter(line), {0, baseline}});
    // Taken only after the last push_back, which could move the glyphs.
    const auto glyphs = std::span(m_Layout.glyphs).subspan(first);

    float pen = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        const char32_t next = i + 1 < glyphs.size() ? glyphs[i + 1].character : 0;
        // With evenDigits each digit gets the cell of a 0 and ignores its neighbour, so a changing
        // number keeps its width. A 1 that advances 0.4 in a cell of 0.6 moves right by 0.1.
        const float advance = Advance(style.weight, character, style.evenDigits ? 0 : next);
        const float cell = style.evenDigits && IsDigit(character) ? Advance(style.weight, '0', 0) : advance;
        glyphs[i].pen.x = pen + (cell - advance) / 2;
        pen += cell + (next ? style.letterSpacing : 0);
    }

    for (auto& glyph : glyphs) glyph.pen.x -= pen * ShareLeftOfOrigin(style.align);
    return pen;
}

float Typesetter::Advance(FontWeight weight, char32_t character, char32_t next) {
    // Code points need at most 21 bits, so the parts do not overlap.
    const auto key = std::uint64_t(weight) << 56 | std::uint64_t(character) << 28 | next;
    const auto [entry, isNew] = m_Advances.try_emplace(key);
    if (isNew) entry->second = m_Rasteriser.Advance(weight, character, next);
    return entry->second;
}

}  // namespace strandix
