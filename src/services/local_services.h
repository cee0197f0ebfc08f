// The outside services that the game runs on as shipped. They need no account and no network, and keep their
// files in the data folder. An engine must be running.
#pragma once

#include <filesystem>

#include "gameops/sdk/outside_services.h"

namespace strandix {

class LocalServices {
public:
    explicit LocalServices(std::filesystem::path dataFolder);

    // Whoever takes them shares in owning them, so this object may go first.
    OutsideServices Services() const { return m_Services; }

private:
    OutsideServices m_Services;
};

}  // namespace strandix
