#include "skins/MovieFill.h"

#include "skins/PictureBox.h"

namespace vellaro {

namespace {

// A new parent hides a widget: it keeps showing as it did.
void moveTo(QWidget& movie, QWidget& parent) {
    const bool shown = !movie.isHidden();
    movie.setParent(&parent);
    movie.lower();
    movie.setVisible(shown);
}

}  // namespace

void fillScreenWithMovie(QWidget& movie, PictureBox& skin, QWidget& screen) {
    if (movie.parentWidget() != &screen)
        moveTo(movie, screen);
    movie.setGeometry(screen.rect());
    skin.setSeeThrough(true);
}

void returnMovieToSkin(QWidget& movie, PictureBox& skin) {
    if (movie.parentWidget() == &skin)
        return;
    moveTo(movie, skin);
    skin.setSeeThrough(false);
}

}  // namespace vellaro
