#pragma once

#include <QString>

namespace vellaro {

class FileChooser;
class MediaProbe;
class MessageBoxes;
class PlaylistStore;
struct Options;

// "Import a Playlist": the carer picks playlist files of other players, and each becomes a
// playlist of ours named after its title or its file, with one message on what came in.
class PlaylistImporter {
  public:
    // `options` gives the music CD's word, which the picker shows beside the playlists.
    PlaylistImporter(FileChooser& files, MessageBoxes& messages, MediaProbe& probe,
                     const PlaylistStore& store, const Options& options);

    void import();

  private:
    void importFile(const QString& path);
    // `name`, else with " 2", " 3", ... where a playlist of that name exists or the music CD
    // is called so.
    QString freeName(const QString& name) const;
    bool taken(const QString& name) const;

    FileChooser& files_;
    MessageBoxes& messages_;
    MediaProbe& probe_;
    const PlaylistStore& store_;
    const Options& options_;
};

}  // namespace vellaro
