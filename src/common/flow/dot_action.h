// What a dot has just done: the payload of EventDelegate::OnDotAction.
#pragma once

namespace strandix {

enum class DotAction { None = 0, Move = 1, Merge = 2, Split = 3 };

}  // namespace strandix
