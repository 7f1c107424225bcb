#pragma once
// Loading a picture of the content library into a picture control. Decoding
// failures throw, naming the file, so the handler that asked ends there.
#include <string>

namespace tv {

class ContentLibrary;
namespace tk {
class Picture;
}

void LoadLibraryPicture(tk::Picture& picture, const ContentLibrary& library, const std::string& systemPath);

} // namespace tv
