/*
 * Keeps lists of wanted pictures and texts, each with an index that marks how much is done.
 * Continue sends the next batch of pictures to the worker once the previous one is back, and
 * rasterises some glyphs itself. Results land in the atlas, where drawing finds them.
 */
#include "engine/graphics/drawing/preloader.h"

#include <algorithm>
#include <memory>

#include "engine/graphics/drawing/atlas.h"
#include "engine/graphics/drawing/typesetter.h"
#include "engine/graphics/sprite.h"
#include "engine/system/screen.h"
#include "engine/time/worker.h"

namespace strandix {
namespace {

// A batch is uploaded within one frame. Art grows with the window, so measured in windows there are as many
// batches at any size.
constexpr float kWindowsPerBatch = 0.3f;
constexpr int kGlyphsPerFrame = 16;

// Holds its own copy of the art, since the worker may outlast the engine.
struct Order {
    const Sprite* sprite;
    std::string svg;
    int texels;
    Bitmap bitmap;
};

}  // namespace

void Preloader::Add(const Sprite& sprite, float width) {
    const auto known = Find(sprite, width);
    if (known == m_Pictures.end()) return m_Pictures.push_back({&sprite, width, 1});
    ++known->requests;
}

void Preloader::Remove(const Sprite& sprite, float width) {
    const auto known = Find(sprite, width);
    if (known == m_Pictures.end() || --known->requests > 0) return;
    // Keeps the index on the same next picture: with three done, removing one of them makes it
    // two. Otherwise a waiting picture would be skipped.
    if (known < m_Pictures.begin() + m_PicturesDone) --m_PicturesDone;
    m_Pictures.erase(known);
    m_Atlas.Remove(sprite, width);
}

void Preloader::Add(std::string text, const TextStyle& style) {
    Text entry{std::move(text), style};
    if (std::ranges::count(m_Texts, entry) == 0) m_Texts.push_back(std::move(entry));
}

void Preloader::Continue() {
    if (!m_AwaitingWorker && m_PicturesDone < m_Pictures.size()) SendPictures();
    RasteriseGlyphs();
}

std::vector<Preloader::Picture>::iterator Preloader::Find(const Sprite& sprite, float width) {
    return std::ranges::find_if(m_Pictures, [&](const Picture& picture) {
        return picture.sprite == &sprite && picture.width == width;
    });
}

void Preloader::SendPictures() {
    const auto batch = std::make_shared<std::vector<Order>>();
    // Counted in texels. A 1000 by 800 window gives 240000; a square picture 400 texels wide takes
    // 160000 and leaves room for another. A batch may thus run over by one picture, so even a huge
    // one gets its turn.
    float room = kWindowsPerBatch * Screen::Size().x * Screen::Size().y;
    while (room > 0 && m_PicturesDone < m_Pictures.size()) {
        const auto [sprite, width, requests] = m_Pictures[m_PicturesDone++];
        const int texels = Atlas::TexelsAcross(*sprite, width);
        if (m_Atlas.Holds(*sprite, texels)) continue;
        batch->push_back({sprite, sprite->svg, texels});
        room -= texels * texels * sprite->size.y / sprite->size.x;
    }

    m_AwaitingWorker = true;
    Worker::Run(
        *this,
        [batch, &rasteriser = m_Rasteriser] {
            // Runs on the worker, so it touches only the batch and the rasteriser, not the
            // preloader or the atlas.
            for (Order& order : *batch) order.bitmap = rasteriser.RasteriseSvg(order.svg, order.texels);
        },
        [batch, this] {
            m_AwaitingWorker = false;
            for (const Order& order : *batch) m_Atlas.Add(*order.sprite, order.texels, order.bitmap);
        });
}

void Preloader::RasteriseGlyphs() {
    const int limit = m_Atlas.Misses() + kGlyphsPerFrame;
    // Checked between texts, so a text is finished whole even if it goes past the limit. Glyphs
    // the atlas already holds do not count.
    while (m_TextsDone < m_Texts.size() && m_Atlas.Misses() < limit) {
        const auto& [text, style] = m_Texts[m_TextsDone++];
        const TextLayout& layout = m_Typesetter.Set(text, style);
        for (const auto& glyph : layout.glyphs)
            m_Atlas.RegionOf(style.weight, glyph.character, layout.pixelSize);
    }
}

}  // namespace strandix
