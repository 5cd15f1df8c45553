/*
 * Hands out the local client, whose Initialize calls onComplete before it returns.
 */
#include "engine/platform/SocialClient.h"

SocialClient& SocialClient::Current() { return Subsystem::Get<LocalSocialClient>(); }

void LocalSocialClient::Initialize(std::function<void()> onComplete) {
    _initialized = true;
    onComplete();
}
