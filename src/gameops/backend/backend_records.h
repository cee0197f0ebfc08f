// What is sent to the backend and feedback services and what comes back. Field names are the JSON keys, and
// are written in this order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/devices/http_client.h"

namespace strandix {

struct BGSRequest {
    static constexpr int kAndroid = 2;

    int m_platform = kAndroid;
    std::string email;
    std::string fb_id;
    std::string phone_number;
    std::string project_id;
    std::string ios_idfa;
    std::string ios_idfv;
    std::string android_advertising_id;
};

struct BGSResult {
    std::string brovik_id;
};

struct BGSError {
    int err_code = 0;
    std::string message;
};

// A success has a result, and a refusal an error.
struct BGSResponse {
    bool success = false;
    BGSResult result;
    BGSError err;
};

struct FeedbackRequest {
    std::string email;
    std::string feedback;
    int rating = 0;
    std::string os = "android";
    std::string device;
    std::string osVersion;
    std::string packageName;
    std::string projectName;
    std::string country;
    std::string version;
    std::int64_t timestamp = 0;
    std::string tracking;
};

template <class T>
struct FeedbackTrackingParams {
    std::vector<std::string> tags;
    T metadata;
};

std::string ToJson(const BGSRequest& request);
std::string ToJson(const FeedbackRequest& request);
// Nothing for an empty reply. Throws for one that is malformed or lacks a part.
std::optional<BGSResponse> ReadBGSResponse(std::string_view text);

HttpRequest JsonPost(std::string url, std::string json);

}  // namespace strandix
