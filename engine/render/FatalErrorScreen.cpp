#include "engine/render/FatalErrorScreen.h"

#include "engine/render/BuiltinFont.h"
#include "engine/render/FrameBuffer.h"

#include <algorithm>

namespace velmo {

namespace {
// Byte length of the first `chars` characters of `text` (a UTF-8 sequence is one character).
size_t BytesOf(std::string_view text, int chars) {
    size_t i = 0;
    for (int n = 0; i < text.size() && n < chars; ++n)
        for (++i; i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++i) {
        }
    return i;
}
} // namespace

std::vector<std::string> FatalErrorScreen::Wrap(std::string_view text, int width) {
    std::vector<std::string> lines;
    width = std::max(width, 1);
    std::string line;
    auto flush = [&] {
        lines.push_back(line);
        line.clear();
    };
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n') {
            flush();
            ++at;
            continue;
        }
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = text.find_first_of(" \n", at);
        std::string_view word = text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
        at += word.size();
        while (!word.empty()) {
            const int used = BuiltinFont::Length(line);
            const int room = width - used - (line.empty() ? 0 : 1);
            if (BuiltinFont::Length(word) <= room) {
                if (!line.empty()) line += ' ';
                line += word;
                break;
            }
            if (!line.empty() && BuiltinFont::Length(word) <= width) {
                flush();
                continue;
            }
            // A word longer than a line (a path, a JSON excerpt) is cut where the line ends.
            if (room <= 0) {
                flush();
                continue;
            }
            const size_t cut = BytesOf(word, room);
            if (!line.empty()) line += ' ';
            line += word.substr(0, cut);
            word.remove_prefix(cut);
            flush();
        }
    }
    if (!line.empty()) flush();
    return lines;
}

void FatalErrorScreen::Draw(FrameBuffer& frame, const std::string& message, const std::string& logFile) {
    frame.Clear(BACKGROUND);
    // Two frame pixels per font pixel on the usual 640-wide frame: readable on a phone.
    const int scale = std::max(1, frame.Width() / 320);
    const int cellW = BuiltinFont::CELL_WIDTH * scale, cellH = BuiltinFont::CELL_HEIGHT * scale;
    const int margin = cellW * 2;
    const int columns = std::max(1, (frame.Width() - 2 * margin) / cellW);
    const int bottom = frame.Height() - margin;

    std::vector<std::pair<std::string, uint32_t>> footer;
    for (auto& l : Wrap(logFile.empty() ? "The log went to the console (start with --log FILE to keep it)."
                                        : "Log: " + logFile,
                        columns))
        footer.emplace_back(l, HINT_COLOUR);
    footer.emplace_back("Close the window (or press Escape) to quit.", HINT_COLOUR);

    int y = margin;
    for (auto& l : Wrap(TITLE, columns)) {
        BuiltinFont::DrawLine(frame, margin, y, l, TITLE_COLOUR, scale);
        y += cellH;
    }
    y += cellH / 2;
    const int messageBottom = bottom - static_cast<int>(footer.size()) * cellH - cellH / 2;
    std::vector<std::string> body = Wrap(message, columns);
    const int fits = std::max(0, (messageBottom - y) / cellH);
    if (static_cast<int>(body.size()) > fits && fits > 0) {
        body.resize(fits);
        std::string& last = body.back();
        last.resize(BytesOf(last, std::max(0, columns - 3)));
        last += "...";
    }
    for (int i = 0; i < fits && i < static_cast<int>(body.size()); ++i) {
        BuiltinFont::DrawLine(frame, margin, y, body[i], TEXT_COLOUR, scale);
        y += cellH;
    }
    y = std::max(y + cellH / 2, bottom - static_cast<int>(footer.size()) * cellH);
    for (auto& [l, colour] : footer) {
        BuiltinFont::DrawLine(frame, margin, y, l, colour, scale);
        y += cellH;
    }
}

} // namespace velmo
