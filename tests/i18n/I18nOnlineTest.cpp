/*
 * Downloads a text table from a local server and checks how it is merged into the shipped texts. A
 * worker fetches the table while frames go on, and the result is reported on a later frame, so the
 * tests alternate between waiting for the worker and stepping the engine. A good download is also
 * stored and merged again when the source is next set; a failed one must leave both the texts and
 * the storage folder untouched. The last tests make the server stall, to show that neither
 * shutdown nor start-up waits for it.
 */
#include "i18n/I18nTestSupport.h"
#include "i18n/LoopbackServer.h"

#include "engine/core/JsonFile.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/i18n/CsvReader.h"

#include <chrono>
#include <fstream>

namespace velmo::test {
namespace {

using namespace std::chrono_literals;

// Each row tests one merge rule: an empty Japanese cell, a tag that gets dropped ({m=Steal}), and
// a term the shipped texts do not have.
const std::string GOOD_CSV =
    "Key,English,Japanese\n"
    "Global/newGame,Start anew,\n"
    "Basecamp_Chapter5/SAY.Chapter5.3710.,\"Open, please.{wi} {m=OpenGate}{m=Steal}\",\n"
    "Online/extra,Fresh,新しい\n";

struct Finished {
    int calls = 0;
    // Stays at -1 until the callback runs, so a report that never came also fails the check for a
    // later frame.
    int64_t frame = -1;
    OnlineImportResult result;
};

// Steps frames until the import reports, waiting on the worker between frames (bounded).
void RunImport(I18nRig& rig, Finished& f) {
    const int64_t asked = Time::frameCount;
    rig.loc.StartOnlineImport([&f](const OnlineImportResult& r) {
        ++f.calls;
        f.frame = Time::frameCount;
        f.result = r;
    });
    EXPECT_TRUE(rig.loc.IsImporting());
    // Bounded at 400 waits of 25 ms, about 10 s. Waiting alone is not enough: the report is
    // delivered while the engine steps, so each wait is followed by a frame.
    for (int i = 0; i < 400 && f.calls == 0; ++i) {
        rig.loc.WaitForOnlineImport(25ms);
        rig.te.Step();
    }
    EXPECT_EQ(f.calls, 1);
    EXPECT_GT(f.frame, asked) << "reported on a later frame";
    EXPECT_FALSE(rig.loc.IsImporting());
    // Extra frames give a mistaken second report the chance to show itself.
    rig.te.Step(3);
    EXPECT_EQ(f.calls, 1) << "exactly once";
}

std::string Text(const LanguageSource& s, const char* term, int language = 0) {
    std::string out;
    // The marker keeps a missing term apart from one whose text is empty. Language 0 is English
    // and 1 is Japanese.
    return s.TryGetTranslation(term, language, out) ? out : "<none>";
}

TEST(I18nOnline, GoodDownloadIsMergedKeptAndAppliedAtTheNextStart) {
    LoopbackServer server([](const std::string& path) {
        return path == "/sheet.csv" ? LoopbackServer::Reply{200, GOOD_CSV} : LoopbackServer::Reply{404, "no"};
    });
    // Declared outside the block, so the stored file survives the first rig and is there for the
    // second, which plays the next start.
    TempDir storage("i18n-keep");
    {
        I18nRig rig;
        rig.loc.SetStorageFolder(storage.path);
        rig.loc.SetSource(rig.source);
        rig.source->onlineUrl = server.Url("/sheet.csv");
        auto* probe = rig.te.Scenes().CreateGameObject("Label")->AddComponent<LocalizedProbe>();
        Finished f;
        RunImport(rig, f);
        ASSERT_TRUE(f.result.ok) << f.result.error;
        EXPECT_EQ(f.result.stats.termsAdded, 1);
        EXPECT_EQ(f.result.stats.tagsDropped, 1);
        EXPECT_EQ(Text(*rig.source, "Global/newGame"), "Start anew");
        EXPECT_EQ(Text(*rig.source, "Global/newGame", 1), "ニューゲーム") << "an empty cell keeps the text";
        EXPECT_EQ(Text(*rig.source, "Basecamp_Chapter5/SAY.Chapter5.3710."),
                  "Open, please.{wi} {m=OpenGate}");
        EXPECT_EQ(Text(*rig.source, "Online/extra", 1), "新しい");
        // Exactly one call, with true: the label is refreshed once for the whole import and not
        // once for each changed term.
        EXPECT_EQ(probe->calls, std::vector<bool>{true}) << "everything re-localised, forced";
        EXPECT_TRUE(std::filesystem::exists(rig.loc.StoredDownloadPath()));
        EXPECT_EQ(server.Requests(), 1);
    }
    // Next start, offline: the kept download is merged again when the source is set.
    I18nRig rig;
    rig.loc.SetStorageFolder(storage.path);
    // Checked before the source is set, to show that the new rig starts from the shipped texts and
    // that the term can come only from the stored file.
    EXPECT_EQ(Text(*rig.source, "Online/extra"), "<none>");
    rig.loc.SetSource(rig.source);
    EXPECT_EQ(Text(*rig.source, "Online/extra"), "Fresh");
    EXPECT_EQ(Text(*rig.source, "Basecamp_Chapter5/SAY.Chapter5.3710."), "Open, please.{wi} {m=OpenGate}");
    EXPECT_TRUE(LogCapture::Contains("applied the stored download"));
}

// Each case sets up one way to fail and expects the same outcome: one report with a fitting
// reason, a warning in the log, unchanged texts and no stored file.
TEST(I18nOnline, EveryFailureKeepsTheShippedTextsAndReportsOnce) {
    struct Case {
        const char* what;
        LoopbackServer::Reply reply;
        const char* why;
        int maxBytes = 4096;
        bool refused = false;
        bool noUrl = false;
    };
    // 6000 bytes exceed the 4096 allowed. The size is tested both announced and unannounced, so
    // the limit has to hold while data arrives and not only against a stated length.
    const std::string big(6000, 'x');
    const std::vector<Case> cases = {
        {"not found", {404, "Not Found"}, "HTTP 404"},
        {"server error", {500, "oops"}, "HTTP 500"},
        {"no answer", {200, "", true, 3000ms}, "no answer within 300 ms"},
        {"oversize, announced", {200, "Key,English\nA/b," + big + "\n"}, "larger than 4096 bytes"},
        {"oversize, unannounced", {200, "Key,English\nA/b," + big + "\n", false}, "larger than 4096 bytes"},
        {"malformed table", {200, "Key,English\nGlobal/newGame,\"never closed\n"}, "not a valid text table"},
        {"a sign-in page", {200, "<html><body>Sign in</body></html>"}, "not a valid text table"},
        {"connection refused", {}, "onnect", 4096, true},
        {"no URL", {}, "no online URL", 4096, false, true},
    };
    for (const Case& c : cases) {
        LoopbackServer server([&c](const std::string&) { return c.reply; });
        I18nRig rig;
        rig.loc.SetSource(rig.source);
        // Well below the 3000 ms the silent server takes, so that case ends by the time limit and
        // not with an answer.
        rig.source->onlineTimeoutSeconds = 0.3f;
        rig.source->onlineMaxBytes = c.maxBytes;
        rig.source->onlineUrl =
            c.noUrl     ? ""
            : c.refused ? "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x.csv"
                        : server.Url("/sheet.csv");
        const auto before = Dump(*rig.source);
        int signalled = 0;
        rig.loc.onlineImportFinished.Connect([&](const OnlineImportResult&) { ++signalled; });
        Finished f;
        RunImport(rig, f);
        EXPECT_FALSE(f.result.ok) << c.what;
        // Only part of the message is compared. The fragment "onnect" matches the word with a
        // capital or a small first letter.
        EXPECT_NE(f.result.error.find(c.why), std::string::npos) << c.what << ": " << f.result.error;
        EXPECT_EQ(signalled, 1) << c.what;
        EXPECT_EQ(Dump(*rig.source), before) << c.what;
        // A stored failure would be picked up again at the next start, so nothing may be written
        // unless the import succeeds.
        EXPECT_FALSE(std::filesystem::exists(rig.loc.StoredDownloadPath())) << c.what;
        EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, "Online texts:")) << c.what;
    }
}

