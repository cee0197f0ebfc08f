/*
 * Reads a level file whole and hands its text to ReadLevel, and writes a level as JSON through
 * string formatting. Each record is put together from small field helpers and takes one row.
 * Optional fields bring their own leading comma and vanish when empty or None, so they must follow
 * a field that is always written.
 */
#include "levels/level_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "puzzle/levels/level_reader.h"

namespace strandix::authoring {
namespace {

template <class T>
std::string ListField(std::string_view name, const std::vector<T>& items) {
    if (items.empty()) return "";
    std::vector<int> numbers;
    // The cast lets one template serve both node indices and colours, which are written as their
    // numbers.
    for (const T item : items) numbers.push_back(static_cast<int>(item));
    return fmt::format(R"(, "{}": [{}])", name, fmt::join(numbers, ", "));
}

template <class Enum>
std::string KindField(std::string_view name, Enum kind) {
    return kind == Enum::None ? "" : fmt::format(R"(, "{}": {})", name, static_cast<int>(kind));
}

std::string NodeText(const NodeData& node) {
    std::string text = fmt::format(R"("nodeIndex": {}, "position": {{"x": {}, "y": {}, "z": {}}})",
                                   node.nodeIndex, node.position.x, node.position.y, node.position.z);
    text += ListField("colors", node.colors) + KindField("nodeType", node.nodeType);
    text += ListField("connections", node.connections);
    // The counter's position is written only along with a stack, so the two fields come and go
    // together.
    if (!node.stackColors.empty()) {
        const Vector2 counter = node.stackPosition;
        text += fmt::format(R"(, "stackPosition": {{"x": {}, "y": {}}})", counter.x, counter.y);
    }
    return text + ListField("stackColors", node.stackColors);
}

std::string LineText(const LineData& line) {
    return fmt::format(R"("nodeIndex1": {}, "nodeIndex2": {})", line.nodeIndex1, line.nodeIndex2) +
           KindField("color", line.color) + ListField("connections", line.connections);
}

template <class Record>
std::string Rows(const std::vector<Record>& records, std::string (*text)(const Record&)) {
    std::vector<std::string> rows;
    for (const Record& record : records) rows.push_back("    {" + text(record) + "}");
    // An empty list still gives valid JSON: the brackets then hold nothing but white space.
    return fmt::format("[\n{}\n  ]", fmt::join(rows, ",\n"));
}

}  // namespace

LevelData LoadLevelFile(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw std::runtime_error("the file cannot be opened");
    std::ostringstream text;
    text << stream.rdbuf();
    return ReadLevel(text.str());
}

std::string LevelText(const LevelData& level) {
    // Doubled braces print as single ones. The # keeps the decimal point on whole numbers, so a
    // time of 2 is written as 2.0.
    return fmt::format(R"({{
  "level": {},
  "time": {:#},
  "boardScale": {:#},
  "nodes": {},
  "lines": {}
}}
)",
                       level.level, level.time, level.boardScale, Rows(level.nodes, NodeText),
                       Rows(level.lines, LineText));
}

}  // namespace strandix::authoring
