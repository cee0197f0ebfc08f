// Where the game's files are, whether it runs from its build folder or has been installed.
#pragma once

#include <filesystem>

namespace strandix {

std::filesystem::path PackagedAssetsFolder();
std::filesystem::path FontFolder();
// $XDG_DATA_HOME/strandix.
std::filesystem::path DefaultDataFolder();

}  // namespace strandix
