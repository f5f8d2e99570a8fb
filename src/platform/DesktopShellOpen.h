#pragma once

#include "platform/ShellOpen.h"

namespace vellaro {

// The freedesktop opener, xdg-open, which picks the program the desktop has for the file.
class DesktopShellOpen final : public ShellOpen {
  public:
    using ShellOpen::openDocument;
    void openDocument(const QString& path, std::function<void()> noProgram) override;
};

}  // namespace vellaro
