#pragma once

// A booster's picture, large with isSizeL="true". It shows nothing until it is given a booster.

#include "API/Master/BoosterTables.h"
#include "Common/Assets/AssetManager.h"

namespace Zd::View {

class BoosterIcon : public Component {
public:
    void Show(const BoosterEntity& booster) const {
        ShowWhenLoaded(GetComponent<Image>(), AssetManager::LoadBoosterIcon(booster.id, isSizeL_));
    }

private:
    void Configure(const LayoutNode& node) override { node.Read("isSizeL", isSizeL_); }

    bool isSizeL_ = false;
};

}  // namespace Zd::View
