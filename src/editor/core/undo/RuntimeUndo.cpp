/*
 * Undo and Redo walk the steps of the current stack, and CreateRecord adds to it, either through
 * the open group or as a step of its own. A lock held during the walk makes guarded calls return
 * early, so nothing that callbacks try to record gets in. Steps that leave the stack for good have
 * their records purged, except those that GroupRecords has merged into a new step. Store and
 * Restore switch between whole stacks.
 */
#include "editor/core/undo/RuntimeUndo.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Quorvex::Vircom {

namespace {

// Resets the flag even when a callback throws. It ends as false, not at its earlier value, so
// scopes must not nest; Undo and Redo ensure this by testing IsAllowed first.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = false; }

private:
    bool& m_flag;
};

void PurgeRecords(const std::vector<std::shared_ptr<Record>>& records) {
    for (const auto& record : records) record->Purge();
}

} // namespace

// A group that is already open is replaced, and its records never become a step.
void RuntimeUndo::BeginRecord() {
    if (IsAllowed()) m_group.emplace();
}

void RuntimeUndo::EndRecord() {
    if (!IsAllowed() || !m_group) return;
    Records records = *std::exchange(m_group, std::nullopt);
    if (!records.empty()) Push(std::move(records));
}

// Drops the records without calling undo or purge, so changes already made stay in place.
void RuntimeUndo::CancelRecord() {
    if (!IsAllowed()) return;
    m_objToValue.clear();
    m_markAsDestroyedDuringLastOperation.clear();
    m_group.reset();
}

// Does not apply the change: callers that need that run Redo on the result, which is null while
// disabled or locked.
std::shared_ptr<Record> RuntimeUndo::CreateRecord(std::any target, std::any newState, std::any oldState,
                                                  UndoRedoCallback redo, UndoRedoCallback undo, PurgeCallback purge,
                                                  EraseReferenceCallback erase) {
    if (!IsAllowed()) return nullptr;
    auto record = std::make_shared<Record>(std::move(target), std::move(newState), std::move(oldState), std::move(redo),
                                           std::move(undo), std::move(purge), std::move(erase));
    if (m_group) m_group->push_back(record);
    else Push({record});
    return record;
}

// With steps A, B, C and count 2, C and B are popped and then joined in the order B, C, which
// leaves A and one merged step.
void RuntimeUndo::GroupRecords(int count) {
    if (!IsAllowed()) return;
    m_group.reset();
    std::vector<Step> merged;
    while (CanUndo() && (count < 0 || int(merged.size()) < count)) merged.push_back(m_stack->Pop());
    Records records;
    for (auto step = merged.rbegin(); step != merged.rend(); ++step)
        records.insert(records.end(), (*step)->begin(), (*step)->end());
    if (!records.empty()) Push(std::move(records), merged);
}

void RuntimeUndo::Push(Records records, const std::vector<Step>& merged) {
    std::vector<Step> dropped;
    m_stack->Push(std::make_shared<const Records>(std::move(records)), &dropped);
    for (const Step& step : dropped)
        if (std::ranges::find(merged, step) == merged.end()) PurgeRecords(*step);
    // Purge callbacks still consult these marks, so they are cleared only after the dropped steps
    // are purged.
    m_markAsDestroyedDuringLastOperation.clear();
    StateChanged.Raise();
}

void RuntimeUndo::Undo() {
    if (!IsAllowed() || !CanUndo()) return;
    const ScopedFlag lock(m_locked);
    BeforeUndo.Raise();
    // Steps that change nothing are passed over until one has an effect or the stack runs out.
    for (bool changed = false; !changed && CanUndo();) {
        const Step step = m_stack->Pop();
        // Newest record first, as later changes may rest on earlier ones; the |= runs each record
        // even after one reports a change.
        for (auto record = step->rbegin(); record != step->rend(); ++record) changed |= (*record)->Undo();
    }
    UndoCompleted.Raise();
}

void RuntimeUndo::Redo() {
    if (!IsAllowed() || !CanRedo()) return;
    const ScopedFlag lock(m_locked);
    BeforeRedo.Raise();
    for (bool changed = false; !changed && CanRedo();) {
        const Step step = m_stack->Restore();
        for (const auto& record : *step) changed |= record->Redo();
    }
    RedoCompleted.Raise();
}

// A copy, so that callbacks may remove steps while the caller iterates.
std::vector<RuntimeUndo::Step> RuntimeUndo::Steps() const {
    std::vector<Step> steps;
    for (const History::Node* node : m_stack->Nodes()) steps.push_back(node->Data);
    return steps;
}

void RuntimeUndo::Purge() {
    if (!IsAllowed()) return;
    PurgeHistory();
    StateChanged.Raise();
}

void RuntimeUndo::PurgeHistory() {
    for (const Step& step : Steps()) PurgeRecords(*step);
    m_stack->Clear();
    m_group.reset();
    DiscardPendingValues();
}

void RuntimeUndo::DiscardPendingValues() {
    if (m_objToValue.empty()) return;
    Log::Warning("Unifished RecordValue operations exists.");
    m_objToValue.clear();
}

void RuntimeUndo::Erase(Ref<Tracked> oldRef, Ref<Tracked> newRef, bool ignoreLock) {
    if (!m_enabled || (m_locked && !ignoreLock)) return;
    DiscardPendingValues();
    std::vector<Step> voidSteps;
    for (const Step& step : Steps()) {
        bool isVoid = true;
        // One record that still holds keeps the whole step. The &= calls the others regardless, as
        // their references need replacing too.
        for (const auto& record : *step) isVoid &= record->Erase(oldRef, newRef);
        if (isVoid) voidSteps.push_back(step);
    }
    for (const Step& step : voidSteps) {
        PurgeRecords(*step);
        if (History::Node* node = m_stack->Find(step)) m_stack->Purge(*node);
    }
    StateChanged.Raise();
}

void RuntimeUndo::Store() {
    if (!IsAllowed()) return;
    m_stacks.push_back(std::exchange(m_stack, std::make_unique<History>(Limit)));
    StateChanged.Raise();
}

void RuntimeUndo::Restore() {
    if (!IsAllowed() || m_stacks.empty()) return;
    PurgeHistory();
    m_stack = std::move(m_stacks.back());
    m_stacks.pop_back();
    StateChanged.Raise();
}

} // namespace Quorvex::Vircom
