// The scene's store of reusable objects, by key. Once its pools are warm, building a level or playing an
// effect creates nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/pools/item_pooler.h"
#include "engine/scene/component.h"

namespace strandix {

class PoolManager : public Component {
public:
    static inline Ref<PoolManager> Instance;

    // Null for a key without a pool. A new instance is posed and active like its template; a reused one is
    // hidden and keeps the scale it was released with. Either way the taker shows and places it.
    template <class T>
    T* Take(std::string_view key) {
        ItemPooler* pool = FindPool(key);
        return pool ? pool->pooler.Take().Object().Get<T>() : nullptr;
    }

    // The template itself, for callers that clone it. Null for an unknown key.
    template <class T>
    T* TakeOrigin(std::string_view key) const {
        const Component* origin = FindTemplate(key);
        return origin ? origin->Object().Get<T>() : nullptr;
    }

    // Gives an instance back to the pool that it names, or destroys its object when there is no such pool.
    void Release(Component& releaseObject);
    // The same on a later frame, unless the object has been destroyed by then.
    void Release(Component& releaseObject, float delayTime);

    // The pools are built from this before the first frame, up to the first missing or repeated key.
    std::vector<ItemTemplate> m_PoolInfoDict;

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    ItemPooler* FindPool(std::string_view key);
    const Component* FindTemplate(std::string_view key) const;
    Routine InternalDelayRelease(Ref<Component> releaseObject, float delayTime);

    std::map<std::string, ItemPooler, std::less<>> m_PoolDict;
};

}  // namespace strandix
