#pragma once

class QWidget;

namespace vellaro {

class PictureBox;

// A movie over the whole player screen while it plays: the movie area leaves the skin for the
// screen, under the skin, whose ground is then left unpainted, so the movie shows round the
// buttons on it and every switch and click works as over the movie area.
void fillScreenWithMovie(QWidget& movie, PictureBox& skin, QWidget& screen);
// The movie area back on the skin, for the layout to place; nothing when it is there already.
void returnMovieToSkin(QWidget& movie, PictureBox& skin);

}  // namespace vellaro
