#include "PdfText.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QtEndian>

namespace vellaro::test {

namespace {

// The objects' bodies, their streams inflated.
QMap<int, QByteArray> objects(const QByteArray& pdf) {
    QMap<int, QByteArray> out;
    static const QRegularExpression object(QStringLiteral("(\\d+) 0 obj\\n(.*?)endobj"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(pdf);
    for (auto m = object.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        QByteArray body = match.captured(2).toLatin1();
        const qsizetype start = body.indexOf("stream\n");
        const qsizetype end = body.lastIndexOf("endstream");
        if (start >= 0 && end > start && body.left(start).contains("/FlateDecode")) {
            QByteArray data = body.mid(start + 7, end - start - 7);
            if (data.endsWith('\n'))
                data.chop(1);
            QByteArray sized(4, '\0');
            qToBigEndian<quint32>(quint32(data.size() * 20 + 1024), sized.data());
            const QByteArray inflated = qUncompress(sized + data);
            body = body.left(start) + (inflated.isEmpty() ? data : inflated);
        }
        out.insert(match.captured(1).toInt(), body);
    }
    return out;
}

// A ToUnicode map's glyph codes and what they stand for.
QHash<uint, QChar> unicodeMap(const QByteArray& cmap) {
    QHash<uint, QChar> out;
    const QString text = QString::fromLatin1(cmap);
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-F]+)> <([0-9A-F]+)> (\\[[^\\]]*\\]|<[0-9A-F]+>)"));
    for (auto m = range.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        const uint first = match.captured(1).toUInt(nullptr, 16);
        const QString to = match.captured(3);
        static const QRegularExpression hex(QStringLiteral("<([0-9A-F]+)>"));
        uint code = first;
        for (auto h = hex.globalMatch(to); h.hasNext(); ++code)
            out.insert(code, QChar(h.next().captured(1).toUShort(nullptr, 16)));
    }
    return out;
}

}  // namespace

QString pdfText(const QByteArray& pdf) {
    const QMap<int, QByteArray> all = objects(pdf);
    // The fonts' resource names, each with its map.
    QHash<QString, QHash<uint, QChar>> fonts;
    static const QRegularExpression fontRef(QStringLiteral("/(F\\d+) (\\d+) 0 R"));
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    for (const QByteArray& body : all) {
        for (auto m = fontRef.globalMatch(QString::fromLatin1(body)); m.hasNext();) {
            const auto match = m.next();
            const auto map =
                toUnicode.match(QString::fromLatin1(all.value(match.captured(2).toInt())));
            if (map.hasMatch())
                fonts.insert(match.captured(1), unicodeMap(all.value(map.captured(1).toInt())));
        }
    }
    // Each content stream's text: a font set by Tf, glyphs by Tj, a move down starts a line.
    static const QRegularExpression op(
        QStringLiteral("/(F\\d+) [\\d.]+ Tf|(-?[\\d.]+) (-?[\\d.]+) Td|<([0-9A-F]*)> Tj"));
    QString out;
    for (const QByteArray& body : all) {
        if (!body.contains(" Tj"))
            continue;
        const QHash<uint, QChar>* font = nullptr;
        for (auto m = op.globalMatch(QString::fromLatin1(body)); m.hasNext();) {
            const auto match = m.next();
            if (!match.captured(1).isEmpty()) {
                font = &fonts[match.captured(1)];
            } else if (!match.captured(3).isEmpty()) {
                if (match.captured(3).toDouble() != 0)
                    out += QLatin1Char('\n');
            } else if (font) {
                const QString glyphs = match.captured(4);
                for (qsizetype i = 0; i + 4 <= glyphs.size(); i += 4) {
                    const QChar c = font->value(glyphs.mid(i, 4).toUInt(nullptr, 16));
                    // The space's glyph maps to a tab.
                    out += c == QLatin1Char('\t') ? QLatin1Char(' ') : c;
                }
            }
        }
        out += QLatin1Char('\n');
    }
    return out;
}

int pdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression count(QStringLiteral("/Type /Pages[^>]*/Count (\\d+)"));
    const auto match = count.match(QString::fromLatin1(pdf));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace vellaro::test
