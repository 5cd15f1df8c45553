/*
 * Decides which single handle part lies under a window's pointer. Each pass of HitTestAll clears
 * the old selection, asks the usable handles in m_handles for a part and a distance, and keeps the
 * smallest. GetSelectedAxis only reads that stored result, so its answer holds until the next
 * pass. A pass runs every frame, and once more when this window becomes the active one.
 */
#include "editor/handles/RuntimeHandlesHitTester.h"

#include <algorithm>

#include "editor/core/services/IOC.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/BaseHandle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

// Before the handles' inputs, so that a finger, which never hovers, is tested in the frame in which it comes down.
DEFINE_TYPE(RuntimeHandlesHitTester) { type.Order(-89); }

void RuntimeHandlesHitTester::InitializeIfRequired(RuntimeWindow& window, Ref<RuntimeHandlesHitTester>& hitTester) {
    hitTester = &window.Object().GetOrAddComponent<RuntimeHandlesHitTester>();
}

void RuntimeHandlesHitTester::OnCreate() {
    m_editor = IOC::Resolve<IVire>();
    m_editor->ActiveWindowChanged.Subscribe(this, &RuntimeHandlesHitTester::OnActiveWindowChanged);
    m_window = GetComponent<RuntimeWindow>();
    if (!m_window) Log::Error("Unable to find window");
}

void RuntimeHandlesHitTester::OnFrame() { HitTestAll(); }

void RuntimeHandlesHitTester::OnActiveWindowChanged() {
    if (m_window && m_window == m_editor->ActiveWindow()) HitTestAll();
}

void RuntimeHandlesHitTester::Add(BaseHandle& handle) {
    // A second Add of the same handle changes nothing, so it is asked once per pass.
    if (std::ranges::count(m_handles, Ref(&handle)) == 0) m_handles.emplace_back(&handle);
}

void RuntimeHandlesHitTester::Remove(BaseHandle& handle) { std::erase(m_handles, Ref(&handle)); }

RuntimeHandleAxis RuntimeHandlesHitTester::GetSelectedAxis(const BaseHandle& handle) const {
    return m_selectedHandle == &handle ? m_selectedAxis : RuntimeHandleAxis::None;
}

void RuntimeHandlesHitTester::HitTestAll() {
    // Cleared before the early return, so that every handle reads None while there is no pointer.
    m_selectedHandle = nullptr;
    m_selectedAxis = RuntimeHandleAxis::None;
    // A lifted finger leaves its position behind, but points at nothing.
    if (!Input::MousePresent() && Input::TouchCount() == 0) return;
    float nearest = Math::Infinity;
    for (BaseHandle* handle : m_handles) {
        if (!handle || !handle->Target() || !handle->CanWork()) continue;
        float distance = Math::Infinity;
        const RuntimeHandleAxis axis = handle->HitTest(distance);
        // A miss that leaves the distance at infinity is dropped here, and of two handles at equal
        // distance the one added first stays selected.
        if (distance >= nearest) continue;
        nearest = distance;
        m_selectedHandle = handle;
        m_selectedAxis = axis;
    }
}

} // namespace Quorvex::Gripworks
