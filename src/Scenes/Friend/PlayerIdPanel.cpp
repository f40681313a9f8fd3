// The player's own id, to be copied or shared so that others can find them.

#include "API/Player/AccountTable.h"
#include "Platform/SystemShell.h"
#include "Runtime/Provided.h"
#include "Service/Manager/Social.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Scenes::Friend {

// Reads the logged-in player once on awake, shows the id in groups of four digits, and hands it to
// the clipboard or to the share message at a tap.
class PlayerIdPanel : public Component {
    Bound<Text> textPlayerId{this, "textPlayerId"};
    Bound<ButtonOnClick> buttonCopy{this, "buttonCopy"};
    Bound<ButtonOnClick> buttonShare{this, "buttonShare"};

    void Awake() override {
        const auto user = APIData::userHolder.GetLoginUser();
        const std::int64_t playerId = user->playerid;
        textPlayerId->SetText(Format("{0:#### #### #### ####}", playerId));
        // The copy leaves out the spaces of the label: an id shown as "1234 5678 9012 3456" is
        // copied as "1234567890123456".
        Watch(buttonCopy->onClick,
              [playerId] { Provided<Platform::SystemShell>().SetClipboard(std::to_string(playerId)); });
        Watch(buttonShare->onClick, [user] { Manager::Social::ShareMessage(ShareMessage::SharePlayerId(user)); });
    }
};

REGISTER_COMPONENT(PlayerIdPanel);

}  // namespace Zd::Scenes::Friend
