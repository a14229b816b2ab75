#include "engine/i18n/LocalizationSystem.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizedComponent.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace velmo {

namespace fs = std::filesystem;

namespace {

// Temp file in the same folder, flushed to disk, then renamed over the old one: a crash leaves either
// the old copy or the new one, never half of one.
bool WriteFileAtomically(const fs::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            fs::remove(temp, ec);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = std::strerror(errno);
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, file, ec);
    if (ec) {
        error = ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool ReadCapped(const fs::path& file, size_t maxBytes, std::string& out, std::string& error) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (size > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    return ReadTextFile(file, out, error);
}

} // namespace

LocalizationSystem::LocalizationSystem() = default;

LocalizationSystem::~LocalizationSystem() {
    if (job_) {
        job_->cancel = true;
        if (job_->worker.joinable()) job_->worker.join();
    }
}

LocalizationSystem* LocalizationSystem::Current() {
    Engine* e = Engine::TryGet();
    return e ? e->GetModule<LocalizationSystem>() : nullptr;
}

fs::path LocalizationSystem::StoredDownloadPath() const {
    fs::path folder = storageFolder_;
    if (folder.empty())
        if (Engine* e = Engine::TryGet()) folder = e->Config().dataDir;
    std::string name = source_ && !source_->Name().empty() ? source_->Name() : "LanguageSource";
    return folder / (name + STORED_SUFFIX);
}

void LocalizationSystem::SetSource(std::shared_ptr<LanguageSource> source) {
    if (source == source_) return;
    source_ = std::move(source);
    if (source_) ApplyStoredDownload();
    if (source_ && !currentName_.empty() && CurrentLanguageIndex() < 0) currentName_.clear();
}

void LocalizationSystem::ApplyStoredDownload() {
    const fs::path file = StoredDownloadPath();
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    std::string text, error;
    ImportStats stats;
    if (!ReadCapped(file, static_cast<size_t>(source_->onlineMaxBytes), text, error) ||
        !source_->MergeDownloadedCsv(text, error, &stats)) {
        Log::Warning("Online texts: the stored download '{}' is unreadable ({}); using the shipped texts",
                     file.string(), error);
        return;
    }
    Log::Info("Online texts: applied the stored download ({} new terms, {} changed)", stats.termsAdded,
              stats.termsUpdated);
}

std::string LocalizationSystem::CurrentLanguageCode() const {
    int i = CurrentLanguageIndex();
    return i >= 0 ? source_->languages[i].code : std::string();
}

int LocalizationSystem::CurrentLanguageIndex() const {
    if (!source_ || currentName_.empty()) return -1;
    return source_->GetLanguageIndex(currentName_, false, false);
}

bool LocalizationSystem::SetCurrentLanguage(const std::string& nameOrCode) {
    if (!source_ || nameOrCode.empty()) return false;
    int index = source_->GetLanguageIndex(nameOrCode, true, true);
    if (index < 0) index = source_->GetLanguageIndexFromCode(nameOrCode, true, true);
    if (index < 0) return false;
    const std::string name = source_->languages[index].name;
    if (name == currentName_) return true;
    currentName_ = name;
    LocalizeAll();
    languageChanged.Emit(currentName_);
    return true;
}

bool LocalizationSystem::TryGetTranslation(std::string_view term, std::string& out) const {
    return source_ && source_->TryGetTranslation(term, CurrentLanguageIndex(), out);
}

std::string LocalizationSystem::Translate(std::string_view term) const {
    std::string out;
    if (TryGetTranslation(term, out)) return out;
    return std::string(term);
}

void LocalizationSystem::LocalizeAll(bool force) {
    if (Engine* e = Engine::TryGet()) {
        // Each component may change the world; hold weak references so one destroyed by another is skipped.
        std::vector<Ref<Component>> targets;
        for (LocalizedComponent* l : e->Scenes().FindObjectsOfType<LocalizedComponent>())
            if (auto* c = dynamic_cast<Component*>(l)) targets.emplace_back(c);
        for (auto& ref : targets)
            if (Component* c = ref.Get(); c && ref.IsValid())
                if (auto* l = dynamic_cast<LocalizedComponent*>(c)) l->OnLocalize(force);
    }
    localized.Emit(force);
}

void LocalizationSystem::StartOnlineImport(ImportCallback onFinished) {
    if (onFinished) waiters_.push_back(std::move(onFinished));
    if (importing_) return;
    importing_ = true;
    requestFrame_ = Time::frameCount;
    if (!source_ || source_->onlineUrl.empty()) {
        pendingFailure_ = true;
        pendingError_ = source_ ? "no online URL is set" : "no language source is set";
        return;
    }
    HttpFetcher::Request request;
    request.url = source_->onlineUrl;
    request.timeoutSeconds = source_->onlineTimeoutSeconds;
    request.maxBytes = static_cast<size_t>(source_->onlineMaxBytes);
    Log::Info("Online texts: downloading {}", request.url);
    job_ = std::make_unique<Job>();
    Job* job = job_.get();
    job->worker = std::thread([job, request] {
        HttpFetcher::Result r = HttpFetcher::Fetch(request, job->cancel);
        std::lock_guard<std::mutex> lock(job->mutex);
        job->result = std::move(r);
        job->done = true;
        job->doneSignal.notify_all();
    });
}

bool LocalizationSystem::WaitForOnlineImport(std::chrono::milliseconds atMost) {
    if (!job_) return true;
    std::unique_lock<std::mutex> lock(job_->mutex);
    return job_->doneSignal.wait_for(lock, atMost, [this] { return job_->done; });
}

void LocalizationSystem::PumpEvents() {
    if (!importing_ || Time::frameCount <= requestFrame_) return;
    if (pendingFailure_) {
        pendingFailure_ = false;
        Log::Warning("Online texts: not downloaded ({}); keeping the texts we have", pendingError_);
        Finish({false, pendingError_, {}});
        return;
    }
    if (!job_) return;
    {
        std::lock_guard<std::mutex> lock(job_->mutex);
        if (!job_->done) return;
    }
    job_->worker.join();
    HttpFetcher::Result fetched = std::move(job_->result);
    job_.reset();
    Finish(TakeOver(std::move(fetched)));
}

OnlineImportResult LocalizationSystem::TakeOver(HttpFetcher::Result fetched) {
    OnlineImportResult result;
    if (!fetched.ok) {
        result.error = fetched.error;
        Log::Warning("Online texts: download failed ({}); keeping the texts we have", fetched.error);
        return result;
    }
    if (!source_) {
        result.error = "no language source is set";
        return result;
    }
    std::string error;
    if (!source_->MergeDownloadedCsv(fetched.body, error, &result.stats)) {
        result.error = "not a valid text table: " + error;
        Log::Warning("Online texts: the download is not a valid text table ({}); keeping the texts we have",
                     error);
        return result;
    }
    result.ok = true;
    if (!WriteFileAtomically(StoredDownloadPath(), fetched.body, error))
        Log::Warning("Online texts: cannot keep the download in '{}': {}", StoredDownloadPath().string(),
                     error);
    Log::Info("Online texts: merged the download ({} new terms, {} changed, {} tags dropped)",
              result.stats.termsAdded, result.stats.termsUpdated, result.stats.tagsDropped);
    LocalizeAll(true);
    return result;
}

void LocalizationSystem::Finish(const OnlineImportResult& result) {
    importing_ = false;
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& w : waiters)
        w(result);
    onlineImportFinished.Emit(result);
}

} // namespace velmo
