#pragma once

#include <functional>

#include "engine/scene/Subsystem.h"

/// A social network's client, which counts how often the application is opened.
class SocialClient {
public:
    /// This platform's client.
    static SocialClient& Current();

    virtual ~SocialClient() = default;
    virtual bool IsInitialized() const = 0;
    /// `onComplete` runs whether or not it succeeded.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
};

/// The desktop's client: it counts activations in memory, and sends nothing.
class LocalSocialClient : public SocialClient, public Subsystem {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onComplete) override;
    void ActivateApp() override { ++_activations; }
    int Activations() const { return _activations; }

private:
    bool _initialized = false;
    int _activations = 0;
};
