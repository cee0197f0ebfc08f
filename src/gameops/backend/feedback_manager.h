// Posts a player's feedback to the feedback service. The latest post that failed is kept in the preferences
// and sent again at the next start.
#pragma once

#include <string>
#include <string_view>

#include "gameops/main_app_service.h"

namespace strandix {

class FeedbackManager {
public:
    static constexpr std::string_view KEY_PENDING_FEEDBACK = "PENDING_FEEDBACK";

    // Resends the pending feedback, which stays pending until that post has an outcome.
    FeedbackManager(std::string endPoint, IMainAppService& appService);

    void PostFeedback(std::string email, std::string message, int rating, std::string version,
                      std::string tracking);
    Routine SendFeedback(std::string jsonString);
    static void SavePendingFeedback(std::string feedback);
    static void ClearPendingFeedback();

private:
    std::string _feedbackEndPoint;
    IMainAppService& _appService;
};

}  // namespace strandix
