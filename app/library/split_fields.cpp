#include "app/library/split_fields.h"

#include <stdexcept>
#include <string>

namespace tv {

void SplitFields(std::string_view line, int n, LineFields& fields)
{
    if (n < 1 || n > 10)
        throw std::out_of_range("SplitFields: field count " + std::to_string(n) + " is not between 1 and 10");
    std::string_view s = line; // a view: the caller's line is never touched
    for (int k = 1; k <= n; ++k) {
        std::string& field = fields.slot[k];
        field.clear();
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        const auto tab = s.find('\t');
        const auto length = tab == std::string_view::npos ? s.size() : tab;
        field.assign(s.substr(0, length));
        s.remove_prefix(length);
        if (!s.empty())
            s.remove_prefix(1); // the TAB that ended the field
    }
}

} // namespace tv
