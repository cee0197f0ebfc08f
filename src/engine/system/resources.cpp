/*
 * Finds files in the asset folders and builds sprites and clips from them, each kept in a map
 * under its key. A sprite's key is its path plus its colour, so every tint is a picture of its
 * own, with the colour written into the SVG text before parsing. Failed loads keep a null entry,
 * so the files are not read again for that key.
 */
#include "engine/system/resources.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/devices/audio_device.h"
#include "engine/graphics/sprite.h"

namespace strandix {
namespace {

constexpr std::uintmax_t kLargestFile = 16 << 20;

bool StaysInside(const std::filesystem::path& path) {
    // Whole path components are compared: "a/../b" is refused, while a name such as "a..b" passes.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::string HexOf(Color color) {
    // Channels are clamped, then rounded: 0.5 gives 127.5, which becomes 128 and prints as 80.
    // Alpha is not part of the result.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on after the inserted text, so a replacement that contains `from` cannot
    // loop for ever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

Resources::Resources(std::vector<std::filesystem::path> folders) : m_Folders(std::move(folders)) {}

Resources::~Resources() = default;

std::optional<std::string> Resources::ReadFile(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const auto& folder : Self().m_Folders) {
        std::error_code error;
        const auto size = std::filesystem::file_size(folder / path, error);
        // Only a file whose size cannot be read, or whose reading fails below, sends the search to
        // the next folder. One that is too large ends it.
        if (error) continue;
        if (size > kLargestFile) return std::nullopt;

        std::string content(size, '\0');
        std::ifstream file(folder / path, std::ios::binary);
        if (file.read(content.data(), static_cast<std::streamsize>(size))) return content;
    }
    return std::nullopt;
}

const Sprite* Resources::LoadSprite(std::string_view path) {
    return LoadSprite(path, Color::White());
}

const Sprite* Resources::LoadSprite(std::string_view path, Color color) {
    return Self().LoadSpriteVariant(path, HexOf(color));
}

const Sprite* Resources::LoadSpriteVariant(std::string_view path, std::string_view currentColor) {
    // The entry is made first, so that pictures which name each other as their glow do not load for ever.
    const auto [entry, isNew] = m_Sprites.try_emplace(fmt::format("{}{}", path, currentColor));
    // Null here means either that loading failed or that it is still going on further up the call
    // chain.
    if (!isNew) return entry->second.get();

    std::optional<Sprite> sprite;
    if (auto svg = ReadFile(fmt::format("{}.svg", path))) {
        ReplaceAll(*svg, "currentColor", currentColor);
        sprite = Sprite::FromSvg(std::string(path), std::move(*svg));
    }
    if (!sprite) {
        // Reported by path alone, so a picture asked for in five colours is logged once.
        if (m_Reported.emplace(path).second) Log::Notice("the picture {}.svg is missing or damaged", path);
        return nullptr;
    }

    // If A and B name each other, loading A loads B, which finds A's entry still null and gets no
    // glow. `entry` stays valid through the nested call, because inserting into a map moves no
    // other element.
    if (!sprite->glowPath.empty()) sprite->glow = LoadSpriteVariant(sprite->glowPath, currentColor);
    entry->second = std::make_unique<Sprite>(std::move(*sprite));
    return entry->second.get();
}

const AudioClip* Resources::LoadClip(std::string_view path) {
    const auto [entry, isNew] = Self().m_Clips.try_emplace(std::string(path));
    if (!isNew) return entry->second.get();

    std::string wav = ReadFile(fmt::format("{}.wav", path)).value_or("");
    if (const auto length = WavLength(wav)) {
        entry->second = std::make_unique<AudioClip>(AudioClip{std::string(path), std::move(wav), *length});
    } else {
        Log::Notice("the sound {}.wav is missing or damaged", path);
    }
    return entry->second.get();
}

}  // namespace strandix
