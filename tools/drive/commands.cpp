/*
 * Parses one text line into a call on the driver's host and turns the outcome, or the exception
 * raised on the way, into JSON. RunCommand wraps the line in Arguments, a cursor that Execute
 * moves forward word by word. Arguments are read to the end before the host is called, so a
 * malformed command leaves the game as it was.
 */
#include "drive/commands.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace strandix {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// A million seconds or pixels is more than any script means.
constexpr float kLargestNumber = 1e6f;

class Arguments {
public:
    // Trailing blanks go first, which lets End() test for plain emptiness. For a blank line
    // find_last_not_of gives npos, and npos + 1 wraps to 0, leaving nothing.
    explicit Arguments(std::string_view line) : m_Rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {}

    std::string_view Word() {
        SkipBlanks();
        const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(kBlanks));
        m_Rest.remove_prefix(word.size());
        return word;
    }

    float Number() {
        const std::string_view word = Word();
        float number = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The end check refuses "12px", where from_chars stops after 12. The negated comparison
        // also refuses NaN, which a plain "greater than" would let through.
        if (error != std::errc() || end != word.end() || !(std::abs(number) <= kLargestNumber)) {
            throw std::runtime_error(fmt::format("expected a number, not '{}'", word));
        }
        return number;
    }

    // These three take all that is left.
    float Seconds() {
        const float seconds = Number();
        if (seconds < 0) throw std::runtime_error("time runs only forward");
        End();
        return seconds;
    }

    Vector2 Pixel() {
        // The braces matter: they evaluate left to right, so x is read before y. Function
        // arguments would give no such order.
        const Vector2 pixel{Number(), Number()};
        End();
        return pixel;
    }

    std::string Text() {
        SkipBlanks();
        if (m_Rest.empty()) throw std::runtime_error("an argument is missing");
        return std::string(m_Rest);
    }

    void End() const {
        if (!m_Rest.empty()) throw std::runtime_error("too many arguments");
    }

private:
    // With no word left the search gives npos, and the min cuts that down to the remaining size.
    void SkipBlanks() { m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(kBlanks), m_Rest.size())); }

    std::string_view m_Rest;
};

Json Execute(Driver& driver, Arguments arguments) {
    HeadlessHost& host = driver.Host();
    const std::string_view command = arguments.Word();
    if (command == "wait") {
        host.Wait(arguments.Seconds());
    } else if (command == "press" || command == "hold") {
        host.Press(arguments.Pixel());
    } else if (command == "release") {
        host.Release(arguments.Pixel());
    } else if (command == "type") {
        host.Type(arguments.Text());
    } else if (command == "shot") {
        host.SaveShot(arguments.Text());
    } else if (command == "pause" || command == "resume") {
        arguments.End();
        command == "pause" ? host.Pause() : host.Resume();
    } else if (command == "state") {
        arguments.End();
        return driver.State().ToJson();
    } else {
        throw std::runtime_error(fmt::format("unknown command '{}'", command));
    }
    return Json::object();
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    Json answer;
    try {
        answer = Execute(driver, Arguments(line));
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // Bytes that are not valid UTF-8 are replaced; by default dump() would throw here, outside the
    // try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace strandix
