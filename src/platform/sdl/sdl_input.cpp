/*
 * Feeds mouse and finger events, converted to pixels, into one pointer queue and collects typed
 * text until NextFrame takes both. The finger named by m_Finger owns the pointer, and the mouse is
 * ignored until it lifts or the press is cancelled.
 */
#include "platform/sdl/sdl_input.h"

#include <utility>

#include "engine/system/application.h"

namespace strandix {

void SdlInput::SetWindowSize(Vector2 points, Vector2 pixels) {
    // MousePixel divides by this, so it must not be 0. With 800 points across 1600 pixels, a mouse
    // at 100 is at pixel 200.
    m_Points = glm::max(points, 1.0f);
    m_Pixels = pixels;
}

void SdlInput::Handle(const SDL_Event& event) {
    // SDL also reports a finger as a mouse; the finger's own events serve for that.
    const auto isPrimaryButton = [&] {
        return event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !m_Finger;
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (isPrimaryButton()) m_Pointer.Press(MousePixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (isPrimaryButton()) m_Pointer.Release(MousePixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && !m_Finger) {
                m_Pointer.Move(MousePixel(event.motion.x, event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_TEXTINPUT: m_Typed += event.text.text; break;
        case SDL_KEYDOWN:
            // SDL sends no text for backspace, so it is put among the typed characters as '\b', in
            // the order of the keys.
            if (event.key.keysym.sym == SDLK_BACKSPACE) m_Typed += '\b';
            break;
        default: break;
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger) {
    // SDL gives a finger's place as a fraction of the window: 0.5 across 1600 pixels is 800.
    const Vector2 pixel = Vector2(finger.x, finger.y) * m_Pixels;
    // With multi-touch on, a second finger takes the pointer over. The first one's press is
    // cancelled, not released, and its later events no longer match m_Finger.
    if (finger.type == SDL_FINGERDOWN && (!m_Finger || Application::IsMultiTouchEnabled())) {
        CancelPress();
        m_Finger = finger.fingerId;
        m_Pointer.Press(pixel);
    } else if (finger.type == SDL_FINGERMOTION && m_Finger == finger.fingerId) {
        m_Pointer.Move(pixel);
    } else if (finger.type == SDL_FINGERUP && m_Finger == finger.fingerId) {
        m_Finger.reset();
        m_Pointer.Release(pixel);
    }
}

// Forgetting the finger makes its remaining moves and its lift go unheeded.
void SdlInput::CancelPress() {
    m_Finger.reset();
    m_Pointer.Cancel();
}

FrameInput SdlInput::NextFrame() {
    return {.pointer = m_Pointer.NextFrame(), .typed = std::exchange(m_Typed, {})};
}

}  // namespace strandix
