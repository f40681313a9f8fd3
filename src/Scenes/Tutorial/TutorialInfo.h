#pragma once

// A step of the tutorial's script, on a trigger box of its course:
//
//     <BoxCollider tag="NavigationObject" with="TutorialInfo" moveType="UpFlick"><sentence>…</sentence></BoxCollider>

#include "Common/Prelude.h"

namespace Zd::Scenes::Tutorial {

// What follows the board: the run, a prompt for one flick, or the end.
NAMED_ENUM(MoveFingerType, Non, UpFlick, DownFlick, LeftFlick, RightFlick, Finish);

class TutorialInfo : public Component {
public:
    NAMED_MEMBER_ENUM(InfoType, None, FireGause);

    MoveFingerType moveType = MoveFingerType::Non;
    InfoType infoType = InfoType::None;
    std::vector<std::string> sentence;

private:
    void Configure(const LayoutNode& node) override {
        node.Read("moveType", moveType);
        node.Read("infoType", infoType);
        for (const LayoutNode* line : node.Data("sentence")) sentence.push_back(line->Require<std::string>("text"));
    }
};

}  // namespace Zd::Scenes::Tutorial
