/*
 * Shows an icon until its feature has been viewed, and keeps that state in the preferences. An
 * alert of type `Single` is marked through `SetViewed` and tells its listeners; an alert with
 * targets listens to them and marks itself once all are viewed.
 */
#include "shell/tools/NewFeatureAlert.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"

namespace Quillon::Interface::NewFeatureAlert {

DEFINE_TYPE(NewFeatureAlert) { FIELDS(Icon, Type, SaveKey, IconSize, TargetAlerts); }

void NewFeatureAlert::OnCreate() {
    IconHolder = GetComponent<Image>();
    for (const auto& target : TargetAlerts) target->OnViewed.Subscribe(this, &NewFeatureAlert::CheckGroup);
    _viewed = Preferences::GetInt(PreferenceKey()) == 1;
    IconHolder->SetEnabled(!_viewed);
    ShowChildren(!_viewed);
}

void NewFeatureAlert::SetViewed() {
    if (!IconHolder) OnCreate();
    if (Type != AlertSyncType::Single) return;
    // Marked before the event is raised, so that a group's `CheckGroup` already counts this alert
    // as viewed.
    MarkViewed();
    ShowChildren(false);
    OnViewed.Raise(*this);
}

// Runs whenever a target reports itself viewed. The group does not raise `OnViewed` in turn.
void NewFeatureAlert::CheckGroup() {
    if (std::ranges::all_of(TargetAlerts, [](const auto& target) { return target->Viewed(); })) MarkViewed();
}

void NewFeatureAlert::MarkViewed() {
    Preferences::SetInt(PreferenceKey(), 1);
    _viewed = true;
    IconHolder->SetEnabled(false);
}

void NewFeatureAlert::ShowChildren(bool shown) {
    // Loops over a copy, so that a change to the child list during `SetActive` cannot upset the
    // iteration.
    for (Transform* child : std::vector(GetTransform().Children())) child->Object().SetActive(shown);
}

} // namespace Quillon::Interface::NewFeatureAlert
