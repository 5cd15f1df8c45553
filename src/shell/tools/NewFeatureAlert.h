#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Image;

namespace Quillon::Interface::NewFeatureAlert {

enum class IconType { Custom, Auto };
enum class AlertSyncType { Single, Group };

/// A badge that marks a feature as new until it has been seen. A group's badge goes when all of its targets' have.
class NewFeatureAlert : public Component {
    DECLARE_TYPE(NewFeatureAlert, Component)

public:
    IconType Icon = IconType::Custom;
    AlertSyncType Type = AlertSyncType::Single;
    std::string SaveKey;
    float IconSize = 0.4f;
    std::vector<Ref<NewFeatureAlert>> TargetAlerts;
    Event<NewFeatureAlert&> OnViewed;
    Ref<Image> IconHolder;

    bool Viewed() const { return _viewed; }
    /// Does nothing for a group.
    void SetViewed();

    void OnCreate() override;

private:
    std::string PreferenceKey() const { return "NewFeatureAlert_" + SaveKey; }
    void MarkViewed();
    void ShowChildren(bool shown);
    void CheckGroup();

    bool _viewed = false;
};

} // namespace Quillon::Interface::NewFeatureAlert
