#include "game/screens/transitions/ui_base_loading.h"

namespace strandix {
namespace {

// Takes a copy, since an action may cancel its own transition. One that fails must not leave the cover up.
void Invoke(Action action) {
    if (action) RunGuarded(action);
}

}  // namespace

void UIBaseLoading::Transition(Action actionStart, Action actionEnd, Action actionTransionStart,
                               Action actionTransitionEnd, const ILoadingOption* /*option*/) {
    m_OnLoadingStart = std::move(actionStart);
    m_OnLoadingEnd = std::move(actionEnd);
    m_OnTransitionStart = std::move(actionTransionStart);
    m_OnTransitionEnd = std::move(actionTransitionEnd);
}

void UIBaseLoading::Cleanup() {
    m_OnLoadingStart = m_OnLoadingEnd = m_OnTransitionStart = m_OnTransitionEnd = nullptr;
}

void UIBaseLoading::InternalLoadingStart() {
    Invoke(m_OnLoadingStart);
}

void UIBaseLoading::InternalLoadingEnd() {
    Invoke(m_OnLoadingEnd);
}

void UIBaseLoading::InternalTransitionStart() {
    Invoke(m_OnTransitionStart);
}

void UIBaseLoading::InternalTransitionEnd() {
    Invoke(m_OnTransitionEnd);
}

}  // namespace strandix
