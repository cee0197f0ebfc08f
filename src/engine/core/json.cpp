#include "engine/core/json.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace strandix {
namespace {

// Copying and printing a value recurse, so unbounded depth would overflow the stack later. The depth is
// measured before parsing: the parser's own callbacks would make a long array of objects take quadratic time.
void LimitDepth(std::string_view text) {
    constexpr int kMaxDepth = 64;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') ++at;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) throw std::runtime_error("JSON nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    LimitDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(fmt::format("not valid JSON (at byte {})", error.byte));
    } catch (const Json::exception&) {
        throw std::runtime_error("not valid JSON (a number is out of range)");
    }
}

}  // namespace strandix
