/*
 * Loads the configuration asset from the resources and builds a path inside the application's data
 * folder.
 */
#include "shell/tools/Configuration.h"

#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"

std::shared_ptr<Configuration> Configuration::Data() { return Resources::Load<Configuration>(ResourcePath); }

std::filesystem::path Configuration::FILE_PATCH() { return Application::DataFolder() / "data"; }
