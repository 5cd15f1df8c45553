#pragma once

#include "engine/core/Ref.h"

namespace Quorvex::Vircom {

class IVire;

/// Keeps the editor busy for as long as it lives.
class [[nodiscard]] BusyContext {
public:
    explicit BusyContext(IVire* editor);
    BusyContext(const BusyContext&) = delete;
    BusyContext& operator=(const BusyContext&) = delete;
    ~BusyContext() { Dispose(); }

    /// Ends it early; harmless twice.
    void Dispose();

private:
    Ref<IVire> m_editor;
};

} // namespace Quorvex::Vircom
