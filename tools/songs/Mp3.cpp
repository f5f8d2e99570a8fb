#include "Mp3.h"

#include <lame/lame.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace songs {

void writeMp3(const Stereo& audio, const std::string& path) {
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 2);
    lame_set_mode(lame.get(), JOINT_STEREO);
    lame_set_brate(lame.get(), 128);
    lame_set_quality(lame.get(), 5);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) {
        throw std::runtime_error("LAME refused its settings");
    }

    const int frames = static_cast<int>(audio.frames());
    std::vector<unsigned char> mp3(static_cast<std::size_t>(frames) * 5 / 4 + 7200 + 16384);
    int size = lame_encode_buffer_ieee_float(lame.get(), audio.left.data(), audio.right.data(),
                                             frames, mp3.data(), static_cast<int>(mp3.size()));
    if (size < 0) {
        throw std::runtime_error("LAME failed to encode");
    }
    int tail =
        lame_encode_flush(lame.get(), mp3.data() + size, static_cast<int>(mp3.size()) - size);
    if (tail < 0) {
        throw std::runtime_error("LAME failed to finish");
    }
    mp3.resize(static_cast<std::size_t>(size + tail));

    // LAME leaves room for the info frame at the start; it is known only now.
    unsigned char tag[2880];
    std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    if (tagSize > sizeof tag || tagSize > mp3.size()) {
        throw std::runtime_error("LAME info frame does not fit");
    }
    std::copy(tag, tag + tagSize, mp3.begin());

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace songs
