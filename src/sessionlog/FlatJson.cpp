#include "sessionlog/FlatJson.h"

#include <charconv>

namespace vellaro {

namespace {

class Scanner {
  public:
    explicit Scanner(QByteArrayView text) : p_(text.data()), end_(text.data() + text.size()) {}

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n'))
            ++p_;
    }
    bool take(char c) {
        skipSpace();
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    bool atEnd() {
        skipSpace();
        return p_ == end_;
    }
    char peek() const { return p_ < end_ ? *p_ : '\0'; }

    // After the opening quote: the content up to the closing one, escapes left as they are.
    bool string(QByteArrayView& out) {
        const char* from = p_;
        while (p_ < end_ && *p_ != '"') {
            if (static_cast<unsigned char>(*p_) < 0x20)
                return false;
            p_ += *p_ == '\\' ? 2 : 1;
        }
        if (p_ >= end_)
            return false;
        out = QByteArrayView(from, p_ - from);
        ++p_;
        return true;
    }
    bool literal(QByteArrayView word) {
        if (end_ - p_ < word.size() || QByteArrayView(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }
    bool number(QByteArrayView& out) {
        const char* from = p_;
        while (p_ < end_ && (std::isdigit(static_cast<unsigned char>(*p_)) || *p_ == '-' ||
                             *p_ == '+' || *p_ == '.' || *p_ == 'e' || *p_ == 'E'))
            ++p_;
        out = QByteArrayView(from, p_ - from);
        return p_ > from;
    }

  private:
    const char* p_;
    const char* end_;
};

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString unescape(QByteArrayView raw) {
    if (!raw.contains('\\'))
        return QString::fromUtf8(raw);
    QString out;
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\')
            continue;
        out += QString::fromUtf8(raw.sliced(plainFrom, i - plainFrom));
        const char c = i + 1 < raw.size() ? raw[i + 1] : '\0';
        ++i;
        switch (c) {
            case 'n':
                out += QLatin1Char('\n');
                break;
            case 'r':
                out += QLatin1Char('\r');
                break;
            case 't':
                out += QLatin1Char('\t');
                break;
            case 'b':
                out += QLatin1Char('\b');
                break;
            case 'f':
                out += QLatin1Char('\f');
                break;
            case 'u': {
                int value = 0;
                for (int k = 1; k <= 4; ++k) {
                    const int digit = i + k < raw.size() ? hexValue(raw[i + k]) : -1;
                    value = digit < 0 ? -1 : (value < 0 ? -1 : value * 16 + digit);
                }
                if (value >= 0) {
                    // Halves of a surrogate pair come one escape each; QString joins them.
                    out += QChar(char16_t(value));
                    i += 4;
                }
                break;
            }
            default:
                out += QLatin1Char(c);  // \" \\ \/
        }
        plainFrom = i + 1;
    }
    out += QString::fromUtf8(raw.sliced(plainFrom));
    return out;
}

}  // namespace

bool FlatJsonObject::parse(QByteArrayView line) {
    fields_.clear();
    Scanner in(line);
    bool ok = in.take('{');
    if (ok && !in.take('}')) {
        do {
            Field f{};
            ok = in.take('"') && in.string(f.key) && in.take(':');
            if (!ok)
                break;
            in.skipSpace();
            const char c = in.peek();
            if (c == '"') {
                in.take('"');
                f.type = Type::String;
                ok = in.string(f.raw);
            } else if (c == 't') {
                f.type = Type::True;
                ok = in.literal("true");
            } else if (c == 'f') {
                f.type = Type::False;
                ok = in.literal("false");
            } else if (c == 'n') {
                f.type = Type::Null;
                ok = in.literal("null");
            } else {
                f.type = Type::Number;
                ok = in.number(f.raw);
            }
            if (ok)
                fields_.append(f);
        } while (ok && in.take(','));
        ok = ok && in.take('}');
    }
    ok = ok && in.atEnd();
    if (!ok)
        fields_.clear();
    return ok;
}

const FlatJsonObject::Field* FlatJsonObject::find(QByteArrayView key) const {
    for (const Field& f : fields_)
        if (f.key == key)
            return &f;
    return nullptr;
}

QString FlatJsonObject::text(QByteArrayView key) const {
    const Field* f = find(key);
    return f && f->type == Type::String ? unescape(f->raw) : QString();
}

QByteArrayView FlatJsonObject::rawText(QByteArrayView key) const {
    const Field* f = find(key);
    return f && f->type == Type::String ? f->raw : QByteArrayView();
}

double FlatJsonObject::number(QByteArrayView key, double fallback) const {
    const Field* f = find(key);
    if (!f || f->type != Type::Number)
        return fallback;
    double value = fallback;
    const auto [end, error] = std::from_chars(f->raw.data(), f->raw.data() + f->raw.size(), value);
    return error == std::errc() && end == f->raw.data() + f->raw.size() ? value : fallback;
}

bool FlatJsonObject::flag(QByteArrayView key, bool fallback) const {
    const Field* f = find(key);
    if (f && f->type == Type::True)
        return true;
    if (f && f->type == Type::False)
        return false;
    return fallback;
}

}  // namespace vellaro
