// Written by tools/maps/generate.py: the projections the sample
// library's map pictures were drawn with. Regenerate, do not edit.
// Fit of the base map to the city circles: RMS 4.11 px, 3.45 px without rejected circles; worst Birmingham 13.8 px.
#pragma once

namespace tv::test {

struct MapProjection {
    const char* picture;  // file name in the library's maps folder
    const char* kind;     // "tm": spherical transverse Mercator; "albers": spherical Albers
    double params[4];     // tm: central meridian; albers: lon0, lat0, lat1, lat2 (degrees)
    double affine[6];     // x = a*u + b*v + c, y = d*u + e*v + f (pixel centres at whole numbers)
};

inline constexpr MapProjection kMapProjections[] = {
    {"GreatBritain.bmp", "tm", {-2.0, 0.0, 0.0, 0.0}, {3003.2625738685388, 61.981594776746356, 217.35997139821194, 55.67239512127367, -3018.2357779256513, 3129.655170715305}},
    {"uk blindmap.jpg", "tm", {-2.0, 0.0, 0.0, 0.0}, {3003.2625738685388, 61.981594776746356, 220.35997139821194, 55.67239512127367, -3018.2357779256513, 3136.655170715305}},
    {"GB.jpg", "tm", {-2.0, 0.0, 0.0, 0.0}, {2702.936316481685, 55.78343529907172, 245.62397425839075, 50.1051556091463, -2716.412200133086, 2826.6896536437744}},
    {"usa blindmap.jpg", "albers", {-96.0, 37.5, 29.5, 45.5}, {690.3079608478344, 0.0, 272.2847102576351, 0.0, -690.3079608478344, 179.18660972620984}},
    {"USA.jpg", "albers", {-96.0, 37.5, 29.5, 45.5}, {880.9644452724743, 0.0, 351.24429690022004, 0.0, -880.9644452724743, 230.0524352696392}},
};

} // namespace tv::test
