#include "support/Probe.h"
#include "support/TestEngine.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::TempDir;
using velmo::test::TestEngine;

TEST(CoreResources, UnsafePathsAreRefused) {
    struct Case {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {"Notes", true},
        {"Templates/Lamp", true},
        {"../content.json", false},
        {"Templates/../Notes", false},
        {"/etc/passwd", false},
        {"Templates\\Lamp", false},
        {"", false},
        {"Templates//Lamp", false},
        {"./Notes", false},
        {"C:/x", false},
        {"Templates/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
    EXPECT_FALSE(Resources::IsSafePath(std::string("No\0tes", 6)));

    TestEngine te("core");
    EXPECT_EQ(te.engine().GetResources().LoadAsset("../content"), nullptr);
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Error, "Refused resource path '../content'"));
}

TEST(CoreResources, LoadsTextTemplatesAndFolders) {
    TestEngine te("core");
    auto& res = te.engine().GetResources();
    auto notes = res.Load<TextAsset>("Notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text, "plain text\n");
    EXPECT_EQ(notes->Name(), "Notes");
    EXPECT_EQ(res.Load<TextAsset>("Notes"), notes); // cached
    te.Types().Register<velmo::test::Probe>("Probe");
    EXPECT_NE(res.LoadTemplate("Templates/Lamp"), nullptr);
    EXPECT_EQ(res.LoadAsset("Missing"), nullptr);
    EXPECT_FALSE(LogCapture::Contains(LogLevel::Error, "Missing")); // lookups may probe quietly
    EXPECT_EQ(res.List("Templates"), (std::vector<std::string>{"Templates/Lamp"}));
}

namespace {
struct Tuning : Asset {
    float speed = 1;
    int count = 0;
    template <class V> void Fields(V& v) {
        v("speed", speed);
        v("count", count);
    }
};

// One content pack per case, written fresh.
struct Pack {
    TempDir dir{"content"};
    Pack() {
        std::filesystem::create_directories(dir.path / "Scenes");
        std::filesystem::create_directories(dir.path / "Resources");
        Write("content.json", R"({"format": 1, "firstScene": "Bad"})");
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir.path / rel).parent_path());
        std::ofstream(dir.path / rel) << text;
    }
};
} // namespace

TEST(CoreContentErrors, MessagesNameFileObjectComponentAndField) {
    struct Case {
        const char* scene;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Sya"}]}]})",
         "file 'Scenes/Bad.json': object 'A': unknown component type 'Sya'"},
        {R"({"format": 1, "objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "lable": "x"}]}]}]})",
         "file 'Scenes/Bad.json': object 'A/B': component 'Probe': unknown field 'lable'"},
        {R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Probe", "label": 3}]}]})",
         "object 'A': component 'Probe': field 'label': expected a string, got number"},
        {R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Probe", "other": {"objectRef": "Nobody"}}]}]})",
         "object 'A': component 'Probe': field 'other': no object 'Nobody' to refer to"},
        {R"({"format": 1, "objects": [{"name": "A", "colour": 1}]})", "object 'A': unknown field 'colour'"},
        {R"({"format": 1, "objects": [{"name": "A", "template": "Nope"}]})",
         "template 'Nope': resource 'Nope' not found"},
        {R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Tuning"}]}]})",
         "type 'Tuning' is not a component"},
        {R"({"format": 2, "objects": []})", "field 'format' must be 1"},
        {R"({"format": 1, "objects": [ )", "Bad.json"},
        // Once a crash: the reader's message for a number too large threw past it (found by the fuzzer).
        {R"({"format": 1, "objects": [{"name": "A", "position": [8e8888, 0]}]})",
         "Bad.json': [json.exception.out_of_range.406] number overflow parsing '8e8888'"},
    };
    for (const Case& c : cases) {
        Pack pack;
        pack.Write("Scenes/Bad.json", c.scene);
        TestEngine te(pack.dir.path);
        te.Types().Register<velmo::test::Probe>("Probe");
        te.Types().Register<Tuning>("Tuning");
        std::string error;
        EXPECT_EQ(te.Scenes().LoadScene("Bad", LoadSceneMode::Single, &error), nullptr) << c.scene;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
        EXPECT_EQ(te.Scenes().SceneCount(), 0);
    }
}

TEST(CoreContentErrors, AssetFieldsAreTypeAndRangeChecked) {
    struct Case {
        const char* json;
        const char* expected; // empty: loads
    };
    const Case cases[] = {
        {R"({"type": "Tuning", "speed": 2.5, "count": 3})", ""},
        {R"({"type": "Tuning", "count": 2.5})", "field 'count': expected an integer"},
        {R"({"type": "Tuning", "count": 99999999999})", "field 'count': integer out of range"},
        {R"({"type": "Tuning", "sped": 1})", "unknown field 'sped'"},
        {R"({"type": "Tunning"})", "unknown asset type 'Tunning'"},
    };
    for (const Case& c : cases) {
        Pack pack;
        pack.Write("Resources/T.json", c.json);
        TestEngine te(pack.dir.path);
        te.Types().Register<Tuning>("Tuning");
        std::string error;
        auto a = te.engine().GetResources().LoadAsset("T", &error);
        if (*c.expected == 0) {
            ASSERT_NE(a, nullptr) << error;
            EXPECT_EQ(std::dynamic_pointer_cast<Tuning>(a)->count, 3);
        } else {
            EXPECT_EQ(a, nullptr);
            EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
        }
    }
}

TEST(CoreContentErrors, NestingPastTheLimitIsRefusedNamingTheLimitAndTheFile) {
    // A scene of objects each the only child of the one before, `levels` deep.
    auto chain = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += R"({"name": "N", "children": [)";
            close += "]}";
        }
        return R"({"format": 1, "objects": [)" + open + close + "]}";
    };
    const std::string limit = std::to_string(MAX_JSON_DEPTH);
    Pack pack;
    pack.Write("Scenes/Deep.json", chain(100000));
    pack.Write("Scenes/Fits.json", chain(100));
    pack.Write("Resources/Deep.json", std::string(100000, '[') + std::string(100000, ']'));
    // Brackets inside strings are text, not nesting.
    pack.Write("Resources/Quoted.json", R"({"text": ")" + std::string(1000, '[') + R"(\" {"})");
    TestEngine te(pack.dir.path);
    std::string error;
    EXPECT_EQ(te.Scenes().LoadScene("Deep", LoadSceneMode::Single, &error), nullptr);
    EXPECT_NE(error.find("file 'Scenes/Deep.json': nested deeper than " + limit + " levels"),
              std::string::npos)
        << error;
    EXPECT_NE(te.Scenes().LoadScene("Fits"), nullptr) << "a deep but sane tree still loads";
    error.clear();
    EXPECT_EQ(te.engine().GetResources().LoadAsset("Deep", &error), nullptr);
    EXPECT_NE(error.find("'Deep.json': nested deeper than " + limit), std::string::npos) << error;
    EXPECT_NE(te.engine().GetResources().Load<TextAsset>("Quoted"), nullptr);
}
