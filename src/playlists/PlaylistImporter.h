#pragma once

#include <QString>

namespace vellaro {

class FileChooser;
class MessageBoxes;
class PlaylistStore;

// "Import a Playlist": the carer picks playlist files of other players, and each becomes a
// playlist of ours named after its file, with one message on what came in.
class PlaylistImporter {
  public:
    PlaylistImporter(FileChooser& files, MessageBoxes& messages, const PlaylistStore& store);

    void import();

  private:
    void importFile(const QString& path);
    // The file's own name, else with " 2", " 3", ... where a playlist of that name exists.
    QString freeName(const QString& path) const;

    FileChooser& files_;
    MessageBoxes& messages_;
    const PlaylistStore& store_;
};

}  // namespace vellaro
