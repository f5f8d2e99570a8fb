#pragma once

#include <QFileSystemWatcher>
#include <QString>
#include <map>
#include <memory>

#include "access/EvdevReader.h"
#include "access/Joysticks.h"

namespace vellaro {

// The joystick switch boxes among the input devices of /dev/input, through libevdev. The folder
// is watched, so a box plugged in later is found; one that goes away is let go.
class EvdevJoysticks final : public Joysticks {
  public:
    explicit EvdevJoysticks(QString folder = QStringLiteral("/dev/input"));
    ~EvdevJoysticks() override;

    void setButtonHandler(std::function<void(int button, bool down)> handler) override {
        onButton_ = std::move(handler);
    }
    void setStatusHandler(std::function<void()> handler) override {
        onStatus_ = std::move(handler);
    }
    void setEnabled(bool enabled) override;
    JoystickStatus status() const override;

    // Reads a device that is open already: `fd` non-blocking, `buttonCodes` its buttons in
    // order. Discovery calls it for each joystick it finds; `node` names it among them.
    void attach(const QString& node, const QString& name, int fd, QList<int> buttonCodes);

    // Looks through the folder again.
    void rescan();

  private:
    struct Device {
        QString name;
        std::unique_ptr<EvdevReader> reader;
    };
    void probe(const QString& node);
    void dropGone();
    void watch();
    void told();

    QString folder_;
    bool enabled_ = false;
    std::map<QString, Device> devices_;  // by node
    QStringList denied_;
    QStringList others_;  // nodes that are no joystick, not opened again
    QFileSystemWatcher watcher_;
    std::function<void(int, bool)> onButton_;
    std::function<void()> onStatus_;
};

}  // namespace vellaro
