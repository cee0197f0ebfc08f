// The data folder of a player who has got as far as some level. It is removed afterwards.
#pragma once

#include <filesystem>

namespace strandix {

class SavedGame {
public:
    explicit SavedGame(int level);
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;
    ~SavedGame();

    const std::filesystem::path& Folder() const { return m_Folder; }

private:
    std::filesystem::path m_Folder;
};

}  // namespace strandix
