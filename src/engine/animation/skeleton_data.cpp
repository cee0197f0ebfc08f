/*
 * Builds and searches the shared lists that make up a skeleton. Bones and slots are referred to by
 * the index that adding them returns, skins and clips by name.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

namespace strandix {
namespace {

template <class Named>
const Named* FindByName(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    // The pointer leads into the vector, so it holds only until that list is changed.
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void Skin::AddSkin(const Skin& other) {
    // If this skin fills slots 1 and 2 and the other 2 and 3, only the part for slot 1 is kept.
    std::erase_if(parts, [&other](const SkinPart& own) {
        return std::ranges::count(other.parts, own.slot, &SkinPart::slot) > 0;
    });
    parts.insert(parts.end(), other.parts.begin(), other.parts.end());
}

int SkeletonData::AddBone(BoneData bone) {
    bones.push_back(std::move(bone));
    return static_cast<int>(bones.size()) - 1;
}

int SkeletonData::AddSlot(SlotData slot) {
    slots.push_back(std::move(slot));
    return static_cast<int>(slots.size()) - 1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindByName(skins, name);
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    return FindByName(clips, name);
}

}  // namespace strandix
