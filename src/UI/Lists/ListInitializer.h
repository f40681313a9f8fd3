#pragma once

// The bases of list setups: components beside a RecycleScrollView that fill its views from rows. Most lists need only
//
//     using PresentRecycleScrollSetup = CellList<Row<PresentEntity>, &PresentCell::UpdateItem>;
//     REGISTER_COMPONENT(PresentRecycleScrollSetup);
//     ...
//     scrollSetup->Show(rows);

#include "UI/Lists/RecycleScrollView.h"

namespace Zd::UI {

template <class T>
class ListSetup : public Component, public IRecycleScrollSetup {
public:
    // Takes the rows, in display order. The views show them after the list's next Reload.
    void SetupDataList(std::vector<T> rows) { dataList = std::move(rows); }

    // Takes the rows and shows them, as soon as the list has started.
    void Show(std::vector<T> rows) {
        SetupDataList(std::move(rows));
        recycleScrollView()->Reload();
    }

    Ref<RecycleScrollView> recycleScrollView() const { return GetComponent<RecycleScrollView>(); }
    int counts() const { return static_cast<int>(dataList.size()); }

    std::vector<T> dataList;
};

// One row in each view.
template <class T>
class ListInitializer : public ListSetup<T> {
public:
    void OnUpdateItem(int itemCount, const Ref<Object>& view) override {
        const bool hasRow = itemCount >= 0 && itemCount < this->counts();
        if (hasRow) SetupCell(view, T(this->dataList[itemCount]), itemCount);
        view->SetActive(hasRow);
    }

    void OnPostSetupItems() override {
        this->recycleScrollView()->SetLengthInItems(static_cast<float>(this->counts() + 1));
    }

protected:
    virtual void SetupCell(const Ref<Object>& cell, const T& data, int itemCount) = 0;
};

// Three rows in each view, on its children "0", "1" and "2".
template <class T>
class TileListInitializer : public ListSetup<T> {
public:
    static constexpr int tilesPerLine = 3;

    int lines() const { return (this->counts() + tilesPerLine - 1) / tilesPerLine; }

    void OnUpdateItem(int itemCount, const Ref<Object>& view) override {
        const bool hasLine = itemCount >= 0 && itemCount < lines();
        for (int i = 0; hasLine && i < tilesPerLine; ++i) {
            UpdateTile(view->Child(std::to_string(i)), itemCount * tilesPerLine + i);
        }
        view->SetActive(hasLine);
    }

    void OnPostSetupItems() override {
        this->recycleScrollView()->SetLengthInItems(static_cast<float>(lines()) + 0.5F);
    }

protected:
    virtual void SetupTile(const Ref<Object>& tile, const T& data, int index) = 0;

private:
    void UpdateTile(const Ref<Object>& tile, int index) {
        const bool hasRow = index < this->counts();
        if (hasRow) SetupTile(tile, T(this->dataList[index]), index);
        tile->SetActive(hasRow);
    }
};

// Calls a member of the view's component with the row, and with its index too if it takes one. It may be a task.
template <class T, class Cell, class Member>
void FillCell(Member Cell::* fill, const Ref<Object>& view, const T& data, int index) {
    Cell& cell = *view->GetComponentInChildren<Cell>(true);
    const auto call = [&] {
        if constexpr (std::is_invocable_v<decltype(fill), Cell&, const T&, int>) {
            return (cell.*fill)(data, index);
        } else {
            return (cell.*fill)(data);
        }
    };
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
    } else {
        Forget(call());
    }
}

// Ready setups that hand each row to that member of the cell's, or the tile's, component.
template <class T, auto fill>
class CellList : public ListInitializer<T> {
    void SetupCell(const Ref<Object>& cell, const T& data, int index) override { FillCell(fill, cell, data, index); }
};

template <class T, auto fill>
class TileList : public TileListInitializer<T> {
    void SetupTile(const Ref<Object>& tile, const T& data, int index) override { FillCell(fill, tile, data, index); }
};

}  // namespace Zd::UI
