#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "playlists/MediaAddition.h"

class QThread;

namespace vellaro {

// Walks folders and looks into their files on a thread of its own, so that the screen keeps
// painting and can offer Cancel while thousands of files are probed; what was found comes back
// on the thread that started the walk, where it is applied.
class FolderAdder final : public QObject {
    Q_OBJECT
  public:
    // `probe` is used from the walking thread, by one walk at a time.
    explicit FolderAdder(MediaProbe& probe, QObject* parent = nullptr);
    // Stops a walk under way and waits for it: the probe of one file at most.
    ~FolderAdder() override;

    // Starts a walk through `folders`, one after the other into one addition. False (and nothing
    // started) while a walk runs.
    bool start(const QStringList& folders);
    // Asks the walk to stop after the file it looks at; finished() follows.
    void cancel();
    bool running() const { return thread_ != nullptr; }
    // The files looked at so far by the walk under way.
    int filesLooked() const { return walk_.looked; }

  Q_SIGNALS:
    // Once for each start, on this object's thread. `cancelled`: the carer stopped the walk, and
    // `addition` holds only what was found before.
    void finished(const vellaro::MediaAddition& addition, bool cancelled);

  private:
    void ended();

    MediaProbe& probe_;
    std::unique_ptr<QThread> thread_;
    FolderWalk walk_;
    MediaAddition found_;  // written by the walking thread only while it runs
};

}  // namespace vellaro
