/*
 * Keeps the registered scenes and replaces the active one. Load only notes a request, and
 * LoadPending carries it out: it raises Ending, destroys and frees what is not kept, raises
 * Unloaded and then runs the new builder. Requests made before that share one SceneLoad, which is
 * marked done once the build returns. Look-ups walk the graph's roots afresh on each call.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/SceneGraph.h"

namespace Scenes {
namespace {

struct Entry {
    std::string Name;
    Builder Build;
};

struct State {
    std::vector<Entry> Entries;
    std::string ActiveName;
    bool Loaded = true;
    double LoadTime = 0.0;
    // Has a meaning only while Pending is set.
    int PendingIndex = -1;
    std::shared_ptr<SceneLoad> Pending;
} state;

int IndexOf(std::string_view name) {
    for (size_t i = 0; i < state.Entries.size(); ++i)
        if (state.Entries[i].Name == name) return int(i);
    return -1;
}

std::vector<SceneObject*> ActiveObjectsWith(std::string SceneObject::*field, std::string_view value) {
    std::vector<SceneObject*> found;
    // Each object has exactly one transform, so it is found once.
    for (const Transform* transform : FindAll<Transform>())
        if (transform->Object().*field == value) found.push_back(&transform->Object());
    return found;
}

SceneObject* FirstOf(const std::vector<SceneObject*>& objects) { return objects.empty() ? nullptr : objects.front(); }

} // namespace

void Register(std::string name, Builder builder) {
    // Registering a known name replaces its builder and keeps its build index.
    if (const int index = IndexOf(name); index >= 0) state.Entries[size_t(index)].Build = std::move(builder);
    else state.Entries.push_back({std::move(name), std::move(builder)});
}

bool Exists(std::string_view name) { return IndexOf(name) >= 0; }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Entry& entry : state.Entries) names.push_back(entry.Name);
    return names;
}

std::shared_ptr<const SceneLoad> Load(std::string_view name) {
    if (Exists(name)) return Load(IndexOf(name));
    Log::Error("There is no scene \"{}\"", name);
    return nullptr;
}

std::shared_ptr<const SceneLoad> Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(state.Entries.size())) {
        Log::Error("There is no scene with the build index {}", buildIndex);
        return nullptr;
    }
    // Of two requests in one frame the later one is loaded, and both are done then.
    state.PendingIndex = buildIndex;
    // After Load(1) and Load(3) both callers hold the same SceneLoad, and only scene 3 is built.
    if (!state.Pending) state.Pending = std::make_shared<SceneLoad>();
    return state.Pending;
}

void LoadPending() {
    // Taken out before any hook runs, so that a Load called during the swap becomes a new request
    // for the next call.
    const std::shared_ptr<SceneLoad> load = std::exchange(state.Pending, nullptr);
    if (!load) return;
    // A copy, because a hook or the builder may call Register, which can move the entries or
    // replace this builder.
    const Entry entry = state.Entries[size_t(state.PendingIndex)];
    Guarded(nullptr, "the end of a scene", [] { Ending().Raise(); });
    state.Loaded = false;
    SceneGraph::Get().DestroyScene(false);
    // Comes between the two events, when the destroy hooks have returned, so the old scene's
    // memory is gone before the new one is built.
    SceneGraph::Get().FreeDestroyed();
    Guarded(nullptr, "the unloading of a scene", [] { Unloaded().Raise(); });
    // Name and time are set before the build, so creation hooks already see those of the new
    // scene.
    state.ActiveName = entry.Name;
    state.LoadTime = Time::PreciseNow();
    Build(entry.Build);
    state.Loaded = load->IsDone = true;
}

// Drops a pending request too, whose SceneLoad then never becomes done.
void ForgetAll() { state = {}; }

void Build(const Builder& builder) { SceneGraph::Get().BuildScene(builder); }

const std::string& ActiveName() { return state.ActiveName; }
// Gives -1 while no registered scene has the active name.
int ActiveBuildIndex() { return IndexOf(state.ActiveName); }
bool IsLoaded() { return state.Loaded; }
// Subtracts in double and narrows afterwards, so a long running time does not coarsen the result.
float SecondsSinceLoad() { return float(Time::PreciseNow() - state.LoadTime); }

Event<>& Ending() {
    static Event<> ending;
    return ending;
}

Event<>& Unloaded() {
    static Event<> unloaded;
    return unloaded;
}

std::vector<SceneObject*> AllRoots() {
    std::vector<SceneObject*> roots;
    for (const Transform* root : SceneGraph::Get().Roots()) roots.push_back(&root->Object());
    return roots;
}

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots = AllRoots();
    std::erase_if(roots, std::mem_fn(&SceneObject::IsKeptAcrossScenes));
    return roots;
}

SceneObject* FindByName(std::string_view name) { return FirstOf(ActiveObjectsWith(&SceneObject::Name, name)); }
SceneObject* FindWithTag(std::string_view tag) { return FirstOf(FindAllWithTag(tag)); }
std::vector<SceneObject*> FindAllWithTag(std::string_view tag) { return ActiveObjectsWith(&SceneObject::Tag, tag); }
size_t ObjectCount() { return FindAll<Transform>(Inactive::Include).size(); }

} // namespace Scenes
