/*
 * Fills one inventory cell and toggles its marks. Initialize stores the id and advert counts, then
 * derives the caption and badge from them.
 */
#include "content/inventory/InventoryItemUI.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

DEFINE_TYPE(InventoryItemUI) {
    FIELDS(_icon, _caption, _selectedUI, _rvUI, _yellowGradient, _rewardLockContainer, _purchasedForever);
}

namespace {

// Makes a caption from an id: "red_car" becomes "Red car". An empty id, or one starting with a
// digit, keeps its first character.
std::string InWords(std::string id) {
    std::ranges::replace(id, '_', ' ');
    if (!id.empty() && id.front() >= 'a' && id.front() <= 'z') id.front() += 'A' - 'a';
    return id;
}

} // namespace

void InventoryItemUI::Initialize(std::string id, std::shared_ptr<Sprite> icon, int rvCost, int rvWatched) {
    Id = std::move(id);
    _icon->Sprite = std::move(icon);
    // The caption is optional; the icon is not.
    if (_caption) _caption->Content = InWords(Id);
    RvCost = rvCost;
    RvWatched = rvWatched;
    // Must follow both counts: cost 3 with 1 watched shows the badge, 3 of 3 hides it.
    UpdateUI_RV();
}

void InventoryItemUI::Select() {
    for (const Ref<SceneObject>& mark : _selectedUI) mark->SetActive(true);
}

void InventoryItemUI::Deselect() {
    for (const Ref<SceneObject>& mark : _selectedUI) mark->SetActive(false);
}

void InventoryItemUI::Remove() {
    Cleanup();
    SelectableItemUI::Remove();
}

void InventoryItemUI::UpdateRewardLockUI(bool unlocked) {
    IsLockedAsReward = !unlocked;
    _rewardLockContainer->SetActive(IsLockedAsReward);
}
