#pragma once

// What the game's screens and services all use, with the lower layers' names brought into Zd.

#include "Engine/Engine.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Text.h"
#include "Runtime/Format.h"

namespace Zd {

namespace API {}
namespace Audio {}
namespace Common {}
namespace Service {}
namespace UI {}

using namespace Runtime;
using namespace Engine;
using namespace API;
using namespace Audio;
using namespace Common;
using namespace Service;
using namespace UI;

// A callback that may be absent.
using Action = std::function<void()>;

template <class... Parameters, class... Arguments>
void Call(std::function<void(Parameters...)> action, Arguments&&... arguments) {
    if (action) action(std::forward<Arguments>(arguments)...);
}

}  // namespace Zd
