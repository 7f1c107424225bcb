#include "app/library/window_size_setting.h"

#include "app/library/content_library.h"
#include "app/library/system_paths.h"
#include "app/library/text_reader.h"

namespace tv {

std::string ReadWindowSizeSetting(const ContentLibrary& library)
{
    const std::string path = ContentRootLower + "resolution.txt";
    if (!library.fileExists(path))
        return kSize800x600;
    // The whole first line is the value, trailing blanks and all.
    return TextReader(library.readBytes(path)).readLine();
}

} // namespace tv
