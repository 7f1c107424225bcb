#pragma once
// Turns the bytes of a library picture into an image: JPEG through libjpeg,
// BMP through Qt's reader. Used by ContentLibrary::loadPicture, which
// describes the scaling; separate so that it can be fed bytes directly.
#include <QImage>
#include <QSize>
#include <string>
#include <string_view>

namespace tv {

// Throws LibraryError whose message starts with fileName.
QImage decodePicture(std::string_view data, const std::string& fileName, QSize maxSize, QSize* naturalSize);

// The k/8 (1 ≤ k ≤ 8) that decodes a picture of natural size so that it
// still covers its fit into maxSize; 8 when it fits already or maxSize is
// empty.
int jpegScaleEighths(QSize natural, QSize maxSize);

} // namespace tv
