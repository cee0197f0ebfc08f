#include "engine/core/json.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace strandix {

Json ParseJson(std::string_view text) {
    // Copying and printing a value recurse, so unbounded depth would overflow the stack later.
    constexpr int kMaxDepth = 64;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw std::runtime_error("JSON nested too deeply");
        return true;
    };

    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(fmt::format("not valid JSON (at byte {})", error.byte));
    } catch (const Json::exception&) {
        throw std::runtime_error("not valid JSON (a number is out of range)");
    }
}

}  // namespace strandix
