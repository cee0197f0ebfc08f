// Base of the data contexts: each owns one piece of the player's persisted progress.
#pragma once

namespace strandix {

class BaseContext {
public:
    virtual ~BaseContext() = default;

    // Called once, right after creation, by the database that adds the context.
    virtual void Init() = 0;
};

}  // namespace strandix
