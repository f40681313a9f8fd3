#pragma once

// Components that prepare a scene's data or sounds by themselves when they start, for its controller to await.

#include "Audio/AudioCommon.h"

namespace Zd::Common {

class InitializerTask : public Component {
public:
    // Ends, for late callers too, when the preparation has; and fails if that does.
    Task<> OnInitializedAsync() const { return initialized_.GetTask(); }

protected:
    // Begins in the frame after the start.
    virtual Task<> Initialize() = 0;

private:
    void Start() final { StartRoutine(Run()); }
    Routine Run();

    Completion<> initialized_;
};

// Loads the listed clips, so that they play at once when the scene asks for them.
class InitializerTaskAudio : public InitializerTask {
protected:
    virtual AudioCommon::Clips ListClips() const = 0;

private:
    Task<> Initialize() final { return AudioCommon::Preload(ListClips()); }
};

}  // namespace Zd::Common
