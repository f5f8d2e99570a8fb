#pragma once

#include <QFrame>
#include <QList>

class QPushButton;

namespace vellaro {

class AppConfig;
class ConfigSection;
class MessageBoxes;

// The carer's screen "Display and Sound Settings": the sections of vellaro.conf's settings one
// under another, each filled from the file when the screen opens and written back by Save only.
// Made for the keyboard too: Tab goes from control to control, Space ticks, Enter saves and
// Escape leaves without saving.
class ConfigScreen final : public QFrame {
    Q_OBJECT
  public:
    // The screen takes the sections as its children.
    ConfigScreen(AppConfig& config, const QList<ConfigSection*>& sections, MessageBoxes& messages,
                 QWidget* parent);

    static QString title() { return QStringLiteral("Display and Sound Settings"); }

    // Fills every section from the file and gives the first control the focus.
    void open();

    QPushButton* CmdConfigSave;
    QPushButton* CmdConfigCancel;

  Q_SIGNALS:
    // Save (after writing the file) or Cancel: the screen is done.
    void closed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void save();

    AppConfig& config_;
    QList<ConfigSection*> sections_;
    MessageBoxes& messages_;
};

}  // namespace vellaro
