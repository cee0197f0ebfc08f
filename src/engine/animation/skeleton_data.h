// What all instances of a skeleton share: its bones, the slots that are drawn, the skins that fill the slots,
// and its animations.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_style.h"
#include "engine/time/curve.h"

namespace strandix {

// Relative to the parent bone.
struct BonePose {
    Vector2 position{0};
    float rotation = 0;
    Vector2 scale{1};
};

// Makes a bone trail behind where it is put, overshoot, and settle.
struct BoneSpring {
    // Swings a second.
    float frequency = 4;
    // 0 swings for ever; 1 settles without overshooting.
    float damping = 0.4f;
    // The share of a change of pose, and of the object's inherited movement, that it lags behind by.
    float poseInertia = 1;
    float movementInertia = 1;
    // The lag eases into this limit.
    float maxLag = 2;
};

struct BoneData {
    static constexpr int kNoParent = -1;

    std::string name;
    // Parents come before their children.
    int parent = kNoParent;
    BonePose setup;
    std::optional<BoneSpring> spring;
};

// Slots are drawn in order.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    Blend blend = Blend::Normal;
};

struct WeightedMesh {
    struct Weight {
        int bone;
        float weight;
    };
    struct Vertex {
        // In the skeleton's space, in the setup pose.
        Vector2 position{0};
        // From the sprite's bottom left (0, 0) to its top right (1, 1).
        Vector2 uv{0};
        // They add up to 1.
        std::vector<Weight> weights;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> triangles;
};

class Bone;
class Painter;

// Draws a sprite in a shape that it works out from the posed bones, in the space of its slot's bone.
using PartShape = std::function<void(Painter&, const Sprite&, std::span<const Bone>)>;

// What a skin shows in one slot: a sprite stretched over a mesh or a shape, or else a sprite or a caption
// that rides on the slot's bone.
struct SkinPart {
    int slot = 0;
    const Sprite* sprite = nullptr;
    std::shared_ptr<const WeightedMesh> mesh;
    PartShape shape;
    Color color;
    std::string caption;
    TextStyle captionStyle;
};

struct Skin {
    // Takes over the other skin's parts, in place of its own in the same slots.
    void AddSkin(const Skin& other);

    std::string name;
    std::vector<SkinPart> parts;
};

// An animation is laid over the pose that the bones have been given: positions and rotations are added to
// it, scales and opacities multiply it. Key times are in seconds.
struct SkeletonClip {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, SlotAlpha };
    struct Timeline {
        // A bone, or for SlotAlpha a slot.
        int target;
        Property property;
        Curve curve;
    };

    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
};

struct SkeletonData {
    // These return the new index.
    int AddBone(BoneData bone);
    int AddSlot(SlotData slot);

    const Skin* FindSkin(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<SkeletonClip> clips;
};

}  // namespace strandix
