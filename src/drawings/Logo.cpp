#include "drawings/Logo.h"

#include "drawings/Motifs.h"
#include "drawings/Paint.h"

namespace vellaro::pictures {

void paintLogo(QPainter& p, const QString& version) {
    p.fillRect(QRectF(0, 0, kLogoWidth, kLogoHeight), Qt::black);

    // A ring with two beamed notes: the mark of a music player, in the lettering's white.
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(125, 92), 58, 58);
    note(p, QPointF(104, 118), 50, Qt::white, true);

    p.setPen(Qt::white);
    p.setFont(sans(52));
    p.drawText(QRectF(0, 168, 250, 64), Qt::AlignCenter, QStringLiteral("Vellaro"));
    p.fillRect(QRectF(45, 240, 160, 3), Qt::white);
    p.setFont(sans(20, false));
    p.drawText(QRectF(0, 252, 250, 30), Qt::AlignCenter, QStringLiteral("Version ") + version);
    p.setFont(sans(22));
    p.drawText(QRectF(0, 296, 250, 34), Qt::AlignCenter, QStringLiteral("Orvane Software"));
}

}  // namespace vellaro::pictures
