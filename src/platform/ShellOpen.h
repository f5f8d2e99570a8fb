#pragma once

#include <QString>

namespace vellaro {

// Opens a document with the desktop's default program, without waiting for it.
class ShellOpen {
  public:
    virtual ~ShellOpen() = default;
    virtual void openDocument(const QString& path) = 0;
};

}  // namespace vellaro
