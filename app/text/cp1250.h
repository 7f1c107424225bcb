#pragma once
// The system's texts are Windows-1250 bytes held in std::string; these are the
// only two crossings to and from Qt's Unicode strings.
#include <QString>
#include <string>
#include <string_view>

namespace tv {

// Bytes of Windows-1250 text → Unicode, for showing in a widget.
QString fromCp1250(std::string_view bytes);

// Unicode → Windows-1250 bytes; a character the code page lacks becomes '?'.
std::string toCp1250(const QString& text);

// A byte string from a C string literal that is already Windows-1250 (for the
// system's own fixed texts, e.g. "800\xD7" "600").
inline std::string bytes(const char* literal)
{
    return std::string(literal);
}

} // namespace tv
