#pragma once

#include <QString>
#include <functional>

namespace vellaro {

// Opens a document with the desktop's default program, without waiting for it.
class ShellOpen {
  public:
    virtual ~ShellOpen() = default;
    // `noProgram` runs later, from the event loop, when the desktop could not open the document
    // (no program handles its kind, or there is no desktop opener at all).
    virtual void openDocument(const QString& path, std::function<void()> noProgram) = 0;
    void openDocument(const QString& path) { openDocument(path, {}); }
};

}  // namespace vellaro
