// The start-up reference: the smallest Qt Widgets window with a few buttons, which appends
// "<monotonic seconds> paint minimal" to $VELLARO_TRACE when it is first painted.
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class MinimalWindow final : public QWidget {
  protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (stamped_)
            return;
        stamped_ = true;
        const QByteArray path = qgetenv("VELLARO_TRACE");
        if (std::FILE* f = path.isEmpty() ? nullptr : std::fopen(path.constData(), "a")) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(f, "%.6f paint minimal\n", std::chrono::duration<double>(now).count());
            std::fclose(f);
        }
    }

  private:
    bool stamped_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MinimalWindow window;
    auto* layout = new QVBoxLayout(&window);
    for (const char* label : {"Play", "Settings", "User Guide", "Quit"})
        layout->addWidget(new QPushButton(QString::fromLatin1(label)));
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.showMaximized();
    return QApplication::exec();
}
