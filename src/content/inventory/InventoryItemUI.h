#pragma once

#include "shell/windows/SelectableItemUI.h"

class Image;
class Sprite;
class Text;

/// One cell of the inventory. Its advert badge and its lock are only shown: they keep nothing from being placed.
class InventoryItemUI : public Code::UI::Selection::SelectableItemUI {
    DECLARE_TYPE(InventoryItemUI, Code::UI::Selection::SelectableItemUI)

public:
    Ref<Image> _icon;
    Ref<Text> _caption; ///< Shows the id in words.
    std::vector<Ref<SceneObject>> _selectedUI;
    Ref<SceneObject> _rvUI, _yellowGradient, _rewardLockContainer;
    bool _purchasedForever = false;
    int RvCost = 0, StageToUnlock = 0, RvWatched = 0, MoneyPrice = 0;
    bool IsLockedAsReward = false;

    bool IsFree() const { return MoneyPrice == 0 || _purchasedForever; }
    bool IsLocked() const { return RvWatched < RvCost; }

    void Initialize(std::string id, std::shared_ptr<Sprite> icon, int rvCost, int rvWatched);
    void UpdateUI_RV() { _rvUI->SetActive(RvCost != 0 && IsLocked()); }
    void Select() override;
    void Deselect() override;
    void Remove() override;
    void UpdateRewardLockUI(bool unlocked);
    void AddedToEquipped() { _yellowGradient->SetActive(true); }
    void RemovedFromEquipped() { _yellowGradient->SetActive(false); }
};
