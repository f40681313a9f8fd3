/*
 * Reads animation clips out of a model's layout data and hands them out without keeping the model.
 * Each Of builds the model for a moment through Borrow, and takes what Configure has stored in the
 * component. This needs Configure to have run by the time Instantiate returns.
 */
#include "Common/AnimationInfo.h"

namespace Zd::Common {

REGISTER_COMPONENT(AnimationInfo);
REGISTER_COMPONENT(OtomoInfo);

namespace {

std::vector<AnimationClip> ReadClips(const LayoutNode& node, std::string_view tag) {
    std::vector<AnimationClip> clips;
    for (const LayoutNode* clip : node.Data(tag)) {
        clips.push_back({clip->Require<AnimationName>("name"), clip->Require<float>("interval"),
                         clip->Get<bool>("loop"), clip->Get<std::vector<Sprite>>("frames")});
    }
    return clips;
}

// The frames `from` to `to` play `loopCount` times.
AnimationClip ReadLookBack(const LayoutNode& node) {
    // These are the distinct pictures, each listed once; the clip's own frames are built from them
    // below.
    const auto frames = node.Require<std::vector<Sprite>>("frames");
    const int from = node.Require<int>("from");
    const int to = node.Require<int>("to");

    AnimationClip clip{AnimationName::LookBack, node.Require<float>("interval"), false, {}};
    // Copies the pictures from `first` up to, but not including, `end`; an empty range adds
    // nothing.
    const auto append = [&](int first, int end) {
        for (int i = first; i < end; ++i) clip.frames.push_back(At(frames, i));
    };
    append(0, from);
    // `to` is inclusive, hence the + 1. With six frames, from 2, to 3 and loopCount 2, the clip
    // plays 0 1, 2 3, 2 3, 4 5. A loopCount of 0 leaves the part out altogether.
    for (int round = node.Require<int>("loopCount"); round > 0; --round) append(from, to + 1);
    append(to + 1, static_cast<int>(frames.size()));
    return clip;
}

// It lasts until the end of the frame.
template <class Info>
Ref<Info> Borrow(const Layout& model) {
    const Ref<Object> object = Instantiate(model);
    // Marked for removal at once, so no caller has to clean up; the component can still be read
    // during this frame, and a caller must take what it needs before then.
    object->Destroy();
    return object->GetComponent<Info>();
}

}  // namespace

std::shared_ptr<const CostumeClips> AnimationInfo::Of(const Layout& model) {
    // The clips are moved, not copied, since the component they come from is about to go.
    return std::make_shared<CostumeClips>(std::move(Borrow<AnimationInfo>(model)->clips_));
}

void AnimationInfo::Configure(const LayoutNode& node) {
    clips_.animationInfoList = ReadClips(node, "clip");
    clips_.jumpUpAnimationInfo = ReadClips(node, "jumpUp");
    clips_.rollOverAnimationInfo = ReadClips(node, "rollOver");
    for (const LayoutNode* look : node.Data("lookBack")) clips_.lookBackAnimationInfo.push_back(ReadLookBack(*look));
}

OtomoInfo::OtomoAnimationInfo OtomoInfo::Of(const Layout& model) {
    return Borrow<OtomoInfo>(model)->otomoAnimationInfo_;
}

void OtomoInfo::Configure(const LayoutNode& node) {
    otomoAnimationInfo_ = {node.Require<Sprite>("icon"), node.Require<float>("interval"),
                           node.Require<std::vector<Sprite>>("left"), node.Require<std::vector<Sprite>>("right")};
}

}  // namespace Zd::Common
