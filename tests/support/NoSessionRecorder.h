#pragma once

#include "sessionlog/SessionRecorder.h"

namespace vellaro {

// A recorder that keeps nothing, for the parts that a test drives without a session log.
class NoSessionRecorder final : public SessionRecorder {
  public:
    void sessionStarted(const SessionSettings&) override {}
    void playlistChosen(const QString&, bool) override {}
    void switchPressed(LoggedSwitch) override {}
    void switchReleased(LoggedSwitch, bool) override {}
    void highlighted(const QString&, int, const QString&) override {}
    void chose(const QString&, const QString&) override {}
    void mediaStarted(const QString&, const QString&) override {}
    void mediaPaused() override {}
    void mediaResumed() override {}
    void mediaEnded() override {}
    void announced(const QString&) override {}
    void sessionEnded() override {}
};

}  // namespace vellaro
