/*
 * Makes a uniquely named directory under the system's temporary directory, resolves file names
 * against it, and deletes the whole tree on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace strandix {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "strandix-XXXXXX";
    // mkdtemp overwrites the X's in place, so only afterwards does pattern hold the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_Path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((m_Path / file).parent_path());
    std::ofstream(m_Path / file, std::ios::binary) << content;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
    std::ostringstream content;
    content << std::ifstream(m_Path / file, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace strandix
