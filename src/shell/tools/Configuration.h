/*
 * Declares an asset that carries its own resource path, so callers load it without naming one.
 */
#pragma once

#include <filesystem>

#include "engine/scene/Asset.h"

/// An application-wide data asset.
class Configuration : public Asset {
public:
    static constexpr const char* ResourcePath = "Configuration";

    static std::shared_ptr<Configuration> Data();
    static std::filesystem::path FILE_PATCH();
};
