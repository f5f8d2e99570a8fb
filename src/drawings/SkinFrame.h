// The parts that every skin shares: the player's body, its speakers and its display.
#pragma once

#include <QColor>
#include <QPainter>

namespace vellaro::pictures {

enum class SpeakerStyle { Plain, Porthole, Petals, Ringed };
enum class TopStyle { Handle, Waves, Rounded, Scallops, Flat };

struct Theme {
    QColor skyTop, skyBottom;    // behind the body
    QColor bodyTop, bodyBottom;  // the body's gradient
    QColor trim;                 // the display's bezel and the speakers' rims
    QColor cap;                  // the middle of each speaker
    QColor display;              // the display's dark centre
    SpeakerStyle speakers;
    TopStyle top;
    void (*background)(QPainter&);  // motifs behind the body
    void (*stickers)(QPainter&);    // motifs on the body, outside the display
};

// Paints a whole skin: background, body, speakers, stickers, then the display on top, so no
// motif can reach into the calm area.
void paintSkin(QPainter& p, const Theme& theme);

}  // namespace vellaro::pictures
