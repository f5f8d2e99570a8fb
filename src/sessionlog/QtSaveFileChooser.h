#pragma once

#include "sessionlog/ReportSeams.h"

class QWidget;

namespace vellaro {

// The desktop's own save dialog.
class QtSaveFileChooser final : public SaveFileChooser {
  public:
    explicit QtSaveFileChooser(QWidget* parent) : parent_(parent) {}
    QString chooseSaveFile(const QString& title, const QString& suggestedPath,
                           const QString& filter) override;

  private:
    QWidget* parent_;
};

}  // namespace vellaro
