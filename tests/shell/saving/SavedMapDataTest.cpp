/*
 * Checks the text form of saved maps, the rule for map names and the Base64 coding. Maps go to
 * JSON and back, and malformed text has to throw instead of giving a half-read map.
 */
#include <gmock/gmock.h>

#include "shell/saving/Base64.h"
#include "shell/saving/JSONDataService.h"
#include "shell/saving/SavedMapData.h"

namespace {

TEST(SavedMapData, ReadsBackWhatItWrote) {
    // The comparison is exact, so quotes and the line break must be escaped and floats such as 1/3
    // written with enough digits to read back unchanged.
    const SavedMapData map{"a \"b\"\n",
                           MapType::Hill,
                           "AA==",
                           {{"ramp",
                             {0.1f, -1e-30f, 16777216.f},
                             {0.f, 359.99997f, 1.f / 3.f},
                             {{ObjectPropertyType::ActivationDelay, "2.5"}}}}};
    EXPECT_EQ(SavedMapData::FromJson(map.ToJson()), map);
    EXPECT_EQ(SavedMapData().ToJson(), R"({"Name":null,"MapType":0,"PreviewImage":null,"PersistentObjects":[]})");
}

TEST(SavedMapData, RefusesWrongTypesAndDeepNesting) {
    // 4294967298 is 2^32 + 2, which would pass as 2 if cut to 32 bits before the range check. The
    // 100000 nested brackets must be refused before they exhaust the stack.
    const std::string texts[] = {
        "[]",
        R"({"Name":3})",
        R"({"MapType":"Plane"})",
        R"({"MapType":4294967298})",
        R"({"PersistentObjects":{}})",
        R"({"PersistentObjects":[7]})",
        R"({"PersistentObjects":[{"Position":{"X":"1"}}]})",
        R"({"Name":"a"} trailing)",
        R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    for (const std::string& text : texts) EXPECT_ANY_THROW(SavedMapData::FromJson(text)) << text.substr(0, 50);
}

TEST(MapNames, MustBeOnePlainFileName) {
    using namespace std::string_view_literals;
    using Code::Services::Saving::IsPlainFileName;
    // The sv suffix keeps the zero byte inside the name; a plain C string would end at "a".
    for (const auto name : {""sv, "."sv, ".."sv, "a/b"sv, "a\\b"sv, "a\0b"sv}) EXPECT_FALSE(IsPlainFileName(name));
    for (const auto name : {"My jump", "...", "трасса 1"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
}

TEST(Base64, UsesTheStandardAlphabetAndPadding) {
    // 0xFB 0xFF 0xFE splits into the six-bit values 62, 63, 63, 62, which covers both "+" and "/".
    const std::pair<std::vector<uint8_t>, const char*> cases[] = {
        {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{0xFB, 0xFF, 0xFE, 0}, "+//+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_FALSE(Base64::Decode("Zm*8"));
}

} // namespace
