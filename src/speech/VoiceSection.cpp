#include "speech/VoiceSection.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>

#include "base/Controls.h"
#include "base/Twips.h"
#include "settings/AppConfig.h"
#include "speech/SpeechEngine.h"
#include "speech/VoiceChoice.h"

namespace vellaro {

namespace {
// Under the Language screen's two buttons, in the panel's last free strip.
constexpr double kTop = 6870;
}  // namespace

VoiceSection::VoiceSection(SpeechEngine& engine, std::function<QString()> sample, QWidget* parent)
    : ConfigSection(parent), engine_(engine), sample_(std::move(sample)) {
    setObjectName(QStringLiteral("FrameVoice"));
    setAccessibleName(QStringLiteral("Voice"));
    setFont(dialogFont());
    // The panel's whole width but a margin: the box must show "Desktop's language: " and a
    // voice's name whole.
    setGeometry(twipsRect(285, kTop, 4950, 300));

    LabelVoice = makeLabel(this, "LabelVoice", QStringLiteral("&Voice:"), 0, 30, 480, 270);
    LabelVoice->setWordWrap(false);
    paintText(LabelVoice, Qt::white);
    ListVoices = new QComboBox(this);
    ListVoices->setObjectName(QStringLiteral("ListVoices"));
    ListVoices->setAccessibleName(QStringLiteral("Voice"));
    ListVoices->setGeometry(twipsRect(525, 0, 3570, 300));
    LabelVoice->setBuddy(ListVoices);
    CmdHearVoice = makeButton(this, "CmdHearVoice", QStringLiteral("Hear it"), {4155, 0, 795, 300});
    connect(CmdHearVoice, &QPushButton::clicked, this, &VoiceSection::hearVoice);
}

void VoiceSection::paintEvent(QPaintEvent*) {
    // No frame or title: the strip holds one row, which its label names.
}

QString VoiceSection::voiceInUse(const AppConfig& config, const SpeechEngine& engine) {
    return chooseVoice(config.speech().Voice, engine.info(), QLocale().name());
}

void VoiceSection::load(const AppConfig& config) {
    const SpeechEngineInfo info = engine_.info();
    const QString desktops = chooseVoice(QString(), info, QLocale().name());
    ListVoices->clear();
    ListVoices->addItem(desktops.isEmpty() ? QStringLiteral("Desktop's language")
                                           : QStringLiteral("Desktop's language: ") + desktops,
                        QString());
    for (const QString& voice : voicesByName(info.voices))
        ListVoices->addItem(voice, voice);
    // The row is narrow; the open list shows the long names whole.
    ListVoices->view()->setMinimumWidth(
        ListVoices->view()->sizeHintForColumn(0) +
        ListVoices->view()->verticalScrollBar()->sizeHint().width());

    loaded_ = config.speech().Voice;
    // Only a voice installed by that name is shown as chosen; a language tag or a voice not
    // installed speaks as the desktop's, which the first choice stands for.
    const QString chosen = chooseVoice(loaded_, info, QLocale().name());
    const int index = ListVoices->findData(chosen);
    loadedIndex_ = chosen.compare(loaded_, Qt::CaseInsensitive) == 0 && index > 0 ? index : 0;
    ListVoices->setCurrentIndex(loadedIndex_);
}

QString VoiceSection::selected() const {
    if (ListVoices->currentIndex() == loadedIndex_)
        return loaded_;
    return ListVoices->currentData().toString();
}

bool VoiceSection::save(AppConfig& config) const {
    SpeechSettings speech = config.speech();
    speech.Voice = selected();
    if (speech == config.speech())
        return true;
    return config.setSpeech(speech);
}

void VoiceSection::hearVoice() {
    const SpeechEngineInfo info = engine_.info();
    const QString inUse = info.voice;
    engine_.setVoice(chooseVoice(ListVoices->currentData().toString(), info, QLocale().name()));
    QString text = sample_ ? sample_().trimmed() : QString();
    if (text.isEmpty())
        text = QStringLiteral("this is a test");
    // The whole phrase is made in the call, so the voice can go back at once.
    engine_.speak(text);
    engine_.setVoice(inUse);
}

}  // namespace vellaro
