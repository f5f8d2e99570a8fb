#include "base/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>

namespace vellaro {

namespace {

const char* const kAnnounced = "vellaroAnnounced";

// A notification that a screen reader speaks each time it shows: the line's text is its name.
class AnnouncedLine final : public QAccessibleWidget {
  public:
    explicit AnnouncedLine(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification), label_(label) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && label_->accessibleName().isEmpty())
            return label_->text();
        return QAccessibleWidget::text(t);
    }

  private:
    QLabel* label_;
};

std::function<void(QAccessibleEvent&)>& watcher() {
    static std::function<void(QAccessibleEvent&)> w;
    return w;
}

QAccessibleInterface* screenAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const bool frame = className == QLatin1String("QFrame");
    // Dialogs keep Qt's own role.
    if ((frame || className == QLatin1String("QWidget")) && widget->isWindow() &&
        !widget->inherits("QDialog"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (frame)
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String("QLabel") && object->property(kAnnounced).toBool())
        return new AnnouncedLine(static_cast<QLabel*>(widget));
    return nullptr;
}

}  // namespace

void exposeScreensAsPanels() {
    static const bool installed = [] {
        QAccessible::installFactory(screenAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void makeAnnounced(QLabel* label) {
    label->setProperty(kAnnounced, true);
    // A screen reader speaks every notification that comes into sight, as its screen opens: an
    // empty line stays out of sight, keeping its room.
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    label->setHidden(label->text().isEmpty());
}

void setAnnouncedText(QLabel* label, const QString& text) {
    if (label->text() == text)
        return;
    label->setText(text);
    const bool cameIntoSight = label->isHidden() && !text.isEmpty();
    label->setHidden(text.isEmpty());
    // A line coming into sight is told by Qt itself; one in sight is shown anew.
    if (cameIntoSight || !label->isVisible())
        return;
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    tellAssistiveTechnology(shown);
}

void tellAssistiveTechnology(QAccessibleEvent& event) {
    if (watcher())
        watcher()(event);
    QAccessible::updateAccessibility(&event);
}

void watchAssistiveEvents(std::function<void(QAccessibleEvent&)> w) {
    watcher() = std::move(w);
}

}  // namespace vellaro
