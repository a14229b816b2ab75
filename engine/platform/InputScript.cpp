#include "engine/platform/InputScript.h"

#include "engine/core/JsonFile.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace velmo {

namespace {

// "down", "move" or "up" as the finger event SDL reports.
bool FingerEventType(const std::string& state, Uint32& type) {
    if (state == "down")
        type = SDL_FINGERDOWN;
    else if (state == "move")
        type = SDL_FINGERMOTION;
    else if (state == "up")
        type = SDL_FINGERUP;
    else
        return false;
    return true;
}
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream ss(line);
    std::string w;
    while (ss >> w)
        out.push_back(w);
    return out;
}

bool ParseFloat(const std::string& s, float& out) {
    // Locale-independent.
    const char* b = s.data();
    auto [p, ec] = std::from_chars(b, b + s.size(), out);
    return ec == std::errc() && p == b + s.size() && std::isfinite(out);
}

std::string Join(const std::vector<std::string>& w, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i)
        s += (i > from ? " " : "") + w[i];
    return s;
}
} // namespace

bool InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!ReadTextFile(file, text, error)) return false;
    if (!Parse(text, error)) {
        error = file.filename().string() + ": " + error;
        return false;
    }
    return true;
}

bool InputScript::Parse(const std::string& text, std::string& error) {
    events_.clear();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto w = Split(line);
        if (w.empty()) continue;
        int64_t frame = 0;
        auto [p, ec] = std::from_chars(w[0].data(), w[0].data() + w[0].size(), frame);
        if (ec != std::errc() || p != w[0].data() + w[0].size() || frame < 1)
            return fail("expected a frame number from 1, got '" + w[0] + "'");
        if (w.size() < 2) return fail("missing event kind");
        SDL_Event e{};
        const std::string& kind = w[1];
        if (kind == "quit") {
            if (w.size() != 2) return fail("'quit' takes nothing more");
            e.type = SDL_QUIT;
        } else if (kind == "key") {
            if (w.size() < 4) return fail("expected: FRAME key NAME down|up");
            const std::string& state = w.back();
            if (state != "down" && state != "up") return fail("key state must be down or up");
            std::string name = Join(w, 2, w.size() - 1);
            SDL_Scancode sc = SDL_GetScancodeFromName(name.c_str());
            if (sc == SDL_SCANCODE_UNKNOWN) return fail("unknown key '" + name + "'");
            e.type = state == "down" ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.state = state == "down" ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.scancode = sc;
            e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
        } else if (kind == "pad") {
            if (w.size() != 4) return fail("expected: FRAME pad BUTTON down|up");
            SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(w[2].c_str());
            if (b == SDL_CONTROLLER_BUTTON_INVALID) return fail("unknown pad button '" + w[2] + "'");
            if (w[3] != "down" && w[3] != "up") return fail("pad state must be down or up");
            e.type = w[3] == "down" ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            e.cbutton.button = static_cast<Uint8>(b);
            e.cbutton.state = w[3] == "down" ? SDL_PRESSED : SDL_RELEASED;
        } else if (kind == "axis") {
            if (w.size() != 4) return fail("expected: FRAME axis NAME VALUE");
            SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(w[2].c_str());
            if (a == SDL_CONTROLLER_AXIS_INVALID) return fail("unknown axis '" + w[2] + "'");
            float v = 0;
            if (!ParseFloat(w[3], v) || v < -1 || v > 1) return fail("axis value must be a number in -1..1");
            e.type = SDL_CONTROLLERAXISMOTION;
            e.caxis.axis = static_cast<Uint8>(a);
            e.caxis.value = static_cast<Sint16>(std::lround(v * 32767.0f));
        } else if (kind == "finger") {
            if (w.size() != 6) return fail("expected: FRAME finger ID down|move|up X Y");
            int64_t finger = 0;
            auto [fp, fec] = std::from_chars(w[2].data(), w[2].data() + w[2].size(), finger);
            if (fec != std::errc() || fp != w[2].data() + w[2].size() || finger < 0 || finger > 99)
                return fail("finger must be a whole number from 0 to 99");
            if (!FingerEventType(w[3], e.type)) return fail("finger state must be down, move or up");
            float x = 0, y = 0;
            if (!ParseFloat(w[4], x) || !ParseFloat(w[5], y) || x < 0 || x > FRAME_WIDTH || y < 0 ||
                y > FRAME_HEIGHT)
                return fail("finger position must be pixels of the 640x360 frame");
            e.tfinger.touchId = FRAME_TOUCH_ID;
            e.tfinger.fingerId = finger;
            e.tfinger.x = x / FRAME_WIDTH;
            e.tfinger.y = y / FRAME_HEIGHT;
        } else if (kind == "touch") {
            if (w.size() != 5 && w.size() != 6)
                return fail("expected: FRAME touch X Y down|move|up [FINGER]");
            float x = 0, y = 0;
            if (!ParseFloat(w[2], x) || !ParseFloat(w[3], y) || x < 0 || x > 1 || y < 0 || y > 1)
                return fail("touch position must be two numbers in 0..1");
            if (!FingerEventType(w[4], e.type)) return fail("touch state must be down, move or up");
            int64_t finger = 0;
            if (w.size() == 6) {
                auto [fp, fec] = std::from_chars(w[5].data(), w[5].data() + w[5].size(), finger);
                if (fec != std::errc() || fp != w[5].data() + w[5].size() || finger < 0)
                    return fail("finger must be a whole number");
            }
            e.tfinger.fingerId = finger;
            e.tfinger.x = x;
            e.tfinger.y = y;
        } else {
            return fail("unknown event kind '" + kind + "'");
        }
        events_[frame].push_back(e);
    }
    return true;
}

const std::vector<SDL_Event>* InputScript::EventsFor(int64_t frame) const {
    auto it = events_.find(frame);
    return it == events_.end() ? nullptr : &it->second;
}

} // namespace velmo
