/*
 * Makes type names readable with the C++ ABI's demangler, then shortens the string type wherever
 * it occurs, even inside template arguments.
 */
#include "common/helpers/debug_text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace strandix {

namespace {

std::string Demangle(const char* symbol) {
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the raw symbol then stands in.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The compiler spells a string out with all its template arguments.
    static const std::string spelledOut = Demangle(typeid(std::string).name());
    constexpr std::string_view kShort = "std::string";

    std::string name = Demangle(type.name());
    for (auto at = name.find(spelledOut); at != std::string::npos;
         at = name.find(spelledOut, at + kShort.size())) {
        name.replace(at, spelledOut.size(), kShort);
    }
    return name;
}

}  // namespace strandix
