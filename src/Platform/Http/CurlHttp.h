#pragma once

// The real HTTP client, over libcurl's multi interface. It works only while a request polls it, once a frame, and
// talks only to the addresses that Url.h allows.

#include "Platform/Http/Http.h"

namespace Platform {

class CurlHttp : public Http {
public:
    // Tests keep to the loopback: any other address is then a network error, without so much as a name lookup.
    enum class Reach { Anywhere, Loopback };

    explicit CurlHttp(Reach reach = Reach::Anywhere);

    // Whether a request still waits for the network.
    bool IsBusy() const;

    // Blocks until none does, or for that long at most, and tells whether none does. With this a stepped clock can
    // hold still while requests are in flight; the game itself never calls it.
    bool WaitUntilIdle(int milliseconds);

protected:
    std::unique_ptr<Transfer> Start(HttpRequest request) override;

private:
    class Pool;
    class CurlTransfer;

    // Shared with the transfers, whose tasks may be unwound after the client has gone.
    std::shared_ptr<Pool> pool_;
    Reach reach_;
};

}  // namespace Platform
