#pragma once
#include "engine/platform/PlatformGameServices.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmo {

// The game services of a build without a platform behind it: always available, signed in on asking, and
// the earned ids kept in their own file in the data folder, beside the game's saves and never inside them.
// Every write goes through AtomicFile, so a crash keeps the last list whole. The view is a plain overlay
// listing the earned ids, closed by any key, button or tap.
class LocalGameServices : public PlatformGameServices {
public:
    static constexpr const char* FILE_NAME = "Achievements.json";
    static constexpr const char* LOCAL_PLAYER = "Local player";
    static constexpr size_t MAX_IDS = 1000;
    static constexpr size_t MAX_ID_LENGTH = 128;
    static constexpr uintmax_t MAX_FILE_BYTES = 256 * 1024;
    static constexpr uint32_t PANEL_COLOUR = 0xF0101018;
    static constexpr uint32_t TEXT_COLOUR = 0xFFFFFFFF;

    // Reads the earned ids from `dataDir`; an empty folder means nothing is kept (and nothing available).
    explicit LocalGameServices(std::filesystem::path dataDir);
    const char* Name() const override { return "LocalGameServices"; }

    bool IsAvailable() const override { return !file_.empty(); }
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(bool interactive) override;
    void ReportProgress(const std::string& id, double percent,
                        std::function<void(const Result&)> done) override;
    void ShowAchievementsView(std::function<void()> closed) override;

    const std::vector<std::string>& Earned() const { return earned_; }
    bool ViewOpen() const { return viewOpen_; }
    const std::filesystem::path& FilePath() const { return file_; }

    void UpdateInput() override;
    void Render(FrameTarget& frame) override;

    // The file's text for a list of ids, and the ids a text holds (false with `error` when it is bad).
    static std::string ToText(const std::vector<std::string>& ids);
    static bool FromText(const std::string& text, std::vector<std::string>& ids, std::string& error);

private:
    void Read();

    std::filesystem::path file_;
    std::vector<std::string> earned_;
    bool signedIn_ = false;
    bool signingIn_ = false;
    bool viewOpen_ = false;
    bool viewJustOpened_ = false;
    std::function<void()> viewClosed_;
};

} // namespace velmo
