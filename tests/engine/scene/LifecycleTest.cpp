/*
 * Checks when the engine calls a component's hooks, and what becomes of references, events and
 * routines as objects come and go. Probes write every hook into one shared diary, and a test
 * compares the resulting text with the order it expects. An action stored under a hook's name lets
 * a test destroy, reparent or instantiate in the middle of that hook. Diary() empties the record
 * as it reads it, so each comparison covers only what happened since the last one.
 */
#include <unordered_map>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/AuthoredEvent.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using namespace testing;

namespace {

// Shared by all probes and routines; it outlives a test, so the fixture clears it at the start of
// each.
std::vector<std::string> diary;

// Not a component itself, so a Ref to it shows that references also work through an interface.
struct INamed {
    virtual ~INamed() = default;
    virtual std::string Label() const = 0;
};

/// Writes each hook into the diary as "object.hook", then does whatever the test gave it for that hook.
class Probe : public Component, public INamed {
    DECLARE_TYPE(Probe, Component)

public:
    // Puts references inside a vector inside a struct, so cloning has to look for them below the
    // top level.
    struct Wiring {
        std::vector<::Ref<INamed>> Peers;
    };

    std::map<std::string, std::function<void()>> Actions;
    Wiring Links;
    AuthoredEvent<int> Rung;
    // Authored is listed in FIELDS and RunTime is not, so only Authored is carried over to a
    // clone.
    int Authored = 0, RunTime = 0;

