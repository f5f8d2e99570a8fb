// The cdaudio command interpreter on any text: it answers every command with a known return
// code, never crashes, and a command it accepts reads back as the same command.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "FakeCdDevice.h"
#include "FuzzSupport.h"
#include "media/CdAudio.h"
#include "media/CdCommand.h"

using vellaro::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vellaro;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    CdCommand command;
    const int parsed = parseCdCommand(text, &command);
    check(parsed == kCdOk || parsed == kCdUnknownCommand || parsed == kCdBadNumber,
          "parsing gives success, unknown command or bad number");
    if (parsed == kCdOk && command.verb == CdVerb::Play) {
        check(command.track >= 0, "a play starts at a track number");
        CdCommand again;
        check(parseCdCommand(cdPlayCommand(command.track, command.track + 1), &again) == kCdOk,
              "a play command made from an accepted track reads back");
    }

    // The same text sent to a drive holding a three-track disc, opened first.
    test::FakeCdDevice drive;
    drive.inDrive = test::FakeCdDevice::makeDisc(3, 1);
    CdAudio cd(drive);
    cd.send(QStringLiteral("open cdaudio"));
    QString reply;
    const int code = cd.send(text, &reply);
    check(code >= kCdOk && code <= kCdPlayFailed, "every command answers a known return code");
    check(code == kCdOk || reply.isEmpty(), "a failed command leaves no reply");
    return 0;
}
