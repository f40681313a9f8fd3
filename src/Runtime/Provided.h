#pragma once

// Services that are given from outside: the device's in the game, steerable ones in tests.
//
//     Provision<Http> http(std::make_unique<CurlHttp>());     // in src/App or a test, for as long as it lives
//     Provided<Http>().Send(...);                             // anywhere

#include <concepts>
#include <memory>
#include <utility>

#include "Runtime/Errors.h"

namespace Runtime {

// Owns a service and offers it to the whole process. A later provision hides an earlier one until it ends.
template <class Service>
class Provision {
public:
    Provision()
        requires std::default_initializable<Service>
        : Provision(std::make_unique<Service>()) {}
    explicit Provision(std::unique_ptr<Service> service)
        : service_(std::move(service)), previous_(std::exchange(current_, service_.get())) {}
    Provision(const Provision&) = delete;
    Provision& operator=(const Provision&) = delete;
    ~Provision() { current_ = previous_; }

    Service* operator->() const { return service_.get(); }
    Service& operator*() const { return *service_; }

    static Service* Current() { return current_; }

private:
    static inline Service* current_ = nullptr;

    std::unique_ptr<Service> service_;
    Service* previous_;
};

template <class Service>
bool IsProvided() {
    return Provision<Service>::Current() != nullptr;
}

template <class Service>
Service& Provided() {
    if (!IsProvided<Service>()) throw NullReferenceError(std::string("Not provided: ") + __PRETTY_FUNCTION__);
    return *Provision<Service>::Current();
}

}  // namespace Runtime
