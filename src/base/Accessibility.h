#pragma once

#include <functional>

class QAccessibleEvent;
class QLabel;
class QString;

namespace vellaro {

// How the screens look to a screen reader.
//
// Qt gives every QFrame the role of a top-level window and the window itself the role of a
// filler: a screen reader then takes each screen for a window that is not active and drops the
// focus changes inside it. From this call on the program's windows are windows and every frame
// inside one is a panel. Call it once a QApplication exists (Qt's own roles are installed with
// it, and the last one installed wins); later calls do nothing.
void exposeScreensAsPanels();

// A line that tells the carer something as it changes (a status, a test's result): each new
// text is announced by a screen reader as a notification, without taking the focus. While it
// is empty the line is out of sight.
void makeAnnounced(QLabel* label);
// Sets the text of an announced line; an unchanged text, or a line on a screen out of sight,
// is not announced.
void setAnnouncedText(QLabel* label, const QString& text);

// Hands an event of the program's own to assistive technology. Qt drops every event on a
// platform without it (the tests' offscreen one): a watcher, when one is set, sees them all.
void tellAssistiveTechnology(QAccessibleEvent& event);
void watchAssistiveEvents(std::function<void(QAccessibleEvent&)> watcher);

}  // namespace vellaro
