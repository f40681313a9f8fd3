#pragma once

// The game's scenes. Each is loaded from the layout of its name.

#include "Runtime/Enum.h"

namespace Zd::Service {

// SplashDummy also stands for "no additive scene".
NAMED_ENUM(Scene, SplashDummy, Splash, Title, Home, Main, Gacha, Option, Maintenance, Tutorial, Movie, MainResult,
           MainPrepare, UserRegist, News, Mission, Ranking, Bargain, Cosplay, Otomo, Present, Download, TutorialPrepare,
           AppInitialize, GachaDirection, Treasure, Friend);

}  // namespace Zd::Service
