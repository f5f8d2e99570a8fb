#include "settings/SettingsScreen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "base/CarerChord.h"
#include "base/Controls.h"
#include "base/Twips.h"
#include "platform/MessageBoxes.h"
#include "settings/Options.h"
#include "settings/OptionsFile.h"
#include "settings/WrappedButtons.h"

namespace vellaro {

namespace {

// Where the skin thumbnails stand in their group, top to bottom.
constexpr std::array<double, 9> kThumbTops = {0, 255, 1178, 2101, 3024, 3947, 4870, 5793, 6720};
constexpr double kThumbLeft = 315;
constexpr double kThumbWidth = 900;
constexpr double kThumbHeight = 645;
constexpr double kOptionHeight = 255;

QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& title, double left,
                     double top, double width, double height) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(twipsRect(left, top, width, height));
    // The groups keep the platform's face colour against the dark panel.
    paintBackground(g, QApplication::palette().color(QPalette::Window));
    paintText(g, QApplication::palette().color(QPalette::WindowText));
    return g;
}

template <typename Button>
Button* makeOption(QWidget* parent, const char* name, QButtonGroup* group, int index,
                   const QString& text, double left, double top, double width,
                   double height = kOptionHeight) {
    auto* b = new Button(text, parent);
    b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
    b->setGeometry(twipsRect(left, top, width, height));
    group->addButton(b, index);
    return b;
}

// Puts the slider above its scale text so that each tick stands over its number.
void alignSliderWithScale(QSlider* slider, const QLabel* scale, int top, int height) {
    const QFontMetrics fm(scale->font());
    const QString text = scale->text();
    const int first = scale->x() + fm.horizontalAdvance(QStringLiteral("1")) / 2;
    const int last =
        scale->x() + fm.horizontalAdvance(text) - fm.horizontalAdvance(QStringLiteral("10")) / 2;
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = Qt::Horizontal;
    const int handle = slider->style()->pixelMetric(QStyle::PM_SliderLength, &opt, slider);
    slider->setGeometry(first - handle / 2, top, last - first + handle, height);
}

QButtonGroup* makeGroupOfOptions(QObject* owner) {
    auto* g = new QButtonGroup(owner);
    g->setExclusive(true);
    return g;
}

}  // namespace

SettingsScreen::SettingsScreen(const QString& appDir, MessageBoxes& messages, QWidget* parent)
    : QFrame(parent), appDir_(appDir), messages_(messages) {
    setObjectName(QStringLiteral("FrameSettings"));
    setFrameShape(QFrame::NoFrame);
    setFont(dialogFont());
    paintBackground(this, QColor(64, 0, 64));
    resize(twipsToPixels(10020), twipsToPixels(8025));
    setAccessibleName(QStringLiteral("Settings"));

    skinGroup = makeGroupOfOptions(this);
    accessModeGroup = makeGroupOfOptions(this);
    synthGroup = makeGroupOfOptions(this);
    auditScanGroup = makeGroupOfOptions(this);
    randomGroup = makeGroupOfOptions(this);
    buttonFaceGroup = makeGroupOfOptions(this);

    CmdGlobalSave =
        makeButton(this, "CmdGlobalSave", QStringLiteral("Save && Exit"), {2400, 165, 1215, 435});
    CmdGlobalCancel = makeButton(this, "CmdGlobalCancel", QStringLiteral("Exit Without Saving"),
                                 {3720, 165, 2190, 435});
    buildSkins();
    buildAccessModes();
    buildControlButtons();
    buildSynth();
    buildSmallGroups();
    hide();
}

void SettingsScreen::buildSkins() {
    FrameSkins =
        makeGroup(this, "FrameSkins", QStringLiteral("Choose a Skin"), 225, 180, 1980, 7575);
    for (qint16 i = 1; i <= kSkinCount; ++i) {
        auto* thumb = new QLabel(FrameSkins);
        thumb->setObjectName(QStringLiteral("ImSkin(%1)").arg(i));
        thumb->setGeometry(twipsRect(kThumbLeft, kThumbTops[i], kThumbWidth, kThumbHeight));
        thumb->setScaledContents(true);
        // The options have no caption: the picture beside them is what the carer chooses.
        thumb->setAccessibleName(QStringLiteral("Skin %1 picture").arg(i));
        ImSkin[i] = thumb;
        // Placed beside the thumbnail at activation.
        OptSkin[i] =
            makeOption<QRadioButton>(FrameSkins, "OptSkin", skinGroup, i, QString(), 0, 0, 255);
        OptSkin[i]->setAccessibleName(QStringLiteral("Skin %1").arg(i));
    }
}

