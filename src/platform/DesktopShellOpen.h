#pragma once

#include "platform/ShellOpen.h"

namespace vellaro {

class DesktopShellOpen final : public ShellOpen {
  public:
    void openDocument(const QString& path) override;
};

}  // namespace vellaro
