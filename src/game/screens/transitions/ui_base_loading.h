// The overlays that hide the game while something changes behind them.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace strandix {

class ILoadingOption {
public:
    virtual ~ILoadingOption() = default;
};

class UIBaseLoading : public Component {
public:
    // Any of the actions and the option may be missing.
    virtual void Transition(Action actionStart, Action actionEnd, Action actionTransionStart,
                            Action actionTransitionEnd, const ILoadingOption* option);
    virtual void Cleanup();

protected:
    virtual void InternalLoadingStart();
    virtual void InternalLoadingEnd();
    virtual void InternalTransitionStart();
    virtual void InternalTransitionEnd();

private:
    Action m_OnLoadingStart;
    Action m_OnLoadingEnd;
    Action m_OnTransitionStart;
    Action m_OnTransitionEnd;
};

// The loading screen, which is up from the start of the app until the game is ready.
class UIInitLoading : public UIBaseLoading {};

}  // namespace strandix
