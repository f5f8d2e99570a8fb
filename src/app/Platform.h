#pragma once

#include <QString>
#include <functional>

#include "platform/AppFolders.h"

namespace vellaro {

class Clock;
class EventLoop;
class MessageBoxes;
class FileChooser;
class ShellOpen;
class ProgramExit;
class MediaEngine;
class MediaProbe;
class SpeechEngine;
class Mixer;
class CdDevice;
class Joysticks;

// The outside parts the window works through. main.cpp hands in the real ones; tests, fakes.
struct Platform {
    Clock& clock;
    EventLoop& events;
    MessageBoxes& messages;
    FileChooser& files;
    ShellOpen& shell;
    ProgramExit& exit;
    MediaEngine& media;
    MediaProbe& probe;
    SpeechEngine& speech;
    Mixer& mixer;
    CdDevice& cd;
    Joysticks& joysticks;
    AppFolders folders;
    // Runs a step once the media layer has started (main starts it after the first paint);
    // at once when it has.
    std::function<void(std::function<void()>)> whenMediaReady = [](std::function<void()> then) {
        then();
    };
};

}  // namespace vellaro
