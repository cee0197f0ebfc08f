/*
 * Parses INI-style text into a map of sections, each a map from key to value, and answers lookups
 * from it. Load takes lines off the front of the text and keeps an iterator to the section last
 * opened, which receives the key lines that follow. A malformed line does not throw: its problem
 * is stored, and GetValue puts it in the error of the next lookup whose section is missing.
 * Repeated sections and keys do throw, straight from Load.
 */
#include "gameops/config/app_configs.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "gameops/values/text.h"

namespace strandix {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// Removes the first line of `text` and returns it, trimmed if it has a blank at either end.
std::string_view TakeLine(std::string_view& text) {
    // Without a line break the whole remainder is the line.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // "\r\n" counts as one break, so line numbers stay right for files with either ending. At the
    // end of the text nothing is left to remove, hence the minimum.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    return TrimStart(TrimEnd(line, kBlanks), kBlanks) == line ? line : Trim(line);
}

}  // namespace

void AppConfigs::Load(std::span<const std::byte> data) {
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    // Left in place, the mark would hide the "[" of a first section line.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    // The end iterator stands for "no section opened yet".
    auto section = _sections.end();
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::string_view line = TakeLine(text);
        // Skipped lines still count towards lineNumber.
        if (line.empty() || line.starts_with(';')) continue;

        if (line.starts_with('[')) {
            if (!line.ends_with(']')) {
                // Drops what was read so far, so no half-read configuration is used. This
                // invalidates the iterator, so the method must return.
                _sections.clear();
                return ReportMalformed(lineNumber, "Expect ']'!");
            }
            // Blanks inside the brackets belong to the name: "[ Ads ]" is stored as " Ads ".
            section = AddSection(line.substr(1, line.size() - 2));
        } else if (section == _sections.end()) {
            return ReportMalformed(lineNumber, "Section not found!");
        } else if (line.starts_with('=') || line.find('=') == line.npos) {
            _sections.clear();
            return ReportMalformed(lineNumber, "Key and value not found!");
        } else {
            AddValue(section, line);
        }
    }
}

void AppConfigs::Load(const std::filesystem::path& iniFile) {
    std::ifstream file(iniFile, std::ios::binary);
    if (!file) throw ConfigError(fmt::format("{} cannot be opened", iniFile.string()));
    const std::string text(std::istreambuf_iterator<char>(file), {});
    Load(std::as_bytes(std::span(text)));
}

bool AppConfigs::Contains(std::string_view key, std::string_view section) const {
    const auto values = _sections.find(section);
    return values != _sections.end() && values->second.contains(key);
}

ConfigValue AppConfigs::GetValue(std::string_view key, std::string_view section) const {
    const auto values = _sections.find(section);
    if (values == _sections.end()) {
        throw ConfigError(section, key, _parseError.empty() ? "the section is missing" : _parseError);
    }
    const auto value = values->second.find(key);
    if (value == values->second.end()) throw ConfigError(section, key, "the key is missing");
    return value->second;
}

AppConfigs::Sections::iterator AppConfigs::AddSection(std::string_view name) {
    const auto [section, isNew] = _sections.try_emplace(std::string(name));
    if (!isNew) throw ConfigError(fmt::format("[{}]: the section appears twice", name));
    return section;
}

void AppConfigs::AddValue(Sections::iterator section, std::string_view line) {
    // The first "=" divides the line, so "a = b=c" gives key "a" and value "b=c". Load has made
    // sure that one exists and is not the first character.
    const std::size_t equals = line.find('=');
    const std::string key(TrimEnd(line.substr(0, equals), kBlanks));
    const std::string value(TrimStart(line.substr(equals + 1), kBlanks));
    auto& [name, values] = *section;
    if (!values.try_emplace(key, value, name, key).second)
        throw ConfigError(name, key, "the key appears twice");
}

void AppConfigs::ReportMalformed(int lineNumber, std::string_view problem) {
    _parseError = fmt::format("Parse configs failed at line {}. {}", lineNumber, problem);
    Log::Error("{}", _parseError);
}

}  // namespace strandix
