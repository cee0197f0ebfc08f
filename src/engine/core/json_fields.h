// Reads records out of JSON that nobody has vouched for. Each converter takes a value and the name to blame,
// and throws std::runtime_error, with a reason fit to show, when the value is not what it should be.
// For source files only: this brings in the whole JSON library.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace strandix::JsonFields {

template <class T>
using Converter = T (*)(const Json& value, std::string_view name);

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

void RequireObject(const Json& value, std::string_view name);

// Numbers lie within a million of zero.
float ToNumber(const Json& value, std::string_view name);
int ToInteger(const Json& value, std::string_view name);
Vector3 ToVector(const Json& value, std::string_view name);
std::string ToText(const Json& value, std::string_view name);

// A missing field reads as zero, or as empty.
template <class T>
T Field(const Json& object, const char* name, Converter<T> convert) {
    const auto found = object.find(name);
    return found == object.end() ? T{} : convert(*found, name);
}

// A missing list reads as empty.
template <class T>
std::vector<T> List(const Json& object, const char* name, Converter<T> convert) {
    const auto found = object.find(name);
    if (found == object.end()) return {};
    if (!found->is_array()) Refuse("{} is not a list", name);

    std::vector<T> items;
    for (const Json& item : *found) items.push_back(convert(item, name));
    return items;
}

}  // namespace strandix::JsonFields
