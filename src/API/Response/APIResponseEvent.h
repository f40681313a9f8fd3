#pragma once

// A one-shot notice in an answer, such as a login bonus or maintenance. Its fields are its payload.

#include <memory>

#include "API/Table/Record.h"

namespace Zd::API {

struct APIResponseEvent : Record {
    // An event of that wire name with its defaults; null for a name that the client does not act on.
    static std::shared_ptr<APIResponseEvent> Make(std::string_view eventType);

    // Writes it onto the board, Common/ResponseEvent.h.
    virtual void Exe() const = 0;

    std::string eventType;
};

}  // namespace Zd::API
