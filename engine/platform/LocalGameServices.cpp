#include "engine/platform/LocalGameServices.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/formats/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/BuiltinFont.h"
#include "engine/render/FrameBuffer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace velmo {

LocalGameServices::LocalGameServices(std::filesystem::path dataDir) {
    if (dataDir.empty()) return;
    file_ = dataDir / FILE_NAME;
    Read();
}

std::string LocalGameServices::ToText(const std::vector<std::string>& ids) {
    nlohmann::json j;
    j["earned"] = ids;
    return j.dump(1);
}

bool LocalGameServices::FromText(const std::string& text, std::vector<std::string>& ids, std::string& error) {
    nlohmann::json j;
    if (!ParseJson(text, j, error)) return false;
    if (!j.is_object() || !j.contains("earned") || !j["earned"].is_array()) {
        error = "no 'earned' list";
        return false;
    }
    const auto& list = j["earned"];
    if (list.size() > MAX_IDS) {
        error = "more than " + std::to_string(MAX_IDS) + " ids";
        return false;
    }
    std::vector<std::string> out;
    for (const auto& e : list) {
        if (!e.is_string() || e.get_ref<const std::string&>().empty() ||
            e.get_ref<const std::string&>().size() > MAX_ID_LENGTH) {
            error = "an id that is not a short text";
            return false;
        }
        const std::string& id = e.get_ref<const std::string&>();
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    }
    ids = std::move(out);
    return true;
}

void LocalGameServices::Read() {
    std::string text, error;
    switch (AtomicFile::Read(file_, text, MAX_FILE_BYTES, error)) {
    case AtomicFile::ReadStatus::Missing:
        return;
    case AtomicFile::ReadStatus::Unreadable:
        Log::Warning("Game services: cannot read '{}' ({}); it is left as it is", file_.string(), error);
        return;
    case AtomicFile::ReadStatus::Damaged:
        break;
    case AtomicFile::ReadStatus::Ok:
        if (FromText(text, earned_, error)) return;
        break;
    }
    std::filesystem::path aside;
    std::string moveError;
    AtomicFile::SetAside(file_, &aside, moveError);
    Log::Warning("Game services: '{}' is damaged ({}); kept as '{}', starting with no achievements",
                 file_.string(), error, aside.string());
    earned_.clear();
}

void LocalGameServices::SignIn(bool) {
    if (!IsAvailable() || signedIn_ || signingIn_) return;
    signingIn_ = true;
    Post([this] {
        signingIn_ = false;
        signedIn_ = true;
    });
    PostStatus({AuthStatus::Authenticated, "", LOCAL_PLAYER});
}

void LocalGameServices::ReportProgress(const std::string& id, double percent,
                                       std::function<void(const Result&)> done) {
    Result r;
    if (!signedIn_) {
        r.error = "not signed in";
    } else if (id.empty() || id.size() > MAX_ID_LENGTH) {
        r.error = "no such achievement id";
    } else if (!std::isfinite(percent) || percent < 0 || percent > 100) {
        r.error = "progress must be 0 to 100";
    } else if (percent < 100 || std::find(earned_.begin(), earned_.end(), id) != earned_.end()) {
        r.ok = true;
    } else if (earned_.size() >= MAX_IDS) {
        r.error = "too many achievements";
    } else {
        std::vector<std::string> next = earned_;
        next.push_back(id);
        std::string error;
        if (AtomicFile::Write(file_, ToText(next), error)) {
            earned_ = std::move(next);
            r.ok = true;
        } else {
            r.error = error;
        }
    }
    Post([done = std::move(done), r] {
        if (done) done(r);
    });
}

void LocalGameServices::ShowAchievementsView(std::function<void()> closed) {
    if (viewOpen_) {
        // One view at a time: the earlier caller still hears its close.
        auto previous = std::move(viewClosed_);
        viewClosed_ = [previous, closed] {
            if (previous) previous();
            if (closed) closed();
        };
        return;
    }
    viewOpen_ = true;
    viewJustOpened_ = true;
    viewClosed_ = std::move(closed);
}

void LocalGameServices::UpdateInput() {
    if (!viewOpen_) return;
    // The press that opened the view does not close it.
    if (viewJustOpened_) {
        viewJustOpened_ = false;
        return;
    }
    Platform* p = Platform::Current();
    if (!p) return;
    const RawInput& in = p->Input();
    bool pressed = in.AnyKeyDown() || in.MouseDown(1);
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        pressed |= in.ButtonDown(static_cast<SDL_GameControllerButton>(b));
    for (const auto& t : in.Touches())
        pressed |= t.began;
    if (!pressed) return;
    viewOpen_ = false;
    Post([fn = std::move(viewClosed_)] {
        if (fn) fn();
    });
    viewClosed_ = nullptr;
}

void LocalGameServices::Render(FrameTarget& target) {
    if (!viewOpen_) return;
    FrameBuffer& frame = FrameBuffer::Of(target);
    const int scale = std::max(1, frame.Width() / 320);
    const int cellH = BuiltinFont::CELL_HEIGHT * scale, pad = BuiltinFont::CELL_WIDTH * scale * 2;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            frame.Set(x, y, PANEL_COLOUR);
    std::vector<std::string> lines = {"Achievements", ""};
    if (earned_.empty()) lines.push_back("None earned yet");
    for (const auto& id : earned_)
        lines.push_back("* " + id);
    const int room = std::max(1, (frame.Height() - 2 * pad) / cellH - 2);
    if (static_cast<int>(lines.size()) > room) {
        const size_t more = lines.size() - static_cast<size_t>(room - 1);
        lines.resize(static_cast<size_t>(room - 1));
        lines.push_back("... and " + std::to_string(more) + " more");
    }
    lines.push_back("");
    lines.push_back("Tap or press any key to close");
    int y = pad;
    for (const auto& l : lines) {
        BuiltinFont::DrawLine(frame, pad, y, l, TEXT_COLOUR, scale);
        y += cellH;
    }
}

} // namespace velmo
