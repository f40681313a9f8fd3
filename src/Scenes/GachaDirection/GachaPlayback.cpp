/*
 * Steers one pull's presentation by moving the director's time. Clip behaviours report starts,
 * frames and stops, and the rules answer by jumping past a part, repeating it or going back for
 * the next capsule. Taps are stored and used up by a loop clip's next frame, where the clip's type
 * and the current state decide their effect. The position in the results is loopCount_, which the
 * screen reads through Current.
 */
#include "Scenes/GachaDirection/GachaPlayback.h"

#include <algorithm>
#include <utility>

#include "Runtime/Errors.h"

namespace Zd::Scenes {

using Engine::ClipSpan;
using Runtime::Required;

class GachaPlayback::LoopBehaviour : public Engine::PlayableBehaviour {
public:
    LoopBehaviour(GachaPlayback& playback, AnimeType animeType, bool rewind)
        : playback_(playback), animeType_(animeType), rewind_(rewind) {}

    void OnStart(ClipSpan clip) override {
        // The flag is shared by the loop and skip clips, so the one that started last decides
        // whether playback repeats.
        playback_.pauseTrigger_ = rewind_;
        playback_.OnLoopStart(animeType_, clip);
    }

    void OnFrame(ClipSpan clip) override {
        // The exchange uses the tap up, so it acts once. A tap made outside a loop clip stays
        // pending until the next one runs.
        if (std::exchange(playback_.tapTrigger_, false)) playback_.OnTap(animeType_, clip);
    }

    void OnStop(ClipSpan clip, bool byJump) override {
        // Going back by the length keeps any overshoot: a clip from 4 to 6 seconds that stops at
        // 6.05 resumes at 4.05. A stop caused by a jump is left alone, or the jump would be
        // undone.
        if (playback_.pauseTrigger_ && !byJump) playback_.director_.SetTime(playback_.director_.Time() - clip.length);
    }

private:
    GachaPlayback& playback_;
    AnimeType animeType_;
    bool rewind_;
};

class GachaPlayback::SkipBehaviour : public Engine::PlayableBehaviour {
public:
    SkipBehaviour(GachaPlayback& playback, AnimeType animeType, bool rewind)
        : playback_(playback), animeType_(animeType), rewind_(rewind) {}

    void OnStart(ClipSpan clip) override {
        playback_.pauseTrigger_ = rewind_;
        // This is the part to leave out: a single pull jumps over MultiGachaPart clips, a bundle
        // over SingleGachaPart clips.
        const AnimeType skipped = playback_.IsSingle() ? AnimeType::MultiGachaPart : AnimeType::SingleGachaPart;
        if (animeType_ == skipped) playback_.director_.SetTime(clip.End());
    }

private:
    GachaPlayback& playback_;
    AnimeType animeType_;
    bool rewind_;
};

class GachaPlayback::RarityBehaviour : public Engine::PlayableBehaviour {
public:
    RarityBehaviour(GachaPlayback& playback, int rarity) : playback_(playback), rarity_(rarity) {}

    void OnStart(ClipSpan clip) override {
        // The index counts from 0 and the layout's rarity from 1, so index 2 plays the clip of
        // rarity 3.
        if (playback_.Current().RarityIndex() + 1 != rarity_) playback_.director_.SetTime(clip.End());
    }

private:
    GachaPlayback& playback_;
    int rarity_;
};

GachaPlayback::GachaPlayback(std::shared_ptr<const GachaAnimaParametor> pull, Engine::PlayableDirector& director)
    : pull_(std::move(pull)), director_(director) {
    // Checked once here, so that the other methods can use pull_ without a test and result 0
    // exists from the start.
    if (!pull_ || pull_->gachaResults.empty()) throw Runtime::InvalidOperationError("There is no pull to present.");
}

GachaPlayback::Behaviour GachaPlayback::MakeLoopBehaviour(AnimeType animeType, bool rewind) {
    return std::make_unique<LoopBehaviour>(*this, animeType, rewind);
}

GachaPlayback::Behaviour GachaPlayback::MakeSkipBehaviour(AnimeType animeType, bool rewind) {
    return std::make_unique<SkipBehaviour>(*this, animeType, rewind);
}

GachaPlayback::Behaviour GachaPlayback::MakeRarityBehaviour(int rarity) {
    return std::make_unique<RarityBehaviour>(*this, rarity);
}

const GachaResultInfo& GachaPlayback::Current() const {
    return Runtime::At(pull_->gachaResults, loopCount_);
}

bool GachaPlayback::RareExist() const {
    constexpr int cutInRarity = 4;
    // Looks at the whole pull, so one result of rarity 4 or more brings the cut-in for the bundle.
    return std::ranges::any_of(pull_->gachaResults, [](const auto& result) { return result.rare >= cutInRarity; });
}

bool GachaPlayback::Holds(SoundsCondition condition) const {
    switch (condition) {
        case SoundsCondition::SinglePart: return IsSingle();
        case SoundsCondition::MultiPart: return !IsSingle();
        // False for a bundle's first capsule and true from its second on; a single pull passes at
        // once.
        case SoundsCondition::GachaLoopPart: return IsSingle() || loopCount_ > 0;
        case SoundsCondition::RareCutInPart: return RareExist();
        default: return true;
    }
}

void GachaPlayback::OnLoopStart(AnimeType animeType, ClipSpan clip) {
    if (animeType == AnimeType::RareCutIn && !RareExist()) director_.SetTime(clip.End());
    if (animeType == AnimeType::GachaLoop) state_ = GachaState::ItemShow;
    if (animeType == AnimeType::LastLoop) {
        // With ten results, loopCount_ 9 is the last, since 9 + 1 reaches 10.
        const bool isLast = loopCount_ + 1 >= std::ssize(pull_->gachaResults);
        state_ = IsSingle() || isLast ? GachaState::Finish : GachaState::ItemShow;
    }
}

// A tap that fits no branch is already used up and has no effect, such as one on MultiStartSkip
// before NextAllowSignal.
void GachaPlayback::OnTap(AnimeType animeType, ClipSpan clip) {
    if (animeType == AnimeType::LetTap) {
        pauseTrigger_ = false;
        state_ = GachaState::Start;
        director_.SetTime(clip.End());
    } else if (animeType == AnimeType::MultiStartSkip && !IsSingle() && nextLoopAllow_) {
        // Also passes over the first capsule's opening: with a clip that ends at 10 seconds,
        // playback goes on at about 21.58.
        CutToItem(clip.End() + GachaLoopDuration);
    } else if (animeType == AnimeType::GachaLoop && state_ == GachaState::ItemShow) {
        if (director_.Time() <= revealTime) Required(display).WhiteFade();
        CutToItem(clip.End());
    } else if (animeType == AnimeType::LastLoop) {
        state_ == GachaState::Finish ? Required(display).DestroyThisScene() : NextCapsule(clip);
    }
}

void GachaPlayback::CutToItem(double time) const {
    director_.SetTime(time);
    // Once fixed, the panel shows the counts after the result, and a later CurrentItemChange or
    // LvAnime signal does not set it back or count again.
    Required(display).SetFixed(true);
    Required(display).CurrentItemChangeFixed();
}

void GachaPlayback::NextCapsule(ClipSpan lastLoop) {
    nextLoopAllow_ = false;
    // Reached only when OnLoopStart found a further result, so the index stays in range. It is
    // raised before the jump, so that the signals of the repeated section read the new prize.
    ++loopCount_;
    director_.SetTime(lastLoop.start - GachaLoopDuration);
    Required(display).WhiteFade();
    Required(display).SetFixed(false);
}

}  // namespace Zd::Scenes
