// A fresh folder that is removed with its contents.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace strandix {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_Path; }
    // Makes the folders on the way.
    void Write(const std::filesystem::path& file, std::string_view content) const;
    // Empty when the file is missing.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path m_Path;
};

}  // namespace strandix