// The first request is made here and RunImport makes the second while it is still running. Both
// callbacks must run, yet the server sees a single request.
TEST(I18nOnline, ARequestWhileOneRunsJoinsIt) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{200, GOOD_CSV}; });
    I18nRig rig;
    rig.loc.SetSource(rig.source);
    rig.source->onlineUrl = server.Url("/sheet.csv");
    int second = 0;
    Finished f;
    rig.loc.StartOnlineImport([&second](const OnlineImportResult& r) {
        EXPECT_TRUE(r.ok);
        ++second;
    });
    RunImport(rig, f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(server.Requests(), 1);
}

TEST(I18nOnline, ADamagedStoredDownloadIsIgnored) {
    TempDir storage("i18n-damaged");
    I18nRig rig;
    rig.loc.SetStorageFolder(storage.path);
    const auto before = Dump(*rig.source);
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the source is set and looks for it. Its quoted cell is never closed, which makes the
    // table invalid.
    std::ofstream(storage.path / ("Languages" + std::string(LocalizationSystem::STORED_SUFFIX)))
        << "Key,English\nGlobal/newGame,\"cut off";
    rig.loc.SetSource(rig.source);
    EXPECT_EQ(Dump(*rig.source), before);
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, "stored download"));
}

TEST(I18nOnline, EngineShutdownDuringADownloadDoesNotHang) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{200, "", true, 3000ms}; });
    auto rig = std::make_unique<I18nRig>();
    rig->loc.SetSource(rig->source);
    rig->source->onlineUrl = server.Url("/slow.csv");
    // The long limit keeps the import from timing out by itself, so the transfer is still open
    // when the rig is destroyed.
    rig->source->onlineTimeoutSeconds = 30.0f;
    rig->loc.StartOnlineImport();
    rig->te.Step();
    rig.reset(); // cancels the transfer and joins the worker
    SUCCEED();
}

