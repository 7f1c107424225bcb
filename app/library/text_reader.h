#pragma once
// Reads single-byte text line by line: a line ends at CR, an LF right after the
// CR belongs to the line end, a lone LF is an ordinary character, 0x1A ends the
// file wherever it stands, and a last line without line end is a line.
#include <string>
#include <string_view>

namespace tv {

class TextReader {
  public:
    explicit TextReader(std::string content);

    // True when nothing (or only 0x1A) follows the last line end read.
    bool atEnd() const;
    // The next line without its line end; an empty string at the end.
    std::string readLine();

  private:
    std::string content_;
    std::size_t pos_ = 0;
};

} // namespace tv
