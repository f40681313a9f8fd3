#pragma once

// The rules of the presentation: which clips are skipped, where it waits, and what a tap does. It knows no widgets.

#include "Engine/Timeline/PlayableDirector.h"
#include "Model/Gacha/GachaResults.h"
#include "Runtime/Enum.h"

namespace Zd::Scenes {

// What the rules ask of the screen.
class GachaDisplay {
public:
    // While it is fixed, the timeline's own updates leave the item panel alone.
    virtual void SetFixed(bool isFixed) = 0;
    virtual void CurrentItemChangeFixed() = 0;
    virtual void WhiteFade() = 0;
    virtual void DestroyThisScene() = 0;

protected:
    ~GachaDisplay() = default;
};

class GachaPlayback {
public:
    enum class GachaState { None, Start, ItemShow, Finish };
    NAMED_MEMBER_ENUM(AnimeType, LetTap, RareCutIn, SingleGachaPart, MultiGachaPart, GachaLoop, LastLoop,
                      MultiStartSkip);
    NAMED_MEMBER_ENUM(SoundsCondition, None, SinglePart, MultiPart, GachaLoopPart, RareCutInPart);
    using Behaviour = std::unique_ptr<Engine::PlayableBehaviour>;

    // The section that opens one capsule, which lies right before the LastLoop clip.
    static constexpr double GachaLoopDuration = 11.5833333333333;
    // When the capsule bursts. A tap up to then cuts to the item behind a flash.
    static constexpr double revealTime = 20;

    // Throws without a pull that has a result.
    GachaPlayback(std::shared_ptr<const GachaAnimaParametor> pull, Engine::PlayableDirector& director);

    // The clips' behaviours. A loop clip takes taps, and with `rewind` repeats until one comes. A skip clip is the part
    // of one kind of pull, and a rarity clip the build-up of one rarity; each is skipped by the others.
    Behaviour MakeLoopBehaviour(AnimeType animeType, bool rewind);
    Behaviour MakeSkipBehaviour(AnimeType animeType, bool rewind);
    Behaviour MakeRarityBehaviour(int rarity);

    // It waits for the next frame of a loop clip.
    void Tap() { tapTrigger_ = true; }
    // Whether a tap may cut a bundle's opening part short.
    void NextAllowSignal() { nextLoopAllow_ = true; }
    void MiniSkipDisableSignal() { nextLoopAllow_ = false; }

    const GachaAnimaParametor& Pull() const { return *pull_; }
    bool IsSingle() const { return pull_->gachaKind == GachaAnimaParametor::GachaKind::Single; }
    bool RareExist() const;
    bool Holds(SoundsCondition condition) const;

    // The index of the result that is being shown.
    int GachaLoopCount() const { return loopCount_; }
    const GachaResultInfo& Current() const;

    GachaDisplay* display = nullptr;

private:
    class LoopBehaviour;
    class SkipBehaviour;
    class RarityBehaviour;

    void OnLoopStart(AnimeType animeType, Engine::ClipSpan clip);
    void OnTap(AnimeType animeType, Engine::ClipSpan clip);
    void CutToItem(double time) const;
    void NextCapsule(Engine::ClipSpan lastLoop);

    std::shared_ptr<const GachaAnimaParametor> pull_;
    Engine::PlayableDirector& director_;
    GachaState state_ = GachaState::None;
    int loopCount_ = 0;
    bool nextLoopAllow_ = false;
    bool tapTrigger_ = false;
    bool pauseTrigger_ = false;
};

}  // namespace Zd::Scenes
