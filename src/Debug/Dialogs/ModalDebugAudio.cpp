// Plays and stops any sound of the four catalogues. A loop goes on after the dialog has closed.

#include "Debug/Dialogs/DebugDialog.h"
#include "Service/Manager/Audio.h"

namespace Zd::Debug {

class ModalDebugAudio : public DebugDialog<ModalDebugAudioForm> {
    // Pairs a button with the function that gets the chosen sound. The typed pointer also selects
    // the form of StopJingle and StopSE that takes a sound.
    template <class Catalogue>
    struct Use {
        const char* button;
        void (*call)(Catalogue);
    };

    void OnAwake() override {
        using namespace Manager::Audio;
        Offer<BGMList>("dropdownAudioBGMs", {{"buttonAudioPlayBGM", PlayBGM}});
        Offer<JingleList>("dropdownAudioJingles", {{"buttonAudioOneShotJingle", OneShotJingle},
                                                   {"buttonAudioPlayJingle", PlayJingle},
                                                   {"buttonAudioLoopJingle", LoopJingle},
                                                   {"buttonAudioStopJingleSpecified", StopJingle}});
        Offer<SEList>("dropdownAudioSEs", {{"buttonAudioOneShotSE", OneShotSE},
                                           {"buttonAudioPlaySE", PlaySE},
                                           {"buttonAudioLoopSE", LoopSE},
                                           {"buttonAudioStopSESpecified", StopSE}});
        Offer<VoiceList>("dropdownAudioVoices", {{"buttonAudioPlayVoice", PlayVOICE}});

        OnClick("buttonAudioPlayBGMStop", StopBGM);
        // StopJingle is also called with a sound above, so its bare name does not fit an Action.
        // The lambda makes the call without one, and StopSE below needs the same.
        OnClick("buttonAudioStopJingle", [] { StopJingle(); });
        OnClick("buttonAudioStopSE", [] { StopSE(); });
        OnClick("buttonAudioPlayVoiceStop", StopVOICE);
    }

    template <class Catalogue>
    void Offer(const char* name, std::initializer_list<Use<Catalogue>> uses) {
        // The options are the names of the enum members, and a click parses the caption back into
        // a member. The values of the enum therefore need not match the positions in the list.
        const auto list = Fill(name, Listed({}, MembersOf<Catalogue>(), NameOf<Catalogue>));
        for (const Use<Catalogue> use : uses) {
            // `use` is captured by value, because the initializer list is gone long before a
            // click.
            OnClick(use.button, [list, use] { use.call(ParseEnum<Catalogue>(list->Caption())); });
        }
    }
};

REGISTER_MODAL(ModalDebugAudio);

}  // namespace Zd::Debug
