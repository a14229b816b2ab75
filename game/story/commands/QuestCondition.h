#pragma once
#include "engine/flow/Condition.h"
#include "game/story/QuestData.h"

#include <memory>

namespace velmo {

// Whether the quest is complete (its to-do entry first, then its bucket-list one) exactly when `completed`
// is set. A quest on neither list counts as not complete; with no quest chosen it is true exactly when
// `completed` is not set.
class QuestCondition : public Condition {
public:
    std::shared_ptr<QuestData> quest;
    bool completed = false;

    template <class V> void Fields(V& v) {
        Condition::Fields(v);
        v("quest", quest);
        v("completed", completed);
    }
    std::string GetSummary() const override;

protected:
    bool EvaluateCondition() override;
};

class QuestIf : public QuestCondition {};

class QuestElseIf : public QuestCondition {
public:
    bool IsElseIf() const override { return true; }
};

} // namespace velmo
