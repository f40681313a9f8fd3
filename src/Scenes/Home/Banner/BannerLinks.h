#pragma once

// Where a tap on a banner leads.

#include "API/Master/HomeTables.h"

namespace Zd::Scenes::Home {

// Opens the scene or the dialog that its link names. Any other link, and a banner that has ended, do nothing.
void OnClickBanner(const API::BannerTopEntity& banner);

}  // namespace Zd::Scenes::Home
