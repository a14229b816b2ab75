#include "AudioTestSupport.h"

#include "engine/audio/AudioBank.h"
#include "engine/core/LogCapture.h"

#include <filesystem>
#include <fstream>

using namespace velmo;
using velmo::test::AudioRig;
using velmo::test::TempDir;
using velmo::test::TestEngine;

TEST(AudioBanks, LoadingIsSpreadOverFramesAndTwiceDoesNothing) {
    AudioRig r;
    AudioSystem& a = *r.audio;
    a.SetSampleFilesPerFrame(1);
    a.LoadBank("Master");
    a.LoadBank("Test");
    a.LoadBank("Master.strings");
    EXPECT_EQ(a.BankState("Test"), AudioBankState::Loading);
    EXPECT_FALSE(a.AllBanksLoaded());

    // One bank file a frame, in the order asked.
    r.te.Step();
    EXPECT_EQ(a.BankState("Master"), AudioBankState::Loaded);
    EXPECT_EQ(a.BankState("Test"), AudioBankState::Loading);
    r.te.Step();
    EXPECT_EQ(a.BankState("Test"), AudioBankState::Loaded);
    EXPECT_FALSE(a.AllBanksLoaded());
    EXPECT_TRUE(a.AnySampleDataLoading());
    r.te.Step();
    EXPECT_TRUE(a.AllBanksLoaded());
    EXPECT_TRUE(a.AnySampleDataLoading()) << "four sound files, one a frame";

    int frames = 0;
    while (a.AnySampleDataLoading() && frames < 10) {
        int before = r.rec->Count("LoadSample");
        r.te.Step();
        EXPECT_LE(r.rec->Count("LoadSample") - before, 1);
        ++frames;
    }
    EXPECT_FALSE(a.AnySampleDataLoading());
    // Tone is used by two events but decoded once.
    EXPECT_EQ(r.rec->Count("LoadSample"), 4);
    EXPECT_EQ(r.rec->SampleLoads("Audio/Test/Tone"), 1);

    r.rec->ClearCalls();
    a.LoadBank("Test");
    a.LoadBank("Master");
    EXPECT_TRUE(a.AllBanksLoaded());
    r.te.Step(3);
    EXPECT_EQ(r.rec->Count("LoadSample"), 0);
    EXPECT_EQ(a.BankState("Test"), AudioBankState::Loaded);
}

TEST(AudioBanks, WithoutSampleDataSoundsDecodeAtFirstStart) {
    AudioRig r;
    r.audio->LoadBank("Test", false);
    r.audio->LoadBank("Master.strings", false);
    r.te.Step(2);
    EXPECT_TRUE(r.audio->AllBanksLoaded());
    EXPECT_FALSE(r.audio->AnySampleDataLoading());
    EXPECT_EQ(r.rec->Count("LoadSample"), 0);
    auto blip = r.audio->CreateInstance("event:/SFX/Blip");
    blip.Start();
    EXPECT_EQ(r.rec->SampleLoads("Audio/Test/Blip"), 1);
    EXPECT_EQ(r.rec->Count("Play"), 1);
    // Asking for the sample data later queues only what is missing.
    r.audio->LoadBank("Test", true);
    EXPECT_TRUE(r.audio->AnySampleDataLoading());
    r.te.Step(2);
    EXPECT_EQ(r.rec->SampleLoads("Audio/Test/Blip"), 1);
    EXPECT_EQ(r.rec->Count("LoadSample"), 4);
}

