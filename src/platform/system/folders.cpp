/*
 * Finds the game's content relative to the running program, and its data folder from the
 * environment.
 */
#include "platform/system/folders.h"

#include <cstdlib>

namespace strandix {
namespace {

std::filesystem::path ContentFolder(const char* name) {
    std::error_code ignored;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    // A folder beside the program wins; otherwise /usr/bin/game leads to
    // /usr/share/strandix/assets.
    if (std::filesystem::exists(programFolder / name, ignored)) return programFolder / name;
    return programFolder.parent_path() / "share" / "strandix" / name;
}

std::filesystem::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::filesystem::path PackagedAssetsFolder() {
    return ContentFolder("assets");
}

std::filesystem::path FontFolder() {
    return ContentFolder("fonts");
}

std::filesystem::path DefaultDataFolder() {
    const auto dataHome = FromEnvironment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls back to HOME just
    // as a relative one does.
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local" / "share") / "strandix";
}

}  // namespace strandix