    std::string Label() const override { return Object().Name; }
    void Add(int amount) { RunTime += amount; }
    void Ping() { Note("ping"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(const std::string& hook) {
        diary.push_back(Label() + "." + hook);
        // The action is taken out of the map before it runs, so it happens only once, and it stays
        // alive even if it destroys this probe.
        if (auto action = Actions.extract(hook)) action.mapped()();
    }
};
DEFINE_TYPE(Probe) {
    FIELDS(Links, Rung, Authored);
    METHODS(Add, Ping);
}

class EarlyProbe : public Probe {
    DECLARE_TYPE(EarlyProbe, Probe)
};
// A negative order places this type before probes with the default order, even when it sits below
// one of them.
DEFINE_TYPE(EarlyProbe) { type.Order(-5); }

class Lifecycle : public EngineTest {
protected:
    Lifecycle() { diary.clear(); }
    template <class T = Probe> static T& Make(std::string name, Component* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr).AddComponent<T>();
    }
    static std::string Diary() {
        std::string text;
        for (const std::string& entry : std::exchange(diary, {})) text += (text.empty() ? "" : " ") + entry;
        return text;
    }
};

// The disabled object is created but neither enabled nor started. Later the child becomes a root
// before its former parent, and the frame order follows.
TEST_F(Lifecycle, HooksGoByExecutionOrderThenParentsFirst) {
    Scenes::Build([] {
        Probe& parent = Make("parent");
        Make("child", &parent);
        Make<EarlyProbe>("early", &parent);
        Make("off").SetEnabled(false);
    });
    EXPECT_EQ(Diary(), "early.create early.enable parent.create parent.enable child.create child.enable off.create");
    RunFrames();
    EXPECT_EQ(Diary(), "early.start parent.start child.start early.frame parent.frame child.frame");

    Transform& child = Scenes::FindByName("child")->GetTransform();
    child.SetParent(nullptr);
    child.SetAsFirstSibling();
    RunFrames();
    EXPECT_EQ(Diary(), "early.frame child.frame parent.frame");
}

TEST_F(Lifecycle, WhatAFrameHookInstantiatesWakesInsideTheCallAndTicksFromTheNextFrame) {
    Resources::RegisterTemplate("Things/thing", [](SceneObject& root) { root.AddComponent<Probe>(); });
    Make("maker").Actions["frame"] = [] {
        EXPECT_EQ(Instantiate(*Resources::LoadTemplate("Things/thing"), Vec3::One, {}).GetTransform().Position(),
                  Vec3::One);
        diary.push_back("returned");
    };
    RunFrames();
    // The create and enable hooks run before Instantiate returns; start follows in the same frame,
    // and the first frame hook comes a frame later.
    EXPECT_THAT(Diary(), EndsWith("maker.frame thing(Clone).create thing(Clone).enable returned thing(Clone).start"));
    RunFrames();
    EXPECT_EQ(Diary(), "maker.frame thing(Clone).frame");
}

TEST_F(Lifecycle, DeactivatingInMidWakeLeavesTheRestUncreatedAndWithoutADestroyHook) {
    ::Ref<Probe> parent;
    Scenes::Build([&] {
        parent = &Make("parent");
        // The parent switches itself off while it wakes, so it is never enabled and the child
        // never created. What was not created gets no destroy hook.
        parent->Actions["create"] = [&] { parent->Object().SetActive(false); };
        Make("child", parent);
    });
    DestroyImmediate(&parent->Object());
    EXPECT_EQ(Diary(), "parent.create parent.destroy");
}

TEST_F(Lifecycle, DestroyIsDeferredHarmlessTwiceAndFinishesDestroysBegunInItsHooks) {
    const ::Ref<Probe> first = &Make("first"), second = &Make("second");
    const ::Ref<INamed> named = first;
    // The map is keyed by Ref, and an entry must still be found after its object has died, so the
    // hash may not depend on the object being alive.
    const std::unordered_map<::Ref<Probe>, int> byProbe{{first, 1}, {second, 2}};
    first->Actions["destroy"] = [=] { Destroy(&second->Object()); };
    RunFrames();
    Diary();

    Destroy(&first->Object());
    Destroy(&first->Object());
    // The object lives on until the frame ends, however often it was marked.
    EXPECT_TRUE(named);
    RunFrames();
    EXPECT_EQ(Diary(), "first.frame second.frame first.disable first.destroy second.disable second.destroy");

    // New objects may take the freed slots, but old references must stay empty and not point at
    // the newcomers.
    Make("takes over the slots");
    EXPECT_FALSE(first || second || named);
    EXPECT_THROW(named->Label(), std::logic_error);
    EXPECT_EQ(byProbe.at(second), 2);
}

TEST_F(Lifecycle, HooksMayDestroyAtOnceWhatIsStillToComeOrWhatHoldsThem) {
    Probe& parent = Make("parent");
    Probe& child = Make("child", &parent);
    Probe& other = Make("other");
    // One call sets off a chain: the child's end destroys the parent's object, whose own destroy
    // hook moves another object beneath it, and that one must go too.
    parent.Actions["frame"] = [&] { DestroyImmediate(&child); };
    child.Actions["destroy"] = [&] { DestroyImmediate(&parent.Object()); };
    parent.Actions["destroy"] = [&] { other.GetTransform().SetParent(&parent.GetTransform()); };
    RunFrames();
    EXPECT_THAT(
        Diary(),
        EndsWith("parent.frame child.disable child.destroy parent.disable parent.destroy other.disable other.destroy"));
    EXPECT_EQ(Scenes::ObjectCount(), 0u);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsHook) {
    Make("faulty").Actions["frame"] = [] { throw std::runtime_error("boom"); };
    Make("sound");
    RunFrames();
    EXPECT_THAT(Diary(), EndsWith("sound.frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Probe on \"faulty\" in OnFrame: boom"));
}

TEST_F(Lifecycle, TheOldSceneEndsBeforeTheNewOneWakesAndKeptObjectsStay) {
    Scenes::Register("Next", [] {
        // All objects of a scene exist before the first create hook, so a already finds b.
        Make("a").Actions["create"] = [] { EXPECT_NE(Scenes::FindByName("b"), nullptr); };
        Make("b");
    });
    Make("old");
    Make("kept").Object().KeepAcrossScenes();
    Diary();
    const auto load = Scenes::Load("Next");
    EXPECT_FALSE(load->IsDone);
    RunFrames();
    EXPECT_TRUE(load->IsDone);
    EXPECT_THAT(Diary(), StartsWith("old.disable old.destroy a.create a.enable b.create"));
    Shutdown();
    // Every object hears of the quit before the first is disabled.
    EXPECT_THAT(Diary(), StartsWith("kept.quit a.quit b.quit kept.disable"));
}

TEST_F(Lifecycle, ACloneRemapsInnerReferencesKeepsOuterOnesAndLeavesRunTimeStateBehind) {
    Probe& outside = Make("outside");
    Probe& original = Make("original");
    Probe& inner = Make("inner", &original);
    // The first reference points inside the cloned tree and must lead to the clone's own child;
    // the second points outside and stays.
    original.Links.Peers = {&inner, &outside};
    original.Authored = original.RunTime = 7;
    // A listener bound by name is part of the authored data and is cloned and remapped. One added
    // by Subscribe belongs to the run and is left behind, hence 3, 0, 0.
    original.Rung.Bind(&inner, "Add");
    original.Rung.Subscribe(&outside, &Probe::Add);

    Probe& clone = Instantiate(original);
    Probe& innerClone = *clone.GetTransform().Find("inner")->GetComponent<Probe>();
    EXPECT_EQ(clone.Links.Peers[0].Get(), &innerClone);
    EXPECT_EQ(clone.Links.Peers[1].Get(), &outside);
    EXPECT_EQ(clone.Authored, 7);
    EXPECT_EQ(clone.RunTime, 0);
    clone.Rung.Raise(3);
    EXPECT_THAT((std::array{innerClone.RunTime, inner.RunTime, outside.RunTime}), ElementsAre(3, 0, 0));
}

TEST_F(Lifecycle, MessagesReachDisabledComponentsAndNeedNoReceiver) {
    // Ping is registered on the base type, so the lookup has to search there too.
    Probe& probe = Make<EarlyProbe>("probe");
    probe.SetEnabled(false);
    Diary();
    probe.Object().SendMessage("Ping");
    probe.Object().SendMessage("Unheard");
    EXPECT_EQ(Diary(), "probe.ping");
}

TEST_F(Lifecycle, AnEventIsRaisedOverASnapshotAndDropsDeadListeners) {
    Probe &a = Make("a"), &b = Make("b"), &c = Make("c"), &late = Make("late");
    Event<> event;
    for (Probe* listener : {&a, &b, &c}) event.Subscribe(listener, &Probe::Ping);
    // While the event is being raised its list is fixed: the new listener waits for the next raise
    // and the removed one still gets this call, but a destroyed one is skipped.
    a.Actions["ping"] = [&] {
        event.Subscribe(&late, &Probe::Ping);
        event.Unsubscribe(&c, &Probe::Ping);
        DestroyImmediate(&b);
    };
    Diary();
    event.Raise();
    EXPECT_EQ(Diary(), "a.ping b.disable b.destroy c.ping");
    event.Raise();
    EXPECT_EQ(Diary(), "a.ping late.ping");
}

// The word is taken by value, because the routine goes on after the caller's argument is gone.
Routine Say(std::string word, float after) {
    co_await GameSeconds{after};
    diary.push_back(word);
}

Routine Tell() {
    diary.push_back("first");
    co_await Say("nested", 0.5f);
    co_await EndOfFrame{};
    diary.push_back("last");
}

Routine KillOwnHost(::Ref<Probe> host) {
    co_await NextFrame{};
    DestroyImmediate(&host->Object());
    // The host is dead by now, so the routine is never resumed and "ghost" never written.
    co_await NextFrame{};
    diary.push_back("ghost");
}

TEST_F(Lifecycle, ARoutineRunsOnADisabledComponentInGameTimeAndDiesWithItsHost) {
    Probe &host = Make("host"), &hidden = Make("hidden"), &doomed = Make("doomed");
    for (Probe* probe : {&host, &hidden, &doomed}) probe->SetEnabled(false);
    Diary();
    Time::SetScale(0.5f);
    const RoutineHandle story = host.StartRoutine(Tell());
    host.StartRoutine(Say("stopped", 0.f)).Stop();
    hidden.StartRoutine(Say("hidden", 0.f));
    // Switching the object off ends its routine for good; switching it on again does not bring it
    // back.
    hidden.Object().SetActive(false);
    hidden.Object().SetActive(true);
    doomed.StartRoutine(KillOwnHost(&doomed));
    EXPECT_EQ(Diary(), "first");
    // At half speed the 0.5 game seconds take one real second, which is complete with the sixtieth
    // frame and not before.
    RunFrames(59);
    EXPECT_EQ(Diary(), "doomed.destroy");
    RunFrames();
    EXPECT_EQ(Diary(), "nested last");
    EXPECT_FALSE(story);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndBadPosesAreRefused) {
    Transform &parent = Make("parent").GetTransform(), &child = Make("child").GetTransform();
    parent.SetPose({1, 2, 3}, Quat::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    child.SetPose({5, 0, 0}, Quat::Euler(30, 0, 0));
    child.SetParent(&parent);
    // The bad position is logged and ignored, so the checks below still find the old pose. A
    // parent cycle, in contrast, throws.
    child.SetPosition({NAN, 0, 0});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"child\"")));
    EXPECT_THAT(child.Position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_THAT(child.Rotation(), IsNear(Quat::Euler(30, 0, 0)));
    // Under a parent scaled by 2 the child's local scale has to become 0.5 to keep its size.
    EXPECT_THAT(child.LossyScale(), IsNear(Vec3::One));
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

} // namespace
