#pragma once
// The fixed root every path of the system is built on.
#include <optional>
#include <string>
#include <string_view>

namespace tv {

inline const std::string ContentRoot = "C:\\Tessavelle\\";
inline const std::string ContentRootLower = "c:\\Tessavelle\\";

// The part of a system path below the fixed root, or nothing when the path
// does not start with the root (the root is compared without regard to case;
// "C:\Tessavelle" alone is the root itself and gives an empty remainder).
std::optional<std::string_view> pathBelowRoot(std::string_view systemPath);

// How a message names a library file: the path below the root with '/'
// separators ("maps/blindmapUK.txt"), as UTF-8; a path outside the library
// is named as it is.
std::string libraryFileName(std::string_view systemPath);

} // namespace tv
