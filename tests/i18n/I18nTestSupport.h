#pragma once
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/i18n/LanguageSource.h"
#include "engine/i18n/LocalizationSystem.h"
#include "engine/i18n/LocalizedComponent.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

// Records each re-localisation it is asked for.
class LocalizedProbe : public Component, public LocalizedComponent {
public:
    std::vector<bool> calls;
    void OnLocalize(bool force) override { calls.push_back(force); }
};

// A snapshot of every term and text, to tell whether anything changed.
inline std::vector<std::string> Dump(const LanguageSource& s) {
    std::vector<std::string> out;
    for (auto& l : s.languages)
        out.push_back("lang " + l.name + "|" + l.code + (l.enabled ? "" : "|off"));
    for (auto& t : s.terms) {
        std::string line = t.term + " (" + t.description + ")";
        for (auto& x : t.texts)
            line += " [" + x + "]";
        out.push_back(line);
    }
    return out;
}

// The i18n fixture's source, loaded through the resources as the game will.
struct I18nRig {
    TestEngine te{std::string("i18n-source")};
    TempDir storage{"i18n"};
    std::shared_ptr<LanguageSource> source;
    LocalizationSystem& loc = *LocalizationSystem::Current();

    I18nRig() {
        source = te.engine().GetResources().Load<LanguageSource>("Localization/Languages");
        EXPECT_TRUE(source);
        loc.SetStorageFolder(storage.path);
    }
};

} // namespace velmo::test
