// Spreadsheet text, as shipped and as downloaded: the reader's table writes back to text that reads as the
// same table, and a download either merges whole or changes nothing.
#include "fuzz/FuzzSupport.h"

#include "engine/i18n/CsvReader.h"
#include "engine/i18n/LanguageSource.h"

using namespace velmo;

namespace {
std::shared_ptr<LanguageSource> Shipped() {
    auto s = std::make_shared<LanguageSource>();
    s->AddLanguage("English", "en");
    s->AddLanguage("Japanese", "ja");
    s->SetTranslation("Street/hello", 0, "Hello {[message:Wave]}");
    s->SetTranslation("Street/hello", 1, "konnichiwa");
    s->SetTranslation("Lane/fence", 0, "The fence blocks the way");
    s->MarkShipped();
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CsvReader::Table rows;
    std::string error;
    if (CsvReader::Parse(text, rows, error)) {
        std::string written;
        for (const auto& row : rows) {
            for (size_t i = 0; i < row.size(); ++i)
                written += (i ? "," : "") + CsvReader::Escape(row[i]);
            // A blank line is no row, so a row of one empty field is written quoted.
            written += row.size() == 1 && row[0].empty() ? "\"\"\n" : "\n";
        }
        CsvReader::Table again;
        if (!CsvReader::Parse(written, again, error)) fuzz::Die("the written table does not read", error);
        if (again != rows) fuzz::Die("the written table reads as another table");
    } else if (error.empty()) {
        fuzz::Die("refused without a message");
    }

    auto source = Shipped();
    const size_t terms = source->terms.size(), languages = source->languages.size();
    if (!source->MergeDownloadedCsv(text, error)) {
        if (source->terms.size() != terms || source->languages.size() != languages)
            fuzz::Die("a refused download changed the texts");
        return 0;
    }
    std::string out;
    for (const TermData& t : source->terms)
        for (int l = 0; l < source->LanguageCount(); ++l)
            source->TryGetTranslation(t.term, l, out);
    return 0;
}
