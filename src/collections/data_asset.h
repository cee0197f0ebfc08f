// Loads the JSON data assets of the signs and the mosaics, by their resource path without the extension.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"

namespace strandix::DataAsset {

// Throws std::runtime_error when the file is missing or holds no JSON object.
Json Read(std::string_view resourcePath);

// An asset that is missing or damaged is reported in one line, and gives nothing.
template <class T>
std::optional<T> Load(std::string_view resourcePath, T (*convert)(const Json&)) {
    try {
        return convert(Read(resourcePath));
    } catch (const std::runtime_error& error) {
        Log::Notice("Cannot load {}: {}", resourcePath, error.what());
        return std::nullopt;
    }
}

// A picture, named by its resource path.
const Sprite* ToSprite(const Json& value, std::string_view name);

}  // namespace strandix::DataAsset