void SettingsScreen::buildAccessModes() {
    FrameAccessMode = makeGroup(this, "FrameAccessMode", QStringLiteral("Accessibility Options"),
                                2400, 720, 3510, 7050);
    QWidget* g = FrameAccessMode;
    constexpr double boxLeft = 120, boxWidth = 3270, optLeft = 240, optWidth = 3030;
    constexpr double textLeft = 480, textWidth = 2790, line = 225;

    makeOutline(g, "ShapeStepScan", boxLeft, 300, boxWidth, 975);
    OptAccessMode[1] = makeOption<QRadioButton>(g, "OptAccessMode", accessModeGroup, 1,
                                                QStringLiteral("Step Scanning - 2 Switches"),
                                                optLeft, 390, optWidth);
    makeLabel(g, "LabelStepTab", QStringLiteral("<Space> key tabs to next entry"), textLeft, 690,
              textWidth, line);
    makeLabel(g, "LabelStepSelect", QStringLiteral("<Enter> key selects the entry"), textLeft, 945,
              textWidth, line);

    makeOutline(g, "ShapeTimedScan", boxLeft, 1395, boxWidth, 2010);
    OptAccessMode[2] = makeOption<QRadioButton>(g, "OptAccessMode", accessModeGroup, 2,
                                                QStringLiteral("Timed Scanning - 1 Switch"),
                                                optLeft, 1485, optWidth);
    makeLabel(g, "LabelTimedSelect", QStringLiteral("<Enter> key selects the entry"), textLeft,
              1785, textWidth, line);
    QLabel* scale = makeLabel(g, "LabelSliderScale",
                              QStringLiteral("1    2    3    4    5    6    7    8    9    10"),
                              345, 2460, 3000, line);
    SliderScanSeconds = new QSlider(Qt::Horizontal, g);
    SliderScanSeconds->setObjectName(QStringLiteral("SliderScanSeconds"));
    SliderScanSeconds->setRange(1, 10);
    SliderScanSeconds->setSingleStep(1);
    SliderScanSeconds->setPageStep(1);
    SliderScanSeconds->setTickInterval(1);
    SliderScanSeconds->setTickPosition(QSlider::TicksBelow);
    alignSliderWithScale(SliderScanSeconds, scale, twipsToPixels(2070), twipsToPixels(390));
    QLabel* help =
        makeLabel(g, "LabelSliderHelp",
                  QStringLiteral("Move the slider bar to the number of seconds the program will "
                                 "wait before automatically tabbing to the next entry."),
                  optLeft, 2745, optWidth, 3 * line);
    SliderScanSeconds->setAccessibleName(QStringLiteral("Seconds between scan steps"));
    SliderScanSeconds->setAccessibleDescription(help->text());

    makeOutline(g, "ShapeTouch", boxLeft, 3525, boxWidth, 495);
    OptAccessMode[3] =
        makeOption<QRadioButton>(g, "OptAccessMode", accessModeGroup, 3,
                                 QStringLiteral("Touch Window / Mouse"), optLeft, 3645, optWidth);

    makeOutline(g, "ShapeDirect", boxLeft, 4140, boxWidth, 915);
    OptAccessMode[4] = makeOption<WrappedRadioButton>(
        g, "OptAccessMode", accessModeGroup, 4,
        QStringLiteral("Direct - When the <Space> key or mouse is pressed, music plays, when "
                       "released, music is paused."),
        optLeft, 4230, optWidth, 3 * line);

    makeOutline(g, "ShapeLatch", boxLeft, 5175, boxWidth, 1800);
    OptAccessMode[5] = makeOption<WrappedRadioButton>(
        g, "OptAccessMode", accessModeGroup, 5,
        QStringLiteral("Latch with Timer - Press the <Space> key to play for the specified number "
                       "of seconds and then automatically pause."),
        optLeft, 5265, optWidth, 4 * line);
    cmdAddSeconds = makeButton(g, "cmdAddSeconds", QStringLiteral("+"), {600, 6225, 630, 435});
    CmdSubtractSeconds =
        makeButton(g, "CmdSubtractSeconds", QStringLiteral("-"), {1350, 6225, 630, 435});
    for (QPushButton* b : {cmdAddSeconds, CmdSubtractSeconds})
        b->setFont(boldArial(18));
    // A screen reader would say only "plus" and "minus".
    cmdAddSeconds->setAccessibleName(QStringLiteral("Add a second"));
    CmdSubtractSeconds->setAccessibleName(QStringLiteral("Subtract a second"));
    makeLabel(g, "LabelSecondsArrow", QStringLiteral("Seconds ==>"), 600, 6705, 1020, 240);
    LabelOptSeconds = makeLabel(g, "LabelOptSeconds", QString(), 1650, 6705, 1200, 240);

    connect(cmdAddSeconds, &QPushButton::clicked, this, &SettingsScreen::addSeconds);
    connect(CmdSubtractSeconds, &QPushButton::clicked, this, &SettingsScreen::subtractSeconds);
}

