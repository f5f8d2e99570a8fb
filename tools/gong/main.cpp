// vellaro_gong FILE: writes the start-up gong, a soft-mallet gong of about two and a half
// seconds, as a 16-bit stereo PCM WAV file.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 2.6;
constexpr double kPeak = 0.7;  // about -3 dB of full scale

struct Partial {
    double ratio;  // of the fundamental
    double level;
    double decay;  // seconds to fall to 1/e
    double beat;   // Hz between the left and the right copy, for a slow shimmer
};

// A gong's partials are not harmonic; the low ones ring longest. These ratios give a warm,
// bell-like gong rather than a crash.
constexpr std::array<Partial, 9> kPartials = {{
    {1.00, 1.00, 1.30, 0.6},
    {1.52, 0.55, 0.95, 0.9},
    {2.01, 0.42, 0.80, 1.3},
    {2.48, 0.30, 0.60, 0.7},
    {2.94, 0.22, 0.45, 1.7},
    {3.58, 0.16, 0.35, 1.1},
    {4.23, 0.11, 0.28, 2.1},
    {5.11, 0.07, 0.20, 1.5},
    {6.37, 0.04, 0.14, 2.6},
}};
constexpr double kFundamental = 196.0;  // G3

// Deterministic noise for the mallet's thump.
struct Noise {
    std::uint32_t state = 0x2545F491u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 4294967295.0 * 2.0 - 1.0;
    }
};

std::vector<std::array<double, 2>> synthesise() {
    const auto frames = static_cast<std::size_t>(kSeconds * kRate);
    std::vector<std::array<double, 2>> out(frames, {0.0, 0.0});
    Noise noise;
    double thump = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A soft mallet: the sound swells over 6 ms instead of clicking in.
        const double attack = std::min(1.0, t / 0.006);
        // The pitch settles from slightly sharp, as a struck gong does.
        const double glide = 1.0 + 0.006 * std::exp(-t / 0.15);
        for (int side = 0; side < 2; ++side) {
            double sum = 0.0;
            for (const auto& p : kPartials) {
                const double hz = kFundamental * p.ratio * glide + (side == 0 ? 0.0 : p.beat);
                sum += p.level * std::exp(-t / p.decay) * std::sin(2 * std::numbers::pi * hz * t);
            }
            out[i][side] = sum * attack;
        }
        // Low-passed noise for the first 30 ms: the felt of the mallet.
        thump += 0.08 * (noise.next() - thump);
        const double felt = 0.5 * thump * std::exp(-t / 0.012);
        out[i][0] += felt;
        out[i][1] += felt;
    }
    // The last 0.4 s fades to silence so that the file ends without a click.
    const auto fade = static_cast<std::size_t>(0.4 * kRate);
    for (std::size_t k = 0; k < fade; ++k) {
        const double g = 0.5 + 0.5 * std::cos(std::numbers::pi * static_cast<double>(k) / fade);
        for (double& s : out[frames - fade + k]) {
            s *= g;
        }
    }
    double peak = 0.0;
    for (const auto& f : out) {
        peak = std::max({peak, std::abs(f[0]), std::abs(f[1])});
    }
    for (auto& f : out) {
        f[0] *= kPeak / peak;
        f[1] *= kPeak / peak;
    }
    return out;
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void writeWav(const std::string& path, const std::vector<std::array<double, 2>>& frames) {
    const auto dataBytes = static_cast<std::uint32_t>(frames.size() * 4);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);         // format chunk size
    put(out, 1, 2);          // PCM
    put(out, 2, 2);          // channels
    put(out, kRate, 4);      // frames per second
    put(out, kRate * 4, 4);  // bytes per second
    put(out, 4, 2);          // bytes per frame
    put(out, 16, 2);         // bits per sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (const auto& f : frames) {
        for (double s : f) {
            auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
            put(out, static_cast<std::uint16_t>(v), 2);
        }
    }
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    try {
        // Written aside and renamed, so an interrupted build leaves no broken gong.
        const std::string target = argv[1];
        writeWav(target + ".part", synthesise());
        std::filesystem::rename(target + ".part", target);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vellaro_gong: %s\n", e.what());
        return 1;
    }
    return 0;
}
