#pragma once

#include <QImage>
#include <QWidget>

#include "media/MediaEngine.h"

namespace vellaro {

// The media control as the player sees it: the engine's operations plus the movie picture,
// placed in twips on the skin. It never resizes itself to the movie.
class MediaPlayerControl final : public QWidget, private VideoOutput {
    Q_OBJECT
  public:
    MediaPlayerControl(MediaEngine& engine, QWidget* parent);
    ~MediaPlayerControl() override;

    void setFileName(const QString& path);
    QString fileName() const { return engine_.fileName(); }
    void setNextFileName(const QString& path) { engine_.setNextFileName(path); }
    int handOvers() const { return engine_.handOvers(); }
    void play() { engine_.play(); }
    void pause() { engine_.pause(); }
    void stop() { engine_.stop(); }
    // The sound lowered under a spoken word, or back.
    void duck(bool ducked) { engine_.setDucked(ducked); }
    int playState() const { return engine_.playState(); }
    // Seconds into the file and its length (0 where not known), and a move within it.
    double position() const { return engine_.position(); }
    double duration() const { return engine_.duration(); }
    void seek(double seconds) { engine_.seek(seconds); }

    void setAutoSize(bool autoSize) { autoSize_ = autoSize; }
    bool autoSize() const { return autoSize_; }

    double twipLeft() const { return left_; }
    double twipTop() const { return top_; }
    double twipWidth() const { return width_; }
    double twipHeight() const { return height_; }
    void setTwipLeft(double twips);
    void setTwipTop(double twips);
    void setTwipWidth(double twips);
    void setTwipHeight(double twips);

    const QImage& currentFrame() const { return frame_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showFrame(const VideoFrame& frame) override;
    void clearFrame() override;
    void applyGeometry();
    QRect movieRect() const;

    MediaEngine& engine_;
    bool autoSize_ = false;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QImage frame_;  // over pixels_
    std::shared_ptr<const uchar> pixels_;
};

}  // namespace vellaro