void SettingsScreen::buildControlButtons() {
    FrameOptButtons = makeGroup(this, "FrameOptButtons", QStringLiteral("Vellaro Buttons"), 6165,
                                165, 3510, 2085);
    QWidget* g = FrameOptButtons;
    makeLabel(g, "LabelOptButtons",
              QStringLiteral("Check off the buttons that you would like to enable on the vellaro"),
              240, 270, 3150, 450);
    const std::array<const char*, 7> captions = {
        "", "Skip", "Replay", "Previous", "Change Playlist", "Pause", "Change Skin"};
    for (int i = 1; i <= 6; ++i) {
        const bool left = i <= 3;
        auto* box = new QCheckBox(QString::fromLatin1(captions[i]), g);
        box->setObjectName(QStringLiteral("CheckControlBut(%1)").arg(i));
        box->setGeometry(twipsRect(left ? 360 : 1800, 855 + ((i - 1) % 3) * 360, 1560, 255));
        CheckControlBut[i] = box;
    }
}

void SettingsScreen::buildSynth() {
    FrameSynth =
        makeGroup(this, "FrameSynth", QStringLiteral("Synthesized Speech"), 6120, 2520, 3510, 3180);
    QWidget* g = FrameSynth;
    makeOutline(g, "ShapeSynth", 120, 270, 3270, 855);
    QLabel* about = makeLabel(g, "LabelSynth",
                              QStringLiteral("When this option is turned on, the computer will "
                                             "automatically read the name of the song or movie "
                                             "before it is played"),
                              180, 330, 3150, 735);
    about->setAlignment(Qt::AlignCenter);
    OptSynth[0] = makeOption<QRadioButton>(
        g, "OptSynth", synthGroup, 0, QStringLiteral("Synthesized Speech Off"), 360, 1230, 3000);
    OptSynth[1] = makeOption<QRadioButton>(
        g, "OptSynth", synthGroup, 1, QStringLiteral("Synthesized Speech On"), 360, 1530, 3000);
    CmdTestSpeech = new WrappedPushButton(
        QStringLiteral("Test to see if your computer has \"Synthesized Speech\" installed on it."),
        g);
    CmdTestSpeech->setObjectName(QStringLiteral("CmdTestSpeech"));
    CmdTestSpeech->setGeometry(twipsRect(240, 1890, 3030, 555));
    CmdInstallSpeech =
        makeButton(g, "CmdInstallSpeech", QStringLiteral("Install Synthesized Speech"),
                   {240, 2565, 3030, 435});
}

