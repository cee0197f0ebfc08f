// Everything about a board that changes during play, packed small enough to keep a million of.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

#include "puzzle/levels/piece_kinds.h"

namespace strandix::authoring {

inline constexpr int kMaxNodes = 64;
inline constexpr int kMaxDots = 40;
inline constexpr int kMaxStacks = 14;
inline constexpr int kColorCount = static_cast<int>(DotColor::Gray) + 1;

// One bit for each node, dot or colour.
using Bits = std::uint64_t;

constexpr Bits Bit(int index) {
    return Bits{1} << index;
}

// A dot. Here a node is its place in the level's list, and a colour its number.
struct Piece {
    std::uint16_t node : 7 = 0;
    std::uint16_t first : 4 = 0;
    std::uint16_t second : 4 = 0;
    std::uint16_t frozen : 1 = 0;

    static Piece Of(int color, int node) { return {std::uint16_t(node), std::uint16_t(color)}; }

    bool HasTwoColors() const { return second != 0; }
    bool Carries(int color) const { return first == color || second == color; }
    // In order, with 0 for a colour that it lacks.
    std::array<int, 2> Colors() const { return {first, second}; }
    bool operator==(const Piece&) const = default;
};

struct Position {
    // In the board's own order, which decides between rival matches. Unused entries stay blank.
    std::array<Piece, kMaxDots> dots{};
    // How many entries each stack has put out.
    std::array<std::uint8_t, kMaxStacks> drawn{};
    std::uint8_t dotCount = 0;
    // Moves made, counted round the period of the rotating lines.
    std::uint8_t phase = 0;

    std::span<const Piece> Dots() const { return {dots.data(), dotCount}; }
    bool IsCleared() const { return dotCount == 0; }

    Bits OccupiedNodes() const {
        Bits nodes = 0;
        for (const Piece dot : Dots()) nodes |= Bit(dot.node);
        return nodes;
    }

    void Add(Piece dot) { dots[dotCount++] = dot; }

    void Remove(Bits which) {
        int kept = 0;
        for (int i = 0; i < dotCount; ++i) {
            if (!(which & Bit(i))) dots[kept++] = dots[i];
        }
        std::fill(dots.begin() + kept, dots.begin() + dotCount, Piece{});
        dotCount = kept;
    }

    std::string_view Bytes() const { return {reinterpret_cast<const char*>(this), sizeof(*this)}; }
    bool operator==(const Position& other) const { return Bytes() == other.Bytes(); }
};

static_assert(std::has_unique_object_representations_v<Position>, "positions are compared as bytes");

struct PositionHash {
    std::size_t operator()(const Position& position) const {
        return std::hash<std::string_view>()(position.Bytes());
    }
};

}  // namespace strandix::authoring
