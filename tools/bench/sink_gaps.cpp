// Reads a recording of the sink (raw 16-bit little-endian stereo at 44.1 kHz) and prints, one
// per line in milliseconds, every silence that lies between two sounds: the gaps between songs.
// A sine tone dips under the threshold for at most a sample, so a 1 ms run of quiet is a gap.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vellaro_sink_gaps RECORDING.raw\n");
        return 2;
    }
    std::FILE* f = std::fopen(argv[1], "rb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    constexpr int kRate = 44100;
    constexpr int kQuiet = 64;
    constexpr long kShortestGap = kRate / 1000;
    long quietRun = 0;
    bool heardSound = false;
    std::int16_t frame[2];
    while (std::fread(frame, sizeof frame, 1, f) == 1) {
        const bool quiet = std::abs(frame[0]) <= kQuiet && std::abs(frame[1]) <= kQuiet;
        if (quiet) {
            ++quietRun;
            continue;
        }
        if (heardSound && quietRun >= kShortestGap)
            std::printf("%.2f\n", 1000.0 * static_cast<double>(quietRun) / kRate);
        heardSound = true;
        quietRun = 0;
    }
    std::fclose(f);
    return 0;
}
