// Base of the services that GameManager holds.
#pragma once

namespace strandix {

class BaseService {
public:
    virtual ~BaseService() = default;

    // Called once, right after creation.
    virtual void Init() = 0;
};

}  // namespace strandix
