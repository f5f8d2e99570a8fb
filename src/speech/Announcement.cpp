#include "speech/Announcement.h"

#include <algorithm>

#include "base/RunState.h"
#include "platform/PollLoop.h"
#include "speech/SpeechControl.h"

namespace vellaro {

bool Announcement::speak(const QString& text, const std::function<bool()>& pass,
                         const std::function<double()>& wakeBy) {
    speech_.speakText(text);
    const double start = loop_.now();
    state_.SpeechDone = false;
    while (speech_.speakingStatus() == kSpeaking && !state_.SpeechDone) {
        loop_.waitForEvent(std::min(wakeBy(), start + kLongestAnnouncementSeconds));
        if (pass()) {
            state_.SpeechDone = true;
            return true;
        }
        // Past the longest wait the loop goes on while the name is still being spoken.
        if (loop_.now() - start > kLongestAnnouncementSeconds)
            state_.SpeechDone = true;
    }
    return false;
}

}  // namespace vellaro
