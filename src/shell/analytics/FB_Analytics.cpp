/*
 * Reports activations to the social client, at the start and on regained focus. Both events go
 * through ReportActivation, which initializes the client first when needed and leaves the
 * activation to the callback.
 */
#include "shell/analytics/FB_Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/SocialClient.h"

DEFINE_TYPE(FB_Analytics) {}

namespace {

void OnClientInitialized() {
    SocialClient& client = SocialClient::Current();
    // Initialization can end without success, so the state is tested again before activating.
    if (client.IsInitialized()) client.ActivateApp();
    else Log::Info("Failed to Initialize the Facebook SDK");
}

void ReportActivation() {
    SocialClient& client = SocialClient::Current();
    if (client.IsInitialized()) client.ActivateApp();
    else client.Initialize(OnClientInitialized);
}

} // namespace

void FB_Analytics::OnStart() { ReportActivation(); }

void FB_Analytics::OnApplicationFocus(bool focused) {
    if (focused) ReportActivation();
}
