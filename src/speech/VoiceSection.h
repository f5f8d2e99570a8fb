#pragma once

#include <functional>

#include "settings/ConfigSection.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vellaro {

class SpeechEngine;

// The voice of the spoken words, picked from the voices installed, on the Language screen
// under its buttons. The first choice is no voice by name: the desktop's language decides.
class VoiceSection final : public ConfigSection {
    Q_OBJECT
  public:
    // `sample`: what "Hear it" says, the carer's own words.
    VoiceSection(SpeechEngine& engine, std::function<QString()> sample, QWidget* parent);

    // Lists the voices installed now and selects the file's.
    void load(const AppConfig& config) override;
    bool save(AppConfig& config) const override;

    // The voice speaking from the file's setting, as the program uses it.
    static QString voiceInUse(const AppConfig& config, const SpeechEngine& engine);

    QLabel* LabelVoice;
    QComboBox* ListVoices;
    QPushButton* CmdHearVoice;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Speaks the sample with the voice selected, then goes back to the voice in use: nothing
    // changes until the carer saves.
    void hearVoice();
    QString selected() const;

    SpeechEngine& engine_;
    std::function<QString()> sample_;
    // The file's value when loaded, kept where the carer leaves the choice as it was, so a voice
    // named by a script that is not installed yet still counts once it is.
    QString loaded_;
    int loadedIndex_ = 0;
};

}  // namespace vellaro
