#pragma once

#include "shell/config/StaticDataService.h"
#include "shell/menu/MenuUIFactory.h"
#include "shell/saving/PersistentMapDataService.h"

/// What a menu tab fills its list from.
struct MenuServices {
    Code::UI::Services::Factory::IMenuUIFactory& UIFactory;
    const Code::Logic::PersistentData::IPersistentMapDataService& SavedMaps;
    const Code::Services::StaticData::IStaticDataService& StaticData;
};

/// A list of every built-in and saved map. Tabs differ only in the mode that their maps open in.
class MenuTab : public Component {
    DECLARE_TYPE(MenuTab, Component)

public:
    MenuTabType _tabType = MenuTabType::None;
    Ref<Button> _closeButton;
    MapModeType _mapModeType = MapModeType::None;
    Ref<Transform> _mapsContainer;
    Ref<Transform> _lastElement; ///< Optional: it is kept behind the map buttons.

    MenuTabType TabType() const { return _tabType; }
    virtual void Initialize(const MenuServices& services, std::function<void()> onCloseButtonClicked);
    void Show();
    void Hide() { Object().SetActive(false); }

private:
    std::vector<Ref<Code::UI::Menu::MapButton>> _mapButtons;
};
