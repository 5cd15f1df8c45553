#pragma once

#include <vector>

#include "engine/scene/Subsystem.h"
#include "engine/ui/drawing/QuadBatch.h"

class Canvas;
class CommandBuffer;
class EventSystem;
class LayoutGroup;
class Raycaster;

/// The UI's turn in the main loop: it sends the events, keeps the layout current, and draws the overlay canvases.
class UiWorld : public Subsystem {
public:
    UiWorld();
    static UiWorld& Get() { return Subsystem::Get<UiWorld>(); }

    // The enabled ones, in the order in which they were enabled.
    std::vector<Ref<Canvas>> Canvases;
    std::vector<Ref<LayoutGroup>> Layouts;
    std::vector<Ref<Raycaster>> Raycasters;
    std::vector<Ref<EventSystem>> EventSystems;

    // Work done so far; neither rises while a screen stays as it is.
    int64_t LayoutsArranged = 0;
    int64_t TextsShaped = 0;

    void UpdateCanvases();

    void ProcessUiEvents() override;
    void AfterLateFrame() override { UpdateCanvases(); }

private:
    void DrawOverlays(CommandBuffer& buffer);

    QuadBatch _batch;
};
