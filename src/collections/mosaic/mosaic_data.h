// The packaged records of the mosaics, which are pictures revealed one colour at a time: a picture with its
// layers, the list of all pictures, and the look of each colour's counter. An asset that is missing or
// damaged is reported, and loads as nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"

namespace strandix {

// Grey is the base, which shows from the start, and Full the whole picture. The others are collected.
enum class MosaicLayerColor {
    Unknown = 0,
    Full = 1,
    Red = 2,
    Green = 3,
    Blue = 4,
    Yellow = 5,
    Grey = 6,
    White = 7,
    Purple = 8,
};

struct MosaicLayer {
    MosaicLayerColor color = MosaicLayerColor::Unknown;
    const Sprite* sprite = nullptr;
};

struct MosaicData {
    static std::optional<MosaicData> Load(std::string_view resourcePath);

    // The first layer of that colour, or null.
    const MosaicLayer* FindLayer(MosaicLayerColor color) const;

    std::string name;
    int index = 0;
    std::vector<MosaicLayer> layers;
};

struct MosaicDataDict {
    struct MosaicDataStruct {
        int index = 0;
        std::string name;
        // The resource path of the picture.
        std::string path;
    };

    static std::optional<MosaicDataDict> Load(std::string_view resourcePath);
    // The colour whose name occurs in the file name, in any case; of several, the first of the enumeration.
    static MosaicLayerColor ParseColorFromFileName(std::string_view fileName);

    // Loads the first picture that is listed under this number.
    std::optional<MosaicData> DataAt(int index) const;

    std::string imageSrcDict;
    std::vector<MosaicDataStruct> m_DataDict;
};

struct MosaicTargetData {
    struct MosaicDataColorStruct {
        MosaicLayerColor layerColor = MosaicLayerColor::Unknown;
        // The tint of the flying effects, and the icon of the counter.
        Color color;
        const Sprite* sprite = nullptr;
    };

    static std::optional<MosaicTargetData> Load(std::string_view resourcePath);

    // A colour without an entry has no icon, and is white.
    const Sprite* GetSpriteByLayerColor(MosaicLayerColor layerColor) const;
    Color GetColorByLayerColor(MosaicLayerColor layerColor) const;

    std::vector<MosaicDataColorStruct> m_Layers;
};

}  // namespace strandix
