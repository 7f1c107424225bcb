/*
 * Registers Qt font substitutions. A widget asking for Arial, MS Sans Serif or Georgia gets the
 * listed free families instead, tried in the order given.
 */
#include "ui/font_stand_ins.h"

#include <QFont>
#include <QStringList>

namespace tv {

void InstallFontStandIns()
{
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Georgia"),
                               {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
}

} // namespace tv
