#pragma once

#include "shell/menu/MenuUIFactory.h"

/// What the tabs fill their lists from. They share it, so that each saved map's picture is decoded only once.
struct MapListing {
    std::vector<MapData> BuiltIn;
    std::vector<MapData> Saved;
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
    virtual void Initialize(Code::UI::Services::Factory::IMenuUIFactory& factory, const MapListing& maps,
                            std::function<void()> onCloseButtonClicked);
    /// In place of the buttons that it shows.
    void ShowMaps(Code::UI::Services::Factory::IMenuUIFactory& factory, const MapListing& maps);
    void Show();
    void Hide() { Object().SetActive(false); }

private:
    std::vector<Ref<Code::UI::Menu::MapButton>> _mapButtons;
};
