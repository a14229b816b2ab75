#include "engine/i18n/LanguageSource.h"

#include "engine/core/ContentError.h"
#include "engine/core/StringUtil.h"
#include "engine/i18n/CsvReader.h"

#include <algorithm>
#include <map>
#include <set>

namespace velmo {

namespace {

// "English (Canada)" / "English [en-CA]" -> "English"
std::string_view NameWithoutRegion(std::string_view name) {
    size_t cut = name.find_first_of("([");
    return StringUtil::Trim(cut == std::string_view::npos ? name : name.substr(0, cut));
}

// "en-US" / "en_US" -> "en"
std::string_view CodeWithoutRegion(std::string_view code) {
    size_t cut = code.find_first_of("-_");
    return StringUtil::Trim(cut == std::string_view::npos ? code : code.substr(0, cut));
}

bool IsValidTerm(std::string_view term) {
    if (term.empty() || term.size() > LanguageSource::MAX_TERM_BYTES) return false;
    return std::none_of(term.begin(), term.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The next brace pair from `from` with no brace inside: "a { b {m=X}" yields {m=X}. Tag parsers differ on
// nested or stray braces, so untrusted text is judged by its innermost pairs, which any parser would act on.
bool NextTag(std::string_view text, size_t from, size_t& open, size_t& close) {
    open = text.find('{', from);
    while (open != std::string_view::npos) {
        size_t end = text.find_first_of("{}", open + 1);
        if (end == std::string_view::npos) return false;
        if (text[end] == '}') {
            close = end;
            return true;
        }
        open = end;
    }
    return false;
}

std::vector<std::string> ActingTagsOf(std::string_view text) {
    std::vector<std::string> tags;
    size_t open = 0, close = 0;
    size_t from = 0;
    while (NextTag(text, from, open, close)) {
        if (LanguageSource::IsActingTag(text.substr(open + 1, close - open - 1)))
            tags.emplace_back(text.substr(open, close - open + 1));
        from = close + 1;
    }
    return tags;
}

} // namespace

void LanguageSource::SplitTerm(std::string_view term, std::string& category, std::string& key) {
    size_t slash = term.rfind('/');
    if (slash == std::string_view::npos) {
        category.clear();
        key = std::string(term);
        return;
    }
    category = std::string(term.substr(0, slash));
    key = std::string(term.substr(slash + 1));
}

std::string LanguageSource::MakeTerm(std::string_view category, std::string_view key) {
    if (category.empty()) return std::string(key);
    return std::string(category) + "/" + std::string(key);
}

void LanguageSource::OnLoaded(LoadContext&) {
    std::set<std::string> names;
    for (auto& l : languages) {
        if (l.name.empty()) throw ContentError("language source: a language has no name");
        if (!names.insert(l.name).second)
            throw ContentError("language source: language '" + l.name + "' twice");
    }
    std::set<std::string> seen;
    for (auto& t : terms) {
        if (!IsValidTerm(t.term)) throw ContentError("language source: bad term name '" + t.term + "'");
        if (!seen.insert(t.term).second) throw ContentError("language source: term '" + t.term + "' twice");
        if (t.texts.size() > languages.size())
            throw ContentError("language source: term '" + t.term + "' has " +
                               std::to_string(t.texts.size()) + " texts for " +
                               std::to_string(languages.size()) + " languages");
    }
    if (onlineMaxBytes <= 0) throw ContentError("language source: onlineMaxBytes must be positive");
    if (!(onlineTimeoutSeconds > 0))
        throw ContentError("language source: onlineTimeoutSeconds must be positive");
    RebuildIndex();
    if (csv) {
        std::string error;
        if (!ImportCsv(csv->text, error))
            throw ContentError("language source: CSV '" + csv->Path() + "': " + error);
    }
    MarkShipped();
}

void LanguageSource::RebuildIndex() {
    index_.clear();
    for (size_t i = 0; i < terms.size(); ++i)
        index_.emplace(terms[i].term, i);
}

void LanguageSource::MarkShipped() {
    RebuildIndex();
    shippedTags_.clear();
    for (auto& t : terms) {
        std::vector<std::string> all;
        for (auto& text : t.texts) {
            auto tags = ActingTagsOf(text);
            // A tag counts as many times as the richest language has it.
            for (auto& tag : tags) {
                auto have = std::count(all.begin(), all.end(), tag);
                auto want = std::count(tags.begin(), tags.end(), tag);
                for (auto k = have; k < want; ++k)
                    all.push_back(tag);
            }
        }
        shippedTags_[t.term] = std::move(all);
    }
}

int LanguageSource::GetLanguageIndex(std::string_view name, bool ignoreRegion, bool skipDisabled) const {
    for (size_t i = 0; i < languages.size(); ++i)
        if ((!skipDisabled || languages[i].enabled) && languages[i].name == name) return static_cast<int>(i);
    if (!ignoreRegion || name.empty()) return -1;
    std::string_view base = NameWithoutRegion(name);
    for (size_t i = 0; i < languages.size(); ++i)
        if ((!skipDisabled || languages[i].enabled) && !base.empty() &&
            NameWithoutRegion(languages[i].name) == base)
            return static_cast<int>(i);
    return -1;
}

int LanguageSource::GetLanguageIndexFromCode(std::string_view code, bool ignoreRegion,
                                             bool skipDisabled) const {
    if (code.empty()) return -1;
    std::string want = StringUtil::Lower(code);
    for (size_t i = 0; i < languages.size(); ++i)
        if ((!skipDisabled || languages[i].enabled) && StringUtil::Lower(languages[i].code) == want)
            return static_cast<int>(i);
    if (!ignoreRegion) return -1;
    std::string base = StringUtil::Lower(CodeWithoutRegion(code));
    for (size_t i = 0; i < languages.size(); ++i)
        if ((!skipDisabled || languages[i].enabled) && !base.empty() &&
            StringUtil::Lower(CodeWithoutRegion(languages[i].code)) == base)
            return static_cast<int>(i);
    return -1;
}

const TermData* LanguageSource::GetTermData(std::string_view term) const {
    auto it = index_.find(std::string(term));
    if (it != index_.end() && it->second < terms.size() && terms[it->second].term == term)
        return &terms[it->second];
    // The list may have been edited directly; fall back to a search.
    for (auto& t : terms)
        if (t.term == term) return &t;
    return nullptr;
}

bool LanguageSource::TryGetTranslation(std::string_view term, int languageIndex, std::string& out) const {
    if (languageIndex < 0 || languageIndex >= LanguageCount()) return false;
    const TermData* t = GetTermData(term);
    if (!t || static_cast<size_t>(languageIndex) >= t->texts.size()) return false;
    const std::string& text = t->texts[languageIndex];
    if (text.empty()) return false;
    out = text;
    return true;
}

std::vector<std::string> LanguageSource::GetTermsList(std::string_view category) const {
    std::vector<std::string> out;
    std::string cat, key;
    for (auto& t : terms) {
        SplitTerm(t.term, cat, key);
        if (cat == category) out.push_back(t.term);
    }
    return out;
}

std::vector<std::string> LanguageSource::GetCategories() const {
    std::vector<std::string> out;
    std::set<std::string> seen;
    std::string cat, key;
    for (auto& t : terms) {
        SplitTerm(t.term, cat, key);
        if (seen.insert(cat).second) out.push_back(cat);
    }
    return out;
}

TermData& LanguageSource::AddTerm(const std::string& term) {
    if (const TermData* t = GetTermData(term)) return const_cast<TermData&>(*t);
    terms.push_back({term, {}, {}});
    index_[term] = terms.size() - 1;
    return terms.back();
}

bool LanguageSource::SetTranslation(const std::string& term, int languageIndex, const std::string& text) {
    if (languageIndex < 0 || languageIndex >= LanguageCount() || !IsValidTerm(term)) return false;
    TermData& t = AddTerm(term);
    if (t.texts.size() <= static_cast<size_t>(languageIndex)) t.texts.resize(languageIndex + 1);
    t.texts[languageIndex] = text;
    return true;
}

int LanguageSource::AddLanguage(const std::string& name, const std::string& code) {
    int existing = GetLanguageIndex(name, false, false);
    if (existing >= 0) return existing;
    languages.push_back({name, code, true});
    return LanguageCount() - 1;
}

bool LanguageSource::IsActingTag(std::string_view inner) {
    for (std::string_view prefix : {"m=", "audio=", "audioloop=", "audiopause=", "audiostop="})
        if (inner.substr(0, prefix.size()) == prefix) return true;
    return inner == "wi" || inner == "wc";
}

std::string LanguageSource::DropActingTags(std::string_view text, const std::vector<std::string>& allowed,
                                           int* dropped) {
    std::vector<std::string> left = allowed;
    std::string out;
    size_t i = 0, open = 0, close = 0;
    while (i < text.size() && NextTag(text, i, open, close)) {
        out.append(text.substr(i, close + 1 - i));
        std::string_view inner = text.substr(open + 1, close - open - 1);
        if (IsActingTag(inner)) {
            std::string tag(text.substr(open, close - open + 1));
            auto it = std::find(left.begin(), left.end(), tag);
            if (it != left.end()) {
                left.erase(it);
            } else {
                out.resize(out.size() - tag.size());
                if (dropped) ++*dropped;
            }
        }
        i = close + 1;
    }
    out.append(text.substr(std::min(i, text.size())));
    return out;
}

bool LanguageSource::ImportCsv(std::string_view text, std::string& error, ImportStats* stats) {
    return Merge(text, false, error, stats);
}

bool LanguageSource::MergeDownloadedCsv(std::string_view text, std::string& error, ImportStats* stats) {
    return Merge(text, true, error, stats);
}

bool LanguageSource::Merge(std::string_view text, bool untrusted, std::string& error, ImportStats* stats) {
    CsvReader::Table rows;
    if (!CsvReader::Parse(text, rows, error)) return false;
    if (rows.empty()) {
        error = "no header row";
        return false;
    }
    const auto& header = rows[0];
    if (StringUtil::Lower(StringUtil::Trim(header[0])) != "key") {
        error = "the first column of the header must be \"Key\"";
        return false;
    }
    // Header: Key, then optional Type and Desc, then languages.
    struct Column {
        enum Kind { Ignored, Description, Language } kind = Ignored;
        std::string name, code;
    };
    std::vector<Column> columns(header.size());
    bool languagesStarted = false;
    std::set<std::string> languageNames;
    for (size_t c = 1; c < header.size(); ++c) {
        std::string_view cell = StringUtil::Trim(header[c]);
        std::string lower = StringUtil::Lower(cell);
        if (!languagesStarted && lower == "type") continue;
        if (!languagesStarted && (lower == "desc" || lower == "description")) {
            columns[c].kind = Column::Description;
            continue;
        }
        languagesStarted = true;
        if (cell.empty()) {
            error = "header column " + std::to_string(c + 1) + " names no language";
            return false;
        }
        Column& col = columns[c];
        col.kind = Column::Language;
        size_t open = cell.find('[');
        if (open != std::string_view::npos) {
            size_t close = cell.find(']', open);
            if (close == std::string_view::npos) {
                error = "header column '" + std::string(cell) + "': unclosed language code";
                return false;
            }
            col.code = std::string(StringUtil::Trim(cell.substr(open + 1, close - open - 1)));
            col.name = std::string(StringUtil::Trim(cell.substr(0, open)));
        } else {
            col.name = std::string(cell);
        }
        if (col.name.empty() || !languageNames.insert(col.name).second) {
            error = "header column '" + std::string(cell) + "': no language name, or a language twice";
            return false;
        }
    }

    // Validate every row before anything changes.
    std::set<std::string> keys;
    std::vector<size_t> termRows;
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() > header.size()) {
            error = "row " + std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                    " cells, the header " + std::to_string(header.size());
            return false;
        }
        std::string_view key = StringUtil::Trim(row[0]);
        if (key.empty()) {
            if (std::any_of(row.begin(), row.end(), [](const std::string& s) { return !s.empty(); })) {
                error = "row " + std::to_string(r + 1) + " has texts but no key";
                return false;
            }
            continue;
        }
        if (!IsValidTerm(key)) {
            error = "row " + std::to_string(r + 1) + ": bad term name";
            return false;
        }
        if (!keys.insert(std::string(key)).second) {
            error = "term '" + std::string(key) + "' appears twice";
            return false;
        }
        termRows.push_back(r);
    }

