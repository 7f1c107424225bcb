/*
 * Reads country, topic and breadcrumb from a view's location, and a page name from its display
 * name, by plain substring search and character positions.
 */
#include "reading/location_keys.h"

namespace tv {

namespace {

template <std::size_t N> const Key* firstKeyIn(std::string_view location, const std::array<Key, N>& keys)
{
    for (const auto& key : keys)
        if (location.find(key.first) != std::string_view::npos)
            return &key;
    return nullptr;
}

} // namespace

LocationReading ReadLocation(std::string_view locationURL)
{
    LocationReading r;
    std::string crumb;
    if (const Key* c = firstKeyIn(locationURL, CountryKeys)) {
        r.country = c->second;
        crumb = std::string(c->second) + " > ";
    }
    if (const Key* t = firstKeyIn(locationURL, TopicKeys)) {
        r.topic = t->second;
        crumb += std::string(t->second) + " >";
    } else {
        // Without a topic the breadcrumb is empty even when a country matched; a topic with no
        // country gives "TOPIC >" alone.
        crumb.clear();
    }
    r.breadcrumb = crumb;
    return r;
}

std::string PageNameFromLocationName(std::string_view locationName)
{
    const auto hash = locationName.find('#');
    if (hash == std::string_view::npos)
        return std::string(locationName);
    const std::size_t p = hash + 1;
    // Example: in "kings.htm#top" the '#' is at index 9, so p is 10 and the first 5 characters,
    // "kings", remain; a p of 5 or less gives an empty name.
    return p <= 5 ? std::string() : std::string(locationName.substr(0, p - 5));
}

} // namespace tv
