// vellaro_songs OUTDIR [FILE...]: composes, renders and encodes the starter songs (all of them,
// or the named ones) into OUTDIR.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Level.h"
#include "Mp3.h"
#include "Render.h"
#include "SongBook.h"

namespace {

// Every song is brought to this loudness, with its peaks held clear of full scale so that the
// encoder's small overshoots cannot clip.
constexpr double kLoudnessDb = -16.0;
constexpr float kCeiling = 0.84f;
constexpr double kFadeSeconds = 1.5;

void make(const songs::SongEntry& entry, const std::filesystem::path& dir) {
    songs::Song song = entry.compose();
    songs::Stereo audio = songs::render(song, VELLARO_SOUNDFONT);
    songs::normalise(audio, kLoudnessDb, kCeiling, kFadeSeconds);
    // Written aside and renamed, so an interrupted build never leaves half a song behind.
    auto target = dir / std::string(entry.file);
    auto part = target;
    part += ".part";
    songs::writeMp3(audio, part.string());
    std::filesystem::rename(part, target);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [FILE...]\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        const auto& book = songs::songBook();
        for (int i = 2; i < argc; ++i) {
            bool known = std::any_of(book.begin(), book.end(),
                                     [&](const auto& entry) { return entry.file == argv[i]; });
            if (!known) {
                std::fprintf(stderr, "vellaro_songs: no song is called %s\n", argv[i]);
                return 2;
            }
        }
        for (const auto& entry : book) {
            bool wanted = argc == 2;
            for (int i = 2; i < argc; ++i) {
                wanted = wanted || entry.file == argv[i];
            }
            if (wanted) {
                make(entry, dir);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vellaro_songs: %s\n", e.what());
        return 1;
    }
    return 0;
}
