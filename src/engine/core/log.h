// The log. Information, warnings and errors are for developers and can be switched off; a notice is
// something the player or the owner must hear of, and is always written. Works without an engine.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace strandix {

enum class LogLevel { Info, Warning, Error, Notice, Exception };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Lines go to stderr unless a sink is set.
    static void SetSink(Sink sink);
    static void Write(LogLevel level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> text, Args&&... args) {
        Format(LogLevel::Info, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> text, Args&&... args) {
        Format(LogLevel::Warning, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> text, Args&&... args) {
        Format(LogLevel::Error, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Notice(fmt::format_string<Args...> text, Args&&... args) {
        Format(LogLevel::Notice, text, fmt::make_format_args(args...));
    }

private:
    static void Format(LogLevel level, fmt::string_view text, fmt::format_args args);
};

// Runs a handler. An exception is logged and ends only that handler, which the result tells.
template <class Handler>
bool RunGuarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, error.what());
        return false;
    }
}

}  // namespace strandix
