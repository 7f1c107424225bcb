/*
 * Loads a library picture by its system path and gives the control the image with its path
 * relative to the library root. The source is empty when the path does not resolve.
 */
#include "ui/library_pictures.h"

#include "app/library/content_library.h"
#include "ui/toolkit/picture.h"

#include <QDir>

namespace tv {

void LoadLibraryPicture(tk::Picture& picture, const ContentLibrary& library, const std::string& systemPath)
{
    const QImage image = library.loadPicture(systemPath);
    const auto real = library.resolve(systemPath);
    const QString source = real ? QDir(library.rootDirectory()).relativeFilePath(*real) : QString();
    picture.setPicture(image, source);
}

} // namespace tv
