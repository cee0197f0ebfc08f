// A graphics device without a window. OpenGL is started only if something is drawn.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/sdl/sdl_graphics.h"

namespace strandix {

class OffscreenGraphics : public IGraphicsDevice {
public:
    TextureId CreateTexture(Vector2Int size) override { return Device().CreateTexture(size); }
    void UpdateTexture(TextureId texture, Vector2Int corner, const Bitmap& bitmap) override {
        Device().UpdateTexture(texture, corner, bitmap);
    }
    void DestroyTexture(TextureId texture) override { Device().DestroyTexture(texture); }
    void Draw(const DrawList&) override {}

    Bitmap DrawToBitmap(const DrawList& list) { return Device().DrawToBitmap(list); }

private:
    SdlGraphics& Device();

    std::optional<SdlSubsystem> m_Video;
    SdlWindow m_Window;
    std::optional<SdlGraphics> m_Device;
};

// Throws SdlError when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace strandix
