// The click and the tick with which a button answers a press, each under the player's switch.
#pragma once

#include "game/startup/base_service.h"

namespace strandix {

class FeedbackService : public BaseService {
public:
    void Init() override;
    void DoButtonFeedback() const;

    bool soundEnabled = true;
    bool vibrateEnabled = true;
};

}  // namespace strandix
