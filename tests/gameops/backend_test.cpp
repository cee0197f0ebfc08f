#include "engine/time/frame_time.h"
#include "gameops/backend/basic_credentials.h"
#include "gameops/ops_rig.h"
#include "support/loopback_server.h"

namespace strandix {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

class BackendRig : public OpsRig {
protected:
    // Game time stands still while the network takes its real time.
    bool Await(const std::function<bool()>& condition) {
        return PollUntil([this] { stage.Host().Step(0); }, condition);
    }
    bool AwaitRequests(std::size_t count) {
        return Await([&] { return server.Requests().size() == count; });
    }
    bool AwaitLog(std::string_view text) {
        return Await([&] { return stage.log.Contains(text); });
    }

    LoopbackServer server;
};

class Registration : public BackendRig {
protected:
    static constexpr char kAccepted[] = R"({"success":true,"result":{"brovik_id":"u-1"},"err":null})";

    Registration() {
        Configure("firebase_project_id", "project");
        Configure("bgs_root_api", server.Url("/api"));
        Configure("bgs_user_name", "Aladdin");
        Configure("bgs_password", "open sesame");
        Configure("max_retry_count", "2");
        Configure("time_to_next_register", "3600");
        server.AnswerWith({.body = kAccepted});
    }

    ~Registration() override {
        for (const char* secret : {"Aladdin", "sesame", "QWxhZGRpb"})
            EXPECT_FALSE(stage.log.Contains(secret));
    }

    void Start() {
        Launch();
        BrovikGameService& service = *app->BrovikGameService();
        service.OnRegisterSuccessEvent.Subscribe(listener,
                                                 [this](auto id) { heard.push_back("success " + id); });
        service.OnRegisterIgnoreByCache.Subscribe(listener,
                                                  [this](auto id) { heard.push_back("cached " + id); });
        service.OnRegisterFailedEvent.Subscribe(listener, [this](auto code, auto message) {
            heard.push_back(fmt::format("{} {}", static_cast<int>(code), message));
        });
    }

    void Register() { app->BrovikGameService()->RegisterUser(); }

    std::string Outcome() {
        if (!Await([this] { return !heard.empty(); })) return "no outcome";
        return fmt::to_string(fmt::join(Drain(heard), ", "));
    }

    int Attempts() const { return stage.log.Count("[BGS] Registering user ..."); }
};

TEST_F(Registration, PostsTheRecordOnceAndRemembersTheSuccessAcrossRuns) {
    Start();
    Register();
    Register();
    EXPECT_EQ(Outcome(), "success u-1");

    ASSERT_EQ(server.Requests().size(), 1U);
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.method + " " + request.path, "POST /api/users");
    EXPECT_EQ(request.body,
              R"({"m_platform":2,"email":"","fb_id":"","phone_number":"","project_id":"project",)"
              R"("ios_idfa":"","ios_idfv":"","android_advertising_id":"ad-id"})");
    EXPECT_THAT(request.headers, Contains(Pair("Content-Type", "application/json")));
    EXPECT_THAT(request.headers, Contains(Pair("AUTHORIZATION", "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==")));
    EXPECT_THAT(analytics->events, ElementsAre("BGS_RegisterUserSuccess"));
    EXPECT_EQ(analytics->userId, "u-1");
    EXPECT_EQ(crashReporter->userId, "u-1");

    Quit(55min);
    Start();
    Register();
    EXPECT_EQ(Outcome(), "cached u-1");
    Pass(10min);
    Register();
    EXPECT_EQ(Outcome(), "success u-1");
}

TEST_F(Registration, JoinsTheAddressLikeAPath) {
    Configure("time_to_next_register", "0");
    const std::pair<std::string, std::string> cases[] = {{"/api/", "users"}, {"/api/users", ""}};
    for (const auto& [root, users] : cases) {
        Configure("bgs_root_api", server.Url(root));
        Configure("bgs_api_users", users);
        Quit();
        Start();
        Register();
        EXPECT_EQ(Outcome(), "success u-1");
        EXPECT_EQ(server.Requests().back().path, "/api/users");
    }
}

