#pragma once

/// Starts a map in its mode, and moves between the driving view and the edit view.
class IMapModeHandler {
public:
    virtual ~IMapModeHandler() = default;

    virtual void InitMapEditorModeAtStart() = 0;
    virtual void InitSandboxModeAtStart() = 0;
    virtual void InitScenariosModeAtStart() = 0;
    /// These two are for the inventory window in Sandbox mode.
    virtual void SwitchToMapEditorMode() = 0;
    virtual void ReturnToSandboxFromEditMode() = 0;
};
