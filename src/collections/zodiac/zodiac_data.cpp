/*
 * Turns the JSON of one sign into a ZodiacData. ToSign reads the root object and hands the
 * elements of its two arrays to ToPoint and ToLine, which require an object before they take
 * fields from it. Load and LoadQuietly both go through ToSign and differ in what becomes of a
 * fault.
 */
#include "collections/zodiac/zodiac_data.h"

#include "collections/data_asset.h"

namespace strandix {

namespace {

using namespace JsonFields;
using DataAsset::ToSprite;

ZodiacPointData ToPoint(const Json& value, std::string_view) {
    RequireObject(value, "a star");
    return {.index = Field(value, "index", ToInteger), .position = Field(value, "position", ToVector)};
}

Vector2Int ToStarPair(const Json& value, std::string_view name) {
    RequireObject(value, name);
    return {Field(value, "x", ToInteger), Field(value, "y", ToInteger)};
}

ZodiacLineData ToLine(const Json& value, std::string_view) {
    RequireObject(value, "a line");
    return {.index = Field(value, "index", ToInteger), .point = Field(value, "point", ToStarPair)};
}

// A sign without stars is whole: it is drawn with its pictures alone.
ZodiacData ToSign(const Json& root) {
    return {.zodiacName = Field(root, "zodiacName", ToText),
            .index = Field(root, "index", ToInteger),
            .spriteScale = Field(root, "spriteScale", ToNumber),
            .inactiveSprite = Field(root, "inactiveSprite", ToSprite),
            .activeSprite = Field(root, "activeSprite", ToSprite),
            .outlineSprite = Field(root, "outlineSprite", ToSprite),
            .points = List(root, "points", ToPoint),
            .lines = List(root, "lines", ToLine)};
}

}  // namespace

std::string ZodiacData::PathOf(int sign) {
    return fmt::format("Zodiacs/Zodiac_{0}", sign);
}

std::optional<ZodiacData> ZodiacData::Load(std::string_view resourcePath) {
    return DataAsset::Load(resourcePath, ToSign);
}

std::optional<ZodiacData> ZodiacData::LoadQuietly(std::string_view resourcePath) {
    try {
        // The conversion stands inside the try together with the reading, so a std::runtime_error
        // from either gives nullopt. An exception of another type still reaches the caller.
        return ToSign(DataAsset::Read(resourcePath));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace strandix
