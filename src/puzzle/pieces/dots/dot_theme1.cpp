/*
 * Draws a dot as two opposite half discs, one of them stretched toward a world point, or as a
 * single animated part. StretchWorld picks the pair and turns the whole dot; Move calls it on each
 * tween update and ends with the shake, which swaps the halves for the animated part.
 */
#include "puzzle/pieces/dots/dot_theme1.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/tween.h"

namespace strandix {
namespace {

constexpr float kScalePerUnit = 3;
constexpr float kMoveDuration = 0.5f;

}  // namespace

void DotTheme1::StretchWorld(Vector3 worldPosition) {
    m_StretchPositionWorld = worldPosition;
    const Vector3 away = selfTransform->Position() - worldPosition;
    // With a scaleFactor of 0.75, a distance of 0.5 gives 1.5, and anything up to 0.25 stays at
    // 0.75.
    const float stretch = std::max(scaleFactor, kScalePerUnit * glm::length(away));

    if (away.y != 0 || m_Direction != StretchDirection::None) {
        m_Direction = away.y > 0 ? StretchDirection::Up : StretchDirection::Down;
    }
    // A direction that is still None counts as down here.
    const bool up = m_Direction == StretchDirection::Up;
    const float angle = AngleBetween({up ? 1 : -1, 0}, away);
    Log::Info("StretchWorld Angle {} {}", up ? 1 : 2, angle);

    // Of two opposite halves, the one that faces the point is stretched. The other keeps the size it has.
    const auto show = [&](SpriteRenderer& ifUp, SpriteRenderer& ifDown, Vector2 scale, float rotation) {
        ifUp.Object().SetActive(true);
        ifDown.Object().SetActive(true);
        (up ? ifUp : ifDown).Object().SetLocalScale({scale, scaleFactor});
        selfTransform->SetRotation(RotationZ(rotation));
    };
    m_DynamicPart->Object().SetActive(false);
    HideStaticParts();
    if (angle <= 45) {
        show(*m_StaticPartLeft, *m_StaticPartRight, {stretch, scaleFactor}, angle);
    } else if (angle <= 135) {
        // The angle becomes a tilt from the vertical. With the dot up and to the left of the point
        // at 120 degrees, a turn of 30 moves the bottom half from 270 to 300, straight at the
        // point.
        show(*m_StaticPartBottom, *m_StaticPartTop, {scaleFactor, stretch}, angle - 90);
    } else {
        show(*m_StaticPartRight, *m_StaticPartLeft, {stretch, scaleFactor}, angle + 180);
    }
}

void DotTheme1::Move(Vector3 position) {
    // The target stays fixed while the dot nears it, so the stretch shrinks on the way.
    Tweens::Move(*selfTransform, position, kMoveDuration)
        .OnUpdate([this, position] { StretchWorld(position); })
        .OnComplete([this] { Shake(); });
}

void DotTheme1::PlayShake() {
    m_DynamicPart->Object().SetActive(true);
    HideStaticParts();
    m_DynamicPart->Play(HashAnimPlay2);
    m_IsShake = true;
}

void DotTheme1::HideStaticParts() {
    for (const auto& part : {m_StaticPartTop, m_StaticPartBottom, m_StaticPartLeft, m_StaticPartRight}) {
        part->Object().SetActive(false);
    }
}

}  // namespace strandix
