#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

namespace vellaro::test {

// A sound client looks for its server in the runtime directory unless these name another
// place; with the directory an empty one and these gone, there is no server to find.
inline constexpr char kRuntimeDirVariable[] = "XDG_RUNTIME_DIR";
inline constexpr const char* kSoundServerVariables[] = {"PULSE_RUNTIME_PATH", "PULSE_SERVER"};

inline void removeSoundServer(QProcessEnvironment& environment, const QString& emptyDir) {
    environment.insert(QString::fromLatin1(kRuntimeDirVariable), emptyDir);
    for (const char* name : kSoundServerVariables)
        environment.remove(QString::fromLatin1(name));
}

// The same for this process while it lives, for parts that look for the server when asked.
class NoSoundServer {
  public:
    explicit NoSoundServer(const QString& emptyDir) : runtimeDir_(qgetenv(kRuntimeDirVariable)) {
        for (const char* name : kSoundServerVariables)
            saved_.append(qgetenv(name));
        qputenv(kRuntimeDirVariable, emptyDir.toLocal8Bit());
        for (const char* name : kSoundServerVariables)
            qunsetenv(name);
    }
    ~NoSoundServer() {
        restore(kRuntimeDirVariable, runtimeDir_);
        for (qsizetype i = 0; i < saved_.size(); ++i)
            restore(kSoundServerVariables[i], saved_[i]);
    }
    NoSoundServer(const NoSoundServer&) = delete;
    NoSoundServer& operator=(const NoSoundServer&) = delete;

  private:
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QByteArray runtimeDir_;
    QList<QByteArray> saved_;
};

}  // namespace vellaro::test
