#include "playback/PlaylistPickerPanel.h"

#include <QLabel>
#include <QListWidget>

#include "base/Controls.h"
#include "base/Twips.h"

namespace vellaro {

namespace {

const QColor kPanelColour(128, 0, 128);
// A red that reads on white at 6:1 (pure red gives 4:1), and a highlight dark enough for the
// white text of the highlighted name (the style's light blue gives under 4:1).
const QColor kNameColour(200, 0, 0);
const QColor kHighlightColour(0, 90, 160);
// The song names at the size of their heading, which still fits the starter songs' names.
constexpr double kSongPoints = 12;

void setColours(QWidget* w, const QColor& text, const QColor& background) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setPointSize(QWidget* w, double points) {
    QFont f = w->font();
    f.setPointSizeF(scaledPoints(points));
    w->setFont(f);
}

QListWidget* makeList(QWidget* parent, const char* name, const QRect& place) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

}  // namespace

PlaylistPickerPanel::PlaylistPickerPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("framePickPlaylist"));
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(QStringLiteral("Choose a Playlist"));
    setColours(this, Qt::white, kPanelColour);
    resize(twipsToPixels(8400), twipsToPixels(6750));

    LabChoosePlaylist = makeLabel(this, "LabChoosePlaylist", QStringLiteral("Choose a Playlist"),
                                  {870, 240, 3000, 525}, Qt::white);
    setPointSize(LabChoosePlaylist, 18);

    ListPickPlaylist = makeList(this, "ListPickPlaylist", twipsRect(405, 825, 3900, 4740));
    setColours(ListPickPlaylist, kNameColour, Qt::white);
    QPalette highlighted = ListPickPlaylist->palette();
    highlighted.setColor(QPalette::Highlight, kHighlightColour);
    highlighted.setColor(QPalette::HighlightedText, Qt::white);
    ListPickPlaylist->setPalette(highlighted);
    setPointSize(ListPickPlaylist, 13.5);
    LabChoosePlaylist->setBuddy(ListPickPlaylist);
    ListPickPlaylist->setAccessibleName(QStringLiteral("Playlists"));

    Label13 = makeLabel(this, "Label13", QStringLiteral("Songs in this playlist"),
                        {4710, 330, 3315, 360}, Qt::white, Qt::AlignCenter);
    setPointSize(Label13, 12);

    // Only the list of choices takes the focus, so the switches' keys reach nothing else here.
    ListShowSongs = makeList(this, "ListShowSongs", twipsRect(4710, 795, 3315, 4710));
    setColours(ListShowSongs, Qt::white, kPanelColour);
    setPointSize(ListShowSongs, kSongPoints);
    ListShowSongs->setFocusPolicy(Qt::NoFocus);
    // One line of one font each: the list need not measure every one of up to 9000 names.
    ListShowSongs->setUniformItemSizes(true);
    Label13->setBuddy(ListShowSongs);
    ListShowSongs->setAccessibleName(Label13->text());

    LabelPlayKeys = makeLabel(this, "LabelPlayKeys", QString(), {900, 6150, 5625, 405}, Qt::white,
                              Qt::AlignCenter);

    hide();
}

}  // namespace vellaro
