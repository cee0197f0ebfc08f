/*
 * Requests go through CurlHttpClient to servers on the same machine, and the tests compare what
 * arrived there with what the transfer reports. A test sets the answer first, then Fetch sends the
 * request and keeps polling the client until the transfer is done. A reply with an error or
 * redirect status counts as an HTTP error, while anything that yields no complete reply is a
 * network error with an empty body.
 */
#include <gmock/gmock.h>

#include "platform/system/curl_http_client.h"
#include "support/loopback_server.h"

namespace strandix {
namespace {

using testing::HasSubstr;

class Http : public testing::Test {
protected:
    std::unique_ptr<HttpTransfer> Fetch(const HttpRequest& request) {
        auto transfer = client.Send(request);
        EXPECT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return transfer->IsDone(); }));
        return transfer;
    }

    LoopbackServer server;
    CurlHttpClient client;
};

TEST_F(Http, PostsExactlyWhatItWasGivenAndBringsTheReplyBack) {
    // The explicit length keeps the zero byte, and é takes two bytes in UTF-8, so the body is 5003
    // bytes long. Treating it as a C string would lose the last three.
    const std::string body = std::string(5000, 'x') + std::string("\0é", 3);
    server.AnswerWith({.status = 201, .body = "made"});
    const auto transfer =
        Fetch({"POST", server.Url("/things"), {{"Content-Type", "application/json"}}, body});

    EXPECT_EQ(transfer->ResponseCode(), 201);
    EXPECT_EQ(transfer->Body(), "made");
    EXPECT_EQ(transfer->Error(), "");
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method + request.path, "POST/things");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.body, body);
}

TEST_F(Http, AFailureOrARedirectIsAnHttpErrorAndIsNotFollowed) {
    // Named as the Location of each answer, so a followed redirect would show up among its
    // requests.
    const LoopbackServer elsewhere;
    for (const int status : {302, 404, 500}) {
        server.AnswerWith({.status = status, .headers = {{"Location", elsewhere.Url()}}});
        const auto transfer = Fetch({.url = server.Url()});
        EXPECT_TRUE(transfer->IsHttpError() && !transfer->IsNetworkError()) << status;
        EXPECT_THAT(transfer->Error(), HasSubstr(std::to_string(status)));
    }
    EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST_F(Http, WhatGivesNoWholeReplyIsANetworkError) {
    server.AnswerWith({.body = std::string(2000, 'x')});
    LoopbackServer mute;
    mute.AnswerWith({.silent = true});
    const std::vector<HttpRequest> requests{
        {.url = LoopbackServer::DeadUrl()},
        {.url = "file:///etc/passwd"},
        {.url = mute.Url(), .timeout = 0.05f},
        {.url = server.Url(), .maxReplySize = 1999},
        {.url = server.Url(), .headers = {{"Name", "value\r\nSmuggled: yes"}}},
    };
    for (const HttpRequest& request : requests) {
        const auto transfer = Fetch(request);
        EXPECT_TRUE(transfer->IsNetworkError()) << request.url;
        EXPECT_NE(transfer->Error(), "");
        EXPECT_EQ(transfer->Body(), "");
    }
}

TEST_F(Http, AHangingRequestHoldsNothingUpAndCanBeAborted) {
    LoopbackServer mute;
    mute.AnswerWith({.silent = true});
    const auto hanging = client.Send({.url = mute.Url()});
    // The request must have reached the mute server before the next one starts, or the test would
    // not show two transfers in flight.
    ASSERT_TRUE(PollUntil([&] { client.Poll(); }, [&] { return !mute.Requests().empty(); }));

    EXPECT_EQ(Fetch({.url = server.Url()})->ResponseCode(), 200);
    EXPECT_FALSE(hanging->IsDone());
    // The error is expected at once, with no Poll after the abort.
    hanging->Abort();
    EXPECT_TRUE(hanging->IsNetworkError());
}

}  // namespace
}  // namespace strandix
