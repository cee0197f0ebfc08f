// The HTTP device on libcurl's multi interface. The library is started by the first request.
#pragma once

#include <memory>

#include "engine/devices/http_client.h"

namespace strandix {

// The first Send throws std::runtime_error on a machine without libcurl.
class CurlHttpClient : public IHttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;
    void Poll() override;

private:
    class Multi;
    class Transfer;

    std::unique_ptr<Multi> m_Multi;
};

}  // namespace strandix
