/*
 * Keeps the list of known windows and switches between them. Open looks a window up by id, so
 * AddWindow has to have been called for it first. The open window is hidden before the next one is
 * shown.
 */
#include "shell/windows/WindowsService.h"

#include <algorithm>

#include "shell/logging/LoggerHelper.h"

namespace Code::UI::Services::Windows {

void WindowsService::Open(WindowId id) {
    Helpers::LoggerHelper::Log("[WindowsService] Open " + EnumName(id));
    if (_openedWindow && _openedWindow->Id() == id) return;
    const auto found =
        std::ranges::find_if(_windows, [id](WindowBase* window) { return window && window->Id() == id; });
    // An unknown id leaves the current window open and raises nothing.
    if (found == _windows.end()) return;

    if (_openedWindow) _openedWindow->Hide();
    _openedWindow = *found;
    _openedWindow->Show();
    OnWindowOpened.Raise();
}

// The event is raised even when no window was open.
void WindowsService::CloseWindow(WindowId id) {
    CloseCurrentWindow();
    OnWindowClosed.Raise(id);
}

void WindowsService::AddWindow(WindowBase& window) {
    if (std::find(_windows.begin(), _windows.end(), &window) == _windows.end()) _windows.push_back(&window);
}

void WindowsService::CloseCurrentWindow() {
    if (_openedWindow) _openedWindow->Hide();
    _openedWindow = nullptr;
}

} // namespace Code::UI::Services::Windows
