/*
 * Makes the local subsystem the client behind the common interface.
 */
#include "engine/platform/AnalyticsClient.h"

AnalyticsClient& AnalyticsClient::Current() { return Subsystem::Get<LocalAnalyticsClient>(); }
