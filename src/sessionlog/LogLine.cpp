#include "sessionlog/LogLine.h"

#include <array>

namespace vellaro {

LogLine::LogLine(const char* event, double t) {
    bytes_.reserve(96);
    bytes_ += "{\"ev\":\"";
    bytes_ += event;
    bytes_ += '"';
    addSeconds("t", t);
}

void LogLine::key(const char* name) {
    bytes_ += ",\"";
    bytes_ += name;
    bytes_ += "\":";
}

LogLine& LogLine::add(const char* name, const QString& text) {
    key(name);
    bytes_ += jsonString(text);
    return *this;
}

LogLine& LogLine::add(const char* name, int number) {
    key(name);
    bytes_ += QByteArray::number(number);
    return *this;
}

LogLine& LogLine::add(const char* name, bool flag) {
    key(name);
    bytes_ += flag ? "true" : "false";
    return *this;
}

LogLine& LogLine::addSeconds(const char* name, double seconds) {
    key(name);
    bytes_ += QByteArray::number(seconds, 'f', 3);
    return *this;
}

QByteArray jsonString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            // A line break inside a name must not end the line.
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

QString loggedButtonName(int code) {
    static const std::array<const char*, 10> names = {"",
                                                      "Pause",
                                                      "Skip",
                                                      "Replay",
                                                      "Previous",
                                                      "Change Playlist",
                                                      "Change Skin",
                                                      "Exit",
                                                      "Raise Volume",
                                                      "Lower Volume"};
    if (code < 1 || code > 9)
        return {};
    return QString::fromLatin1(names[static_cast<size_t>(code)]);
}

}  // namespace vellaro
