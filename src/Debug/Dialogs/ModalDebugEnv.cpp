// Picks one of the preset server environments, shows what is stored for it, and restarts on it.

#include "Common/AppParmanentData.h"
#include "Debug/DebugEnvSetting.h"
#include "Debug/Dialogs/DebugDialog.h"
#include "Service/Scene/Scene.h"

namespace Zd::Debug {
namespace {

using namespace DebugEnvSetting;

// Its entries are a heading and then its environments, which are numbered on from `first`.
struct Group {
    // The inverse of PositionOf. Position 0 is the heading and stands for no environment; position
    // 3 is the number of `first` plus 2.
    DebugEnv EnvAt(int position) const {
        return position == 0 ? DebugEnv::None : static_cast<DebugEnv>(static_cast<int>(first) + position - 1);
    }

    // 0 for one of another group.
    int PositionOf(DebugEnv env) const {
        // Gives 1 for `first` itself, and 0 or less for a number below it. With the nine entries
        // of the STG list, positions 1 to 8 are valid; the number `first` + 8 would give 9 and so
        // falls back to the heading.
        const int position = static_cast<int>(env) - static_cast<int>(first) + 1;
        return position > 0 && position < std::ssize(entries) ? position : 0;
    }

    const char* list;
    DebugEnv first;
    Options entries;
};

// The labels must stand in the order of the DebugEnv numbers, without gaps, since only the
// position links the two. "【STG】1 / 0" is at position 3 and so means STG_00_01 plus 2; a label put
// in before it would shift it to the next environment.
const Group groups[] = {
    {"dropdownEnvDEV",
     DebugEnv::Develop,
     {"検証｜本番前アップ確認", "【DEV】", "【DEV】1", "【DEV】2", "【DEV】3", "【DEV】4", "【DEV】5", "【DEV】6",
      "【DEV】7", "【DEV】8", "【DEV】9"}},
    {"dropdownEnvFeature",
     DebugEnv::Feature,
     {"開発用", "【Feature】", "【Feature】1", "【Feature】2", "【Feature】3", "【Feature】4", "【Feature】5",
      "【Feature】6", "【Feature】7", "【Feature】8", "【Feature】9"}},
    {"dropdownEnvSTG",
     DebugEnv::STG_00_01,
     {"リリース検証｜リリース前動作確認", "【STG】0 / 0", "【STG】0 / 1", "【STG】1 / 0", "【STG】1 / 1",
      "【STG】2 / 0", "【STG】2 / 1", "【STG】3 / 0", "【STG】3 / 1"}},
    {"dropdownEnvPreProd",
     DebugEnv::PreProd_01,
     {"リリース検証｜本番DBへ接続、動作確認", "【プレリリース】0", "【プレリリース】1", "【プレリリース】2",
      "【プレリリース】3", "【プレリリース】4"}},
    {"dropdownEnvProd",
     DebugEnv::Prod_01,
     {"本番環境", "【本番】0", "【本番】1", "【本番】2", "【本番】3", "【本番】4"}},
};

// A negative stored number is raised to 0 before the cast.
DebugEnv SavedEnv() {
    return static_cast<DebugEnv>(std::max(AppParmanentData::debugEnv.Get(), 0));
}

}  // namespace

class ModalDebugEnv : public DebugDialog<ModalDebugEnvForm> {
    Bound<ButtonOnClick> buttonEnvConfirm{this, "buttonEnvConfirm"};
    Bound<ButtonOnClick> buttonEnvDeleteConfirm{this, "buttonEnvDeleteConfirm"};

    void OnAwake() override {
        const DebugEnv saved = SavedEnv();
        for (const Group& group : groups) {
            // Only the list that holds the saved environment starts on it; the others start on
            // their heading.
            const auto list = Fill(group.list, group.entries, group.PositionOf(saved));
            // The handler may keep a reference to the group because `groups` has static storage
            // and outlives the dialog.
            Watch(list->value.Changes(), [this, &group](int position) { Choose(group, position); });
        }
        Show("textEnvNow", saved == DebugEnv::None ? "" : NameOf(saved));
        SetEnvNextData(saved);

        Watch(buttonEnvConfirm->onClick, [this] { SaveAndLoad(selecedEnv_); });
        Watch(buttonEnvDeleteConfirm->onClick, [this] {
            DeleteEnvSetting(selecedEnv_);
            // Reads the same environment again, so that the texts and the delete button match what
            // is stored after the deletion.
            SetEnvNextData(selecedEnv_);
        });
    }

    void Choose(const Group& group, int position) {
        // Drops the changes that ResetOptions makes itself. Without this, a list put back to its
        // heading would count as a choice of None and would reset the list that the user has just
        // used.
        if (isReset_) return;
        ResetOptions(group);
        SetEnvNextData(group.EnvAt(position));
    }

    void ResetOptions(const Group& kept) {
        isReset_ = true;
        for (const Group& group : groups) {
            // Groups are told apart by address, so `kept` has to be an element of `groups` and not
            // a copy.
            if (&group != &kept) Named<Dropdown>(group.list)->SetValue(0);
        }
        isReset_ = false;
    }

    void SetEnvNextData(DebugEnv env) {
        const bool isChosen = env != DebugEnv::None;
        // The saved environment can be looked at, but neither loaded again nor deleted: both
        // buttons need a different one.
        const bool isOther = isChosen && env != SavedEnv();
        EnvSettings stored = isChosen ? ReadEnvSetting(env) : EnvSettings();
        buttonEnvConfirm->bInteractable = isOther;
        buttonEnvDeleteConfirm->bInteractable = isOther && !stored["player_id"].empty();
        Show("textEnvNext", isChosen ? NameOf(env) : "");
        Show("textEnvNextURL", stored["url"]);
        Show("textEnvNextPlayerId", stored["player_id"]);
        // Shows only that a token is stored, never the token itself.
        Show("textEnvNextToken", stored["token"].empty() ? "" : "********");
        // The button handlers read this field when they are clicked, so it has to follow each
        // choice.
        selecedEnv_ = env;
    }

    static void SaveAndLoad(DebugEnv env) {
        // The setting and the cache flag are in place before the Splash scene starts to load.
        LoadEnvSetting(env);
        AppParmanentData::cacheClear = true;
        Forget(World::LoadScene(NameOf(Scene::Splash)));
    }

    DebugEnv selecedEnv_ = DebugEnv::None;
    bool isReset_ = false;
};

REGISTER_MODAL(ModalDebugEnv);

}  // namespace Zd::Debug
