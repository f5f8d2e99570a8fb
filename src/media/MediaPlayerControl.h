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

    void SetFileName(const QString& path);
    QString FileName() const { return engine_.fileName(); }
    void SetNextFileName(const QString& path) { engine_.setNextFileName(path); }
    int HandOvers() const { return engine_.handOvers(); }
    void Play() { engine_.play(); }
    void Pause() { engine_.pause(); }
    void Stop() { engine_.stop(); }
    // The sound lowered under a spoken word, or back.
    void Duck(bool ducked) { engine_.setDucked(ducked); }
    int PlayState() const { return engine_.playState(); }
    // Seconds into the file and its length (0 where not known), and a move within it.
    double Position() const { return engine_.position(); }
    double Duration() const { return engine_.duration(); }
    void Seek(double seconds) { engine_.seek(seconds); }

    void SetVisible(bool visible) { setVisible(visible); }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    bool AutoSize() const { return autoSize_; }

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);

    const QImage& currentFrame() const { return frame_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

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
