// Synthesises the sound effects into a folder; `strandix-sounds assets/Sounds` renews the game's.
#include <exception>
#include <filesystem>

#include <fmt/core.h>

#include "sounds/effects.h"

int main(int argc, char** argv) {
    // A leading dash, as in `--help`, gets the usage text and exit code 2 instead of a folder of
    // that name.
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: strandix-sounds DIR\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // All clips are composed before the first is saved; a save that throws ends the loop,
        // leaving the files already written.
        for (const auto& [name, clip] : strandix::ComposeSoundEffects()) {
            clip.SaveWav(folder / (name + ".wav"));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "strandix-sounds: {}\n", error.what());
        return 1;
    }
    return 0;
}
