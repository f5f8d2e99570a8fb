#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>

namespace vellaro {

inline constexpr int kWordCount = 18;
inline constexpr int kControlButtonCount = 6;
// The skins a setting may choose, 1..kSkinCount.
inline constexpr qint16 kSkinCount = 8;

// The access modes: the values of Options::AccessMode.
namespace AccessMode {
inline constexpr qint16 StepScan = 1;   // two switches
inline constexpr qint16 TimedScan = 2;  // one switch
inline constexpr qint16 Pointer = 3;    // touch window or mouse
inline constexpr qint16 Direct = 4;
inline constexpr qint16 Latch = 5;
}  // namespace AccessMode

// The settings record. Arrays keep the file's 1-based indices; index 0 is never used.
struct Options {
    qint16 AuditScan = 1;    // 1 on, 2 off
    qint16 ButtonFace = 2;   // 1 words, 2 pictures; stored only
    qint16 PlayOrder = 1;    // 0 random, 1 playlist order
    qint16 Synth = 1;        // 0 off, 1 on
    qint16 AccessMode = 1;   // access mode 1..5
    qint16 ScanSeconds = 3;  // 1..10
    qint16 Skin = 1;         // 1..8
    qint16 LatchSeconds = 10;
    std::array<qint16, 9> ControlBut{};  // 1..6: Skip, Replay, Previous, Playlist, Pause, Skin
    std::array<QString, kWordCount + 1> LangText{};  // 1..18
    QString CdName;                                  // copy of LangText[18] made by every load

    friend bool operator==(const Options&, const Options&) = default;
};

// The English words that the program ships with, 1..18 (index 0 empty).
const std::array<QString, kWordCount + 1>& defaultWords();

// The values of the settings file as distributed.
Options defaultOptions();

// The 32-line settings file: number lines as " 1 " / "-1 ", words as held, each ended by CR LF.
// A line break inside a word becomes a space, so the file always keeps its 32 lines.
QByteArray formatOptionsFile(const Options& options);

// One number line without its line end: a sign place, the digits, one trailing blank.
QByteArray formatNumberLine(qint16 value);

}  // namespace vellaro
