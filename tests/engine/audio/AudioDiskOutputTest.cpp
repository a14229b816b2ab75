// Real output through SDL_mixer into SDL's "disk" audio driver, which writes the mixed stream to a raw
// file. The driver writes a buffer every SDL_DISKAUDIODELAY ms on its own thread, so each frame waits until
// the file has grown by a few buffers: every frame then owns some stretch of the recording, whatever the
// machine's speed, and the test asserts only the order and shape of the levels.
#include "support/TestEngine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/LogCapture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

using namespace velmo;
using velmo::test::TempDir;
using velmo::test::TestEngine;

namespace {

struct DiskDriver {
    explicit DiskDriver(const std::filesystem::path& file) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }
    ~DiskDriver() {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
};

uintmax_t SizeOf(const std::filesystem::path& f) {
    std::error_code ec;
    uintmax_t s = std::filesystem::file_size(f, ec);
    return ec ? 0 : s;
}

// RMS of each block of `frames` stereo 16-bit frames, 0..1.
std::vector<double> BlockLevels(const std::filesystem::path& file, int frames) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<double> levels;
    const size_t blockBytes = static_cast<size_t>(frames) * 4;
    for (size_t at = 0; at + blockBytes <= bytes.size(); at += blockBytes) {
        double sum = 0;
        for (size_t i = at; i < at + blockBytes; i += 2) {
            int16_t s;
            std::memcpy(&s, &bytes[i], 2);
            sum += static_cast<double>(s) * s;
        }
        levels.push_back(std::sqrt(sum / (frames * 2)) / 32768.0);
    }
    return levels;
}

} // namespace

TEST(AudioDiskOutput, MusicFadesToSilenceThenAOneShotSounds) {
    TempDir dir("audio-disk");
    const std::filesystem::path raw = dir.path / "out.raw";
    std::vector<double> levels;
    {
        DiskDriver driver(raw);
        TestEngine te("audio-basic");
        AudioSystem* audio = te.engine().GetModule<AudioSystem>();
        ASSERT_TRUE(audio->HasDevice()) << "SDL's disk audio driver did not open";
        int freq = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&freq, &format, &channels), 1);
        ASSERT_EQ(format, AUDIO_S16LSB);
        ASSERT_EQ(channels, 2);

        // Each frame waits for 16 KB more in the file: past stdio's buffering, at least four buffers
        // mixed after whatever the frame changed.
        auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                te.Step();
                const uintmax_t want = SizeOf(raw) + 16384;
                for (int waited = 0; SizeOf(raw) < want; ++waited) {
                    ASSERT_LT(waited, 3000) << "the disk audio driver stopped writing";
                    SDL_Delay(1);
                }
            }
        };
        for (const char* b : {"Master", "Test", "Master.strings"})
            audio->LoadBank(b);
        step(1);
        for (int i = 0; i < 20 && (!audio->AllBanksLoaded() || audio->AnySampleDataLoading()); ++i)
            step(1);
        ASSERT_FALSE(audio->AnySampleDataLoading());

        AudioEventInstance music = audio->CreateInstance("event:/Music/Tone");
        music.Start();
        step(6);
        music.Stop(AudioStopMode::AllowFadeOut); // the event's own 0.25 s fade
        for (int i = 0; i < 30 && music.IsPlaying(); ++i)
            step(1);
        ASSERT_FALSE(music.IsPlaying());
        step(6);
        audio->CreateInstance("event:/SFX/Blip").Start();
        step(8);
    } // closing the device flushes the file
    levels = BlockLevels(raw, 1024);
    ASSERT_GT(levels.size(), 40u);

    // Tone: amplitude 0.5 at event volume 0.5, so an RMS of about 0.177.
    size_t i = 0;
    while (i < levels.size() && levels[i] < 0.15)
        ++i;
    ASSERT_LT(i, levels.size()) << "the music never reached its level";
    double high = levels[i];
    EXPECT_NEAR(high, 0.177, 0.02);
    while (i < levels.size() && levels[i] > 0.9 * high)
        ++i;

    // Decay: falling levels between full and silent.
    int between = 0;
    double last = high;
    while (i < levels.size() && levels[i] > 0.002) {
        EXPECT_LE(levels[i], last + 0.01) << "block " << i;
        last = levels[i];
        between += levels[i] < 0.8 * high && levels[i] > 0.1 * high;
        ++i;
    }
    EXPECT_GE(between, 5) << "the fade-out should span many blocks";

    // Silence, then the one-shot.
    size_t silentFrom = i;
    while (i < levels.size() && levels[i] <= 0.002)
        ++i;
    EXPECT_GE(i - silentFrom, 8u) << "silence after the fade";
    ASSERT_LT(i, levels.size()) << "the one-shot never sounded";
    double peak = 0;
    for (size_t k = i; k < levels.size() && k < i + 6; ++k)
        peak = std::max(peak, levels[k]);
    EXPECT_GT(peak, 0.25) << "the blip (amplitude 0.6) is louder than the music was";
}
