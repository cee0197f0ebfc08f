// The game's data contexts: the player's progress and the level order.
#pragma once

#include "common/flow/base_context.h"
#include "game/startup/type_registry.h"
#include "game/startup/user_context.h"
#include "puzzle/levels/level_indexer_context.h"

namespace strandix {

class AppDatabase {
public:
    void Initialize() {
        Add<UserContext>();
        Add<LevelIndexerContext>();
    }

    template <class T>
    T& Add() {
        return m_ContextDict.Add<T>();
    }

    template <class T>
    T* Get() const {
        return m_ContextDict.Get<T>();
    }

private:
    TypeRegistry<BaseContext> m_ContextDict;
};

}  // namespace strandix
