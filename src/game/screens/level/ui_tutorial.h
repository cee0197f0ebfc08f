// Dims the game behind the pieces of the first lesson. The board shows and hides it.
#pragma once

#include "common/screens/ui_popup.h"

namespace strandix {

class UITutorial : public UIPopup {};

}  // namespace strandix
