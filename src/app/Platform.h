#pragma once

#include <QString>

namespace vellaro {

class Clock;
class EventLoop;
class MessageBoxes;
class ShellOpen;
class ProgramExit;
class MediaEngine;
class SpeechEngine;
class Mixer;
class CdDevice;
class Joysticks;

// The outside parts the window works through. main.cpp hands in the real ones; tests, fakes.
struct Platform {
    Clock& clock;
    EventLoop& events;
    MessageBoxes& messages;
    ShellOpen& shell;
    ProgramExit& exit;
    MediaEngine& media;
    SpeechEngine& speech;
    Mixer& mixer;
    CdDevice& cd;
    Joysticks& joysticks;
    QString appDir;
};

}  // namespace vellaro
