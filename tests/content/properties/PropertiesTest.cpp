/*
 * Checks how property values are read from text, how a change moves the part it belongs to, and
 * how loaded values are applied. Changes go through OnPropertyValueChanged with the property
 * object itself, while loading goes through SetProperties with pairs of type and text. Parse
 * errors are logged, not thrown, so the tests count them through TakeErrors.
 */
#include "content/ItemTest.h"
#include "content/properties/PropertyConverter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "world/kit/Palette.h"

using enum ObjectPropertyType;
using testing::ElementsAre;
using testing::HasSubstr;

class Properties : public ItemTest {};

TEST_F(Properties, TextFormsReadTheSameOnEveryDevice) {
    // The third value is the number of errors logged. Point and comma both serve as decimal mark,
    // and the words for not-a-number and infinity are refused, although common parsers accept
    // them.
    const std::tuple<const char*, float, size_t> floats[] = {{"2.5", 2.5f, 0}, {"2,5", 2.5f, 0}, {"-1E-2", -0.01f, 0},
                                                             {"abc", 0.f, 1},  {"NaN", 0.f, 1},  {"inf", 0.f, 1}};
    for (const auto& [text, value, errors] : floats) {
        EXPECT_EQ(PropertyConverter::StringToFloat(text), value) << text;
        EXPECT_EQ(TakeErrors().size(), errors) << text;
    }
    // Blanks around the word and the case of its letters do not matter.
    EXPECT_TRUE(PropertyConverter::StringToBool(" tRUE "));
    EXPECT_FALSE(PropertyConverter::StringToBool("yes"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Couldn't parse bool from value 'yes'. Returning false.")));

    auto& vector = SceneObject::Create("Vector").AddComponent<ObjectVector3Property>();
    vector.Current = {1.f, 0.5f, 2.f};
    EXPECT_EQ(PropertyConverter::PropertyCurrentValueAsString(&vector), "1;0.5;2");
}

TEST_F(Properties, ChangesMoveTheElementAndKeepOneEntryPerType) {
    auto& gate = Spawn<CustomizableBuilding>("gate");
    // `owner` supplies the property, but `gate` is always the one told, which lets a test offer it
    // a property of another gate.
    const auto change = [&](CustomizableBuilding& owner, size_t index, float value) {
        auto& property = *owner.CustomizableProperties()[index].As<ObjectFloatProperty>();
        property.Current = value;
        gate.OnPropertyValueChanged(property);
    };
    change(gate, 1, 1.f);
    change(gate, 0, 4.f);
    // The second change of Z overwrites the first entry in place, so Z stays ahead of X with -2.5
    // and the 1 is gone.
    change(gate, 1, -2.5f);
    // A property that belongs to another gate must be ignored: taken in, its 9 would replace the 4
    // below.
    change(Spawn<CustomizableBuilding>("gate"), 0, 9.f);

    EXPECT_THAT(gate.GetTransform().Find("Moving half")->LocalPosition(), IsNear(Vec3(4.f, 0.f, -2.5f)));
    EXPECT_THAT(gate.PropertiesData(),
                ElementsAre(ObjectPropertyData{ElementPos_Z, "-2.5"}, ObjectPropertyData{ElementPos_X, "4"}));
}

TEST_F(Properties, LoadedValuesApplyUnclampedAndBadColoursChangeNothing) {
    InventoryObject& platform = Spawn("platform");
    // Written with a comma, the value still loads as 40.5 and reaches the deck unchanged.
    platform.SetProperties({{ElementPos_Y, "40,5"}});
    EXPECT_EQ(platform.GetTransform().Find("Deck")->LocalPosition().y, 40.5f);

    InventoryObject& road = Spawn("road");
    road.SetProperties({{EnableElements, "False"}});
    EXPECT_FALSE(road.GetTransform().Find("Barriers")->Object().ActiveSelf());

    InventoryObject& wall = Spawn("wall");
    // The valid colour goes first, so that the names after it have something to leave alone. The
    // wall must still be green at the end, with two errors logged.
    for (const char* color : {"Green", "Mauve", "", "Purple"})
        wall.SetProperties({{ObjectPropertyType::ColorType, color}});
    EXPECT_EQ(wall.GetComponent<Renderer>()->SharedMaterial()->MainColor(), Palette::Green);
    EXPECT_EQ(TakeErrors().size(), 2u);
}
