// The packaged assets, addressed by their path inside the assets folder. Pictures and clips are loaded
// once and live as long as the engine.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/service.h"

namespace strandix {

struct AudioClip;
struct Sprite;

class Resources : public Service<Resources> {
public:
    // The folders are searched in order.
    explicit Resources(std::vector<std::filesystem::path> folders);
    ~Resources();

    // A whole file, such as "Levels/Level_7.json". Nothing when it is missing, unreadable or absurdly large,
    // or when the path leads out of the assets.
    static std::optional<std::string> ReadFile(std::string_view path);

    // These take the path without its extension: "Art/Board/node" is node.svg, "Sounds/pop" is pop.wav.
    // What cannot be loaded is reported once and gives null, which draws or plays nothing.
    static const Sprite* LoadSprite(std::string_view path);
    // The picture with `color` wherever its file says currentColor.
    static const Sprite* LoadSprite(std::string_view path, Color color);
    static const AudioClip* LoadClip(std::string_view path);

private:
    const Sprite* LoadSpriteVariant(std::string_view path, std::string_view currentColor);

    std::vector<std::filesystem::path> m_Folders;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> m_Sprites;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> m_Clips;
    std::set<std::string> m_Reported;
};

}  // namespace strandix
