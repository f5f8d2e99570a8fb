#include "Level.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace songs {

namespace {

// A biquad filter after the well-known audio cookbook formulas.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

    static Biquad highPass(double hz, double q) {
        double w = 2 * std::numbers::pi * hz / kSampleRate, alpha = std::sin(w) / (2 * q);
        double c = std::cos(w), a0 = 1 + alpha;
        return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    }

    static Biquad highShelf(double hz, double gainDb) {
        double a = std::pow(10, gainDb / 40), w = 2 * std::numbers::pi * hz / kSampleRate;
        double c = std::cos(w), alpha = std::sin(w) / 2 * std::sqrt(2.0),
               sa = 2 * std::sqrt(a) * alpha;
        double a0 = (a + 1) - (a - 1) * c + sa;
        return {a * ((a + 1) + (a - 1) * c + sa) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                a * ((a + 1) + (a - 1) * c - sa) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                ((a + 1) - (a - 1) * c - sa) / a0};
    }
};

void applyGain(Stereo& audio, double gain) {
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        audio.left[i] = static_cast<float>(audio.left[i] * gain);
        audio.right[i] = static_cast<float>(audio.right[i] * gain);
    }
}

// Gain that keeps every sample under `ceiling`: for each frame the least gain that any frame of
// the next `window` needs, released slowly, then averaged over `window` so it never steps.
void limit(Stereo& audio, float ceiling) {
    const std::size_t n = audio.frames(), window = kSampleRate / 200;  // 5 ms
    std::vector<double> need(n);
    for (std::size_t i = 0; i < n; ++i) {
        double peak = std::max(std::abs(audio.left[i]), std::abs(audio.right[i]));
        need[i] = peak > ceiling ? ceiling / peak : 1.0;
    }
    std::vector<double> ahead(n);
    std::deque<std::size_t> mins;  // indices with increasing need, for a running minimum
    for (std::size_t k = n; k-- > 0;) {
        while (!mins.empty() && need[mins.back()] >= need[k]) {
            mins.pop_back();
        }
        mins.push_back(k);
        while (mins.front() >= k + window) {
            mins.pop_front();
        }
        ahead[k] = need[mins.front()];
    }
    const double release = 1.0 - std::exp(-1.0 / (0.15 * kSampleRate));
    double held = 1.0, sum = 0.0;
    std::vector<double> smooth(n);
    for (std::size_t i = 0; i < n; ++i) {
        held = std::min(ahead[i], held + (1.0 - held) * release);
        smooth[i] = held;
        sum += held - (i >= window ? smooth[i - window] : 1.0);
        double gain = (sum + static_cast<double>(window)) / static_cast<double>(window);
        audio.left[i] = static_cast<float>(audio.left[i] * gain);
        audio.right[i] = static_cast<float>(audio.right[i] * gain);
    }
}

}  // namespace

double loudnessDb(const Stereo& audio) {
    Biquad lowL = Biquad::highPass(60, 0.5), lowR = lowL;
    Biquad shelfL = Biquad::highShelf(1500, 4), shelfR = shelfL;
    const std::size_t block = kSampleRate * 4 / 10, hop = block / 4;
    std::vector<double> energy(audio.frames());
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        double l = shelfL(lowL(audio.left[i])), r = shelfR(lowR(audio.right[i]));
        energy[i] = l * l + r * r;
    }
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= energy.size(); start += hop) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i) {
            sum += energy[i];
        }
        blocks.push_back(sum / static_cast<double>(block));
    }
    auto gatedMean = [&](double floor) {
        double sum = 0;
        int count = 0;
        for (double b : blocks) {
            if (b > floor) {
                sum += b;
                ++count;
            }
        }
        return count > 0 ? sum / count : 1e-12;
    };
    double mean = gatedMean(1e-7);
    return 10 * std::log10(gatedMean(mean / 10));
}

void normalise(Stereo& audio, double targetDb, float ceiling, double fadeSeconds) {
    const std::size_t n = audio.frames();
    const auto fade = std::min(n, static_cast<std::size_t>(fadeSeconds * kSampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        // A raised-cosine tail, so the reverb does not stop with a click.
        double g = 0.5 + 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                        static_cast<double>(fade));
        audio.left[n - fade + i] = static_cast<float>(audio.left[n - fade + i] * g);
        audio.right[n - fade + i] = static_cast<float>(audio.right[n - fade + i] * g);
    }
    // The limiter takes off a little loudness; a second pass makes up for it.
    for (int pass = 0; pass < 2; ++pass) {
        applyGain(audio, std::pow(10, (targetDb - loudnessDb(audio)) / 20));
        limit(audio, ceiling);
    }
}

}  // namespace songs
