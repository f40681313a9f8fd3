#include "server/Http/Listener.h"

#include <iostream>

#include <fmt/format.h>
#include <httplib.h>

#include "Runtime/Strings.h"
#include "server/Wire/Packing.h"

namespace Server {
namespace {

using namespace std::chrono_literals;

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t threadCount = 12;

void Deliver(HttpResponse answer, httplib::Response& response) {
    response.status = answer.status;
    if (answer.delivery == Delivery::Whole) return response.set_content(answer.body, answer.contentType);

    const auto provide = [answer](std::size_t, std::size_t, httplib::DataSink& sink) {
        if (answer.delivery == Delivery::Cut) sink.write(answer.body.data(), answer.body.size() / 2);
        if (answer.delivery != Delivery::Stalled) return false;
        // Asked again and again, until the client hangs up or the server stops.
        std::this_thread::sleep_for(10ms);
        return sink.is_writable();
    };
    response.set_content_provider(std::max<std::size_t>(answer.body.size(), 1), answer.contentType, provide);
}

HttpResponse Answered(const Listener::Handler& handler, const httplib::Request& request, std::string body) {
    try {
        return handler({.isPost = request.method == "POST",
                        .path = request.path.substr(1),
                        .retry = Runtime::TryParseInt(request.get_param_value("retry")).value_or(0),
                        .tab = request.get_param_value("tab"),
                        .body = std::move(body)});
    } catch (const std::exception& error) {
        std::cerr << "A request failed: " << error.what() << '\n';
        return {.status = 500};
    }
}

// An oversized body is read to its end and dropped, so that the refusal reaches its sender.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string body;
    const bool isComplete = !request.is_multipart_form_data() && reader([&](const char* data, std::size_t size) {
        if (body.size() <= maxRequestBytes) body.append(data, size);
        return true;
    });
    return isComplete && body.size() <= maxRequestBytes ? std::optional(body) : std::nullopt;
}

void Route(httplib::Server& server, const Listener::Handler& handler) {
    const std::string anyPath = "/.{0,200}";
    server.Get(anyPath, [handler](const httplib::Request& request, httplib::Response& response) {
        Deliver(Answered(handler, request, {}), response);
    });
    server.Post(anyPath, [handler](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& reader) {
        auto body = ReadBody(request, reader);
        Deliver(body ? Answered(handler, request, std::move(*body)) : HttpResponse{.status = 400}, response);
    });
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // Nothing is served in ranges, and the library would trust the client's offsets.
        const_cast<httplib::Request&>(request).ranges.clear();
        if (request.method == "GET" || request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
        response.status = 405;
        return httplib::Server::HandlerResponse::Handled;
    });
}

void Configure(httplib::Server& server) {
    server.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    // One request for each connection, so that no idle one holds a thread or delays the stop.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int Bind(httplib::Server& server, int port) {
    if (port != 0 && server.bind_to_port(loopback, port)) return port;
    const int bound = port == 0 ? server.bind_to_any_port(loopback) : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", loopback, port));
    return bound;
}

}  // namespace

Listener::Listener(int port, const Handler& handler) : server_(std::make_unique<httplib::Server>()) {
    Configure(*server_);
    Route(*server_, handler);
    port_ = Bind(*server_, port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop has begun would be lost.
    while (!server_->is_running()) std::this_thread::sleep_for(1ms);
}

Listener::~Listener() {
    server_->stop();
    thread_.join();
}

}  // namespace Server
