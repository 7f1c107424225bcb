#include "app/text/cp1250.h"

#include <QList>
#include <QtEndian>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace tv {
namespace {

// One conversion descriptor per direction and thread: opening one costs far
// more than converting a file name, and lookups convert thousands of them.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts input whose characters are each unitSize bytes wide (1 for a
    // single-byte code page, 4 for UTF-32); a character the target lacks, or
    // an input byte the source does not define, becomes `replacement`.
    template <typename Out>
    void convert(const char* in, std::size_t inLeft, std::size_t unitSize,
                 const typename Out::value_type* replacement, std::size_t replacementSize, Out& out)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[1024];
        auto* input = const_cast<char*>(in);
        while (inLeft > 0) {
            char* output = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &input, &inLeft, &output, &outLeft);
            appendBytes(out, buffer, sizeof buffer - outLeft);
            if (rc != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: one character the other side has no place for.
            out.append(replacement, replacementSize);
            const std::size_t skip = std::min(unitSize, inLeft);
            input += skip;
            inLeft -= skip;
        }
    }

  private:
    static void appendBytes(std::string& out, const char* data, std::size_t size) { out.append(data, size); }
    static void appendBytes(std::u32string& out, const char* data, std::size_t size)
    {
        for (std::size_t i = 0; i + 4 <= size; i += 4)
            out.push_back(qFromLittleEndian<char32_t>(data + i));
    }

    iconv_t cd_;
};

bool isAscii(std::string_view bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QString fromCp1250(std::string_view bytes)
{
    // Windows-1250 agrees with ASCII below 0x80, and nearly every path and
    // name the system builds is ASCII.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    thread_local Converter converter("UTF-32LE", "WINDOWS-1250");
    std::u32string unicode;
    unicode.reserve(bytes.size());
    const char32_t question = U'?';
    converter.convert(bytes.data(), bytes.size(), 1, &question, 1, unicode);
    return QString::fromUcs4(unicode.data(), static_cast<qsizetype>(unicode.size()));
}

std::string toCp1250(const QString& text)
{
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return text.toLatin1().toStdString();
    thread_local Converter converter("WINDOWS-1250", "UTF-32LE");
    // toUcs4 turns a lone surrogate into U+FFFD, which becomes '?' like any
    // other character the code page lacks.
    const QList<uint> ucs4 = text.toUcs4();
    std::string little(ucs4.size() * 4, '\0');
    for (qsizetype i = 0; i < ucs4.size(); ++i)
        qToLittleEndian<quint32>(ucs4[i], little.data() + i * 4);
    std::string out;
    out.reserve(ucs4.size());
    const char question = '?';
    converter.convert(little.data(), little.size(), 4, &question, 1, out);
    return out;
}

} // namespace tv
