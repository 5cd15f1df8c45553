#pragma once

/// Activates the analytics client, once, before the first scene loads.
class AppMetricaActivator {
public:
    static void Activate();

private:
    static bool IsFirstLaunch() { return true; }
};
