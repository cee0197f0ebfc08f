// Fills the atlas ahead of need, so that no frame in mid-play has to rasterise. Pictures are rasterised on
// the worker, a batch at a time; glyphs, which are quick, a few in each frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/graphics/text_style.h"

namespace strandix {

class Atlas;
class Typesetter;
struct Sprite;

class Preloader : public Trackable {
public:
    Preloader(Atlas& atlas, Typesetter& typesetter, IRasteriser& rasteriser)
        : m_Atlas(atlas), m_Typesetter(typesetter), m_Rasteriser(rasteriser) {}

    void Add(const Sprite& sprite, float width);
    // Takes back one Add. With the last, the picture may leave the atlas.
    void Remove(const Sprite& sprite, float width);
    void Add(std::string text, const TextStyle& style);

    // One frame's share of the work.
    void Continue();
    // For when the atlas has been emptied.
    void StartOver() { m_PicturesDone = m_TextsDone = 0; }

private:
    struct Picture {
        const Sprite* sprite;
        float width;
        int requests;
    };
    struct Text {
        std::string text;
        TextStyle style;

        bool operator==(const Text&) const = default;
    };

    std::vector<Picture>::iterator Find(const Sprite& sprite, float width);
    void SendPictures();
    void RasteriseGlyphs();

    Atlas& m_Atlas;
    Typesetter& m_Typesetter;
    IRasteriser& m_Rasteriser;
    std::vector<Picture> m_Pictures;
    std::vector<Text> m_Texts;
    std::size_t m_PicturesDone = 0;
    std::size_t m_TextsDone = 0;
    bool m_AwaitingWorker = false;
};

}  // namespace strandix
