#pragma once
#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmo {

struct LoadContext;

// One language of a source: the name texts use ("English", "Japanese"), an optional code ("en", "ja"),
// and whether it is offered.
struct LanguageData {
    std::string name;
    std::string code;
    bool enabled = true;
    template <class V> void Fields(V& v) {
        v("name", name);
        v("code", code);
        v("enabled", enabled);
    }
};

// One term ("Category/key") with its text per language, in the source's language order.
struct TermData {
    std::string term;
    std::string description;
    std::vector<std::string> texts;
    template <class V> void Fields(V& v) {
        v("term", term);
        v("description", description);
        v("texts", texts);
    }
};

// How an import went: terms appended, terms whose texts changed, languages appended.
struct ImportStats {
    int termsAdded = 0;
    int termsUpdated = 0;
    int languagesAdded = 0;
    int tagsDropped = 0;
};

// The texts of the game: terms with a translation per language, kept in source order. Content writes it
// as JSON ({"type": "LanguageSource", "languages": [...], "terms": [...]}) and may add a CSV resource
// ("csv") merged in when it loads. The online spreadsheet (a CSV export at `onlineUrl`) is merged by
// LocalizationSystem; downloaded text is untrusted (see MergeDownloadedCsv).
//
// CSV layout: a header row "Key[,Type][,Desc],<language>..." where a language column is "Name" or
// "Name [code]"; then one row per term. Empty cells leave a text as it is.
class LanguageSource : public Asset {
public:
    static constexpr size_t MAX_TERM_BYTES = 512;

    std::vector<LanguageData> languages;
    std::vector<TermData> terms;
    std::shared_ptr<TextAsset> csv;
    std::string onlineUrl;
    float onlineTimeoutSeconds = 20.0f;
    int onlineMaxBytes = 4 * 1024 * 1024;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("languages", languages);
        v("terms", terms);
        v("csv", csv);
        v("onlineUrl", onlineUrl);
        v("onlineTimeoutSeconds", onlineTimeoutSeconds);
        v("onlineMaxBytes", onlineMaxBytes);
    }
    // Validates, merges the CSV, then remembers these texts as the shipped ones.
    void OnLoaded(LoadContext& ctx) override;

    // "Quest/findTheKey" -> "Quest", "findTheKey"; the category is everything before the last "/", and
    // a term without "/" has the empty category.
    static void SplitTerm(std::string_view term, std::string& category, std::string& key);
    static std::string MakeTerm(std::string_view category, std::string_view key);

    // The language's index by name. With `ignoreRegion`, "English (Canada)" and "English [en-CA]" also
    // match "English" when no name matches exactly. Disabled languages are skipped when asked. -1: none.
    int GetLanguageIndex(std::string_view name, bool ignoreRegion = true, bool skipDisabled = true) const;
    // By code; with `ignoreRegion` "en-US" matches "en" (and "en" matches "en-US") when nothing matches
    // exactly.
    int GetLanguageIndexFromCode(std::string_view code, bool ignoreRegion = true,
                                 bool skipDisabled = true) const;
    int LanguageCount() const { return static_cast<int>(languages.size()); }

    const TermData* GetTermData(std::string_view term) const;
    // False for an unknown term, a language index out of range, or an empty text.
    bool TryGetTranslation(std::string_view term, int languageIndex, std::string& out) const;
    // Terms of the category in source order (the full terms, "Category/key").
    std::vector<std::string> GetTermsList(std::string_view category) const;
    // Categories in order of first appearance.
    std::vector<std::string> GetCategories() const;

    // Editing (tools and imports). AddTerm returns the existing term when there is one.
    TermData& AddTerm(const std::string& term);
    bool SetTranslation(const std::string& term, int languageIndex, const std::string& text);
    int AddLanguage(const std::string& name, const std::string& code);

    // Trusted CSV (content): merged when the whole text is valid; on error nothing changes.
    bool ImportCsv(std::string_view text, std::string& error, ImportStats* stats = nullptr);
    // Untrusted CSV (a download, or the stored copy of one): validated whole, then merged like ImportCsv,
    // except that a text loses every acting tag (messages, audio, input waits) that the shipped texts of
    // its term do not have.
    bool MergeDownloadedCsv(std::string_view text, std::string& error, ImportStats* stats = nullptr);
    // The texts as they stand become the shipped ones (OnLoaded does this; sources built in code call it).
    void MarkShipped();

    // Keeps only the acting tags of `text` that `allowed` has, as many times as it has them.
    static std::string DropActingTags(std::string_view text, const std::vector<std::string>& allowed,
                                      int* dropped = nullptr);
    static bool IsActingTag(std::string_view inner);

private:
    bool Merge(std::string_view text, bool untrusted, std::string& error, ImportStats* stats);
    void RebuildIndex();
    std::unordered_map<std::string, size_t> index_;
    std::unordered_map<std::string, std::vector<std::string>> shippedTags_;
};

} // namespace velmo
