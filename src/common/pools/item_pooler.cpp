/*
 * Sets up an object pool that clones a template under the parent, stows released clones there and
 * destroys those it discards.
 */
#include "common/pools/item_pooler.h"

#include <utility>

#include "common/pools/stow.h"
#include "engine/scene/scene.h"

namespace strandix {

namespace {

constexpr std::size_t kInitialCapacity = 10;
constexpr std::size_t kMaxFreeInstances = 10000;

}  // namespace

// The callbacks reach the template and the parent through `this` when they run, so the pooler must
// stay at one address.
ItemPooler::ItemPooler(ItemTemplate poolInfo, SceneObject& parent)
    : pooler({
          .create = [this]() -> Component& { return Scene::Clone(*m_PoolInfo.template_, *m_Parent); },
          .onRelease = [this](Component& instance) { Stow(instance.Object(), *m_Parent); },
          .onDestroy = [](Component& instance) { instance.Object().Destroy(); },
          .collectionCheck = true,
          .defaultCapacity = kInitialCapacity,
          .maxSize = kMaxFreeInstances,
      }),
      m_Parent(parent),
      m_PoolInfo(std::move(poolInfo)) {}

}  // namespace strandix
