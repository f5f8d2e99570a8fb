#include "settings/TextLines.h"

#include <QBuffer>
#include <array>

namespace vellaro {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes it leaves undefined map to
// the C1 control of the same value, as the old platform's own conversion does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeWindows1252(const QByteArray& line) {
    QString text;
    text.reserve(line.size());
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        const bool high = byte >= 0x80 && byte < 0xA0;
        text.append(QChar(high ? kHighControls[byte - 0x80] : char16_t{byte}));
    }
    return text;
}

}  // namespace

LineReader::LineReader(QIODevice& device, qsizetype maxLineBytes)
    : device_(device), maxLineBytes_(maxLineBytes) {}

bool LineReader::fill() {
    if (pos_ < block_.size())
        return true;
    constexpr qint64 kBlockBytes = 64 * 1024;
    block_ = device_.read(kBlockBytes);
    pos_ = 0;
    return !block_.isEmpty();
}

bool LineReader::next(QByteArray* line) {
    line->clear();
    cut_ = false;
    if (afterCr_) {
        afterCr_ = false;
        if (fill() && block_[pos_] == '\n')
            ++pos_;
    }
    bool started = false;
    while (fill()) {
        started = true;
        const char* begin = block_.constData() + pos_;
        const qsizetype available = block_.size() - pos_;
        qsizetype length = 0;
        while (length < available && begin[length] != '\n' && begin[length] != '\r')
            ++length;
        const qsizetype room =
            maxLineBytes_ < 0 ? length : qMin(length, maxLineBytes_ - line->size());
        line->append(begin, room);
        cut_ = cut_ || room < length;
        pos_ += length;
        if (length < available) {
            afterCr_ = block_[pos_] == '\r';
            ++pos_;
            return true;
        }
    }
    return started;
}

QList<QByteArray> splitLines(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    QList<QByteArray> lines;
    QByteArray line;
    while (reader.next(&line))
        lines.append(line);
    return lines;
}

QString decodeLine(const QByteArray& line) {
    return line.isValidUtf8() ? QString::fromUtf8(line) : decodeWindows1252(line);
}

}  // namespace vellaro
