/*
 * Puts the game under long or hostile conditions: many map loads in a row, damaged files and a
 * disk that refuses to write. Each test first builds and saves a map through the editor, so there
 * is a good file to reload, to list beside a broken one or to compare byte for byte. The two
 * counting helpers below take totals for the whole process, so their results only mean something
 * as a difference between two moments.
 */
#include <malloc.h>
#include <sys/resource.h>

#include <csignal>

#include <GLES3/gl3.h>

#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "support/MapTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace testing;

namespace {

// AddressSanitizer brings its own allocator, which mallinfo2 knows nothing about, so that build
// asks the sanitizer. Otherwise uordblks gives the bytes in use inside the heap and hblkhd the
// large blocks mapped on their own.
double AllocatedMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    return double(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
    return double(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6;
#endif
}

// OpenGL cannot list its live objects, so this tries each name from 1 to 49,999 and adds up the
// answers, which are 1 or 0. It needs a current context.
int GraphicsObjectCount() {
    constexpr GLuint namesToTry = 50'000;
    int count = 0;
    for (GLuint name = 1; name < namesToTry; ++name)
        count += glIsTexture(name) + glIsBuffer(name) + glIsFramebuffer(name) + glIsRenderbuffer(name) +
                 glIsVertexArray(name) + glIsProgram(name);
    return count;
}

// Range leaves out its upper end, so the roll is 0 to 4: one text in five is cut short, one has a
// byte overwritten, and three lose a value or a stretch of text.
std::string Mutated(std::string text, RandomSource& dice) {
    const std::vector<std::string> scraps = {"null", "1e39", "-1e30",       "99",      "[]",
                                             "{}",   "\"\"", "\"../../x\"", "\"NaN\"", "true"};
    const auto anywhere = [&] { return size_t(dice.Range(0, int(text.size()))); };
    const size_t at = anywhere(), colon = text.find(':', at);
    switch (dice.Range(0, 5)) {
    case 0: return text.substr(0, at);
    case 1: return text.replace(at, 1, 1, char(dice.Range(0, 256)));
    default:
        if (colon == text.npos) return text.erase(at, anywhere());
        // Swaps what lies between the colon and the next comma or brace: "X":9, may become
        // "X":1e39, while "Position":{"X":9, loses its opening brace as well.
        return text.replace(colon + 1, text.find_first_of(",}", colon) - colon - 1,
                            scraps[size_t(dice.Range(0, int(scraps.size())))]);
    }
}

class Endurance : public MapTest {
protected:
    Endurance() : MapTest({.Width = 960, .Height = 540}) {}

    void BuildAndSave(const std::string& name) {
        OpenMap("Map editor", "Plane");
        float x = 0.f;
        // x grows before it is used, so the six stand at 12, 24 and so on up to 72.
        for (const char* id : {"ramp", "wall", "platform", "hammer", "crash_doll", "van_bot"})
            Spawn(id, {x += 12.f, 0.f, 30.f});
        SaveAs(name);
    }
};

TEST_F(Endurance, FiftyMapLoadsEndWithTheMemoryAndGraphicsObjectsOfTheSecond) {
    BuildAndSave("Yard");
    OpenMap("Sandbox", "Yard");
    const auto reload = [this] {
        RestartMap();
        game.SetDrawing(true);
        game.RunFrames();
        game.SetDrawing(false);
        // Lines pile up until they are taken, and would count as memory growth.
        game.TakeInfoLines();
        // A frame that the driver is still drawing holds megabytes of its own.
        glFinish();
    };
    reload();
    reload();
    const int graphicsObjects = GraphicsObjectCount();
    const size_t sceneObjects = Scenes::ObjectCount();
    const double megabytes = AllocatedMegabytes();
    // The two reloads before the baseline fill whatever is made on first use. These 48 bring the
    // total to fifty, and the 2 MB allowed below comes to about 42 KB for each.
    for (int load = 2; load < 50; ++load) reload();
    EXPECT_EQ(Scenes::ObjectCount(), sceneObjects);
    EXPECT_LE(GraphicsObjectCount(), graphicsObjects);
    EXPECT_LT(AllocatedMegabytes(), megabytes + 2.0);
}

TEST_F(Endurance, MutatedFilesNeverHideAGoodMapNorStopTheGame) {
    BuildAndSave("Good");
    const std::string sound = R"({"Name":"Odd","MapType":2,"PreviewImage":"","PersistentObjects":[
        {"Id":"platform","Position":{"X":9,"Y":0,"Z":9},"Rotation":{"X":0,"Y":90,"Z":0},"Properties":[{"ObjectPropertyType":2,"Value":"3"}]},
        {"Id":"hammer","Position":{"X":-9,"Y":0,"Z":9},"Rotation":{"X":0,"Y":0,"Z":0},"Properties":[{"ObjectPropertyType":5,"Value":"1"}]},
        {"Id":"crate","Position":{"X":0,"Y":2,"Z":19},"Rotation":{"X":0,"Y":0,"Z":0},"Properties":[]}]})";
    // A fixed seed gives the same thirty files in every run, so a failure can be repeated.
    RandomSource dice(7);
    for (int round = 0; round < 30; ++round) {
        const std::string mutated = Mutated(sound, dice);
        SCOPED_TRACE(mutated);
        Files::WriteAtomically(MapFile("Odd"), mutated);
        GoToMenu();
        game.Tap("Sandbox");
        EXPECT_NE(game.FindWidget("GOOD"), nullptr);
        // The menu may leave a damaged map out. The good one is then opened instead, so every
        // round still loads a map.
        OpenMap("Sandbox", game.FindWidget("ODD") ? "Odd" : "Good");
        game.RunSeconds(0.3f);
        // Each is explained by the file; an exception would not be.
        EXPECT_THAT(game.TakeErrors(), Each(Not(ContainsRegex(" in (On[A-Z][a-zA-Z]+|a routine|its turn): "))));
    }
    Files::WriteAtomically(Application::DataFolder() / "Preferences.json",
                           R"({"CameraIndex0": -7, "MobileControlsIndex": 1e99, "Quality": 2147483647})");
    std::filesystem::remove(MapFile("Odd"));
    game.Relaunch();
    OpenMap("Sandbox", "Good");
}

TEST_F(Endurance, AFullDiskShowsTheFailedPopupAndLeavesTheOldMapWhole) {
    BuildAndSave("Yard");
    const std::string before = Files::Read(MapFile("Yard"));
    Spawn("crate", {0.f, 0.f, 50.f});

    // A limit on the size of files makes writing fail just as a full disk does. The log's own file may be over it.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half the old file's size is too little for the larger new one. Only the soft limit drops,
    // because an ordinary process could not raise the hard one again.
    const rlimit full{before.size() / 2, usual.rlim_max};
    // By default this signal ends the process. Once it is ignored, the write returns an error that
    // the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    TrySaveAs("Yard");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(game.IsShown("FailedSavePopup/OK"));
    EXPECT_THAT(game.TakeErrors(), Not(IsEmpty()));
    EXPECT_EQ(Files::Read(MapFile("Yard")), before);
    // The map is the only entry in its folder, so the failed save left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(MapFile("Yard").parent_path()), {}), 1);
}

} // namespace