// Runs the real content from its boot scene against a server that holds its answer back for 60 s,
// with a time limit just as long, so neither can end the download early.
TEST(I18nOnline, AServerThatNeverAnswersDoesNotHoldUpTheStartUp) {
    LoopbackServer server(
        [](const std::string&) {
            return LoopbackServer::Reply{200, "", true, 60000ms};
        },
        60000ms);
    TempDir dir("i18n-startup");
    const auto content = dir.path / "content";
    // Works on a copy, because the text source is rewritten below to point at the local server.
    std::filesystem::copy(VELMO_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const auto texts = content / "Resources" / "QuorlLanguages.json";
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(texts, text, error)) << error;
    nlohmann::json source = nlohmann::json::parse(text);
    source["onlineUrl"] = server.Url("/sheet.csv");
    source["onlineTimeoutSeconds"] = 60;
    std::filesystem::remove(texts);
    std::ofstream(texts) << source.dump(2);

    TestEngine te(content);
    ASSERT_NE(te.Scenes().LoadScene("Boot"), nullptr);
    // Frames pass without waiting here, so the download stays unanswered for the whole start-up.
    int frames = 0;
    // At most 900 frames, so a start-up that is held up fails the check below instead of looping
    // forever.
    while (!LogCapture::Contains("Arrived in 'Street'") && frames < 900) {
        te.Step();
        ++frames;
    }
    EXPECT_TRUE(LogCapture::Contains("Arrived in 'Street'")) << "the start-up waited for the download";
    EXPECT_TRUE(LogCapture::Contains("Online texts: downloading"));
    EXPECT_TRUE(LogCapture::Contains("the start-up goes on"));
    // Proves that a download really was under way; without a request the quick arrival would show
    // nothing.
    EXPECT_EQ(server.Requests(), 1);
}

} // namespace
} // namespace velmo::test
