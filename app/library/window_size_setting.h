#pragma once
// "resolution.txt": its first line, byte for byte, names the window size to
// preselect.
#include <string>

namespace tv {

class ContentLibrary;

inline const std::string kSize800x600 = "800\xD7"
                                        "600";
inline const std::string kSize1024x768 = "1024\xD7"
                                         "768";

// The first line of "c:\Tessavelle\resolution.txt", or "800×600" without it.
std::string ReadWindowSizeSetting(const ContentLibrary& library);

} // namespace tv
