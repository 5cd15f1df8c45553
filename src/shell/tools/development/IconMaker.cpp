/*
 * Renders a camera into a texture on a key press and saves the pixels as a PNG file.
 */
#include "shell/tools/development/IconMaker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"

DEFINE_TYPE(IconMaker) { FIELDS(_camera, _renderTexture, _target, _folder); }

void IconMaker::OnFrame() {
    if (Input::GetKeyDown(KeyCode::S)) SaveIcon();
}

void IconMaker::SaveIcon() {
    _camera->Clear = CameraClear::SolidColor;
    // The clear colour leaves the background of the icon transparent.
    _camera->BackgroundColor = Color::Clear;
    _camera->TargetTexture = _renderTexture;
    // Must come before ReadPixels, which would otherwise give an older picture.
    _camera->Render();
    const std::vector<uint8_t> png = Png::Encode(*_renderTexture->ReadPixels());
    if (png.empty()) return Log::Error("Failed to encode texture to PNG.");

    // Changes the field itself, so that a folder typed with backslashes also splits into
    // directories where only "/" separates them.
    std::ranges::replace(_folder, '\\', '/');
    const std::filesystem::path path = Application::DataFolder() / _folder / (_target->Name + ".png");
    Files::WriteAtomically(path, std::string(png.begin(), png.end()));
    Log::Info("Texture saved as PNG at: {}", path.string());
}
