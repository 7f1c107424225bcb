/*
 * Keeps every reported message, echoes it to standard error, and in Interactive mode also shows a
 * critical box over the set window.
 */
#include "ui/error_report.h"

#include <QMessageBox>
#include <cstdio>

namespace tv {

void ErrorReport::report(const QString& message)
{
    messages_.push_back(message);
    std::fprintf(stderr, "tessavelle: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    if (mode_ == Mode::Interactive)
        QMessageBox::critical(window_, QStringLiteral("Tessavelle"), message);
}

} // namespace tv
