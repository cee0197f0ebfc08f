#include "services/json_lines_file.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace strandix {
namespace {

namespace fs = std::filesystem;

// As after a full disk or a crash. The next record must not be glued to that remnant.
bool EndsInMidLine(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    char last = '\n';
    file.seekg(-1, std::ios::end).get(last);
    return last != '\n';
}

}  // namespace

void JsonLinesFile::Append(const JsonRecord& record) {
    if (Write(record.dump(-1, ' ', false, JsonRecord::error_handler_t::replace) + '\n')) return;
    if (!std::exchange(m_HasWarned, true)) Log::Warning("Cannot write to {}", m_Path.string());
}

bool JsonLinesFile::Write(std::string_view line) const {
    if (!MakeRoom(line.size())) return false;
    std::ofstream file(m_Path, std::ios::binary | std::ios::app);
    if (EndsInMidLine(m_Path)) file << '\n';
    return static_cast<bool>(file << line << std::flush);
}

bool JsonLinesFile::MakeRoom(std::size_t bytes) const {
    std::error_code error;
    if (!fs::exists(m_Path, error)) {
        fs::create_directories(m_Path.parent_path(), error);
        return true;
    }
    // This also refuses what is not a plain file, such as a pipe, which could block the frame.
    const std::uintmax_t size = fs::file_size(m_Path, error);
    if (!error && size + bytes > kMaxSize) fs::rename(m_Path, fs::path(m_Path) += ".1", error);
    return !error;
}

}  // namespace strandix
