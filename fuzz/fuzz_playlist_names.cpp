// The playlist name checks and the store on any name: a name the checks pass is plain, and no
// name, passed or not, makes the store touch anything outside the application directory.
#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "playlists/PlaylistNames.h"
#include "playlists/PlaylistStore.h"

using vellaro::fuzz::check;

namespace {

// A name no file system refuses for its length.
constexpr qsizetype kShortName = 200;

bool isPlainNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
           u == u' ' || u == u'\'' || u == u'_';
}

QStringList everythingIn(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// An application directory inside an otherwise empty folder, on memory where there is one,
// since every save syncs.
struct Sandbox {
    QTemporaryDir root{QDir(QStringLiteral("/dev/shm")).exists()
                           ? QStringLiteral("/dev/shm/vellaro-fuzz-XXXXXX")
                           : QDir::tempPath() + QStringLiteral("/vellaro-fuzz-XXXXXX")};
    QString app = root.path() + QStringLiteral("/app");
    Sandbox() { QDir().mkpath(app); }
};

void checkChecks(const QString& name) {
    const bool valid = vellaro::validatePlaylistName(name).isEmpty();
    if (valid) {
        check(!name.isEmpty() && !name.startsWith(u' ') && !name.endsWith(u' '),
              "a valid name is not blank at either end");
        for (QChar c : name)
            check(isPlainNameCharacter(c), "a valid name holds only plain characters");
    }
    check(vellaro::checkNewPlaylistName(name, false).isEmpty() == valid,
          "a new name passes exactly when it is valid");
    check(!vellaro::checkNewPlaylistName(name, true).isEmpty(), "an existing name never passes");
    check(vellaro::checkCopyPlaylist(name, false, true).isEmpty() == valid,
          "a copy's name passes exactly when it is valid");
    check(!vellaro::checkCopyPlaylist(name, true, true).isEmpty() &&
              !vellaro::checkCopyPlaylist(name, false, false).isEmpty(),
          "a copy onto an existing name or from nothing never passes");
}

void checkStore(const QString& name) {
    static const Sandbox box;
    const vellaro::PlaylistStore store(box.app);
    const QStringList rootBefore = everythingIn(box.root.path());

    const QString saved = store.save(name, {QStringLiteral("/x")});
    if (vellaro::validatePlaylistName(name).isEmpty() && name.size() <= kShortName)
        check(saved.isEmpty(), "a valid name can always be saved");
    check(everythingIn(box.root.path()) == rootBefore, "nothing appears beside the directory");
    const QStringList inApp = everythingIn(box.app);
    check(inApp.size() == (saved.isEmpty() ? 1 : 0), "a save leaves one file or none");
    if (!saved.isEmpty())
        return;
    check(store.remove(name).isEmpty(), "the saved playlist can be deleted");
    check(everythingIn(box.app).isEmpty(), "a delete takes the one file away");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vellaro::fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // As typed text, and as raw UTF-16 to reach every character, NUL and lone surrogates too.
    const QString typed =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString raw(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(raw.data(), data, size / 2 * 2);
    for (const QString& name : {typed, raw}) {
        checkChecks(name);
        checkStore(name);
    }
    return 0;
}
