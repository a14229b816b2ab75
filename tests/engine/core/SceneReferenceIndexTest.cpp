// Object references in a loaded scene resolve through an index of the built tree; the tree search it
// replaced is kept to hold it against. Entering a scene again builds it from the parsed file kept in memory.
#include "support/Probe.h"
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/ParsedSceneCache.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace velmo;
using velmo::test::Probe;
using velmo::test::TempDir;
using velmo::test::TestEngine;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Ref(const std::string& path) {
    return R"({"type": "Probe", "other": {"objectRef": ")" + path + R"("}})";
}

// About 4,000 objects with every kind of reference: to a root, to a path, to the first of several objects
// of one name (a deeper one first in the tree), to a path only a later same-named root has, and from
// template instances to their own parts and to themselves.
void WriteBigPack(const std::filesystem::path& dir) {
    Write(dir / "content.json", R"({"format": 1, "firstScene": "Big"})");
    Write(dir / "Resources" / "Templates" / "Post.json", R"({"type": "Template", "object": {
        "name": "Post", "components": [)" + Ref(".") + R"(],
        "children": [{"name": "Arm", "children": [{"name": "Lamp", "components": [)" +
                                                             Ref("Arm") + R"(]}]},
                     {"name": "Sign", "components": [)" + Ref("Arm/Lamp") +
                                                             R"(]}]}})");
    std::ostringstream s;
    s << R"({"format": 1, "objects": [)";
    s << R"({"name": "Dup", "children": [{"name": "Deep", "children": [{"name": "Twin"}]}, {"name": "Twin"}]},)";
    s << R"({"name": "Dup", "children": [{"name": "Leaf"}]},)";
    for (int i = 0; i < 450; ++i) {
        s << R"({"name": "R)" << i << R"(", "components": [)" << Ref("Twin") << R"(], "children": [)";
        s << R"({"name": "A", "components": [)" << Ref("R" + std::to_string((i * 7) % 450)) << "]},";
        s << R"({"name": "B", "components": [)" << Ref("R" + std::to_string(i) + "/A") << "]},";
        s << R"({"name": "C", "components": [)" << Ref("Dup/Leaf") << "]},";
        s << R"({"name": "A", "components": [)" << Ref("A") << "]}]},";
        s << R"({"name": "P)" << i << R"(", "template": "Templates/Post", "position": [)" << i << ", 0]},";
    }
    s << R"({"name": "Last", "components": [)" << Ref("Dup") << "]}]}";
    Write(dir / "Scenes" / "Big.json", s.str());
}

// Every object depth first: its path, and where its probe's reference points (a place in the same order).
std::vector<std::string> Describe(Scene& scene) {
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack;
    auto roots = scene.RootObjects();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        order.push_back(go);
        for (int i = go->ChildCount() - 1; i >= 0; --i)
            stack.push_back(go->Child(i));
    }
    std::map<const GameObject*, size_t> place;
    for (size_t i = 0; i < order.size(); ++i)
        place[order[i]] = i;
    std::vector<std::string> out;
    for (GameObject* go : order) {
        std::string line = go->Path();
        if (auto* p = go->GetComponent<Probe>())
            line += " -> " + (p->other ? std::to_string(place.at(p->other.Get())) : std::string("null"));
        out.push_back(line);
    }
    return out;
}

} // namespace

TEST(CoreSceneReferences, TheIndexResolvesEveryReferenceToTheObjectTheTreeSearchFinds) {
    TempDir dir("refs");
    WriteBigPack(dir.path);
    TestEngine te(dir.path);
    te.Types().Register<Probe>("Probe");

    std::vector<std::string> seen[2];
    for (bool indexed : {true, false}) {
        te.Scenes().SetIndexedReferences(indexed);
        Scene* s = te.Scenes().LoadScene("Big");
        ASSERT_NE(s, nullptr);
        seen[indexed ? 0 : 1] = Describe(*s);

        // Pinned, so the two ways cannot agree on a wrong answer.
        auto target = [&](const std::string& path) {
            Probe* p = s->Find(path)->GetComponent<Probe>();
            return p && p->other ? p->other->Path() : std::string("null");
        };
        EXPECT_EQ(target("R0"), "Dup/Deep/Twin") << "the first depth first, not the shallower one";
        EXPECT_EQ(target("R3/C"), "Dup/Leaf");
        EXPECT_EQ(s->Find("R3/C")->GetComponent<Probe>()->other->Parent(), s->RootObjects()[1])
            << "the path only the second root of the name has";
        EXPECT_EQ(target("R5/A"), "R35");
        EXPECT_EQ(target("R5/B"), "R5/A");
        EXPECT_EQ(s->Find("R5/B")->GetComponent<Probe>()->other.Get(), s->Find("R5/A"));
        EXPECT_EQ(target("Last"), "Dup");
        EXPECT_EQ(s->Find("Last")->GetComponent<Probe>()->other.Get(), s->RootObjects()[0]);
        GameObject* post = s->Find("P42");
        ASSERT_NE(post, nullptr);
        EXPECT_EQ(post->GetComponent<Probe>()->other.Get(), post) << "'.' is the instance itself";
        EXPECT_EQ(post->Find("Arm/Lamp")->GetComponent<Probe>()->other.Get(), post->Find("Arm"))
            << "a template's names resolve inside its own instance";
        EXPECT_EQ(post->Find("Sign")->GetComponent<Probe>()->other.Get(), post->Find("Arm/Lamp"));
        te.Scenes().UnloadScene(s);
        Probe::Calls().clear();
    }
    EXPECT_GT(seen[0].size(), 4000u);
    EXPECT_EQ(seen[0], seen[1]);
}

TEST(CoreSceneCache, EnteringAgainBuildsFromTheKeptParseAndAChangedFileIsReadAgain) {
    TempDir dir("scene-cache");
    const auto file = dir.path / "Scenes" / "Room.json";
    Write(dir.path / "content.json", R"({"format": 1, "firstScene": "Room"})");
    auto room = [](const std::string& label) {
        return R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Probe", "label": ")" +
               label + R"("}]}]})";
    };
    Write(file, room("one"));
    TestEngine te(dir.path);
    te.Types().Register<Probe>("Probe");
    SceneManager& scenes = te.Scenes();
    auto label = [&] {
        GameObject* a = scenes.Find("A");
        return a ? a->GetComponent<Probe>()->label : std::string("none");
    };

    ASSERT_NE(scenes.LoadScene("Room"), nullptr);
    EXPECT_EQ(scenes.ParsedScenes().Hits(), 0u);
    ASSERT_NE(scenes.LoadScene("Room"), nullptr);
    EXPECT_EQ(scenes.ParsedScenes().Hits(), 1u) << "the second entry builds from memory";
    EXPECT_EQ(label(), "one");

    // The asynchronous load of the scene pipeline takes the kept parse too.
    scenes.LoadSceneAsync("Room", LoadSceneMode::Single);
    te.Step(3);
    EXPECT_EQ(scenes.ParsedScenes().Hits(), 2u);
    EXPECT_EQ(label(), "one");

    // Content changed on disk (a developer editing while the game runs) is read again.
    Write(file, room("two, edited"));
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
    ASSERT_NE(scenes.LoadScene("Room"), nullptr);
    EXPECT_EQ(label(), "two, edited");
    EXPECT_EQ(scenes.ParsedScenes().Hits(), 2u);

    // Short of memory: the kept parses go, and the next entry reads the file.
    scenes.DropParsedScenes();
    EXPECT_EQ(scenes.ParsedScenes().Count(), 0u);
    ASSERT_NE(scenes.LoadScene("Room"), nullptr);
    EXPECT_EQ(scenes.ParsedScenes().Count(), 1u);
    EXPECT_EQ(label(), "two, edited");

    // A file removed while kept is an error, as it was before anything was kept.
    std::filesystem::remove(file);
    std::string error;
    EXPECT_EQ(scenes.LoadScene("Room", LoadSceneMode::Single, &error), nullptr);
    EXPECT_NE(error.find("Room.json"), std::string::npos) << error;
}

TEST(CoreSceneCache, KeepsTheMostRecentlyEnteredWithinItsBudget) {
    ParsedSceneCache cache(100);
    auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::object());
    auto stamp = [](uintmax_t size) {
        ParsedSceneCache::Stamp s;
        s.size = size;
        return s;
    };
    cache.Keep("A", stamp(40), doc);
    cache.Keep("B", stamp(40), doc);
    EXPECT_NE(cache.Find("A", stamp(40)), nullptr); // A is now the most recent
    cache.Keep("C", stamp(40), doc);
    EXPECT_EQ(cache.Find("B", stamp(40)), nullptr) << "the least recently entered went";
    EXPECT_NE(cache.Find("A", stamp(40)), nullptr);
    EXPECT_NE(cache.Find("C", stamp(40)), nullptr);
    EXPECT_LE(cache.Bytes(), 100u);
    cache.Keep("Huge", stamp(101), doc);
    EXPECT_EQ(cache.Find("Huge", stamp(101)), nullptr) << "larger than the whole budget";
    EXPECT_EQ(cache.Find("A", stamp(41)), nullptr) << "another file than the one kept";
    EXPECT_EQ(cache.Count(), 1u) << "and the stale entry went with it";
}
