// Ownership of SDL's subsystems and objects.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>

namespace strandix {

// What was being tried, with SDL's own account of why it failed.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(std::string_view attempt)
        : std::runtime_error(std::string(attempt) + ": " + SDL_GetError()) {}
};

template <auto Free>
struct SdlDeleter {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

template <class T, auto Free>
using SdlOwner = std::unique_ptr<T, SdlDeleter<Free>>;

using SdlSurface = SdlOwner<SDL_Surface, SDL_FreeSurface>;
using SdlTexture = SdlOwner<SDL_Texture, SDL_DestroyTexture>;
using SdlWindow = SdlOwner<SDL_Window, SDL_DestroyWindow>;

// Keeps a subsystem running, if it would start.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : m_Flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(m_Flag); }

    bool IsRunning() const { return m_Flag != 0; }

private:
    Uint32 m_Flag;
};

}  // namespace strandix
