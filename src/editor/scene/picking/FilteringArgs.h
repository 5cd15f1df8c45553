#pragma once

class SceneObject;

namespace Quorvex::Gripworks {

/// Asks whether one candidate may be selected.
class FilteringArgs {
public:
    SceneObject* Object = nullptr;

    bool Cancel() const { return m_cancel; }
    /// A rejection holds until `Reset`, whatever later listeners say.
    void SetCancel(bool cancel) { m_cancel |= cancel; }
    void Reset() { m_cancel = false; }

private:
    bool m_cancel = false;
};

} // namespace Quorvex::Gripworks
