#pragma once
// The logging category of the content library ("tv.library").
#include <QLoggingCategory>

namespace tv {
Q_DECLARE_LOGGING_CATEGORY(lcLibrary)
} // namespace tv
