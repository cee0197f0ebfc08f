/*
 * Converts JSON records into the structs of the mosaics, and finds entries in them by colour or
 * number. Each Load hands its converter to DataAsset::Load, which reads the root object and turns
 * a std::runtime_error into a notice and an empty result. An error that escapes a converter,
 * however deep, therefore costs the whole asset and not just one entry. The lookups scan from the
 * front, so the order of a list decides between duplicates.
 */
#include "collections/mosaic/mosaic_data.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "collections/data_asset.h"

namespace strandix {

namespace {

using namespace JsonFields;
using DataAsset::ToSprite;
using PictureEntry = MosaicDataDict::MosaicDataStruct;
using ColorEntry = MosaicTargetData::MosaicDataColorStruct;

// The pointer leads into the vector itself, so it is good only until the vector changes or goes.
// Key is deduced from the member and from the value, and both must give the same type.
template <class Record, class Key>
const Record* FindFirst(const std::vector<Record>& records, Key Record::*field, Key key) {
    const auto found = std::ranges::find(records, key, field);
    return found != records.end() ? &*found : nullptr;
}

MosaicLayerColor ToLayerColor(const Json& value, std::string_view name) {
    // The braces turn any integer into the enumeration without a check of its range, so the test
    // below has to follow: 0 to 8 pass, while -1 and 9 are refused.
    const MosaicLayerColor color{ToInteger(value, name)};
    if (color < MosaicLayerColor::Unknown || color > MosaicLayerColor::Purple)
        Refuse("{} is no layer colour", name);
    return color;
}

Color ToColor(const Json& value, std::string_view name) {
    RequireObject(value, name);
    // Each channel is held between 0 and 1, so that a 1.5 in the file counts as 1.
    const auto channel = [&value](const char* letter) { return Clamp01(Field(value, letter, ToNumber)); };
    return {channel("r"), channel("g"), channel("b"), channel("a")};
}

// List passes a name to its converters as well. This one takes it to fit the signature, and has no
// use for it.
MosaicLayer ToLayer(const Json& value, std::string_view) {
    RequireObject(value, "a layer");
    return {.color = Field(value, "color", ToLayerColor), .sprite = Field(value, "sprite", ToSprite)};
}

PictureEntry ToPictureEntry(const Json& value, std::string_view) {
    RequireObject(value, "a picture");
    return {.index = Field(value, "index", ToInteger),
            .name = Field(value, "name", ToText),
            .path = Field(value, "path", ToText)};
}

ColorEntry ToColorEntry(const Json& value, std::string_view) {
    RequireObject(value, "a colour");
    return {.layerColor = Field(value, "layerColor", ToLayerColor),
            .color = Field(value, "color", ToColor),
            .sprite = Field(value, "sprite", ToSprite)};
}

// The converters of a whole file need no RequireObject, because DataAsset::Read has already
// checked the root.
MosaicData ToPicture(const Json& root) {
    return {.name = Field(root, "name", ToText),
            .index = Field(root, "index", ToInteger),
            .layers = List(root, "layers", ToLayer)};
}

MosaicDataDict ToPictureList(const Json& root) {
    return {.imageSrcDict = Field(root, "imageSrcDict", ToText),
            .m_DataDict = List(root, "m_DataDict", ToPictureEntry)};
}

MosaicTargetData ToColorTable(const Json& root) {
    return {.m_Layers = List(root, "m_Layers", ToColorEntry)};
}

}  // namespace

std::optional<MosaicData> MosaicData::Load(std::string_view resourcePath) {
    return DataAsset::Load(resourcePath, ToPicture);
}

const MosaicLayer* MosaicData::FindLayer(MosaicLayerColor color) const {
    return FindFirst(layers, &MosaicLayer::color, color);
}

std::optional<MosaicDataDict> MosaicDataDict::Load(std::string_view resourcePath) {
    return DataAsset::Load(resourcePath, ToPictureList);
}

MosaicLayerColor MosaicDataDict::ParseColorFromFileName(std::string_view fileName) {
    using enum MosaicLayerColor;
    // The order settles names with several words: "Full_Red" gives Full, whose pair comes first.
    // Words are found anywhere in the name, so "covered" counts as red.
    constexpr std::array<std::pair<std::string_view, MosaicLayerColor>, 8> kWords{{{"full", Full},
                                                                                   {"red", Red},
                                                                                   {"green", Green},
                                                                                   {"blue", Blue},
                                                                                   {"yellow", Yellow},
                                                                                   {"grey", Grey},
                                                                                   {"white", White},
                                                                                   {"purple", Purple}}};

    std::string lowerCase(fileName);
    // std::tolower is undefined for negative values, which a plain char can have outside ASCII,
    // hence the detour through unsigned char.
    for (char& letter : lowerCase)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& [word, color] : kWords) {
        if (lowerCase.find(word) != std::string::npos) return color;
    }
    // Reached when no word occurs, as with an empty name.
    return Unknown;
}

std::optional<MosaicData> MosaicDataDict::DataAt(int index) const {
    // The number is compared with the index field, not with the place in the list. Nothing is kept
    // here, so each call loads the picture anew, and an unlisted number and a failed load both
    // give nullopt.
    const PictureEntry* entry = FindFirst(m_DataDict, &PictureEntry::index, index);
    return entry ? MosaicData::Load(entry->path) : std::nullopt;
}

std::optional<MosaicTargetData> MosaicTargetData::Load(std::string_view resourcePath) {
    return DataAsset::Load(resourcePath, ToColorTable);
}

const Sprite* MosaicTargetData::GetSpriteByLayerColor(MosaicLayerColor layerColor) const {
    const ColorEntry* entry = FindFirst(m_Layers, &ColorEntry::layerColor, layerColor);
    return entry ? entry->sprite : nullptr;
}

Color MosaicTargetData::GetColorByLayerColor(MosaicLayerColor layerColor) const {
    const ColorEntry* entry = FindFirst(m_Layers, &ColorEntry::layerColor, layerColor);
    return entry ? entry->color : Color::White();
}

}  // namespace strandix
