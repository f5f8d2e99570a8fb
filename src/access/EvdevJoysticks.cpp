#include "access/EvdevJoysticks.h"

#include <errno.h>
#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace vellaro {

namespace {

// The button codes of a joystick or gamepad, first to last as the kernel numbers them: the
// numbered buttons, the joystick's, the gamepad's, then the extra ones.
QList<int> buttonCodesOf(libevdev* dev) {
    QList<int> codes;
    auto add = [&](int from, int to) {
        for (int code = from; code <= to; ++code)
            if (libevdev_has_event_code(dev, EV_KEY, static_cast<unsigned>(code)))
                codes.append(code);
    };
    add(BTN_MISC, BTN_9);
    add(BTN_JOYSTICK, BTN_THUMBR);
    add(BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY40);
    return codes;
}

bool isJoystick(libevdev* dev) {
    for (int code = BTN_JOYSTICK; code <= BTN_THUMBR; ++code)
        if (libevdev_has_event_code(dev, EV_KEY, static_cast<unsigned>(code)))
            return true;
    return false;
}

// udev gives a new node its permissions a moment after it appears.
constexpr int kPermissionSettleMs = 1000;

}  // namespace

EvdevJoysticks::EvdevJoysticks(QString folder) : folder_(std::move(folder)) {
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] {
        rescan();
        QTimer::singleShot(kPermissionSettleMs, &watcher_, [this] { rescan(); });
    });
}

EvdevJoysticks::~EvdevJoysticks() = default;

void EvdevJoysticks::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled) {
        if (!watcher_.directories().isEmpty())
            watcher_.removePaths(watcher_.directories());
        devices_.clear();
        denied_.clear();
        others_.clear();
        told();
        return;
    }
    rescan();
    told();
}

JoystickStatus EvdevJoysticks::status() const {
    JoystickStatus s;
    s.enabled = enabled_;
    for (const auto& [node, device] : devices_)
        s.inUse.append(device.name);
    s.denied = denied_;
    return s;
}

void EvdevJoysticks::watch() {
    // No /dev/input yet (a machine without input devices): watch its parent for it.
    const QString path = QFileInfo::exists(folder_) ? folder_ : QFileInfo(folder_).path();
    if (!watcher_.directories().contains(path)) {
        if (!watcher_.directories().isEmpty())
            watcher_.removePaths(watcher_.directories());
        watcher_.addPath(path);
    }
}

void EvdevJoysticks::rescan() {
    if (!enabled_)
        return;
    watch();
    dropGone();
    const QStringList before = denied_;
    const std::size_t countBefore = devices_.size();
    denied_.clear();
    const QStringList nodes =
        QDir(folder_).entryList({QStringLiteral("event*")}, QDir::System | QDir::Files);
    for (const QString& entry : nodes) {
        const QString node = folder_ + QLatin1Char('/') + entry;
        if (!devices_.contains(node) && !others_.contains(node))
            probe(node);
    }
    // A node number is given again to the next device plugged in.
    for (auto it = others_.begin(); it != others_.end();)
        it = QFileInfo::exists(*it) ? it + 1 : others_.erase(it);
    if (denied_ != before || devices_.size() != countBefore)
        told();
}

void EvdevJoysticks::probe(const QString& node) {
    const QByteArray path = QFile::encodeName(node);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM)
            denied_.append(node);
        return;
    }
    libevdev* dev = nullptr;
    if (libevdev_new_from_fd(fd, &dev) != 0) {
        ::close(fd);
        others_.append(node);
        return;
    }
    const bool joystick = isJoystick(dev);
    const QList<int> codes = joystick ? buttonCodesOf(dev) : QList<int>{};
    const QString name = QString::fromUtf8(libevdev_get_name(dev));
    libevdev_free(dev);  // leaves the descriptor open
    if (!joystick || codes.isEmpty()) {
        ::close(fd);
        others_.append(node);
        return;
    }
    attach(node, name, fd, codes);
}

void EvdevJoysticks::attach(const QString& node, const QString& name, int fd,
                            QList<int> buttonCodes) {
    Device device;
    device.name = name;
    device.reader = std::make_unique<EvdevReader>(
        fd, std::move(buttonCodes),
        [this](int button, bool down) {
            if (onButton_)
                onButton_(button, down);
        },
        // Let go later: this runs inside the reader.
        [this] { QTimer::singleShot(0, &watcher_, [this] { dropGone(); }); });
    devices_.insert_or_assign(node, std::move(device));
    told();
}

void EvdevJoysticks::dropGone() {
    bool dropped = false;
    for (auto it = devices_.begin(); it != devices_.end();) {
        if (it->second.reader->gone()) {
            it = devices_.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped)
        told();
}

void EvdevJoysticks::told() {
    if (onStatus_)
        onStatus_();
}

}  // namespace vellaro
