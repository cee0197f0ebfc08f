// The graphics device on an SDL renderer.
#pragma once

#include <map>

#include "engine/devices/graphics_device.h"
#include "platform/sdl/sdl_support.h"

namespace strandix {

class SdlGraphics : public IGraphicsDevice {
public:
    // Throws SdlError when the window cannot be drawn on.
    SdlGraphics(SDL_Window& window, bool vsync);

    TextureId CreateTexture(Vector2Int size) override;
    void UpdateTexture(TextureId texture, Vector2Int corner, const Bitmap& bitmap) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(const DrawList& list) override;

    // Draws into memory rather than the window.
    Bitmap DrawToBitmap(const DrawList& list);
    // In pixels, which on a dense display are more than the window's points.
    Vector2Int OutputSize() const;

private:
    void Submit(const DrawList& list);

    SdlOwner<SDL_Renderer, SDL_DestroyRenderer> m_Renderer;
    bool m_IsOffScreen;
    std::map<TextureId, SdlTexture> m_Textures;
    TextureId m_NextTexture = 1;
};

}  // namespace strandix
