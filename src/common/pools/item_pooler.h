// One keyed pool: the clones of a template that are not in use, kept hidden under the pool root.
#pragma once

#include <string>

#include "engine/core/object_pool.h"
#include "engine/scene/component.h"

namespace strandix {

// A piece that can be pooled.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    // The key of the pool that it goes back to.
    virtual std::string GetKey() const = 0;
};

struct ItemTemplate {
    std::string key;
    // A component of the template. The pool clones the whole object that it belongs to.
    Ref<Component> template_;
};

class ItemPooler {
public:
    ItemPooler(ItemTemplate poolInfo, SceneObject& parent);
    ItemPooler(const ItemPooler&) = delete;
    ItemPooler& operator=(const ItemPooler&) = delete;

    ObjectPool<Component> pooler;

private:
    Ref<SceneObject> m_Parent;
    ItemTemplate m_PoolInfo;
};

}  // namespace strandix
