// Gives the player items: at once, or by way of the present box.

#include "API/Endpoints/DevelopEndpoints.h"
#include "API/Master/CharacterTables.h"
#include "API/Master/ItemTables.h"
#include "Debug/Dialogs/DebugDialog.h"

namespace Zd::Debug {

// Wires one row for each kind of item and leaves it to Grant which request carries the item. A row
// is found by its suffix: "Medal" means buttonPresentMedal and inputFieldPresentMedal. Rows with
// members also have a drop-down, such as dropdownPresentCosplays.
template <class FormType>
class GrantDialog : public DebugDialog<FormType> {
protected:
    // `foreignId` is the id of the chosen member, or 0 for a kind that has no list.
    virtual void Grant(int kind, int foreignId, int count) = 0;

    void OnAwake() override {
        WireKind("BallFree", InventoryData::IdBallFree);
        WireKind("BallPaid", InventoryData::IdBallPaid);
        WireKind("Medal", InventoryData::IdMedal);
        WireKind("GachaTicket", InventoryData::IdGachaTicket);
        WireMember("Cosplay", InventoryData::IdCosplay, APIData::cosplayHolder.all.entities);
        WireMember("Supporter", InventoryData::IdSupporter, APIData::supporterHolder.all.entities);
    }

private:
    void WireKind(const std::string& row, int kind, std::function<int()> chosenId = {}) {
        this->OnClick("buttonPresent" + row, [this, row, kind, chosenId] {
            const std::string count = this->Typed("inputFieldPresent" + row);
            // An empty count sends nothing and is no error, while other text that is no number
            // fails in ParseInt before Grant is reached.
            if (!count.empty()) Grant(kind, chosenId ? chosenId() : 0, ParseInt(count));
        });
    }

    template <class T>
    void WireMember(const std::string& row, int kind, const Rows<T>& members) {
        // With no members there is nothing to choose, so the row's button gets no action.
        if (members.empty()) return;
        const Ref<Dropdown> list = this->Fill("dropdownPresent" + row + "s", Listed({}, members, NameOfRow));
        // The options were made from these same members in this order, so the position in the list
        // is the index of the member.
        WireKind(row, kind, [list, members] { return At(members, list->value.Get())->id.Get(); });
    }
};

class ModalDebugAddItem : public GrantDialog<ModalDebugAddItemForm> {
    void OnAwake() override {
        // This override replaces the one in the base, so without this call the shared rows would
        // stay unwired.
        GrantDialog::OnAwake();
        WireAll<APIDevelopUserCosplayFull>("buttonPresentCosplayALL", "inputFieldPresentCosplayALLLV",
                                           "inputFieldPresentCosplayALLCount");
        WireAll<APIDevelopUserSupporterFull>("buttonPresentSupporterALL", "inputFieldPresentSupporterALLLv",
                                             "inputFieldPresentSupporterALLCount");
    }

    void Grant(int kind, int foreignId, int count) override {
        APIDevelopUserInventoryAdd api;
        api.inventoryId = kind;
        api.inventoryForeignId = foreignId;
        api.inventoryCountAdd = count;
        Forget(api.Send());
    }

    template <class Endpoint>
    void WireAll(const char* button, const char* inputLevel, const char* inputCount) {
        OnClick(button, [this, inputLevel, inputCount] {
            Endpoint api;
            api.level = NumberOrZero(inputLevel);
            api.count = NumberOrZero(inputCount);
            // One filled input is enough: a count of 3 with an empty level sends level 0 and count
            // 3. If both are empty or zero, nothing is sent.
            if (api.level != 0 || api.count != 0) Forget(api.Send());
        });
    }

    int NumberOrZero(const char* input) const { return Typed(input).empty() ? 0 : ParseInt(Typed(input)); }
};

class ModalDebugPresent : public GrantDialog<ModalDebugPresentForm> {
    void Grant(int kind, int foreignId, int count) override {
        APIDevelopUserPresentSend api;
        api.inventoryId = kind;
        api.inventoryForeignId = foreignId;
        api.inventoryCount = count;
        // For a gacha ticket the typed comment is ignored and the request keeps its default.
        if (kind != InventoryData::IdGachaTicket) api.comment = Typed("inputFieldPresentComment");
        Forget(api.Send());
    }
};

REGISTER_MODAL(ModalDebugAddItem);
REGISTER_MODAL(ModalDebugPresent);

}  // namespace Zd::Debug