void SettingsScreen::buildSmallGroups() {
    // In the free space between the speech and the auditory scanning groups.
    CmdSwitchSettings = makeButton(this, "CmdSwitchSettings", QStringLiteral("Switch Settings..."),
                                   {6150, 5715, 3495, 270});
    // In the free space under the buttons group, and along the bottom edge.
    CmdDisplaySound =
        makeButton(this, "CmdDisplaySound", QStringLiteral("Display and Sound Settings..."),
                   {6150, 2258, 3495, 255});
    LabelCarerChord =
        makeLabel(this, "LabelCarerChord",
                  QStringLiteral("To leave full-screen mode: %1.").arg(CarerChord::text()), 2400,
                  7785, 7230, 225);
    paintText(LabelCarerChord, Qt::white);
    FrameAuditScan = makeGroup(this, "FrameAuditScan", QStringLiteral("Auditory Scanning"), 6150,
                               6000, 3495, 630);
    OptAuditScan[1] = makeOption<QRadioButton>(FrameAuditScan, "OptAuditScan", auditScanGroup, 1,
                                               QStringLiteral("On"), 480, 285, 1200);
    OptAuditScan[2] = makeOption<QRadioButton>(FrameAuditScan, "OptAuditScan", auditScanGroup, 2,
                                               QStringLiteral("Off"), 1920, 285, 1200);

    FrameOrder =
        makeGroup(this, "FrameOrder", QStringLiteral("Playlist Options"), 6120, 6840, 3510, 945);
    OptRandom[0] =
        makeOption<QRadioButton>(FrameOrder, "OptRandom", randomGroup, 0,
                                 QStringLiteral("Play songs in random order"), 360, 285, 3000);
    OptRandom[1] =
        makeOption<QRadioButton>(FrameOrder, "OptRandom", randomGroup, 1,
                                 QStringLiteral("Play songs in playlist order"), 360, 585, 3000);

    // Stored only: the style is kept in the file but never offered to the carer.
    FrameButtoFace =
        makeGroup(this, "FrameButtoFace", QStringLiteral("Button Style"), 9840, 6360, 1410, 870);
    OptButtonFace[1] = makeOption<QRadioButton>(FrameButtoFace, "OptButtonFace", buttonFaceGroup, 1,
                                                QStringLiteral("Words"), 120, 270, 1170);
    OptButtonFace[2] = makeOption<QRadioButton>(FrameButtoFace, "OptButtonFace", buttonFaceGroup, 2,
                                                QStringLiteral("Pictures"), 120, 540, 1170);
    FrameButtoFace->hide();
}

void SettingsScreen::drawThumbnails() {
    // Drawn at the device's size, which scaled to fit is most of the screen's time to build:
    // not before the main menu shows.
    if (std::exchange(thumbnailsDrawn_, true))
        return;
    for (qint16 i = 1; i <= kSkinCount; ++i) {
        if (!showPicture(ImSkin[i], appDir_ + QStringLiteral("/vellaro_thumb%1.jpg").arg(i))) {
            // The carer still sees where the skin's picture belongs.
            ImSkin[i]->setFrameShape(QFrame::Box);
        }
    }
}

void SettingsScreen::showEvent(QShowEvent* event) {
    drawThumbnails();
    QFrame::showEvent(event);
}

void SettingsScreen::placeSkinOptions() {
    for (qint16 i = 1; i <= kSkinCount; ++i) {
        const QRect thumb = ImSkin[i]->geometry();
        QRadioButton* option = OptSkin[i];
        const double left = pixelsToTwips(thumb.x()) + pixelsToTwips(thumb.width()) + 40;
        const double top = pixelsToTwips(thumb.y()) + pixelsToTwips(thumb.height()) / 2 -
                           pixelsToTwips(option->height()) / 2;
        option->move(twipsToPixels(left), twipsToPixels(top));
    }
}

void SettingsScreen::addSeconds() {
    const int seconds = LabelOptSeconds->text().toInt();
    // The stored field is a 16-bit number: going past its largest value would wrap around.
    if (seconds < kLatchSecondsMax)
        LabelOptSeconds->setText(QString::number(seconds + 1));
}

void SettingsScreen::subtractSeconds() {
    const int seconds = LabelOptSeconds->text().toInt();
    if (seconds <= kLatchSecondsMin) {
        messages_.show(QStringLiteral("The minimum number of seconds is 3"));
        return;
    }
    LabelOptSeconds->setText(QString::number(seconds - 1));
}

}  // namespace vellaro
