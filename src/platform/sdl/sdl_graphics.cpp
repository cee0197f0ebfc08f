/*
 * Draws lists of textured triangles through an SDL renderer, with the textures kept in a map by
 * id. Draw and DrawToBitmap share Submit, which clears to black and sends the batches; the first
 * then presents the result, while the second reads it back from a temporary target. Ids count up
 * from 1 and are not given out again after a texture is destroyed.
 */
#include "platform/sdl/sdl_graphics.h"

namespace strandix {
namespace {

// Colours come already multiplied by their alpha, so the source is added whole: half-clear white,
// stored as 128, gives 128 over black, where ordinary blending would halve it again to 64. The
// target's own alpha stays as it was, which after Submit's clear is opaque.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD);
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Window& window, bool vsync)
    : m_Renderer(SDL_CreateRenderer(&window, -1,
                                    SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0))),
      m_IsOffScreen(SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    if (!m_Renderer) throw SdlError("cannot start OpenGL");
}

TextureId SdlGraphics::CreateTexture(Vector2Int size) {
    // Should this fail, SDL ignores the null texture and the pictures on it are not drawn.
    SdlTexture texture(SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         size.x, size.y));
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // A null texture is stored too, so that its id can still be looked up; at() throws on an id it
    // does not hold.
    m_Textures[m_NextTexture] = std::move(texture);
    return m_NextTexture++;
}

void SdlGraphics::UpdateTexture(TextureId texture, Vector2Int corner, const Bitmap& bitmap) {
    const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
    // The bitmap's rows lie end to end, so the step from one to the next is the width times the
    // size of a pixel.
    SDL_UpdateTexture(m_Textures.at(texture).get(), &area, bitmap.pixels.data(), area.w * int{sizeof(Pixel)});
}

void SdlGraphics::DestroyTexture(TextureId texture) {
    m_Textures.erase(texture);
}

void SdlGraphics::Draw(const DrawList& list) {
    Submit(list);
    if (m_IsOffScreen) {
        // With no screen to wait for, OpenGL would pile up frames without drawing them until one is read.
        const SDL_Rect corner{0, 0, 1, 1};
        // Its value is not used; the read alone makes OpenGL finish the frame.
        Pixel pixel;
        SDL_RenderReadPixels(m_Renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(m_Renderer.get());
}

Bitmap SdlGraphics::DrawToBitmap(const DrawList& list) {
    SDL_Renderer* renderer = m_Renderer.get();
    const Vector2Int size = list.screenSize;
    const SdlTexture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) throw SdlError("cannot draw a picture");

    Submit(list);
    Bitmap bitmap{size, std::vector<Pixel>(size.x * size.y)};
    // Reads from the current target, so it has to come before the target is switched back.
    const int result = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                                            size.x * int{sizeof(Pixel)});
    // Done before the result is checked, so that a failed read does not leave the renderer on a
    // texture about to be destroyed.
    SDL_SetRenderTarget(renderer, nullptr);
    if (result != 0) throw SdlError("cannot read the picture back");
    return bitmap;
}

Vector2Int SdlGraphics::OutputSize() const {
    Vector2Int size(0);
    SDL_GetRendererOutputSize(m_Renderer.get(), &size.x, &size.y);
    return size;
}

void SdlGraphics::Submit(const DrawList& list) {
    SDL_SetRenderDrawColor(m_Renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_Renderer.get());

    constexpr int kStride = sizeof(DrawList::Vertex);
    for (const DrawList::Batch& batch : list.batches) {
        SDL_Texture* texture = m_Textures.at(batch.texture).get();
        // SDL takes a null texture to mean untextured triangles, which would show as plain
        // coloured shapes.
        if (!texture) continue;
        // Taken inside the loop because a list without batches may have no vertices, and front()
        // needs one.
        const DrawList::Vertex& first = list.vertices.front();
        // SDL reads position, colour and uv in place, stepping by the size of a vertex, so the
        // colour must be laid out as an SDL_Color. The whole vertex array is passed each time: a
        // batch's indices count from the start of the list, not of the batch.
        SDL_RenderGeometryRaw(m_Renderer.get(), texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(list.vertices.size()), list.indices.data() + batch.firstIndex,
                              batch.indexCount, sizeof(int));
    }
}

}  // namespace strandix
