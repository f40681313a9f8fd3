/*
 * Compile-time traits that pair each kind of collectible with its dialog forms, its collection and
 * the name of its id field. The shared templates reach all of these through Side, so a member they
 * use has to exist in both structs.
 */
#pragma once

// The traits that make the one set of collection screens the costumes' or the companions'.

#include "Model/Collection/Collection.h"
#include "View/Collection/DetailDialogs.h"
#include "View/Collection/FilterDialogs.h"
#include "View/Collection/LevelupDialogs.h"

namespace Zd::View {

struct CosplaySide {
    using DetailForm = ModalCosplayDetailForm;
    using LevelupConfirmForm = ModalCosplayLevelupConfirmForm;
    using LevelupDetailForm = ModalCosplayLevelupDetailForm;
    using FilterForm = ModalFilterCosplayForm;

    static const Model::Collection& Items() { return Model::Collection::Cosplays(); }
    // Accepts any form that has a cosplayId, so one accessor serves the different dialogs.
    static int IdOf(const auto& form) { return form.cosplayId; }
};

struct OtomoSide {
    using DetailForm = ModalOtomoDetailForm;
    using LevelupConfirmForm = ModalOtomoLevelupConfirmForm;
    using LevelupDetailForm = ModalOtomoLevelupDetailForm;
    using FilterForm = ModalFilterOtomoForm;

    static const Model::Collection& Items() { return Model::Collection::Otomos(); }
    // The companions' forms call the same thing supporterId.
    static int IdOf(const auto& form) { return form.supporterId; }
};

}  // namespace Zd::View
