#pragma once

/// A behaviour of a placed object that runs during play.
class IObjectActivator {
public:
    virtual ~IObjectActivator() = default;

    virtual void Activate() = 0;
    /// Runs without end, as in the sandbox.
    virtual void ActivateLooped() = 0;
    /// Back to how it stood before.
    virtual void Deactivate() = 0;
    virtual void ResetToDefault() = 0;
};
