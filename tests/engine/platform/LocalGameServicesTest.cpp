// The local stand-in for the platform's game services: sign-in and answers a frame later, the earned ids in
// their own file beside the saves (written whole, read back, a damaged one kept aside), refused reports,
// and the achievements view as an overlay that a key closes.
#include "support/TestEngine.h"

#include "engine/core/LogCapture.h"
#include "engine/formats/AtomicFile.h"
#include "engine/platform/LocalGameServices.h"
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace velmo::test {
namespace {

struct ServicesRig {
    std::unique_ptr<TestEngine> te;
    LocalGameServices* services = nullptr;
    ServicesRig(const std::filesystem::path& data, const std::string& script = "") {
        EngineSetupOptions options;
        std::string error;
        EXPECT_TRUE(options.script.Parse(script, error)) << error;
        te = std::make_unique<TestEngine>(std::string("core"), std::move(options));
        services = static_cast<LocalGameServices*>(
            te->engine().AddModule(std::make_unique<LocalGameServices>(data)));
    }
};

TEST(PlatformLocalGameServices, SignsInAndAnswersAFrameLaterAndKeepsTheEarnedIdsInTheirOwnFile) {
    TempDir dir("local-services");
    std::vector<std::string> heard;
    {
        ServicesRig rig(dir.path);
        LocalGameServices& s = *rig.services;
        EXPECT_TRUE(s.IsAvailable());
        s.AddStatusListener([&](const PlatformGameServices::AuthChange& c) {
            heard.push_back(std::string(PlatformGameServices::StatusName(c.status)) + " " + c.localPlayer);
        });
        s.ReportProgress("early", 100,
                         [&](const PlatformGameServices::Result& r) { heard.push_back(r.error); });
        s.SignIn(false);
        EXPECT_FALSE(s.IsSignedIn());
        EXPECT_TRUE(heard.empty()) << "answers come on a later frame";
        rig.te->Step();
        EXPECT_TRUE(s.IsSignedIn());
        EXPECT_EQ(heard, (std::vector<std::string>{"not signed in", "Authenticated Local player"}));

        heard.clear();
        auto note = [&](const PlatformGameServices::Result& r) { heard.push_back(r.ok ? "ok" : r.error); };
        s.ReportProgress("velmo.first", 100, note);
        s.ReportProgress("velmo.first", 100, note);
        s.ReportProgress("velmo.half", 50, note);
        s.ReportProgress("", 100, note);
        s.ReportProgress("velmo.bad", std::numeric_limits<double>::quiet_NaN(), note);
        rig.te->Step();
        EXPECT_EQ(heard, (std::vector<std::string>{"ok", "ok", "ok", "no such achievement id",
                                                   "progress must be 0 to 100"}));
        EXPECT_EQ(s.Earned(), (std::vector<std::string>{"velmo.first"}));
        EXPECT_EQ(s.FilePath(), dir.path / LocalGameServices::FILE_NAME);
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(s.FilePath())));
    }
    ServicesRig again(dir.path);
    EXPECT_EQ(again.services->Earned(), (std::vector<std::string>{"velmo.first"}))
        << "read back at the next start";
}

TEST(PlatformLocalGameServices, ADamagedFileIsKeptAsideAndTheGameStartsWithNoAchievements) {
    const char* damaged[] = {"{not json", "{\"earned\": 5}", "{\"earned\": [1, 2]}", "[]"};
    for (const char* text : damaged) {
        TempDir dir("local-services-damaged");
        std::ofstream(dir.path / LocalGameServices::FILE_NAME) << text;
        ServicesRig rig(dir.path);
        EXPECT_TRUE(rig.services->Earned().empty()) << text;
        EXPECT_TRUE(
            std::filesystem::exists(dir.path / (std::string(LocalGameServices::FILE_NAME) + ".damaged")))
            << text;
        EXPECT_TRUE(LogCapture::Contains("is damaged")) << text;
    }
}

TEST(PlatformLocalGameServices, TheViewCoversTheFrameUntilAKeyCloses) {
    TempDir dir("local-services-view");
    ServicesRig rig(dir.path, "4 key Z down\n5 key Z up\n");
    LocalGameServices& s = *rig.services;
    bool closed = false;
    s.ShowAchievementsView([&] { closed = true; });
    rig.te->Step(2);
    EXPECT_TRUE(s.ViewOpen());
    const FrameBuffer& f = FrameBuffer::Of(rig.te->engine().Frame());
    EXPECT_EQ(f.At(f.Width() - 2, f.Height() - 2), LocalGameServices::PANEL_COLOUR);
    rig.te->Step(2); // frame 4: the key
    EXPECT_FALSE(s.ViewOpen());
    EXPECT_FALSE(closed) << "heard a frame later";
    rig.te->Step();
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace velmo::test
