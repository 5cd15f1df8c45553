/*
 * A click flips the shared scenario controller between playing and stopped, and the icons are then
 * redrawn from its flag, so the panel holds no play state of its own.
 */
#include "content/scenarios/ScenarioPlayPanel.h"

#include "content/scenarios/Scenarions.h"
#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(ScenarioPlayPanel) {
    FIELDS(_playIcon, _stopIcon);
    METHODS(Click);
}

void ScenarioPlayPanel::Redraw() {
    const bool playing = Scenarions::Instance()->IsPlaying;
    _playIcon->SetActive(!playing);
    _stopIcon->SetActive(playing);
}

void ScenarioPlayPanel::Click() {
    Scenarions& scenarios = *Scenarions::Instance();
    if (scenarios.IsPlaying) scenarios.StopScenario();
    else scenarios.PlayScenario();
    Redraw();
}
