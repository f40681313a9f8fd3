#pragma once

// What the announcements of the home screen share.

#include "Service/Manager/Audio.h"

namespace Zd::View {

// The fanfare, and Pibo's word on the matter.
inline void Announce(VoiceList voice) {
    Manager::Audio::PlaySE(SEList::se062);
    Manager::Audio::PlayVOICE(voice);
}

}  // namespace Zd::View
