// The stages of a run of the app.
#pragma once

namespace strandix {

enum class AppState { None = 0, Init = 1, Loading = 2, Gameplay = 3 };

}  // namespace strandix
