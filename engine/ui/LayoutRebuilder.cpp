#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace velmo {

namespace {

std::vector<Ref<RectTransform>>& Queue() {
    static std::vector<Ref<RectTransform>> q;
    return q;
}

bool HasGroup(const GameObject& go) {
    for (auto* g : go.GetComponents<LayoutGroup>())
        if (g->IsActiveAndEnabled()) return true;
    return false;
}

bool HasController(const GameObject& go) {
    for (auto& c : go.Components())
        if (dynamic_cast<LayoutController*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

template <class F> void Calculate(RectTransform& rt, F f) {
    GameObject& go = *rt.gameObject();
    if (!go.ActiveInHierarchy()) return;
    // Children first: a parent's totals are made of them. Only groups look at their children.
    if (HasGroup(go))
        for (int i = 0; i < go.ChildCount(); ++i)
            if (auto* c = go.Child(i)->GetComponent<RectTransform>()) Calculate(*c, f);
    std::vector<LayoutInput*> inputs;
    for (auto& c : go.Components())
        if (auto* in = dynamic_cast<LayoutInput*>(c.get()); in && c->IsActiveAndEnabled())
            inputs.push_back(in);
    for (LayoutInput* in : inputs)
        f(*in);
}

template <class F> void Control(RectTransform& rt, F f) {
    GameObject& go = *rt.gameObject();
    if (!go.ActiveInHierarchy()) return;
    std::vector<LayoutController*> self, groups;
    for (auto& c : go.Components()) {
        auto* ctl = dynamic_cast<LayoutController*>(c.get());
        if (!ctl || !c->IsActiveAndEnabled()) continue;
        (dynamic_cast<LayoutGroup*>(c.get()) ? groups : self).push_back(ctl);
    }
    if (self.empty() && groups.empty()) return;
    // Own size first (fitters), then the children's placement, then down the tree.
    for (LayoutController* c : self)
        f(*c);
    for (LayoutController* c : groups)
        f(*c);
    for (int i = 0; i < go.ChildCount(); ++i)
        if (auto* c = go.Child(i)->GetComponent<RectTransform>()) Control(*c, f);
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    GameObject* go = rect.gameObject();
    if (!go) return;
    RectTransform* root = &rect;
    for (GameObject* p = go->Parent(); p && HasGroup(*p); p = p->Parent())
        if (auto* rt = p->GetComponent<RectTransform>()) root = rt;
    if (!HasController(*root->gameObject())) return;
    auto& q = Queue();
    for (auto& r : q)
        if (r.Get() == root) return;
    q.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Calculate(rect, [](LayoutInput& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](LayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(rect, [](LayoutInput& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](LayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::RebuildDirty() {
    // A rebuild may mark more (a text resized by its fitter); bounded, so a feedback loop cannot hang us.
    for (int round = 0; round < 4 && !Queue().empty(); ++round) {
        std::vector<Ref<RectTransform>> q = std::move(Queue());
        Queue().clear();
        // Parents before children: the parent's rebuild may already size the child's chain.
        auto depth = [](RectTransform* r) {
            int d = 0;
            for (GameObject* g = r->gameObject(); g; g = g->Parent())
                ++d;
            return d;
        };
        std::vector<RectTransform*> live;
        for (auto& r : q)
            if (RectTransform* rt = r.Get()) live.push_back(rt);
        std::stable_sort(live.begin(), live.end(),
                         [&](RectTransform* a, RectTransform* b) { return depth(a) < depth(b); });
        for (RectTransform* rt : live)
            if (rt->gameObject()->ActiveInHierarchy()) ForceRebuildLayoutImmediate(*rt);
        // Marks made by the rebuild for what it just rebuilt are done already.
        std::vector<Ref<RectTransform>> again = std::move(Queue());
        Queue().clear();
        for (auto& r : again)
            if (std::find(live.begin(), live.end(), r.Get()) == live.end()) Queue().push_back(r);
    }
}

void LayoutRebuilder::Clear() {
    Queue().clear();
}

bool LayoutRebuilder::HasPending() {
    return !Queue().empty();
}

} // namespace velmo
