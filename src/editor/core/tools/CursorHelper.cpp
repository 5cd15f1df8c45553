/*
 * Shows one owner's image as the mouse cursor, falling back to a default image and then to the
 * system's cursor, and refuses other owners until the present one resets it.
 */
#include "editor/core/tools/CursorHelper.h"

#include "engine/platform/Cursor.h"
#include "engine/render/Texture.h"

namespace Quorvex::Vircom {

bool CursorHelper::SetCursor(const void* locker, const Image& texture, Vec2 hotspot) {
    if (m_locker && m_locker != locker) return false;
    // Ownership is taken even when the image already shows and the call returns false.
    m_locker = locker;
    const Image shown = texture ? texture : m_defaultTexture;
    if (shown == m_texture) return false;

    m_texture = shown;
    // The system's image comes first, so it remains when there is no live image to show.
    Cursor::UseSystemImage();
    if (IsAlive(shown)) {
        const Vec2 size{float(shown->Width()), float(shown->Height())};
        Cursor::SetImage(shown->Pixels(), shown->Width(), shown->Height(),
                         Scale(texture ? hotspot : m_defaultHotspot, size));
    }
    return true;
}

bool CursorHelper::SetCursor(const void* locker, KnownCursor cursorType, Vec2 hotspot) {
    const auto known = m_knownCursors.find(cursorType);
    return SetCursor(locker, known != m_knownCursors.end() ? known->second : nullptr, hotspot);
}

void CursorHelper::ResetCursor(const void* locker) {
    if (m_locker != locker) return;
    // Freed first, since a set on behalf of null is refused while an owner remains.
    m_locker = nullptr;
    SetCursor(nullptr, Image());
}

void CursorHelper::SetDefaultCursor(Image texture, Vec2 hotspot) {
    m_defaultTexture = std::move(texture);
    m_defaultHotspot = hotspot;
    ResetCursor(nullptr);
}

} // namespace Quorvex::Vircom
