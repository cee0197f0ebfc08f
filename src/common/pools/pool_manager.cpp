/*
 * Builds one pool per listed template at start, then routes returned objects by the key they
 * report themselves. Taking and releasing use the built map, while template lookup scans the
 * configured list and so does not depend on a pool having been built.
 */
#include "common/pools/pool_manager.h"

#include <algorithm>

#include "common/time/yield_delay.h"
#include "engine/core/log.h"

namespace strandix {

void PoolManager::OnStart() {
    for (const ItemTemplate& info : m_PoolInfoDict) {
        // The empty key is tested first, so it never enters the map; pools built before a bad
        // entry stay usable.
        if (info.key.empty() || !m_PoolDict.try_emplace(info.key, info, Object()).second) {
            Log::Error("The pool key \"{}\" is empty or already in use; no further pool is built", info.key);
            return;
        }
    }
}

void PoolManager::Release(Component& releaseObject) {
    const auto* poolable = dynamic_cast<const IObjectPool*>(&releaseObject);
    if (ItemPooler* pool = poolable ? FindPool(poolable->GetKey()) : nullptr) {
        pool->pooler.Release(releaseObject);
    } else {
        releaseObject.Object().Destroy();
    }
}

void PoolManager::Release(Component& releaseObject, float delayTime) {
    StartRoutine(InternalDelayRelease(releaseObject, delayTime));
}

// The Ref is taken by value so that the coroutine keeps its own copy across the wait; a plain
// reference could dangle.
Routine PoolManager::InternalDelayRelease(Ref<Component> releaseObject, float delayTime) {
    co_await YieldDelay::Wait(delayTime);
    if (releaseObject) Release(*releaseObject);
}

ItemPooler* PoolManager::FindPool(std::string_view key) {
    const auto found = m_PoolDict.find(key);
    return found != m_PoolDict.end() ? &found->second : nullptr;
}

const Component* PoolManager::FindTemplate(std::string_view key) const {
    const auto found = std::ranges::find(m_PoolInfoDict, key, &ItemTemplate::key);
    return found != m_PoolInfoDict.end() ? found->template_.Get() : nullptr;
}

}  // namespace strandix