TEST_F(Registration, ARefusalOrAnUnreadableReplyIsReportedAndNothingStored) {
    Start();
    server.AnswerWith({.body = R"({"success":false,"err":{"err_code":4,"message":"nope"}})"});
    Register();
    EXPECT_EQ(Outcome(), "9999 4_nope");
    EXPECT_TRUE(stage.log.Contains("[BGS] Failed with error: nope(4)!"));
    EXPECT_THAT(analytics->events, ElementsAre("BGS_RegisterUserFailed error_message='4_nope'"));

    const std::string unreadable[] = {"<html>",
                                      R"({"success":tr)",
                                      "[]",
                                      R"({"success":"yes"})",
                                      R"({"success":true})",
                                      R"({"success":true,"result":{"brovik_id":7}})",
                                      R"({"success":false})",
                                      R"({"err":{"err_code":1e30}})",
                                      R"({"err":{"err_code":18446744073709551615}})",
                                      std::string(100'000, '[')};
    for (const std::string& body : unreadable) {
        server.AnswerWith({.body = body});
        Register();
        EXPECT_EQ(Outcome(), "50 ParseJsonException") << body.substr(0, 50);
        EXPECT_THAT(stage.log.Take(LogLevel::Error), ElementsAre("[BGS] BGS Parse Json Error: " + body));
    }
    EXPECT_FALSE(Preferences::HasKey("BGSUserId"));
}

TEST_F(Registration, FailuresAreRetriedAfterThreeSecondsUntilTheRunHasNoRetriesLeft) {
    Start();
    server.AnswerWith({.status = 500});
    Register();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Game time runs on while the answer is under way, so only the least wait is certain.
        const double start = Time::Now();
        ASSERT_TRUE(AwaitRequests(attempt));
        ASSERT_TRUE(PollUntil([this] { stage.Step(); }, [&] { return Attempts() > attempt; }));
        EXPECT_GE(Time::Now() - start, 2.99);
    }
    ASSERT_TRUE(AwaitLog("[BGS] No more chances to retry!"));

    stage.log.Take(LogLevel::Warning);
    Register();
    ASSERT_TRUE(AwaitLog("[BGS] No more chances to retry!"));
    stage.Wait(10);
    EXPECT_EQ(Attempts(), 4);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Registration, ARequestWithoutAnAnswerIsAbortedSoThatItsRetryGoesOut) {
    Start();
    server.AnswerWith({.silent = true});
    Register();
    ASSERT_TRUE(AwaitRequests(1));
    server.AnswerWith({.body = kAccepted});

    const auto timedOut =
        stage.WaitUntil([&] { return stage.log.Contains("[BGS] Register user has been timeout!"); }, 31);
    EXPECT_NEAR(timedOut.value_or(0), 30, 0.02);
    EXPECT_NEAR(stage.WaitUntil([&] { return Attempts() == 2; }).value_or(0), 3, 0.02);
    EXPECT_EQ(Outcome(), "success u-1");
}

TEST_F(Registration, WithTheNetworkDownEachFailureIsReportedByItsKind) {
    const auto registerAndGoOffline = [this] {
        stage.system.online = true;
        Register();
        stage.system.online = false;
    };
    Start();
    server.AnswerWith({.status = 500});
    registerAndGoOffline();
    EXPECT_EQ(Outcome(), "54 HttpError_HTTP 500");
    Register();
    EXPECT_EQ(Outcome(), "51 NoInternet");

    server.AnswerWith({.silent = true});
    registerAndGoOffline();
    stage.Wait(31);
    EXPECT_EQ(Outcome(), "52 RequestTimeOut");

    Configure("bgs_root_api", LoopbackServer::DeadUrl());
    Quit();
    Start();
    registerAndGoOffline();
    EXPECT_THAT(Outcome(), StartsWith("53 NetworkError_"));
}

TEST_F(Registration, TheCredentialsDoNotFollowARedirect) {
    LoopbackServer elsewhere;
    server.AnswerWith({.status = 307, .headers = {{"Location", elsewhere.Url()}}});
    Configure("max_retry_count", "0");
    Start();
    Register();
    ASSERT_TRUE(AwaitLog("[BGS] No more chances to retry!"));
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
}

TEST_F(Registration, GoesOnWithoutAnAdvertisingIdThatFailsOrNeverComes) {
    Configure("time_to_next_register", "0");
    device->answersAtOnce = false;
    Start();
    Register();
    device->answerIdRequest("doubtful", true, "error");
    EXPECT_EQ(Outcome(), "success u-1");

    Register();
    stage.Wait(5.1f);
    EXPECT_EQ(Outcome(), "success u-1");
    device->answerIdRequest("too late", true, "");
    for (const auto& request : server.Requests())
        EXPECT_THAT(request.body, HasSubstr(R"(advertising_id":"")"));
}

TEST(BasicCredentials, TravelAsLatin1) {
    EXPECT_EQ(BasicCredentials("é", "★"), "Basic 6To/");
    EXPECT_EQ(BasicCredentials("a", ""), "Basic YTo=");
}

class Feedback : public BackendRig {
protected:
    Feedback() { Configure("api_endpoint", server.Url("/feedback")); }

    void Post(const std::string& message) {
        app->FeedbackManager()->PostFeedback("a@b.c", message, 4, "9.9", "t");
    }
    static std::string Pending() { return Preferences::GetString("PENDING_FEEDBACK"); }
    bool AwaitPending(const std::string& message) {
        return Await([&] { return Pending().find(message) != std::string::npos; });
    }
};

TEST_F(Feedback, PostsTheRecordWithoutCredentialsAndWithOrWithoutACountry) {
    Launch();
    Post("Très \"bien\"\n");
    ASSERT_TRUE(AwaitLog("[FeedbackManager] Send feedback finished!"));
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.path, "POST /feedback");
    EXPECT_EQ(
        request.body,
        R"({"email":"a@b.c","feedback":"Très \"bien\"\n","rating":4,"os":"android","device":"Test Phone",)"
        R"("osVersion":"TestOS 1","packageName":"test.package","projectName":"Test Game",)"
        R"("country":"Portugal","version":"9.9","timestamp":1772625600,"tracking":"t"})");
    EXPECT_THAT(request.headers, Contains(Pair("Content-Type", "application/json")));
    EXPECT_THAT(request.headers, Not(Contains(Key("AUTHORIZATION"))));

    for (const char* code : {"", "ZZ"}) {
        device->countryCode = code;
        const std::size_t before = server.Requests().size();
        Post("not UTF-8: \xFF");
        ASSERT_TRUE(AwaitRequests(before + 1));
        EXPECT_THAT(server.Requests().back().body, HasSubstr(R"("country":"",)"));
    }
}

TEST_F(Feedback, TheLatestFailedPostIsKeptUntilItsResendHasAnOutcome) {
    Configure("api_endpoint", LoopbackServer::DeadUrl());
    Launch();
    Post("first");
    ASSERT_TRUE(AwaitPending("first"));
    Post("second");
    ASSERT_TRUE(AwaitPending("second"));
    const std::string kept = Pending();

    // The app is closed while the resend waits for its answer.
    Configure("api_endpoint", server.Url());
    server.AnswerWith({.silent = true});
    Relaunch();
    EXPECT_TRUE(stage.log.Contains("[FeedbackManager] Sending pending feedback..."));
    ASSERT_TRUE(AwaitRequests(1));

    server.AnswerWith({});
    Relaunch();
    ASSERT_TRUE(AwaitLog("[FeedbackManager] Send feedback finished!"));
    EXPECT_EQ(server.Requests().at(1).body, kept);
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("PENDING_FEEDBACK"));
}

TEST_F(Feedback, AnErrorStatusKeepsItAndAnyOtherAnswerDropsOnlyThatOne) {
    Launch();
    server.AnswerWith({.status = 500});
    Post("kept");
    ASSERT_TRUE(AwaitPending("kept"));

    server.AnswerWith({.status = 204});
    Post("dropped");
    ASSERT_TRUE(AwaitLog("[FeedbackManager] Send feedback error with response code: 204"));
    EXPECT_THAT(Pending(), HasSubstr("kept"));

    Relaunch();
    ASSERT_TRUE(AwaitLog("response code: 204"));
    EXPECT_EQ(Pending(), "");
}

}  // namespace
}  // namespace strandix
