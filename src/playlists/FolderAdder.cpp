#include "playlists/FolderAdder.h"

#include <QThread>
#include <utility>

namespace vellaro {

FolderAdder::FolderAdder(MediaProbe& probe, QObject* parent) : QObject(parent), probe_(probe) {}

FolderAdder::~FolderAdder() {
    if (thread_) {
        walk_.cancelled = true;
        thread_->wait();
    }
}

bool FolderAdder::start(const QStringList& folders) {
    if (thread_)
        return false;
    found_ = MediaAddition();
    walk_.looked = 0;
    walk_.cancelled = false;
    thread_.reset(QThread::create([this, folders] {
        for (const QString& folder : folders)
            found_.addFolder(folder, probe_, &walk_);
    }));
    // Queued: the thread says it is done from its own side, and the result is taken here.
    connect(thread_.get(), &QThread::finished, this, &FolderAdder::ended, Qt::QueuedConnection);
    thread_->start();
    return true;
}

void FolderAdder::cancel() {
    walk_.cancelled = true;
}

void FolderAdder::ended() {
    thread_->wait();
    thread_.reset();
    const MediaAddition found = std::exchange(found_, MediaAddition());
    Q_EMIT finished(found, walk_.cancelled);
}

}  // namespace vellaro
