/*
 * Turns the request records into JSON text, reads the backend's reply into a record, and wraps
 * JSON text in a POST request. The writers build an ordered object, so the keys go out as listed.
 * The reader throws when a part that its outcome needs is missing, so a caller must be ready to
 * catch.
 */
#include "gameops/backend/backend_records.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "gameops/values/text.h"

namespace strandix {
namespace {

// Bytes that are not UTF-8 are replaced, rather than costing the whole record.
std::string Written(const nlohmann::ordered_json& record) {
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int ReadErrorCode(const Json& err) {
    const Json code = err.value("err_code", Json(0));
    // The size is checked as a double before the narrowing, because get<int>() would cut a larger
    // number down without notice. 2147483647 passes, 2147483648 throws, and so does 3.0, which
    // JSON holds as a floating-point number.
    if (!code.is_number_integer() || std::abs(code.get<double>()) > std::numeric_limits<int>::max()) {
        throw std::runtime_error("err_code is not an integer of 32 bits");
    }
    return code.get<int>();
}

}  // namespace

std::string ToJson(const BGSRequest& request) {
    return Written({
        {"m_platform", request.m_platform},
        {"email", request.email},
        {"fb_id", request.fb_id},
        {"phone_number", request.phone_number},
        {"project_id", request.project_id},
        {"ios_idfa", request.ios_idfa},
        {"ios_idfv", request.ios_idfv},
        {"android_advertising_id", request.android_advertising_id},
    });
}

std::string ToJson(const FeedbackRequest& request) {
    return Written({
        {"email", request.email},
        {"feedback", request.feedback},
        {"rating", request.rating},
        {"os", request.os},
        {"device", request.device},
        {"osVersion", request.osVersion},
        {"packageName", request.packageName},
        {"projectName", request.projectName},
        {"country", request.country},
        {"version", request.version},
        {"timestamp", request.timestamp},
        {"tracking", request.tracking},
    });
}

std::optional<BGSResponse> ReadBGSResponse(std::string_view text) {
    if (Trim(text).empty()) return std::nullopt;
    const Json reply = ParseJson(text);
    if (reply.is_null()) return std::nullopt;

    // A missing "success" reads as a refusal, and a refusal needs "err": the reply {} therefore
    // throws at the at() below, while a missing message merely becomes an empty text.
    BGSResponse response{.success = reply.value("success", false)};
    if (response.success) {
        response.result.brovik_id = reply.at("result").at("brovik_id").get<std::string>();
    } else {
        response.err.err_code = ReadErrorCode(reply.at("err"));
        response.err.message = reply.at("err").value("message", "");
    }
    return response;
}

HttpRequest JsonPost(std::string url, std::string json) {
    return {.method = "POST",
            .url = std::move(url),
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(json)};
}

}  // namespace strandix
