#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "WindowFixture.h"
#include "settings/Options.h"

namespace vellaro::test {

// Settings for a player test: the shipped ones with this mode, auditory scanning and exactly
// the ControlBut entries given shown.
Options playerOptions(qint16 accessMode, qint16 auditScan = 1,
                      const QList<int>& shownEntries = {1, 2, 3, 4, 5, 6});

// The window with the player screen up as the player set-up leaves it: the buttons shown and
// the keys going to the skin. The fakes' logs start empty.
struct PlayerFixture : WindowFixture {
    explicit PlayerFixture(const Options& options);

    // A song starts playing in the media control.
    void playSong(const QString& name = QStringLiteral("song.mp3"));
    QByteArray optionsFileBytes() const;
};

}  // namespace vellaro::test
