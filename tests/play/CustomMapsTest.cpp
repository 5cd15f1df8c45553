/*
 * Checks how maps made by players are written, listed, opened and saved again, including files
 * that are damaged, copied or edited by hand. Tests either go through the menu and the save panel
 * or call the saving service directly, and then compare the placed objects with what the files
 * hold. Loading and saving both spread their work over frames, so several tests use maps large
 * enough to act while one of them is still running. Others plant files in the map folder first and
 * go to the menu, which is what lists them.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "content/objects/InventoryObject.h"
#include "content/selection/InteractableCore.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Terrain.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Utf8.h"
#include "shell/config/ConstantValues.h"
#include "shell/config/CurrentMapData.h"
#include "shell/saving/Base64.h"
#include "shell/saving/PersistentMapDataService.h"
#include "shell/services/AllServices.h"
#include "support/MapTest.h"
#include <map>

using namespace testing;
using Code::Logic::PersistentData::IPersistentMapDataService;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

class CustomMaps : public MapTest {
protected:
    static IPersistentMapDataService& Maps() {
        return Code::Services::AllServices::Container().Single<IPersistentMapDataService>();
    }

    // Writes the file without the game's saving service, with pillars 4 apart along x: the third
    // stands at (8, 0, 40). A menu that is already open does not have to know of it.
    static void WriteMap(const std::string& name, int pillars) {
        SavedMapData map{name, MapType::Plane};
        for (int i = 0; i < pillars; ++i) map.PersistentObjects.push_back({"pillar", {4.f * float(i), 0.f, 40.f}});
        Files::WriteAtomically(MapFile(name), map.ToJson());
    }
    static size_t ObjectsInFile(const std::string& name) {
        return SavedMapData::FromJson(Files::Read(MapFile(name)))->PersistentObjects.size();
    }

    // Skips the save panel and calls the service, which takes the objects as they are placed now.
    // The result arrives later through one of the callbacks, in outcomes. The file name is copied
    // first, because the call moves from both strings.
    void StartSave(std::string name) {
        std::string file = name;
        Maps().SaveMap(
            std::move(name), std::move(file), MapType::Plane, "", Placed(), [this] { outcomes.push_back("saved"); },
            [this] { outcomes.push_back("failed"); });
    }

    std::vector<std::string> outcomes;
};

/// The id of a process that has ended.
pid_t EndedProcess() {
    // The child leaves through _exit, so it neither runs the exit handlers nor flushes output
    // buffers copied from the test. Waiting for it matters: until then it stays a zombie, whose id
    // still counts as that of an existing process.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(CustomMaps, APlacedRampIsStillThereInEveryModeAfterARelaunch) {
    OpenMap("Map editor", "Plane");
    game.Tap("Objects");
    game.Tap("Turn left");
    game.Tap("Place");
    game.Tap("Close inventory");
    const Vec3 position = Placed().at(0)->Transform()->Position();
    SaveAs("My jump");

    game.Relaunch();
    for (const char* mode : {"Sandbox", "Map editor", "Scenarios"}) {
        OpenMap(mode, "My jump");
        EXPECT_EQ(Scenes::ActiveName(), "Plane");
        ASSERT_THAT(PlacedIds(), ElementsAre("ramp"));
        EXPECT_THAT(Placed()[0]->Transform()->Position(), IsNear(position));
        EXPECT_THAT(Placed()[0]->Transform()->Rotation(), IsNear(Quat::Euler(0.f, -90.f, 0.f)));
    }
    // The log names a player's map by a fixed word instead of the name that the player gave it.
    EXPECT_THAT(game.TakeInfoLines(), Contains(HasSubstr(R"(menu_click : {"Sandbox":"UserCustomMap"})")));
}

TEST_F(CustomMaps, TheFileHasTheDocumentedFormAndShowsTheRealView) {
    OpenMap("Map editor", "Straight");
    // The rotation of -90 degrees is expected in the file as 270.
    Spawn("wall", {12.f, 0.f, 0.1f}, Quat::Euler(0.f, -90.f, 0.f))
        .GetComponent<IPersistentObject>()
        ->SetProperties({{ObjectPropertyType::ColorType, "Blue"}});
    // Taken before the save, while no panel covers the view that the preview should show.
    const auto screen = Graphics::CaptureScreen();
    SaveAs("Größe");

    const std::string text = Files::Read(MapFile("Größe"));
    // The picture's text cannot be written out in the test, so it is lifted from the file and put
    // back into the expected string. The comparison still covers the rest to the letter, with the
    // order of the keys and the form of the numbers.
    const std::string preview = nlohmann::json::parse(text)["PreviewImage"];
    EXPECT_EQ(
        text,
        R"({"Name":"Größe","MapType":4,"PreviewImage":")" + preview +
            R"(","PersistentObjects":[{"Id":"wall","Position":{"X":12.0,"Y":0.0,"Z":0.1},)"
            R"("Rotation":{"X":0.0,"Y":270.0,"Z":0.0},"Properties":[{"ObjectPropertyType":7,"Value":"Blue"}]}]})");

    const std::vector<uint8_t> png = Base64::Decode(preview).value();
    // A PNG starts with 8 bytes of signature, then 4 of length, 4 of chunk type, 4 of width, 4 of
    // height and 1 of bit depth, which puts the colour type at 25. The value 2 means colour
    // without alpha.
    constexpr size_t colorTypeOffset = 25;
    constexpr uint8_t rgb = 2;
    EXPECT_EQ(png.at(colorTypeOffset), rgb);
    const auto picture = Png::Decode(png);
    ASSERT_EQ(std::pair(picture->Width(), picture->Height()), std::pair(512, 256));
    // The two share their vertical field of view, so equal offsets in screen heights show the same spot.
    for (const Vec2 offset : {Vec2{0.f, 0.47f}, Vec2{0.03f, -0.3f}, Vec2{0.6f, -0.1f}}) {
        // Both offsets are multiplied by the height, as the two images differ in aspect. In the
        // picture of 512 by 256, (0.6, -0.1) gives x = 256 + 153 = 409 and y = 102.
        const auto colorIn = [offset](const Texture2D& image) {
            const Color color = image
                                    .GetPixel(image.Width() / 2 + int(offset.x * float(image.Height())),
                                              int((0.5f + offset.y) * float(image.Height())))
                                    .ToColor();
            return Vec3(color.r, color.g, color.b);
        };
        EXPECT_THAT(colorIn(*picture), IsNear(colorIn(*screen), 0.15f));
    }
    GoToMenu();
    game.Tap("Map editor");
    EXPECT_TRUE(game.CanTap("GRÖẞE") || game.CanTap("GRÖßE"));
}

TEST_F(CustomMaps, ANameNeedsTwoCharactersAndMustStayInTheFolder) {
    OpenMap("Map editor", "Plane");
    game.Tap("TopButtons/Save");
    game.Tap("MapName");
    // One character, though two bytes in UTF-8: the button would open here if the name were
    // measured in bytes.
    game.Type("é");
    game.RunSeconds(0.4f);
    EXPECT_FALSE(game.CanTap("SaveMap"));
    game.Type("a");
    game.RunFrames();
    EXPECT_TRUE(game.CanTap("SaveMap"));
    game.Screenshot("save-panel");
    game.Tap("SavePanel/Close");

    TrySaveAs("../out");
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(StartsWith("Unable to save data due to: "), "Failed to save map '../out'"));
    // The path is normalised first, so the check looks beside the map folder, where the name would
    // lead.
    EXPECT_FALSE(std::filesystem::exists(MapFile("../out").lexically_normal()));
    game.Tap("FailedSavePopup/OK");
    // A failed save must not stand in the way of the next one.
    SaveAs("inside");
}

TEST_F(CustomMaps, BadFilesCostOnlyThemselves) {
    // Numbers beyond every range, which a parser refuses outright, cost only the objects that they stand in.
    const std::string digits(100'000, '7');
    // Only the first file makes a map. Its keys match whatever their case, and numbers too large
    // for a float cost the objects they stand in: the crate, the ramp and the wall. The oversized
    // number under "extra" costs nothing, and neither does 1e-6000, which is merely too small, so
    // the last cone stays.
    const std::pair<const char*, std::string> files[] = {
        {"by hand", R"({"extra":[1e6000], "persistentOBJECTS":[null, {"id":"cone"}, {"Id":"nothing"},
                       {"Id":"crate","Position":{"X":1e99}}, {"Id":"barrel","position":{"z":9},"Properties":[null]},
                       {"Id":"ramp","Position":{"Y":-1E+6000}}, {"Id":"wall","Rotation":{"X":)" +
                        digits + R"(}}, {"Id":"cone","Position":{"X":1e-6000,"Z":-0.0}}],
                       "maptype":2, "PreviewImage":"not a picture", "name":"by hand"})"},
        {"empty", ""},
        {"cut", R"({"Name":"cut","MapType":2,"Persis)"},
        {"nameless", R"({"MapType":2})"},
        {"escaping", R"({"Name":"../escaping","MapType":2})"},
        {"nowhere", R"({"Name":"nowhere","MapType":77})"},
        {"", R"({"Name":"only an extension","MapType":2})"},
        {".", R"({"Name":"a dot","MapType":2})"},
    };
    for (const auto& [name, text] : files) Files::WriteAtomically(MapFile(name), text);
    // Gives "leftover.json.tmp": valid content, but not the name of a map file, so it must not be
    // listed.
    Files::WriteAtomically(MapFile("leftover") += ".tmp", R"({"Name":"leftover","MapType":2})");

    OpenMap("Map editor", "by hand");
    EXPECT_THAT(Maps().SavedMapsData(), SizeIs(1));
    // Of eight entries three are left. The null goes without a message, while the unknown id and
    // the three objects with impossible numbers each have an error below.
    EXPECT_THAT(PlacedIds(), ElementsAre("cone", "barrel", "cone"));
    EXPECT_THAT(
        game.TakeErrors(),
        UnorderedElementsAre(StartsWith("Failed to load file " + MapFile("cut").string()), HasSubstr("name is missing"),
                             HasSubstr("name is missing"), HasSubstr("'nowhere'"),
                             "The file " + MapFile("").string() + " is left out: it has no plain name before .json.",
                             "The file " + MapFile(".").string() + " is left out: it has no plain name before .json.",
                             HasSubstr("InventoryObject with id nothing not found"), HasSubstr("'crate'"),
                             HasSubstr("'ramp'"), HasSubstr("'wall'")));
    // Reading them writes nothing, nor does it remove any.
    for (const auto& [name, text] : files) EXPECT_EQ(Files::Read(MapFile(name)), text) << name;
}

TEST_F(CustomMaps, TextFromTheFilesReachesTheLogEscaped) {
    Files::WriteAtomically(MapFile("bell"), R"({"Name":"b\u0007ell\u001b[31m","MapType":77})");
    Files::WriteAtomically(MapFile("nameless"), R"({"MapType":2})");
    Files::WriteAtomically(MapFile("ids"), R"({"Name":"ids","MapType":2,"PersistentObjects":[{"Id":"cr\u0000ate"}]})");

    // The raw output is captured as well as the recorded errors, since control characters do their
    // harm in a terminal.
    CaptureStderr();
    OpenMap("Map editor", "ids");
    const std::string printed = GetCapturedStderr();
    const std::string lines[] = {
        R"(The saved map 'b\x07ell\x1b[31m' in )" + MapFile("bell").string() +
            " is left out: there is no base map of type 77.",
        "The saved map in " + MapFile("nameless").string() +
            " is left out: its name is missing or not a plain file name.",
        R"([InventorySpawningService]: InventoryObject with id cr\x00ate not found)",
    };
    for (const std::string& line : lines) EXPECT_THAT(printed, HasSubstr("error: " + line + "\n"));
    EXPECT_THAT(printed, Not(ContainsRegex("[\a\x1b]")));
    // A separate search, because the pattern above is a C string and would end at a zero byte.
    EXPECT_EQ(printed.find('\0'), printed.npos);
    EXPECT_THAT(game.TakeErrors(), UnorderedElementsAreArray(lines));
}

TEST_F(CustomMaps, ListingTheMapsRemovesWhatAKilledSaveLeftAndNothingElse) {
    const auto inFolder = [](const std::string& name) { return MapFile("").parent_path() / name; };
    // A save in progress writes to a file named after its process, such as ".1234.tmp". This one
    // belongs to a process that has ended and may go. The next carries the id of the parent
    // process, which is still running, so it must stay. The other names come close to the form
    // without having it: a leading zero, a sign, no dot in front, or something else after the
    // number.
    const std::string killed = "." + std::to_string(EndedProcess()) + ".tmp";
    const std::string beingWritten = "." + std::to_string(getppid()) + ".tmp";
    const std::string others[] = {beingWritten, killed + ".bak", "notes.tmp", ".backup.tmp",    "1234.tmp",
                                  ".01234.tmp", ".+1234.tmp",    ".-1.tmp",   "My map.json.tmp"};
    for (const std::string& name : others) Files::WriteAtomically(inFolder(name), "{}");
    Files::WriteAtomically(inFolder(killed), R"({"Name":"cut","MapType":2,"Persis)");

    GoToMenu();
    EXPECT_FALSE(std::filesystem::exists(inFolder(killed)));
    for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(inFolder(name))) << name;
}

// Players copy map files by hand, and a copy keeps the name inside it: the menu lists each file under that name.
TEST_F(CustomMaps, AMapOpensAndSavesTheFileThatItWasListedFrom) {
    // Stem is the file's name without ".json", and Name is what stands inside the file. The
    // objects are Count copies of Id.
    struct File {
        std::string Stem, Name;
        MapType Type;
        std::string Id;
        int Count;

        std::vector<std::string> Ids() const { return std::vector<std::string>(size_t(Count), Id); }
    };
    struct Case {
        const char* What;
        std::vector<File> Files;
    };
    // Common file systems allow 255 bytes for a file name, so a save that built the file name from
    // this one would fail.
    const std::string tooLong(300, 'x');
    const Case cases[] = {
        {"two files of one name",
         {{"good_a", "good_a", MapType::Plane, "pillar", 40}, {"good_a copy", "good_a", MapType::Hill, "wall", 6}}},
        {"a lone copy under another file name", {{"dunes copy", "Dunes", MapType::Straight, "ramp", 3}}},
        {"a name too long for a file", {{"long", tooLong, MapType::Plane, "block", 2}}},
    };
    using Folder = std::map<std::string, std::string>; // file name to content
    const auto folder = [] {
        Folder files;
        for (const auto& entry : std::filesystem::directory_iterator(MapFile("").parent_path()))
            files[entry.path().filename().string()] = Files::Read(entry.path());
        return files;
    };
    // Lists new and altered files first, then those that are gone. From {a: 1, b: 1} to {a: 2, c:
    // 1} it gives a, c, b.
    const auto changed = [](const Folder& before, const Folder& after) {
        std::vector<std::string> files;
        for (const auto& [file, text] : after)
            if (!before.contains(file) || before.at(file) != text) files.push_back(file);
        for (const auto& [file, text] : before)
            if (!after.contains(file)) files.push_back(file);
        return files;
    };
    // The tiles of one name look alike but for their pictures; the base map that opens tells them apart.
    const auto openListed = [this](const File& file) {
        const std::string label = Utf8::ToUpper(file.Name);
        // Opens the first tile with this label, then the second, and so on, going back to the menu
        // each time, until the scene is the one for the file's type. This works only while files
        // of one name differ in type, as they do in the cases above. Running out of tiles throws,
        // so the loop ends.
        for (size_t tile = 0;; ++tile) {
            GoToMenu();
            game.Tap("Map editor");
            if (!game.FindWidget(label, tile)) throw std::runtime_error("No tile opens " + file.Stem);
            game.Tap(label, tile);
            game.AwaitCurtain();
            // Objects arrive in batches of 15, one batch per frame, so the 40 pillars of the
            // largest case are there before the ids are read.
            game.RunFrames(4);
            if (Scenes::ActiveName() == EnumName(file.Type)) return;
        }
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        for (const File& file : each.Files) {
            SavedMapData map{file.Name, file.Type};
            for (int i = 0; i < file.Count; ++i)
                map.PersistentObjects.push_back({file.Id, {6.f * float(i), 0.f, 40.f}});
            Files::WriteAtomically(MapFile(file.Stem), map.ToJson());
        }
        for (const File& file : each.Files) {
            SCOPED_TRACE(file.Stem);
            openListed(file);
            EXPECT_THAT(PlacedIds(), ElementsAreArray(file.Ids()));
            // A longer name cannot be typed into the panel, so for such a file the test ends with
            // opening it.
            constexpr size_t longestTypedName = 40; // as the name field takes it
            if (file.Name.size() > longestTypedName) continue;

            Spawn("ramp", {0.f, 0.f, 20.f});
            const Folder before = folder();
            SaveAs(file.Name);
            const Folder after = folder();
            const std::string fileName = file.Stem + ".json";
            // Opening "good_a copy" and saving as "good_a" must change "good_a copy.json" and
            // leave "good_a.json" as it was, although both hold that name.
            EXPECT_THAT(changed(before, after), ElementsAre(fileName));
            const SavedMapData written = SavedMapData::FromJson(after.at(fileName)).value();
            EXPECT_EQ(written.Name, file.Name);
            EXPECT_EQ(written.MapType, file.Type);
            EXPECT_EQ(written.PersistentObjects.size(), size_t(file.Count + 1));

            openListed(file);
            std::vector<std::string> ids = file.Ids();
            ids.push_back("ramp");
            EXPECT_THAT(PlacedIds(), ElementsAreArray(ids));
        }
    }

    // A built-in map saved under a listed map's name is a map of that name, as ever.
    const Folder before = folder();
    OpenMap("Map editor", "Plane");
    SaveAs("Dunes");
    EXPECT_THAT(changed(before, folder()), ElementsAre("Dunes.json"));
    EXPECT_EQ(SavedMapData::FromJson(Files::Read(MapFile("Dunes")))->MapType, MapType::Plane);
}

// Players edit map files by hand while the game runs: what opens is what the file holds when the map is chosen, and a
// file that no longer reads opens nothing that a save could then write over it.
TEST_F(CustomMaps, AMapOpensWhatItsFileHoldsWhenChosenAndNothingInPlaceOfAFileThatNoLongerReads) {
    namespace fs = std::filesystem;
    const fs::path file = MapFile("crates");
    const auto crates = [](std::string name, MapType type, int count) {
        SavedMapData map{std::move(name), type};
        for (int i = 0; i < count; ++i) map.PersistentObjects.push_back({"crate", {3.f * float(i), 0.f, 30.f}});
        return map.ToJson();
    };
    // The two differ in name, type and number of crates, so anything remembered from the listing
    // shows up in the checks.
    const std::string listed = crates("Crates", MapType::Plane, 3);
    const std::string edited = crates("Crate heap", MapType::Hill, 4);
    enum class Way { Tap, Restart };
    struct Case {
        const char* What;
        Way Via;
        std::function<void()> Change;
        bool Opens = false; ///< Else the player is told, and stays in the menu.
    };
    // The first case lacks just the closing brace. The garbage is given with its length of 13
    // because it has a zero byte in the middle, at which a plain C string would end.
    const Case cases[] = {
        {"cut short", Way::Tap, [&] { Files::WriteAtomically(file, listed.substr(0, listed.size() - 1)); }},
        {"garbage", Way::Tap, [&] { Files::WriteAtomically(file, std::string("\x89PNG\r\n\x1a\n\0\xff{[\"", 13)); }},
        {"deleted", Way::Tap, [&] { fs::remove(file); }},
        {"replaced by a folder", Way::Tap,
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         }},
        {"unreadable", Way::Tap, [&] { fs::permissions(file, fs::perms::none); }},
        {"edited", Way::Tap, [&] { Files::WriteAtomically(file, edited); }, true},
        {"cut short before a restart", Way::Restart, [&] { Files::WriteAtomically(file, listed.substr(0, 99)); }},
        {"edited before a restart", Way::Restart, [&] { Files::WriteAtomically(file, edited); }, true},
    };
    // Describes the file even where it cannot be read. The order matters: a folder or a file
    // without read permission must be recognised before the last line tries to read it.
    const auto stateOf = [&] {
        if (!fs::exists(file)) return std::string("gone");
        if (fs::is_directory(file)) return std::string("a folder");
        if ((fs::status(file).permissions() & fs::perms::owner_read) == fs::perms::none)
            return std::string("unreadable");
        return Files::Read(file);
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        // Root reads whatever the permissions say.
        if (each.What == std::string_view("unreadable") && geteuid() == 0) continue;
        // The case before may have left a folder here, which writing a file would not replace.
        fs::remove_all(file);
        Files::WriteAtomically(file, listed);
        GoToMenu();
        // The menu lists the folder as it starts.
        game.LoadScene(ConstantValues::MENU_SCENE);
        if (each.Via == Way::Tap) game.Tap("Map editor");
        else OpenMap("Map editor", "Crates");
        // Comes after the menu has listed the file, or after the map has opened, and before the
        // map is chosen or restarted. That gap is what the test is about.
        each.Change();
        const std::string before = stateOf();
        if (each.Via == Way::Tap) game.Tap("CRATES");
        else RestartMap();
        game.AwaitCurtain();

        if (each.Opens) {
            // The listed map was a Plane with three crates, so Hill with four proves that the file
            // was read again. The save must go back to the same file under the new name inside it,
            // with the ramp as its fifth object.
            EXPECT_EQ(Scenes::ActiveName(), "Hill");
            EXPECT_THAT(PlacedIds(), ElementsAre("crate", "crate", "crate", "crate"));
            EXPECT_EQ(stateOf(), before);
            Spawn("ramp", {0.f, 0.f, 20.f});
            SaveAs("Crate heap");
            const SavedMapData saved = SavedMapData::FromJson(Files::Read(file)).value();
            EXPECT_EQ(saved.MapType, MapType::Hill);
            EXPECT_EQ(saved.PersistentObjects.size(), 5u);
            EXPECT_FALSE(fs::exists(MapFile("Crate heap")));
            continue;
        }
        EXPECT_EQ(Scenes::ActiveName(), ConstantValues::MENU_SCENE);
        // Runs only when the check above has failed. The save then shows, in the comparison of
        // states below, whether the broken file would be overwritten.
        if (Scenes::ActiveName() != ConstantValues::MENU_SCENE) {
            // As a player would, who does not know that the file broke.
            game.RunFrames(4);
            SaveAs("Crates");
        } else {
            EXPECT_TRUE(game.IsShown("MapNotOpenedPopup/OK"));
            EXPECT_THAT(game.TextOf("MapNotOpenedPopup/Message"),
                        AllOf(HasSubstr("“Crates”"), HasSubstr("could not be read")));
            game.Screenshot(std::string("map not opened, ") + each.What);
            game.Tap("MapNotOpenedPopup/OK");
            EXPECT_FALSE(game.IsShown("MapNotOpenedPopup/OK"));
            EXPECT_TRUE(game.IsShown("MapEditorTab"));
            EXPECT_FALSE(game.FindWidget("CRATES")) << "the list was not read again";
        }
        EXPECT_EQ(stateOf(), before);
        EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr(file.string())));
    }
    fs::remove_all(file);
}

TEST_F(CustomMaps, LoadingGoesInBatchesAndEndsWithItsScene) {
    WriteMap("many", 100);
    GoToMenu();
    game.Tap("Map editor");
    // Chooses the map by hand and loads its scene directly, so that the test can look at the very
    // frame in which the scene is done.
    CurrentMapData::CustomMap = true;
    CurrentMapData::CustomMapName = CurrentMapData::CustomMapFile = "many";
    const auto load = Scenes::Load("Plane");
    game.Await("the map", [&] { return load->IsDone; });
    // A batch is 15 objects: the first is there as the scene finishes, and the next comes one
    // frame later.
    EXPECT_THAT(Placed(), SizeIs(15));
    game.RunFrames();
    EXPECT_THAT(Placed(), SizeIs(30));

    // Leaves with 30 of the 100 pillars placed. Ten more frames would bring in the other 70 if the
    // loading went on in the menu.
    game.LoadScene("Menu");
    game.RunFrames(10);
    EXPECT_THAT(Scenes::FindAll<InventoryObject>(), IsEmpty());
}

TEST_F(CustomMaps, AMapIsSavedOnlyOnceItHasWhollyLoaded) {
    constexpr int pillars = 1500;
    WriteMap("many", pillars);
    OpenMap("Map editor", "many");
    game.Tap("TopButtons/Save");
    game.Tap("MapName");
    game.Type("many");
    game.RunFrames();
    // At 15 a frame, 1500 pillars take 100 frames, more than the typing should need. If they were
    // all there by now, the checks on the locked button would prove nothing, so the test stops.
    ASSERT_LT(Placed().size(), size_t(pillars));
    EXPECT_EQ(game.TextOf("SaveMap"), "Loading map…");
    EXPECT_FALSE(game.CanTap("SaveMap"));

    // The tap waits until the button can be pressed.
    game.Tap("SaveMap");
    EXPECT_EQ(Placed().size(), size_t(pillars));
    game.Await("the save's result", [this] { return game.IsShown("Map saved"); });
    EXPECT_EQ(ObjectsInFile("many"), size_t(pillars));
}

TEST_F(CustomMaps, ThePreviewLeavesOutTheSelectionOutline) {
    OpenMap("Map editor", "Plane");
    game.Tap("Objects");
    game.Tap("Place");
    game.Tap("Close inventory");
    SceneObject& ramp = *Placed().at(0)->SceneObject();
    game.TapAt(game.PointOf(ramp.GetTransform().Position() + Vec3(0.f, 0.5f, 0.f)));
    ASSERT_TRUE(ramp.GetComponentInChildren<InteractableCore>()->Selected);
    SaveAs("selected");
    // A tap beside the ramp takes the selection away. The view stays the same between the two
    // saves, so the outline is the one thing that could differ in the pictures.
    game.TapAt(Vec2(Screen::Size().x * 0.85f, Screen::Size().y * 0.6f));
    ASSERT_FALSE(ramp.GetComponentInChildren<InteractableCore>()->Selected);
    SaveAs("plain");

    const auto previewOf = [](const std::string& name) {
        return Png::Decode(Base64::Decode(*SavedMapData::FromJson(Files::Read(MapFile(name)))->PreviewImage).value());
    };
    const auto selected = previewOf("selected"), plain = previewOf("plain");
    int differing = 0;
    for (int y = 0; y < plain->Height(); ++y)
        for (int x = 0; x < plain->Width(); ++x) {
            const Color a = selected->GetPixel(x, y).ToColor(), b = plain->GetPixel(x, y).ToColor();
            // Adds 1 for a pixel in which some channel differs by more than 0.05, and 0 otherwise.
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.05f;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(CustomMaps, ASaveWorksOnTheListOfItsStartLessWhatIsRemoved) {
    WriteMap("many", 45);
    OpenMap("Map editor", "many");
    // The save starts with 45 objects and takes more than one frame. The two removed while it runs
    // are left out, and the cone added meanwhile is not taken in, which makes 43 and not 44.
    StartSave("copy");
    Placed().front().As<InventoryObject>()->Remove();
    Placed().back().As<InventoryObject>()->Remove();
    Spawn("cone", {});
    game.RunFrames();
    EXPECT_THAT(outcomes, IsEmpty());
    game.RunFrames();
    EXPECT_THAT(outcomes, ElementsAre("saved"));
    EXPECT_EQ(ObjectsInFile("copy"), 43u);
}

TEST_F(CustomMaps, LeavingTheMapDuringASaveLosesNothing) {
    constexpr int pillars = 1000;
    WriteMap("many", pillars);
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"menu",
         [this] {
             game.Tap("TopButtons/Menu");
             game.Tap("Main menu");
         }},
        {"restart", [this] { RestartMap(); }},
        {"quit", [this] { game.Relaunch(); }},
    };
    for (const auto& [way, leave] : waysOut) {
        SCOPED_TRACE(way);
        OpenMap("Map editor", "many");
        // The save button stays locked while the map loads, so the test waits for the whole map
        // first.
        game.Await("every pillar", [this] { return Placed().size() == pillars; });
        const std::string name = std::string("via ") + way;
        game.Tap("TopButtons/Save");
        game.Tap("MapName");
        game.Type(name);
        game.Tap("SaveMap");
        // Opens the panel again to catch the save at work. If it had finished by now, the ways out
        // would not be tested during a save.
        game.Tap("TopButtons/Save");
        EXPECT_EQ(game.TextOf("SaveMap"), "Saving…");
        EXPECT_FALSE(game.CanTap("SaveMap"));
        game.Tap("SavePanel/Close");
        leave();
        game.AwaitCurtain();

        EXPECT_EQ(ObjectsInFile(name), size_t(pillars));
        OpenMap("Map editor", name);
        game.Await("the saved copy", [this] { return Placed().size() == pillars; });
    }

    // The restart opens the file as that save leaves it.
    Spawn("cone", {});
    game.Tap("TopButtons/Save");
    game.Tap("MapName");
    game.Type("via quit");
    game.Tap("SaveMap");
    // Follows the tap on Save at once. The restart has to wait for the file to be written, or it
    // would open the old one with 1000 pillars and no cone.
    RestartMap();
    game.Await("the map as it was saved", [this] { return Placed().size() == pillars + 1; });
    EXPECT_EQ(ObjectsInFile("via quit"), size_t(pillars + 1));
}

TEST_F(CustomMaps, ASaveThatIsReplacedWritesNothingAndOneThatOutlivesItsSceneEnds) {
    WriteMap("many", 45);
    OpenMap("Map editor", "many");
    // The second save takes the place of the first before that has written anything. The replaced
    // one calls neither callback, hence the single outcome. The other carries on although its
    // scene is unloaded right after it starts.
    StartSave("replaced");
    StartSave("many");
    game.LoadScene("Menu");
    EXPECT_THAT(outcomes, ElementsAre("saved"));
    EXPECT_EQ(ObjectsInFile("many"), 45u);
    EXPECT_FALSE(std::filesystem::exists(MapFile("replaced")));
}

TEST_F(CustomMaps, LooseItemsThatAFileHeapsIntoOneAnotherStayOnTheGroundAndAreSavedThere) {
    // The hill is a terrain, a thin surface: a heap that parts could shove a light cone through it.
    OpenMap("Map editor", "Hill");
    // The terrain measures from its own corner, so the point is shifted before the lookup and the
    // corner's height added after it. With the corner at (-100, -5, -100), the spot at (0, 150) is
    // looked up at (100, 250).
    const auto groundAt = [](Vec3 at) {
        const Terrain& terrain = *Scenes::Find<Terrain>();
        const Vec3 corner = terrain.GetTransform().Position();
        return corner.y + terrain.Data->HeightAt(at.x - corner.x, at.z - corner.z);
    };
    const Vec3 spot{0.f, 0.f, 150.f};
    SavedMapData heap{"heap", MapType::Hill};
    // Sixty items in one place, 20 of each kind, each turned 15 degrees further than the last.
    for (int i = 0; i < 60; ++i)
        heap.PersistentObjects.push_back({std::array{"crate", "barrel", "cone"}[i % 3],
                                          Code::Data::Vector3Data::Of(spot.WithY(groundAt(spot))),
                                          {0.f, 15.f * float(i), 0.f}});
    Files::WriteAtomically(MapFile("heap"), heap.ToJson());

    const auto openTheHeap = [&] {
        // Waits for the last batch and then 5 seconds more, in which the items push apart and come
        // to rest.
        OpenMap("Map editor", "heap");
        game.Await("the heap", [&] { return Placed().size() == heap.PersistentObjects.size(); });
        game.RunSeconds(5.f);
    };
    openTheHeap();
    // Should one still fall out of the world, the save writes it where it stood.
    Placed().front()->Transform()->SetPosition(spot.WithY(groundAt(spot) - 30.f));
    // Gives the game time to notice the fallen crate before the save.
    game.RunFrames();
    SaveAs("heap");
    EXPECT_THAT(game.TakeInfoLines(), Contains("crate has fallen out of the world, and goes back to where it stood"));

    const SavedMapData saved = SavedMapData::FromJson(Files::Read(MapFile("heap"))).value();
    for (const PersistentObjectData& item : saved.PersistentObjects)
        EXPECT_GT(item.Position.Y, groundAt(item.Position.ToVec3()) - 0.3f) << item.Id;
    openTheHeap();
    for (const auto& item : Placed())
        EXPECT_GT(item->Transform()->Position().y, groundAt(item->Transform()->Position()) - 0.3f) << item->Id();
}

} // namespace

// The panel goes away within the tap that saves, and so does the popup within the tap that closes it; the scene behind
// them must not take those taps for its own.
TEST_F(CustomMaps, TheTapsThatSaveAndCloseThePopupSelectNothingBehindThem) {
    OpenMap("Map editor", "Plane");
    game.Tap("TopButtons/Save");
    // The point is read while the panel is open, and the crate goes on the ground exactly behind
    // it. A tap on Save that went through to the scene would therefore select the crate.
    const Vec2 save = game.PointOf("SaveMap");
    const std::optional<RaycastHit> ground = Physics::Raycast(Camera::Main()->ScreenPointToRay(save));
    ASSERT_TRUE(ground);
    const InteractableCore& crate = *Spawn("crate", ground->Point).GetComponentInChildren<InteractableCore>();
    game.Tap("MapName");
    game.Type("behind");
    game.Tap("SaveMap");
    game.Await("the save's result", [this] { return game.IsShown("OK"); });
    EXPECT_FALSE(crate.Selected) << "by the tap on Save";
    game.Tap("SavedPopup/OK");
    game.RunFrames(2);
    EXPECT_FALSE(crate.Selected) << "by the tap on OK";
    // The counter-check: with both panels gone, the same point does select the crate, so the two
    // checks above could have failed.
    game.TapAt(save);
    EXPECT_TRUE(crate.Selected) << "the crate is not behind Save";
}
