#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

namespace vellaro::test {

// The rows of a list as they read, and real mouse input on them.
QStringList itemsOf(const QListWidget* list);
// The row that reads `text`; -1 when none does.
int rowOf(const QListWidget* list, const QString& text);
void clickRow(QListWidget* list, int row);
void doubleClickRow(QListWidget* list, int row);
// A double-click below the last row.
void doubleClickBlank(QListWidget* list);

}  // namespace vellaro::test
