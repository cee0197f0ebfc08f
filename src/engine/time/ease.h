// The shapes that tweens and keyed curves move along. Each takes progress 0 to 1 to a value from 0 to 1.
#pragma once

namespace strandix {

using EaseFunction = float (*)(float);

namespace Ease {

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InQuart(float t);
float InQuint(float t);
float InOutSine(float t);
float OutCirc(float t);
// Overshoots a little before it settles.
float OutBack(float t);

}  // namespace Ease

}  // namespace strandix
