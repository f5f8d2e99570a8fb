#pragma once

#include <QByteArray>
#include <QTest>

#include "skins/PlayerLayout.h"

namespace vellaro::test {

// The slots of the worked example, 1..7: button pictures of 1335 x 810 twips (89 x 54 pixels)
// on the widest skin.
inline constexpr TwipPoint kSlot[] = {{},           {4500, 1500}, {5935, 1500}, {7370, 1500},
                                      {8805, 1500}, {5168, 2510}, {6603, 2510}, {8038, 2510}};

}  // namespace vellaro::test

// Twips as failed comparisons print them.
namespace QTest {
template <>
inline char* toString(const vellaro::TwipPoint& p) {
    return qstrdup(QByteArray::number(p.left, 'f', 2) + ", " + QByteArray::number(p.top, 'f', 2));
}
template <>
inline char* toString(const vellaro::TwipRect& r) {
    return qstrdup(QByteArray::number(r.left, 'f', 2) + ", " + QByteArray::number(r.top, 'f', 2) +
                   ", " + QByteArray::number(r.width, 'f', 2) + " x " +
                   QByteArray::number(r.height, 'f', 2));
}
}  // namespace QTest
