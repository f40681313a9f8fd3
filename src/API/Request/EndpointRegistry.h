#pragma once

// Every endpoint by its name, for the test scenes and the fuzzer. A feature's source file registers its own:
//
//     const RegisterEndpoints<APITop, APIRanking> registered;

#include <map>

#include "API/Request/APIBase.h"

namespace Zd::API {

using EndpointMaker = std::unique_ptr<APIBase> (*)();

// By names such as "user_login".
inline std::map<std::string_view, EndpointMaker>& RegisteredEndpoints() {
    static std::map<std::string_view, EndpointMaker> makers;
    return makers;
}

template <class... Endpoints>
struct RegisterEndpoints {
    RegisterEndpoints() { (RegisteredEndpoints().emplace(Endpoints::registeredName, &Make<Endpoints>), ...); }

private:
    template <class T>
    static std::unique_ptr<APIBase> Make() {
        return std::make_unique<T>();
    }
};

}  // namespace Zd::API
