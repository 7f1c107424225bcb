/*
 * Splits the bytes it owns into lines on demand; pos_ is the only moving state and only goes
 * forward, so each line is returned once.
 */
#include "app/library/text_reader.h"

namespace tv {

TextReader::TextReader(std::string content) : content_(std::move(content))
{
    // 0x1A ends the file wherever it stands: what follows is never read.
    if (const auto eof = content_.find('\x1A'); eof != std::string::npos)
        content_.resize(eof);
}

bool TextReader::atEnd() const
{
    return pos_ >= content_.size();
}

std::string TextReader::readLine()
{
    if (atEnd())
        return {};
    const auto cr = content_.find('\r', pos_);
    if (cr == std::string::npos) {
        std::string line = content_.substr(pos_);
        pos_ = content_.size();
        return line;
    }
    // Example: "ab\r\ncd" gives "ab" with pos_ stepping over both CR and LF to 4, then "cd" with
    // pos_ at the end.
    std::string line = content_.substr(pos_, cr - pos_);
    pos_ = cr + 1;
    if (pos_ < content_.size() && content_[pos_] == '\n')
        ++pos_;
    return line;
}

} // namespace tv
