#include "settings/Options.h"

namespace vellaro {

const std::array<QString, kWordCount + 1>& defaultWords() {
    static const std::array<QString, kWordCount + 1> words = {
        QString(),
        QStringLiteral("Pause"),
        QStringLiteral("Skip"),
        QStringLiteral("Replay"),
        QStringLiteral("Previous"),
        QStringLiteral("Change Playlist"),
        QStringLiteral("Raise Volume"),
        QStringLiteral("Lower Volume"),
        QStringLiteral("Change Skin"),
        QStringLiteral("Exit"),
        QStringLiteral("Now Playing"),
        QStringLiteral("Next"),
        QStringLiteral("Now Playing the Song"),
        QStringLiteral("Now Playing the Movie"),
        QStringLiteral("No, Don't Exit"),
        QStringLiteral("Yes, Exit"),
        QStringLiteral("Playlist"),
        QStringLiteral("Play"),
        QStringLiteral("Music CD"),
    };
    return words;
}

Options defaultOptions() {
    Options o;
    for (int i = 1; i <= kControlButtonCount; ++i)
        o.ControlBut[i] = 1;
    o.LangText = defaultWords();
    o.CdName = o.LangText[kWordCount];
    return o;
}

QByteArray formatNumberLine(qint16 value) {
    QByteArray line = value < 0 ? QByteArrayLiteral("-") : QByteArrayLiteral(" ");
    // Widen first: the magnitude of -32768 does not fit in 16 bits.
    line += QByteArray::number(qAbs(static_cast<int>(value)));
    line += ' ';
    return line;
}

QByteArray formatOptionsFile(const Options& o) {
    QByteArray out;
    auto number = [&out](qint16 v) { out += formatNumberLine(v) + "\r\n"; };
    number(o.AuditScan);
    number(o.ButtonFace);
    number(o.PlayOrder);
    number(o.Synth);
    number(o.AccessMode);
    number(o.ScanSeconds);
    number(o.Skin);
    number(o.LatchSeconds);
    for (int i = 1; i <= kControlButtonCount; ++i)
        number(o.ControlBut[i]);
    for (int i = 1; i <= kWordCount; ++i) {
        QByteArray word = o.LangText[i].toUtf8();
        word.replace('\r', ' ').replace('\n', ' ');
        out += word + "\r\n";
    }
    return out;
}

}  // namespace vellaro
