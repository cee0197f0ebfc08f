/*
 * Read vouches only for the root being an object, and leaves its fields to the converter that Load
 * passes it to.
 */
#include "collections/data_asset.h"

#include "engine/system/resources.h"

namespace strandix::DataAsset {

Json Read(std::string_view resourcePath) {
    const auto text = Resources::ReadFile(fmt::format("{}.json", resourcePath));
    // Refuse must not return, as the next line dereferences the text.
    if (!text) JsonFields::Refuse("the file is missing or unreadable");
    Json root = ParseJson(*text);
    JsonFields::RequireObject(root, "its content");
    return root;
}

const Sprite* ToSprite(const Json& value, std::string_view name) {
    return Resources::LoadSprite(JsonFields::ToText(value, name));
}

}  // namespace strandix::DataAsset
