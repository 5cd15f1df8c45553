#pragma once

class GpuDevice;

/// Draws an empty triangle into the current target with every material in the scenes, those of inactive objects too,
/// under every lighting. Linking alone would not do: drivers finish a program at its first draw.
void WarmUpShaders(GpuDevice& device, bool withShadows);
