// HTTP basic credentials (RFC 7617).
#pragma once

#include <string>
#include <string_view>

namespace strandix {

// The value of the authorization header. The UTF-8 texts travel as ISO-8859-1, with "?" for what that lacks.
std::string BasicCredentials(std::string_view username, std::string_view password);

}  // namespace strandix
