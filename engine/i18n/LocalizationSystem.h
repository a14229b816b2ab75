#pragma once
#include "engine/core/EngineModule.h"
#include "engine/core/Signal.h"
#include "engine/i18n/HttpFetcher.h"
#include "engine/i18n/LanguageSource.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmo {

// How one online import ended.
struct OnlineImportResult {
    bool ok = false;
    std::string error; // empty when ok
    ImportStats stats;
};

// The localisation service: the text source, the current language, re-localising everything on screen,
// and the online update of the texts from a spreadsheet export.
//
// Online update: the download runs on a worker thread; its result is taken over at the start of a later
// frame (PumpEvents), validated and merged on the main thread, and kept in the storage folder, from where
// it is merged again whenever the source is set at start-up. Every request is answered exactly once, never
// in the frame it was made, whatever happens (no URL, no network, a bad answer).
class LocalizationSystem : public EngineModule {
public:
    using ImportCallback = std::function<void(const OnlineImportResult&)>;
    static constexpr const char* STORED_SUFFIX = ".online.csv";

    LocalizationSystem();
    ~LocalizationSystem() override;
    const char* Name() const override { return "LocalizationSystem"; }
    void PumpEvents() override;

    static LocalizationSystem* Current();

    // The source texts come from; the last good download kept for it is merged in now (once per source).
    void SetSource(std::shared_ptr<LanguageSource> source);
    LanguageSource* Source() const { return source_.get(); }

    // By name (region ignored when nothing matches exactly), else by code; disabled languages are not
    // chosen. Re-localises everything and raises languageChanged when the language changes. False when
    // no enabled language matches (the current one stays).
    bool SetCurrentLanguage(const std::string& nameOrCode);
    const std::string& CurrentLanguage() const { return currentName_; }
    std::string CurrentLanguageCode() const;
    // -1 before a language is set.
    int CurrentLanguageIndex() const;
    Signal<const std::string&> languageChanged;

    // In the current language; false when the term, or its text in that language, is missing.
    bool TryGetTranslation(std::string_view term, std::string& out) const;
    // The text, or the term itself when there is none.
    std::string Translate(std::string_view term) const;

    // Every LocalizedComponent component of the loaded scenes shows its text again, then `localized` is
    // raised.
    void LocalizeAll(bool force = false);
    Signal<bool> localized;

    // Fetches the source's onlineUrl and merges it (see the class comment). A request while one runs
    // joins it. The callback (if any) and `onlineImportFinished` run once, on a later frame.
    void StartOnlineImport(ImportCallback onFinished = {});
    bool IsImporting() const { return importing_; }
    Signal<const OnlineImportResult&> onlineImportFinished;
    // Blocks until the worker has an answer or the time is up (tools and tests); true when it has.
    bool WaitForOnlineImport(std::chrono::milliseconds atMost);

    // Where the last good download is kept; the engine's persistent data folder unless set.
    void SetStorageFolder(std::filesystem::path folder) { storageFolder_ = std::move(folder); }
    std::filesystem::path StoredDownloadPath() const;

private:
    struct Job {
        std::thread worker;
        std::mutex mutex;
        std::condition_variable doneSignal;
        bool done = false;
        HttpFetcher::Result result;
        std::atomic<bool> cancel{false};
    };
    void Finish(const OnlineImportResult& result);
    void ApplyStoredDownload();
    OnlineImportResult TakeOver(HttpFetcher::Result fetched);

    std::shared_ptr<LanguageSource> source_;
    std::string currentName_;
    std::filesystem::path storageFolder_;
    std::unique_ptr<Job> job_;
    std::string pendingError_; // a request that could not start: reported on the next frame
    bool pendingFailure_ = false;
    bool importing_ = false;
    int64_t requestFrame_ = 0;
    std::vector<ImportCallback> waiters_;
};

} // namespace velmo
