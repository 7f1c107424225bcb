/*
 * Finds the topic-menu row for a handler name and, for one country, that row's first page, each by
 * a linear scan of the constant tables.
 */
#include "reading/topic_start_pages.h"

#include <stdexcept>

namespace tv {

const TopicStartRow& topicStartRow(std::string_view click)
{
    for (const auto& row : TopicStartPages)
        if (click == row.click)
            return row;
    throw std::out_of_range("no topic row for " + std::string(click));
}

std::optional<std::string> startPageFor(const TopicStartRow& row, std::string_view country)
{
    // The position of the country in kTopicMenuCountries picks the column; an unknown country and
    // a kKeep cell both give nothing.
    for (std::size_t i = 0; i < kTopicMenuCountries.size(); ++i)
        if (country == kTopicMenuCountries[i] && row.page[i])
            return std::string(row.page[i]);
    return std::nullopt;
}

} // namespace tv
