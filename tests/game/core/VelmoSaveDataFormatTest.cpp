#include "game/core/VelmoSaveDataFormat.h"

#include "engine/formats/nrbf/NrbfValue.h"
#include "engine/formats/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace velmo;

TEST(SaveMainData, RoundTripsByteIdentical) {
    VelmoSaveData d;
    d.version = "1.2.0";
    d.activeLanguage = "ja";
    d.masterSoundVolume = 0.25f;
    d.buttonOpacity = 3;
    d.lastSaveSlotIndex = 7;
    d.keyBindingData = R"({"v":1})";
    d.rumble = false;
    d.UniversalVariables().push_back({"k", "v"});
    d.UnlockedAchievements() = {"WatchTV", "CompletePrologue"};
    std::vector<uint8_t> bytes, again;
    std::string error;
    ASSERT_TRUE(VelmoSaveDataFormat::Encode(d, bytes, error)) << error;
    VelmoSaveData back;
    ASSERT_TRUE(VelmoSaveDataFormat::Decode(bytes, back, error)) << error;
    EXPECT_EQ(back.version, d.version);
    EXPECT_EQ(back.activeLanguage, d.activeLanguage);
    EXPECT_EQ(back.masterSoundVolume, 0.25f);
    EXPECT_EQ(back.buttonOpacity, 3);
    EXPECT_EQ(back.lastSaveSlotIndex, 7);
    EXPECT_EQ(back.keyBindingData, d.keyBindingData);
    EXPECT_FALSE(back.rumble);
    ASSERT_EQ(back.UniversalVariables().size(), 1u);
    EXPECT_EQ(back.UnlockedAchievements(), d.UnlockedAchievements());
    ASSERT_TRUE(VelmoSaveDataFormat::Encode(back, again, error));
    EXPECT_EQ(again, bytes);

    VelmoSaveData fresh; // no language ever chosen: null in the stream, none when read
    ASSERT_TRUE(VelmoSaveDataFormat::Encode(fresh, bytes, error));
    ASSERT_TRUE(VelmoSaveDataFormat::Decode(bytes, back, error));
    EXPECT_FALSE(back.activeLanguage.has_value());
}

TEST(SaveMainData, OutOfRangeValuesFallBackAndWrongShapesAreRefused) {
    using namespace nrbf;
    auto encode = [](std::function<void(NrbfValue&)> fill) {
        auto root = NrbfValue::MakeClass("VelmoSaveData", VelmoSaveDataFormat::GAME_LIBRARY);
        fill(*root);
        return NrbfWriter().Write(*root).bytes;
    };
    std::string error;
    std::vector<std::string> warnings;
    VelmoSaveData d;
    auto bytes = encode([](NrbfValue& r) {
        r.AddPrimitive("masterSoundVolume", NrbfPrimitive::Single(std::nanf("")))
            .AddPrimitive("masterMusicVolume", NrbfPrimitive::Single(3))
            .AddPrimitive("buttonOpacity", NrbfPrimitive::Int32(11))
            .AddPrimitive("lastSaveSlotIndex", NrbfPrimitive::Int32(-1));
    });
    ASSERT_TRUE(VelmoSaveDataFormat::Decode(bytes, d, error, &warnings)) << error;
    EXPECT_EQ(d.masterSoundVolume, 1.0f);
    EXPECT_EQ(d.masterMusicVolume, 1.0f);
    EXPECT_EQ(d.buttonOpacity, 10);
    EXPECT_EQ(d.lastSaveSlotIndex, 0);
    EXPECT_EQ(warnings.size(), 4u);

    bytes = encode([](NrbfValue& r) { r.AddString("buttonOpacity", "ten"); });
    EXPECT_FALSE(VelmoSaveDataFormat::Decode(bytes, d, error));
    EXPECT_NE(error.find("buttonOpacity"), std::string::npos);

    auto other = NrbfValue::MakeClass("SomethingElse", VelmoSaveDataFormat::GAME_LIBRARY);
    EXPECT_FALSE(VelmoSaveDataFormat::Decode(NrbfWriter().Write(*other).bytes, d, error));
    std::vector<uint8_t> junk = {0, 1, 2, 3};
    EXPECT_FALSE(VelmoSaveDataFormat::Decode(junk, d, error));
}
