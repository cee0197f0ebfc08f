// A file of records, one JSON object a line. When it is full it is set aside as "<name>.1", in place of the
// one set aside before. A record that cannot be written is dropped, with one warning a run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace strandix {

// Keeps its keys in the order they were added.
using JsonRecord = nlohmann::ordered_json;

class JsonLinesFile {
public:
    static constexpr std::uintmax_t kMaxSize = 1 << 20;

    explicit JsonLinesFile(std::filesystem::path path) : m_Path(std::move(path)) {}

    void Append(const JsonRecord& record);

private:
    bool Write(std::string_view line) const;
    bool MakeRoom(std::size_t bytes) const;

    std::filesystem::path m_Path;
    bool m_HasWarned = false;
};

}  // namespace strandix
