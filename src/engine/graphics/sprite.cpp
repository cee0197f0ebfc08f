/*
 * Builds a Sprite from SVG text by searching it, without parsing the XML. FromSvg turns down
 * incomplete text, wild numbers and sizes out of range, then reads the root tag's attributes
 * through AttributeOf and NumbersOf, with a fallback for what is missing. The size is read first
 * because the limits of the border and the default detail depend on it. The glow is kept as a
 * path, and its pointer stays null here.
 */
#include "engine/graphics/sprite.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace strandix {
namespace {

constexpr float kLargestSide = 100;
constexpr float kSmallestSide = 0.01f;
// Up to this many units across, a picture is drawn from twice the texels.
constexpr float kSmallPicture = 2.5f;

// Returns a view into `tag`, which must outlive it. The tag must not begin with the attribute
// itself, since the character before a match is read.
std::string_view AttributeOf(std::string_view tag, std::string_view name) {
    const std::string opening = std::string(name) + "=\"";
    for (auto at = tag.find(opening); at != std::string_view::npos; at = tag.find(opening, at + 1)) {
        // Keeps `width` from matching inside `stroke-width`.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const std::string_view rest = tag.substr(at + opening.size());
        return rest.substr(0, rest.find('"'));
    }
    return {};
}

// One or two numbers; a lone one serves for both.
Vector2 NumbersOf(std::string_view text, Vector2 fallback) {
    const char* end = text.data() + text.size();
    float first = 0;
    const auto [next, error] = std::from_chars(text.data(), end, first);
    if (error != std::errc()) return fallback;

    float second = first;
    // Skips one separator. A failed read leaves `second` as it was, so "40 30" gives (40, 30) and
    // "12px" gives (12, 12).
    if (next != end) std::from_chars(next + 1, end, second);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return std::isfinite(first) && std::isfinite(second) ? Vector2(first, second) : fallback;
}

// The rasteriser takes numbers on trust, and reads outside its tables once they overflow.
bool HasWildNumber(std::string_view svg) {
    const char* end = svg.data() + svg.size();
    for (const char* at = svg.data(); at != end;) {
        // Steps over hex colours, or #123456 would count as a number above the limit of 10000.
        if (*at == '#') {
            at = std::find_if_not(at + 1, end, [](unsigned char digit) { return std::isxdigit(digit); });
        } else if (*at >= '0' && *at <= '9') {
            float number = 0;
            const auto [next, error] = std::from_chars(at, end, number);
            if (error != std::errc() || number > kLargestSide * Sprite::kSvgPixelsPerUnit) return true;
            at = next;
        } else {
            ++at;
        }
    }
    return false;
}

}  // namespace

std::optional<Sprite> Sprite::FromSvg(std::string path, std::string svg) {
    const auto start = svg.find("<svg");
    const bool isWhole = start != std::string::npos && svg.rfind("</svg>") != std::string::npos;
    if (!isWhole || HasWildNumber(svg)) return std::nullopt;
    const std::string tag = svg.substr(start, svg.find('>', start) - start);
    const auto numbers = [&tag](std::string_view name, float fallback) {
        return NumbersOf(AttributeOf(tag, name), Vector2(fallback));
    };

    Sprite sprite;
    // A missing width or height reads as 0 and fails the size check below.
    sprite.size = Vector2(numbers("width", 0).x, numbers("height", 0).x) / kSvgPixelsPerUnit;
    const auto [shortSide, longSide] = std::minmax(sprite.size.x, sprite.size.y);
    if (shortSide < kSmallestSide || longSide > kLargestSide) return std::nullopt;

    sprite.pivot = numbers("data-pivot", 0.5f);
    // Opposite borders can at most meet in the middle: "40 60" on a 300 by 100 picture becomes
    // (0.4, 0.5) units.
    sprite.border = glm::clamp(numbers("data-border", 0) / kSvgPixelsPerUnit, Vector2(0), sprite.size / 2.0f);
    sprite.detail = std::clamp(numbers("data-detail", longSide <= kSmallPicture ? 2 : 1).x, 0.01f, 8.0f);
    sprite.glowPath = AttributeOf(tag, "data-glow");
    sprite.path = std::move(path);
    sprite.svg = std::move(svg);
    return sprite;
}

// The larger stretch wins, so both sides are covered: a 2 by 1 sprite over a 3 by 3 area stretches
// by 1.5 and 3, and comes out 6 wide.
float Sprite::WidthToCover(Vector2 area) const {
    const Vector2 stretch = area / size;
    return border == Vector2(0) ? size.x * std::max(stretch.x, stretch.y) : size.x;
}

}  // namespace strandix
