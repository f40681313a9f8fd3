#pragma once

// Manager is how screens reach the services. These are the parts that nearly every screen uses; the others lie beside
// their services.

#include "Service/Manager/Audio.h"
#include "Service/Manager/Loading.h"
#include "Service/Manager/Modals.h"
#include "Service/Manager/Recovery.h"
#include "Service/Manager/Scenes.h"