    ImportStats local;
    std::vector<int> languageOf(header.size(), -1);
    for (size_t c = 1; c < header.size(); ++c) {
        if (columns[c].kind != Column::Language) continue;
        int index = GetLanguageIndex(columns[c].name, false, false);
        if (index < 0 && !columns[c].code.empty())
            index = GetLanguageIndexFromCode(columns[c].code, false, false);
        if (index < 0) {
            index = AddLanguage(columns[c].name, columns[c].code);
            ++local.languagesAdded;
        }
        languageOf[c] = index;
    }
    RebuildIndex();
    static const std::vector<std::string> NO_TAGS;
    for (size_t r : termRows) {
        const auto& row = rows[r];
        const std::string term(StringUtil::Trim(row[0]));
        bool isNew = GetTermData(term) == nullptr;
        TermData& t = AddTerm(term);
        bool changed = false;
        const std::vector<std::string>* allowed = &NO_TAGS;
        if (untrusted)
            if (auto it = shippedTags_.find(term); it != shippedTags_.end()) allowed = &it->second;
        for (size_t c = 1; c < row.size(); ++c) {
            if (row[c].empty()) continue;
            if (columns[c].kind == Column::Description) {
                if (t.description != row[c]) t.description = row[c];
                continue;
            }
            if (columns[c].kind != Column::Language) continue;
            std::string value = untrusted ? DropActingTags(row[c], *allowed, &local.tagsDropped) : row[c];
            auto li = static_cast<size_t>(languageOf[c]);
            if (t.texts.size() <= li) t.texts.resize(li + 1);
            if (t.texts[li] != value) {
                t.texts[li] = std::move(value);
                changed = true;
            }
        }
        if (isNew)
            ++local.termsAdded;
        else if (changed)
            ++local.termsUpdated;
    }
    if (stats) *stats = local;
    return true;
}

} // namespace velmo
