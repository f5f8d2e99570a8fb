// The playlist picker on fakes: its panel, its list, stepping and choosing in each access mode,
// the announcements and its messages.
#include <fcntl.h>
#include <sys/stat.h>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <limits>

#include "Input.h"
#include "ListRows.h"
#include "Luminance.h"
#include "PaintWatch.h"
#include "SessionFixture.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "base/RunState.h"
#include "base/Twips.h"
#include "platform/QtMessageBoxes.h"
#include "playback/Picker.h"
#include "playback/PlaylistPickerPanel.h"
#include "playlists/ListBox.h"
#include "playlists/PlaylistEditor.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

QListWidget* choices(SessionFixture& f) {
    return f.w->framePickPlaylist->ListPickPlaylist;
}

void clickLine(SessionFixture& f, const QString& text, bool twice) {
    QListWidget* list = choices(f);
    const int row = rowOf(list, text);
    QVERIFY(row >= 0);
    // A double click arrives as a click, then the second press as a double click.
    clickRow(list, row);
    if (twice)
        doubleClickRow(list, row);
}

// "tab", "select", "click:<line>", "dbl:<line>" at each time.
void script(SessionFixture& f, const QStringList& steps) {
    for (const QString& step : steps) {
        const double t = step.section('@', 1).toDouble();
        const QString what = step.section('@', 0, 0);
        f.at(t, [&f, what] {
            if (what == "tab")
                tapKey(Qt::Key_Space);
            else if (what == "select")
                tapKey(Qt::Key_Return);
            else
                clickLine(f, what.section(':', 1), what.startsWith("dbl:"));
        });
    }
}

}  // namespace

class PickerTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void panelLooksAsSpecified() {
        SessionFixture f(sessionOptions(1));
        PlaylistPickerPanel* p = f.w->framePickPlaylist;
        QCOMPARE(p->objectName(), QStringLiteral("framePickPlaylist"));
        QCOMPARE(p->size(), QSize(twipsToPixels(8400), twipsToPixels(6750)));
        QCOMPARE(p->palette().color(QPalette::Window), QColor(128, 0, 128));
        QCOMPARE(p->LabChoosePlaylist->geometry(), twipsRect(870, 240, 3000, 525));
        QCOMPARE(p->LabChoosePlaylist->text(), QStringLiteral("Choose a Playlist"));
        QCOMPARE(p->LabChoosePlaylist->font().pointSizeF(), 18.0);
        QCOMPARE(p->LabChoosePlaylist->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(p->ListPickPlaylist->geometry(), twipsRect(405, 825, 3900, 4740));
        QCOMPARE(p->ListPickPlaylist->font().pointSizeF(), 13.5);
        // Red, of a shade that reads (the contrast test below).
        const QColor names = p->ListPickPlaylist->palette().color(QPalette::Text);
        QVERIFY(names.red() > 0 && names.green() == 0 && names.blue() == 0);
        QCOMPARE(p->ListPickPlaylist->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(p->Label13->geometry(), twipsRect(4710, 330, 3315, 360));
        QCOMPARE(p->Label13->text(), QStringLiteral("Songs in this playlist"));
        QCOMPARE(p->Label13->font().pointSizeF(), 12.0);
        QCOMPARE(p->Label13->alignment(), Qt::AlignCenter);
        QCOMPARE(p->ListShowSongs->geometry(), twipsRect(4710, 795, 3315, 4710));
        QCOMPARE(p->ListShowSongs->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(p->ListShowSongs->palette().color(QPalette::Base), QColor(128, 0, 128));
        QCOMPARE(p->LabelPlayKeys->geometry(), twipsRect(900, 6150, 5625, 405));
        QCOMPARE(p->LabelPlayKeys->alignment(), Qt::AlignCenter);
    }

    // Each text of the picker against what lies behind it, by the accessibility guidelines'
    // contrast ratio; AA asks 4.5:1 of text this size.
    void everyTextReadsAgainstItsBackground_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        QTest::newRow("playlist names")
            << "ListPickPlaylist" << int(QPalette::Text) << int(QPalette::Base);
        QTest::newRow("the highlighted name")
            << "ListPickPlaylist" << int(QPalette::HighlightedText) << int(QPalette::Highlight);
        QTest::newRow("songs") << "ListShowSongs" << int(QPalette::Text) << int(QPalette::Base);
        QTest::newRow("heading") << "LabChoosePlaylist" << int(QPalette::WindowText)
                                 << int(QPalette::Window);
        QTest::newRow("help line")
            << "LabelPlayKeys" << int(QPalette::WindowText) << int(QPalette::Window);
    }

    void everyTextReadsAgainstItsBackground() {
        QFETCH(QString, widget);
        QFETCH(int, text);
        QFETCH(int, background);
        SessionFixture f(sessionOptions(1));
        const auto* w = f.w->framePickPlaylist->findChild<QWidget*>(widget);
        QVERIFY(w);
        // A label shows the panel through it.
        const QPalette& behind =
            w->autoFillBackground() ? w->palette() : f.w->framePickPlaylist->palette();
        const double ratio =
            contrastOf(luminanceOf(w->palette().color(QPalette::ColorRole(text)).rgb()),
                       luminanceOf(behind.color(QPalette::ColorRole(background)).rgb()));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio, 'f', 2)));
    }

    // The songs of every starter playlist, each on a line of its own at a readable size, whole
    // within the column's box.
    void theSongsColumnIsReadableAndFits() {
        SessionFixture f(sessionOptions(1));
        f.w->playlists().createDefaultPlaylists();
        QListWidget* songs = f.w->framePickPlaylist->ListShowSongs;
        QStringList seen;
        QList<int> overflow;  // how far the lines run past the box, across and down
        for (double t : {0.5, 1.0, 1.5}) {
            f.at(t, [&] {
                seen.append(itemsOf(songs));
                overflow.append(songs->horizontalScrollBar()->maximum());
                overflow.append(songs->verticalScrollBar()->maximum());
            });
            f.at(t + 0.1, [] { tapKey(Qt::Key_Space); });
        }
        QVERIFY(!f.choose(2));
        QVERIFY(songs->font().pointSizeF() >= 12);
        QCOMPARE(seen.size(), 12);
        QVERIFY(seen.contains(QStringLiteral("concerto 21 by brenlow")));
        QCOMPARE(overflow, QList<int>(6, 0));
    }

    void opensCentredWithEveryPlaylistInNameOrder() {
        SessionFixture f(sessionOptions(1));
        f.addPlaylist("rock", {"Rain_Dance.mp3", "inner-city.wav", "gone.mp3"}, {"gone.mp3"});
        f.addPlaylist("Classical", {"overture.mp3"});
        f.addPlaylist("ambient", {"drift.mid"});
        f.w->FrameMainMenu->show();
        f.w->FramePlayer->show();
        QStringList seen;
        QStringList songs;
        QString help;
        f.at(0.5, [&] {
            PlaylistPickerPanel* p = f.w->framePickPlaylist;
            QVERIFY(p->isVisible());
            QVERIFY(f.w->FrameMainMenu->isHidden());
            QVERIFY(f.w->FramePlayer->isHidden());
            QCOMPARE(p->pos(), QPoint(twipsToPixels((f.w->width() * 15.0 - 8400) / 2),
                                      twipsToPixels((f.w->height() * 15.0 - 6750) / 2)));
            seen = itemsOf(p->ListPickPlaylist);
            help = p->LabelPlayKeys->text();
            QCOMPARE(p->ListPickPlaylist->currentRow(), 0);
            QCOMPARE(QApplication::focusWidget(), p->ListPickPlaylist);
        });
        f.at(1, [] { tapKey(Qt::Key_Space); });
        f.at(1.5, [] { tapKey(Qt::Key_Space); });
        f.at(2, [&] { songs = itemsOf(f.w->framePickPlaylist->ListShowSongs); });
        QVERIFY(!f.choose(3));
        QCOMPARE(seen, (QStringList{"ambient", "Classical", "rock"}));
        // A missing file is left out of the songs column.
        QCOMPARE(songs, (QStringList{"Rain Dance", "inner city"}));
        QCOMPARE(help,
                 QStringLiteral("Option Chosen: 2 Switches - <Space> tabs     <Enter> selects"));
    }

    void choosing_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<double>("at");
        QTest::newRow("1: tab tab select")
            << 1 << QStringList{"tab@1", "tab@2", "select@3"} << "C" << 3.0;
        QTest::newRow("1: tab wraps")
            << 1 << QStringList{"tab@1", "tab@2", "tab@3", "select@4"} << "A" << 4.0;
        QTest::newRow("1: a click only highlights")
            << 1 << QStringList{"click:B@1", "select@3"} << "B" << 3.0;
        QTest::newRow("2: a double click only highlights")
            << 2 << QStringList{"dbl:B@1", "select@2"} << "B" << 2.0;
        QTest::newRow("2: steps every 3 s") << 2 << QStringList{"select@7"} << "C" << 7.0;
        QTest::newRow("2: select before a step") << 2 << QStringList{"select@2.9"} << "A" << 2.9;
        QTest::newRow("2: wraps") << 2 << QStringList{"select@9.5"} << "A" << 9.5;
        QTest::newRow("2: tab does not step")
            << 2 << QStringList{"tab@1", "select@2"} << "A" << 2.0;
        QTest::newRow("3: a click takes the line") << 3 << QStringList{"click:B@1"} << "B" << 1.0;
        QTest::newRow("3: enter takes the highlighted line")
            << 3 << QStringList{"tab@1", "select@2"} << "A" << 2.0;
        QTest::newRow("4: a double click takes the line")
            << 4 << QStringList{"dbl:C@1"} << "C" << 1.0;
        QTest::newRow("5: a click takes the line") << 5 << QStringList{"click:C@1"} << "C" << 1.0;
    }

    void choosing() {
        QFETCH(int, mode);
        QFETCH(QStringList, steps);
        QFETCH(QString, chosen);
        QFETCH(double, at);
        SessionFixture f(sessionOptions(static_cast<qint16>(mode)));
        for (const char* name : {"A", "B", "C"})
            f.addPlaylist(name, {QString(name) + ".mp3"});
        script(f, steps);
        QVERIFY(f.choose(20));
        QCOMPARE(f.state().PlaylistName, chosen);
        QVERIFY2(f.elapsed() >= at && f.elapsed() < at + 0.1,
                 qPrintable(QString::number(f.elapsed())));
        // The player is set up for it, with the switches cleared.
        QVERIFY(f.w->framePickPlaylist->isHidden());
        QVERIFY(f.w->FramePlayer->isVisible());
        QCOMPARE(f.state().Songs, QStringList{f.rig.appDir + "/" + chosen + ".mp3"});
        QCOMPARE(f.state().SwitchSelect, false);
        QCOMPARE(f.state().SwitchTab, false);
        QCOMPARE(f.state().sessionOver(), false);
        QCOMPARE(f.state().CdMode, false);
    }

    void theSongsColumnFollowsOnlyTheSwitchSteps() {
        SessionFixture f(sessionOptions(1));
        f.addPlaylist("A", {"a1.mp3"});
        f.addPlaylist("B", {"b1.mp3", "b2.mp3"});
        f.addPlaylist("C", {"c1.mp3"});
        QStringList afterStep, afterClick;
        f.at(1, [] { tapKey(Qt::Key_Space); });
        f.at(2, [&] { afterStep = itemsOf(f.w->framePickPlaylist->ListShowSongs); });
        f.at(3, [&] { clickLine(f, "C", false); });
        f.at(4, [&] { afterClick = itemsOf(f.w->framePickPlaylist->ListShowSongs); });
        f.at(5, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.choose(20));
        QCOMPARE(afterStep, (QStringList{"b1", "b2"}));
        QCOMPARE(afterClick, (QStringList{"b1", "b2"}));
        QCOMPARE(f.state().PlaylistName, QStringLiteral("C"));
    }

    // The songs pane reads the highlighted playlist; the choice and the player's set-up use
    // that read unless the file has changed since. A rewrite that keeps the file's size and
    // time shows which read the player got.
    void thePlaylistIsReadOncePerChoice_data() {
        QTest::addColumn<bool>("touched");
        QTest::addColumn<QString>("played");
        QTest::newRow("unchanged since the highlight: read once") << false << "a.mp3";
        QTest::newRow("changed since the highlight: read again") << true << "c.mp3";
    }

    void thePlaylistIsReadOncePerChoice() {
        QFETCH(bool, touched);
        QFETCH(QString, played);
        SessionFixture f(sessionOptions(1));
        f.addPlaylist("A", {"a.mp3", "b.mp3"});
        f.media("c.mp3");
        const QString file = f.rig.appDir + "/A.pln";
        QStringList shown;
        f.at(1, [&] {
            shown = itemsOf(f.w->framePickPlaylist->ListShowSongs);
            struct stat before {};
            QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
            QFile pln(file);
            QVERIFY(pln.open(QIODevice::ReadWrite));
            QByteArray bytes = pln.readAll();
            bytes.replace("/a.mp3", "/c.mp3");
            QVERIFY(pln.seek(0));
            QCOMPARE(pln.write(bytes), bytes.size());
            pln.close();
            timespec times[2] = {before.st_atim, before.st_mtim};
            if (touched)
                times[1].tv_sec += 1;
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
        });
        f.at(2, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.choose(20));
        QCOMPARE(shown, (QStringList{"a", "b"}));
        QCOMPARE(f.state().Songs,
                 (QStringList{f.rig.appDir + "/" + played, f.rig.appDir + "/b.mp3"}));
        QCOMPARE(itemsOf(f.w->FrameEditor->PlayList),
                 (QStringList{f.rig.appDir + "/" + played, f.rig.appDir + "/b.mp3"}));
    }

    void aPlaylistWithNothingToPlayKeepsThePickerOpen() {
        SessionFixture f(sessionOptions(1));
        f.addPlaylist("A", {"gone.mp3"}, {"gone.mp3"});
        f.addPlaylist("B", {"b.mp3"});
        int rowAfterMessage = -1;
        bool openAfterMessage = false;
        f.at(1, [] { tapKey(Qt::Key_Return); });
        f.at(2, [&] {
            rowAfterMessage = choices(f)->currentRow();
            openAfterMessage = f.w->framePickPlaylist->isVisible();
        });
        f.at(3, [] { tapKey(Qt::Key_Space); });
        f.at(4, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.choose(20));
        QCOMPARE(f.rig.messages.shown.size(), 1);
        QCOMPARE(f.rig.messages.shown[0].text,
                 QStringLiteral("This playlist does not have any valid songs or movies"));
        QCOMPARE(f.rig.messages.shown[0].buttons, MessageButtons::Ok);
        QCOMPARE(f.rig.messages.shown[0].title, QStringLiteral("vellaro"));
        QVERIFY(openAfterMessage);
        QCOMPARE(rowAfterMessage, 0);
        QCOMPARE(f.state().PlaylistName, QStringLiteral("B"));
    }

    // With the real box: the key that answers it is no switch press, so the highlight stays on
    // the line whose message it was, and the next Enter takes that line again.
    void theKeyThatAnswersTheMessageIsNoSwitchPress_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void theKeyThatAnswersTheMessageIsNoSwitchPress() {
        QFETCH(int, key);
        SessionFixture f(sessionOptions(1));
        QtMessageBoxes boxes(nullptr);
        f.rig.messages.real = &boxes;
        f.addPlaylist("A", {"gone.mp3"}, {"gone.mp3"});
        f.addPlaylist("B", {"b.mp3"});
        f.addPlaylist("C", {"c.mp3"});
        QList<int> rowsAfterMessages;
        for (double t : {1.0, 3.0}) {
            f.at(t, [key] {
                answerNextBox(key);
                tapKey(Qt::Key_Return);
            });
            f.at(t + 1, [&] { rowsAfterMessages.append(choices(f)->currentRow()); });
        }
        f.at(5, [] { tapKey(Qt::Key_Space); });
        f.at(6, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.choose(20));
        QCOMPARE(f.rig.messages.shown.size(), 2);
        QCOMPARE(rowsAfterMessages, (QList<int>{0, 0}));
        QCOMPARE(f.state().PlaylistName, QStringLiteral("B"));
    }

    void noPlaylistEndsTheSession() {
        SessionFixture f(sessionOptions(1));
        f.w->FramePlayer->show();
        f.w->FrameMainMenu->hide();
        f.state().Ending = SessionEnd::None;
        QVERIFY(f.choose(20));
        QCOMPARE(f.rig.messages.shown.size(), 1);
        QCOMPARE(f.rig.messages.shown[0].text, QStringLiteral("No playlists were found"));
        QCOMPARE(f.rig.messages.shown[0].buttons, MessageButtons::Ok);
        QCOMPARE(f.state().sessionOver(), true);
        QVERIFY(f.w->FrameMainMenu->isVisible());
        QVERIFY(f.w->FramePlayer->isHidden());
        QVERIFY(f.w->framePickPlaylist->isHidden());
        QVERIFY(f.elapsed() < 0.1);
    }

    void aPlaylistNamedLikeTheCdIsTakenAsTheCd() {
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("Music CD", {"a.mp3"});
        QStringList songs;
        f.at(0.5, [&] { songs = itemsOf(f.w->framePickPlaylist->ListShowSongs); });
        f.at(1, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.choose(20));
        // No disc answers: the column shows the CD's line with no count.
        QCOMPARE(songs, QStringList{"Number of Tracks: "});
        QCOMPARE(f.state().CdMode, true);
        QVERIFY(f.w->FramePlayer->isVisible());
        QVERIFY(
            f.w->player().parts().LabelKeys->text().startsWith("Playlist Name: Music CD       "));
    }

    void namesAreAnnouncedAndSwitchesCutThem() {
        SessionFixture f(sessionOptions(1, 1));
        f.rig.speech.secondsPerText = 2;
        f.addPlaylist("my_new-list.old", {"a.mp3"});
        f.addPlaylist("zz", {"z.mp3"});
        QList<int> stopsAtNames;
        f.rig.speech.onSpeak = [&](const QString&) { stopsAtNames.append(f.rig.speech.stops); };
        // The first name is still being spoken: the tab cuts it and steps.
        f.at(1, [] { tapKey(Qt::Key_Space); });
        f.at(5, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.choose(20));
        QCOMPARE(f.rig.speech.spoken, (QStringList{"Playlist my new list old", "Playlist zz"}));
        // One stop before each name; the step's stop is also the cut of the first.
        QCOMPARE(stopsAtNames, (QList<int>{1, 2}));
        QCOMPARE(f.state().PlaylistName, QStringLiteral("zz"));
    }

    // A select while a name is spoken chooses that line and stops the name, in both scanning
    // modes.
    void aSelectDuringANameStopsItAndChooses_data() {
        QTest::addColumn<qint16>("accessMode");
        QTest::newRow("step") << qint16(1);
        QTest::newRow("timed") << qint16(2);
    }
    void aSelectDuringANameStopsItAndChooses() {
        QFETCH(qint16, accessMode);
        SessionFixture f(sessionOptions(accessMode, 1));
        f.rig.speech.secondsPerText = 10;
        f.addPlaylist("A", {"a.mp3"});
        f.addPlaylist("B", {"b.mp3"});
        f.at(1, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.choose(20));
        QVERIFY(f.elapsed() < 2);
        QCOMPARE(f.state().PlaylistName, QStringLiteral("A"));
        QCOMPARE(f.rig.speech.speakingStatus(), kSpeechIdle);
    }

    // A tab that cuts a name short paints the next highlight at once, and only then stops the
    // name: with a real engine the stop takes the GUI thread milliseconds. The name is stopped
    // before the next one starts. Each row also with the switch held, as a hand gives it, and
    // with the loop asleep until an event, as the real one is: the step must not wait for the
    // release.
    void aTabPaintsTheNextHighlightBeforeItStopsTheName_data() {
        QTest::addColumn<double>("frame");
        QTest::addColumn<double>("held");
        const double asleep = std::numeric_limits<double>::infinity();
        QTest::newRow("tapped, 60 frames a second") << 1.0 / 60 << 0.0;
        QTest::newRow("tapped, asleep until due") << asleep << 0.0;
        QTest::newRow("held, 60 frames a second") << 1.0 / 60 << 0.4;
        QTest::newRow("held, asleep until due") << asleep << 0.4;
    }
    void aTabPaintsTheNextHighlightBeforeItStopsTheName() {
        QFETCH(double, frame);
        QFETCH(double, held);
        SessionFixture f(sessionOptions(1, 1));
        f.rig.events.frame = frame;
        f.rig.speech.secondsPerText = 2;
        for (const char* name : {"A", "B", "C"})
            f.addPlaylist(name, {"a.mp3"});
        struct Mark {
            QString what;
            int stops;
            double at;
            int row;
        };
        QList<Mark> marks;
        auto mark = [&](const QString& what) {
            marks.append({what, f.rig.speech.stops, f.elapsed(), choices(f)->currentRow()});
        };
        PaintWatch paints(choices(f)->viewport(), [&] { mark("paint"); });
        f.rig.speech.onSpeak = [&](const QString& text) { mark(text); };
        // Each tab comes while a name is being spoken.
        for (double t : {1.0, 2.5}) {
            f.at(t, [&] {
                mark("tab");
                if (held > 0)
                    keyDown(Qt::Key_Space);
                else
                    tapKey(Qt::Key_Space);
            });
            if (held > 0)
                f.at(t + held, [] { keyUp(Qt::Key_Space); });
        }
        f.at(4, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.choose(20));

        const auto isTab = [](const Mark& m) { return m.what == "tab"; };
        auto shown = [&] {
            QStringList lines;
            for (const Mark& m : marks)
                lines.append(QStringLiteral("%1 (stops %2, %3 s, row %4)")
                                 .arg(m.what)
                                 .arg(m.stops)
                                 .arg(m.at)
                                 .arg(m.row));
            return lines.join(", ").toUtf8();
        };
        // The first mark after `from` that `is` takes.
        auto next = [&](qsizetype from, const std::function<bool(const Mark&)>& is) {
            while (++from < marks.size() && !is(marks[from])) {
            }
            return from;
        };
        int tabs = 0;
        for (qsizetype tab = next(-1, isTab); tab < marks.size(); tab = next(tab, isTab)) {
            ++tabs;
            const Mark& before = marks[tab];
            const qsizetype paint = next(tab, [](const Mark& m) { return m.what == "paint"; });
            const qsizetype word =
                next(paint, [](const Mark& m) { return m.what.startsWith("Playlist"); });
            QVERIFY2(word < marks.size(), shown().constData());
            // The next line painted at the press, with the name still unstopped.
            QVERIFY2(marks[paint].row == before.row + 1, shown().constData());
            QVERIFY2(marks[paint].stops == before.stops, shown().constData());
            QVERIFY2(marks[paint].at == before.at, shown().constData());
            // Then the stop, then the next name.
            QVERIFY2(marks[word].stops > marks[paint].stops, shown().constData());
        }
        QCOMPARE(tabs, 2);
    }

    void timedSteppingWaitsForTheAnnouncement() {
        // A long name holds the picker for three seconds, then the step time starts.
        Options o = sessionOptions(2, 1);
        o.ScanSeconds = 1;
        SessionFixture f(o);
        f.rig.speech.secondsPerText = 10;
        f.addPlaylist("A", {"a.mp3"});
        f.addPlaylist("B", {"b.mp3"});
        int rowAt3_9 = -1, rowAt4_1 = -1;
        f.at(3.9, [&] { rowAt3_9 = choices(f)->currentRow(); });
        f.at(4.1, [&] { rowAt4_1 = choices(f)->currentRow(); });
        f.at(4.5, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.choose(20));
        QCOMPARE(rowAt3_9, 0);
        QCOMPARE(rowAt4_1, 1);
        QCOMPARE(f.state().PlaylistName, QStringLiteral("B"));
        // The select ended the second name's wait.
        QCOMPARE(f.rig.speech.spoken, (QStringList{"Playlist A", "Playlist B"}));
    }
};

QTEST_MAIN(PickerTest)
#include "test_picker.moc"
