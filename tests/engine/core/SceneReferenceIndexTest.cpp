// Object references in a loaded scene resolve through an index of the built tree; the tree search it
// replaced is kept to hold it against.
#include "support/Probe.h"
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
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
