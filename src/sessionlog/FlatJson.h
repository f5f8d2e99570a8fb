#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace vellaro {

// One line of the log read as a flat JSON object: string, number, true, false and null values,
// no nested objects or arrays. A hand-made reader, since a year of logs is half a million lines
// and a general JSON document costs several times more per line.
class FlatJsonObject {
  public:
    // False when the line is no flat JSON object; the object is then empty.
    bool parse(QByteArrayView line);

    bool has(QByteArrayView key) const { return find(key) != nullptr; }
    QString text(QByteArrayView key) const;
    // The raw text of a string value, escapes and all: cheap, for comparing with plain words.
    QByteArrayView rawText(QByteArrayView key) const;
    double number(QByteArrayView key, double fallback = 0) const;
    bool flag(QByteArrayView key, bool fallback) const;

  private:
    enum class Type { String, Number, True, False, Null };
    struct Field {
        QByteArrayView key;
        Type type;
        QByteArrayView raw;  // a string's content between its quotes, or the literal
    };
    const Field* find(QByteArrayView key) const;
    QList<Field> fields_;
};

}  // namespace vellaro
