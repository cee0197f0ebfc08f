// What the board asks of the game around it.
#pragma once

namespace strandix {

class IBoardHost {
public:
    virtual ~IBoardHost() = default;

    virtual void ShakeCamera(int intensity, float duration) = 0;

    // Showing either screen replaces the other screens.
    virtual void ShowTutorialScreen() = 0;
    virtual void HideTutorialScreen() = 0;
    virtual void ShowGameplayScreen() = 0;
};

}  // namespace strandix
