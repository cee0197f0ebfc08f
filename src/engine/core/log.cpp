/*
 * Filters lines by level and passes the rest to one sink shared by the whole process, or to stderr
 * while none is set. Formatted messages and ready-made lines both end in Write.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace strandix {
namespace {

bool s_Enabled = true;
Log::Sink s_Sink;

bool IsWanted(LogLevel level) {
    return s_Enabled || level == LogLevel::Notice || level == LogLevel::Exception;
}

const char* PrefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Notice: return "strandix: ";
        case LogLevel::Exception: return "strandix: exception: ";
    }
    return "";
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    s_Enabled = enabled;
}

bool Log::IsEnabled() {
    return s_Enabled;
}

void Log::SetSink(Sink sink) {
    s_Sink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view line) {
    if (!IsWanted(level)) return;
    // A sink gets the bare line and its level; the prefix is added only for stderr.
    if (s_Sink) return s_Sink(level, line);
    std::fprintf(stderr, "%s%.*s\n", PrefixOf(level), static_cast<int>(line.size()), line.data());
}

void Log::Format(LogLevel level, fmt::string_view text, fmt::format_args args) {
    // Tested before formatting, so that an unwanted message costs no formatting.
    if (IsWanted(level)) Write(level, fmt::vformat(text, args));
}

}  // namespace strandix
