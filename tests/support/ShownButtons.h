#pragma once

#include <QList>
#include <QMetaType>

#include "skins/Buttons.h"

namespace vellaro::test {

// ControlBut with exactly the given entries (1..6) set to 1: those buttons shown, no others.
inline ControlButtons shownButtons(const QList<int>& entries) {
    ControlButtons c{};
    for (int e : entries)
        c[e] = 1;
    return c;
}

inline const ControlButtons kAllButtonsShown = shownButtons({1, 2, 3, 4, 5, 6});

}  // namespace vellaro::test

// For data rows.
Q_DECLARE_METATYPE(vellaro::ControlButtons)
