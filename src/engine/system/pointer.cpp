/*
 * Turns device events into one pointer state per frame. The queue adds entries at its back while
 * `m_Latest` follows the newest event, and NextFrame takes one entry at a time from the front.
 */
#include "engine/system/pointer.h"

namespace strandix {

void Pointer::BeginFrame(Vector2 position, bool down) {
    m_Position = position;
    m_WasDown = m_Down;
    m_Down = down;
}

void PointerQueue::Press(Vector2 position) {
    if (!m_Latest.down) Push(Change::Press, {position, true});
}

void PointerQueue::Move(Vector2 position) {
    if (!m_Latest.down) {
        m_Latest.position = position;
        return;
    }
    // Successive moves collapse into the newest, so a long drag cannot pile up frames of lag.
    if (!m_Pending.empty() && m_Pending.back().change == Change::Move) m_Pending.pop_back();
    Push(Change::Move, {position, true});
}

void PointerQueue::Release(Vector2 position) {
    if (!m_Latest.down) return;
    // Lifting elsewhere queues a move first, so the drag reaches the new place while still down.
    if (position != m_Latest.position) Move(position);
    Push(Change::Release, {position, false});
}

void PointerQueue::Cancel() {
    if (m_Latest.down) Push(Change::Release, {m_Latest.position, false, true});
}

PointerState PointerQueue::NextFrame() {
    if (m_Pending.empty()) return m_Latest;
    const PointerState state = m_Pending.front().state;
    m_Pending.pop_front();
    return state;
}

void PointerQueue::Push(Change change, PointerState state) {
    m_Pending.push_back({change, state});
    m_Latest = state;
}

}  // namespace strandix
