#pragma once

// HTTP on a loopback port, reduced to one function from a request to a response.

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Server {

struct HttpRequest {
    bool isPost = false;
    std::string path;  // Without the leading slash.
    int retry = 0;
    std::string tab;
    std::string body;
};

enum class Delivery {
    Whole,
    Cut,      // The connection closes halfway through the body.
    Dropped,  // It closes before any of the body.
    Stalled,  // It stays open and silent until the client gives up.
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    Delivery delivery = Delivery::Whole;
};

class Listener {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    // Listens until it is destroyed; port 0 picks a free one. The handler is called on several threads.
    Listener(int port, const Handler& handler);
    ~Listener();

    int Port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
};

}  // namespace Server
