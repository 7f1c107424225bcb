#include "app/library/library_log.h"

namespace tv {
// Listings and decoder warnings are debug output, off unless asked for.
Q_LOGGING_CATEGORY(lcLibrary, "tv.library", QtInfoMsg)
} // namespace tv
