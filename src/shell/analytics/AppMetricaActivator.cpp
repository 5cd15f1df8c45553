/*
 * Hands the current analytics client its key and first-activation setting in one call.
 */
#include "shell/analytics/AppMetricaActivator.h"

#include "engine/platform/AnalyticsClient.h"

void AppMetricaActivator::Activate() {
    AnalyticsClient::Current().Activate(
        {.ApiKey = CRUMPLE_ANALYTICS_API_KEY, .FirstActivationAsUpdate = !IsFirstLaunch()});
}
