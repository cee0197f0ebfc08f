/*
 * Checks the type of a JSON value before reading it, and otherwise throws through Refuse with the
 * blamed name. Integers and vector parts all pass through ToNumber, so its range check bounds them
 * too.
 */
#include "engine/core/json_fields.h"

#include <cmath>

namespace strandix::JsonFields {

void RequireObject(const Json& value, std::string_view name) {
    if (!value.is_object()) Refuse("{} is not an object", name);
}

float ToNumber(const Json& value, std::string_view name) {
    // No real asset comes near this; far beyond it, floats overflow.
    constexpr double kLargestNumber = 1e6;
    if (!value.is_number()) Refuse("{} is not a number", name);
    // Negated so that a NaN, for which the comparison is false, is refused as well.
    if (!(std::abs(value.get<double>()) <= kLargestNumber)) Refuse("{} is out of range", name);
    return value.get<float>();
}

int ToInteger(const Json& value, std::string_view name) {
    const float number = ToNumber(value, name);
    // Tests the original double: 2.99999999 rounds to 3 as a float, yet is refused.
    if (value.get<double>() != std::trunc(number)) Refuse("{} is not a whole number", name);
    return static_cast<int>(number);
}

Vector3 ToVector(const Json& value, std::string_view name) {
    RequireObject(value, name);
    return {Field(value, "x", ToNumber), Field(value, "y", ToNumber), Field(value, "z", ToNumber)};
}

std::string ToText(const Json& value, std::string_view name) {
    if (!value.is_string()) Refuse("{} is not a text", name);
    return value.get<std::string>();
}

}  // namespace strandix::JsonFields
