#pragma once

#include <map>
#include <memory>

#include "editor/core/tools/KnownCursor.h"
#include "engine/math/Vector.h"

class Texture2D;

namespace Quorvex::Vircom {

/// Lends the mouse cursor's image to one owner at a time. Any address can stand for an owner.
class CursorHelper {
public:
    using Image = std::shared_ptr<Texture2D>;
    static constexpr Vec2 Centre{0.5f, 0.5f};

    /// The hotspot is in shares of the image; without an image the default shows. True when the cursor changed.
    bool SetCursor(const void* locker, const Image& texture, Vec2 hotspot = Centre);
    bool SetCursor(const void* locker, KnownCursor cursorType, Vec2 hotspot = Centre);
    /// Ignored unless the locker owns the cursor.
    void ResetCursor(const void* locker);

    void SetCursorTexture(KnownCursor cursorType, Image texture) { m_knownCursors[cursorType] = std::move(texture); }
    void Map(KnownCursor cursorType, Image texture) { SetCursorTexture(cursorType, std::move(texture)); }
    void ClearCursorTextures() { m_knownCursors.clear(); }
    void Reset() { ClearCursorTextures(); }

    /// Without an image, the default is the system's cursor.
    void SetDefaultCursor(Image texture, Vec2 hotspot);
    const Image& DefaultCursorTexture() const { return m_defaultTexture; }
    Vec2 DefaultCursorHotspot() const { return m_defaultHotspot; }

private:
    const void* m_locker = nullptr;
    Image m_texture;
    std::map<KnownCursor, Image> m_knownCursors;
    Image m_defaultTexture;
    Vec2 m_defaultHotspot;
};

} // namespace Quorvex::Vircom
