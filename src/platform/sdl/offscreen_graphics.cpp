/*
 * Starts SDL's offscreen video driver, a hidden window and a renderer on the first call that needs
 * them, and writes bitmaps out as PNG files.
 */
#include "platform/sdl/offscreen_graphics.h"

#include <SDL_image.h>

#include "platform/sdl/sdl_rasteriser.h"

namespace strandix {

SdlGraphics& OffscreenGraphics::Device() {
    if (m_Device) return *m_Device;

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing here reads SDL's events, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A failed earlier attempt can leave a window behind; it must go before emplace shuts down the
    // video subsystem it belongs to.
    m_Window.reset();
    m_Video.emplace(SDL_INIT_VIDEO);
    m_Window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (!m_Window) throw SdlError("cannot draw without a window");
    return m_Device.emplace(*m_Window, false);
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) != 0)
        throw SdlError("cannot write " + file.string());
}

}  // namespace strandix
