// The least that a game can be: a window of the game's size and kind that draws one sprite. It writes a line
// when its first frame is up and another when it has run for a while, then waits for the end of its input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <SDL.h>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSpriteSide = 64;
constexpr int kFrames = 10;

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

}  // namespace

int main(int, char**) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* sprite = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            kSpriteSide, kSpriteSide);
    if (!sprite) {
        std::fprintf(stderr, "cannot open a bare window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    const std::vector<std::uint32_t> white(kSpriteSide * kSpriteSide, 0xFFFFFFFF);
    SDL_UpdateTexture(sprite, nullptr, white.data(), kSpriteSide * sizeof(std::uint32_t));
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);

    for (int frame = 0; frame < kFrames; ++frame) {
        const SDL_Rect place{frame, frame, kSpriteSide, kSpriteSide};
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, sprite, nullptr, &place);
        // As in the game, since off screen nothing else has the frame drawn.
        const SDL_Rect corner{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        SDL_RenderPresent(renderer);
        if (frame == 0) Say("frame");
    }
    Say("done");
    std::getchar();
    SDL_Quit();
    return EXIT_SUCCESS;
}
