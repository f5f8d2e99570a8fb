#pragma once

#include "volume/Mixer.h"

struct pa_context;
struct pa_mainloop;

namespace vellaro {

// The outputs of the desktop's sound server, through the PulseAudio client API, which PipeWire
// serves too. It runs a main loop of its own only inside its calls, so each call blocks for a
// second at most and nothing of it runs in between. Once opened, a call that finds the server
// gone connects again, so a server restarted meanwhile is still served.
class PulseMixer final : public Mixer {
  public:
    PulseMixer() = default;
    ~PulseMixer() override;
    PulseMixer(const PulseMixer&) = delete;
    PulseMixer& operator=(const PulseMixer&) = delete;

    // Never starts a server: with none running it fails at once.
    bool open() override;
    // The loudest channel of the default output.
    std::optional<OutputVolume> readVolume() override;
    bool writeVolume(const OutputVolume& volume) override;

  private:
    bool connect();
    bool connected() const;
    // Connected, or connected again when the server went away since open().
    bool ready();
    bool serverLost() const;
    // Runs the call; when it failed because the server went away, once more on a new connection.
    template <typename Call>
    auto withServer(Call call) -> decltype(call());
    void release();

    bool opened_ = false;
    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
};

}  // namespace vellaro