TEST(AudioBanks, BadBanksAreRejectedByNameAndCountAsDone) {
    TempDir dir("audio-banks");
    namespace fs = std::filesystem;
    fs::copy(test::FixtureDir("audio-basic"), dir.path, fs::copy_options::recursive);
    const fs::path banks = dir.path / "Resources" / "Audio" / "Banks";
    {
        std::ofstream(dir.path / "Resources" / "Audio" / "Test" / "Fake.wav") << "not a wave file";
        std::ofstream(dir.path / "Resources" / "Audio" / "Notes.txt") << "words";
    }
    const std::string ok =
        R"("id": "99999999-0000-0000-0000-000000000009", "path": "event:/X", "sounds": ["Audio/Test/Blip"])";
    struct Case {
        const char* name;
        std::string json;
        const char* error;
    };
    const Case cases[] = {
        {"BadId",
         R"({"type": "AudioBank", "events": [{"id": "12-34", "path": "event:/X", "sounds": ["Audio/Test/Blip"]}]})",
         "event 'event:/X': field 'id' must be 32 hex digits"},
        {"ZeroId",
         R"({"type": "AudioBank", "events": [{"id": "00000000000000000000000000000000", "path": "event:/X", "sounds": ["Audio/Test/Blip"]}]})",
         "not zero"},
        {"TwoIds", "{\"type\": \"AudioBank\", \"events\": [{" + ok + "}, {" + ok + "}]}",
         "used by two events"},
        {"NoPath",
         R"({"type": "AudioBank", "events": [{"id": "99999999000000000000000000000009", "path": "Music/X", "sounds": ["Audio/Test/Blip"]}]})",
         "field 'path' must be \"event:/...\""},
        {"NoSounds",
         R"({"type": "AudioBank", "events": [{"id": "99999999000000000000000000000009", "path": "event:/X", "sounds": []}]})",
         "at least one sound"},
        {"MissingSound",
         R"({"type": "AudioBank", "events": [{"id": "99999999000000000000000000000009", "path": "event:/X", "sounds": ["Audio/Test/Nope"]}]})",
         "sound 'Audio/Test/Nope'"},
        {"FakeWav",
         R"({"type": "AudioBank", "events": [{"id": "99999999000000000000000000000009", "path": "event:/X", "sounds": ["Audio/Test/Fake"]}]})",
         "not a WAV file"},
        {"TextSound",
         R"({"type": "AudioBank", "events": [{"id": "99999999000000000000000000000009", "path": "event:/X", "sounds": ["Audio/Notes"]}]})",
         "is not a sound file"},
        {"BadBus", "{\"type\": \"AudioBank\", \"events\": [{" + ok + ", \"bus\": \"SFX\"}]}", "field 'bus'"},
        {"BadBusList", R"({"type": "AudioBank", "buses": ["bus:/SFX/"]})", "bus 'bus:/SFX/'"},
        {"Distances",
         "{\"type\": \"AudioBank\", \"events\": [{" + ok + ", \"minDistance\": 5, \"maxDistance\": 5}]}",
         "0 <= min < max"},
        {"Default",
         "{\"type\": \"AudioBank\", \"events\": [{" + ok +
             R"(, "parameters": [{"name": "Volume", "default": 2, "drives": "gain"}]}]})",
         "parameter 'Volume': 'default' is outside min..max"},
        {"Curve",
         "{\"type\": \"AudioBank\", \"events\": [{" + ok +
             R"(, "parameters": [{"name": "P", "curve": [[1, 1], [0, 0]]}]}]})",
         "'curve' points must be sorted"},
        {"Drives",
         "{\"type\": \"AudioBank\", \"events\": [{" + ok +
             R"(, "parameters": [{"name": "P", "drives": "pitch"}]}]})",
         "unknown value 'pitch'"},
        {"Strings", R"({"type": "AudioBank", "strings": {"event:/X": "xyz"}})",
         "strings: 'event:/X' has a bad id"},
        {"UnknownField", "{\"type\": \"AudioBank\", \"events\": [{" + ok + ", \"pitch\": 2}]}",
         "unknown field 'pitch'"},
        {"NotABank", R"({"type": "Template", "object": {"name": "A"}})", "is not an AudioBank"},
    };
    for (const Case& c : cases)
        std::ofstream(banks / (std::string(c.name) + ".json")) << c.json;

    TestEngine te(dir.path);
    auto* audio = te.engine().GetModule<AudioSystem>();
    audio->UseBackend(std::make_unique<RecordingAudioBackend>());
    for (const Case& c : cases)
        audio->LoadBank(c.name);
    audio->LoadBank("Missing");
    te.Step(static_cast<int>(std::size(cases)) + 1);
    EXPECT_TRUE(audio->AllBanksLoaded());
    for (const Case& c : cases) {
        EXPECT_EQ(audio->BankState(c.name), AudioBankState::Failed) << c.name;
        int line = LogCapture::Find(std::string("Audio: cannot load bank '") + c.name + "'");
        ASSERT_GE(line, 0) << c.name;
        EXPECT_NE(LogCapture::Lines()[static_cast<size_t>(line)].text.find(c.error), std::string::npos)
            << c.name << ": " << LogCapture::Lines()[static_cast<size_t>(line)].text;
    }
    EXPECT_TRUE(LogCapture::Contains(
        LogLevel::Error, "Audio: cannot load bank 'Missing': resource 'Audio/Banks/Missing' not found"));
}

TEST(AudioBanks, GuidTextForms) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"0123456789abcdef0123456789ABCDEF", true},
        {"01234567-89ab-cdef-0123-456789abcdef", true},
        {"{01234567-89ab-cdef-0123-456789abcdef}", true},
        {"01234567-89ab-cdef-0123-456789abcde", false},
        {"0123456789abcdef0123456789abcdeg", false},
        {"01234567_89ab-cdef-0123-456789abcdef", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AudioGuid::Parse(c.text).has_value(), c.ok) << c.text;
    auto g = AudioGuid::Parse("{01234567-89AB-cdef-0123-456789abcdef}");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->ToString(), "01234567-89ab-cdef-0123-456789abcdef");
    EXPECT_EQ(AudioGuid::Parse(g->ToString()), g);
}
