#include "Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace songs {

namespace {

// A small, order-independent variation of loudness so that repeated notes do not sound stamped.
int jitter(int channel, double beat, int key) {
    auto h = static_cast<unsigned>(std::lround(beat * 960)) * 2654435761u;
    h ^= static_cast<unsigned>(channel * 131 + key) * 40503u;
    h ^= h >> 15;
    return static_cast<int>(h % 9) - 4;
}

double durationOf(std::string_view code) {
    static constexpr std::pair<char, double> kLengths[] = {
        {'w', 4}, {'h', 2}, {'q', 1}, {'e', 0.5}, {'s', 0.25}};
    const auto* found = std::find_if(std::begin(kLengths), std::end(kLengths), [&](const auto& l) {
        return !code.empty() && l.first == code[0];
    });
    if (found == std::end(kLengths) || code.size() > 2 || (code.size() == 2 && code[1] != '.')) {
        throw std::invalid_argument("bad duration \"" + std::string(code) + "\"");
    }
    return code.size() == 2 ? found->second * 1.5 : found->second;
}

// Key number of a note name such as "c4", "f#5" or "bb3"; -1 for a rest ("r").
int keyOf(std::string_view name) {
    if (name == "r") {
        return -1;
    }
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') {
        throw std::invalid_argument("bad note " + std::string(name));
    }
    int key = kSteps[name[0] - 'a'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++key;
        ++i;
    } else if (name[i] == 'b' && i + 1 < name.size()) {
        --key;
        ++i;
    }
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) {
        throw std::invalid_argument("bad note " + std::string(name));
    }
    return key + 12 * (name[i] - '0' + 1);
}

}  // namespace

void Part::note(double beat, double length, int key, int velocity) {
    int v = (velocity > 0 ? velocity : velocity_) + jitter(channel_, beat, key);
    if (swing_ > 0 && std::abs(beat - std::floor(beat) - 0.5) < 1e-6) {
        beat += swing_;
        length -= swing_;
    }
    song_.notes.push_back({beat, length, channel_, key, std::clamp(v, 1, 127)});
}

void Part::chord(double beat, double length, const std::vector<int>& keys, int velocity) {
    for (int key : keys) {
        note(beat, length, key, velocity);
    }
}

double Part::line(double beat, std::string_view text, int transpose, int velocity) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '|' || text[pos] == '\n')) {
            ++pos;
        }
        if (pos >= text.size()) {
            break;
        }
        std::size_t end = text.find_first_of(" |\n", pos);
        std::string_view token =
            text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end;

        // The duration is the tail of letters after the last octave digit (or after "r").
        std::size_t split = token.find_last_of("0123456789");
        if (token[0] == 'r') {
            split = 0;
        }
        double length = durationOf(token.substr(split + 1));
        std::string_view pitches = token.substr(0, split + 1);
        while (!pitches.empty()) {
            std::size_t plus = pitches.find('+');
            int key = keyOf(pitches.substr(0, plus));
            if (key >= 0) {
                note(beat, length * gate_, key + transpose, velocity);
            }
            pitches =
                plus == std::string_view::npos ? std::string_view() : pitches.substr(plus + 1);
        }
        beat += length;
    }
    return beat;
}

}  // namespace songs
