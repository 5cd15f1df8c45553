#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Subsystem.h"

struct AnalyticsConfiguration {
    std::string ApiKey; ///< Never to be logged.
    bool FirstActivationAsUpdate = false;
};

/// Where usage events go. Nothing is awaited, and no failure comes back.
class AnalyticsClient {
public:
    /// This platform's client.
    static AnalyticsClient& Current();

    virtual ~AnalyticsClient() = default;
    virtual void Activate(const AnalyticsConfiguration& configuration) = 0;
    /// `jsonParameter` is empty for an event without one.
    virtual void ReportEvent(std::string_view name, std::string_view jsonParameter) = 0;
};

/// The desktop's client: it sends and stores nothing.
class LocalAnalyticsClient : public AnalyticsClient, public Subsystem {
public:
    void Activate(const AnalyticsConfiguration&) override { _active = true; }
    void ReportEvent(std::string_view, std::string_view) override {}
    bool IsActive() const { return _active; }

private:
    bool _active = false;
};
