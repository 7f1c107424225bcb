#pragma once
// The toolkit's colour numbers put blue in the high byte and red in the low byte.
#include <QColor>

namespace tv::tk {

constexpr QRgb rgbFromColorNumber(unsigned number)
{
    return qRgb(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

inline const QColor kWindowBlue = QColor(rgbFromColorNumber(16421487)); // #6F92FA
inline const QColor kDarkBlue = QColor(rgbFromColorNumber(14111280));   // #3052D7

} // namespace tv::tk
