#pragma once

/// The resource paths of the templates and materials that the game loads.
namespace Code::Infrastructure::AssetManagement::AssetPath {

inline constexpr const char* InventoryItemUIPath = "UI/Inventory/Item";
inline constexpr const char* MenuMapButtonPath = "UI/Menu/MapButton_element";
inline constexpr const char* VehicleItemPath = "UI/VehicleSelection/VehicleItem";
inline constexpr const char* CrosshairPath = "UI/Crosshair";
inline constexpr const char* Properties_ColorButtonPath = "Prefabs/Properties/ColorPropertyButton";
/// Followed by a block kind.
inline constexpr const char* PropertyBlock_Path = "Prefabs/Properties/PropertyBlock_";
inline constexpr const char* GreenPreviewMaterialPath = "Materials/GreenPreview";
inline constexpr const char* RedPreviewMaterialPath = "Materials/RedPreview";
inline constexpr const char* GGunTargetTransformPath = "Prefabs/GGunTarget";
/// Followed by an item id.
inline constexpr const char* VehiclesAIPath = "Prefabs/VehiclesAI/";

} // namespace Code::Infrastructure::AssetManagement::AssetPath
