"""The 36 city circles of the map's cities layer: hint, left and top of the
13x13 circle in the map panel, and the city's longitude and latitude.

The base map lies at (1, 1) in the panel, so a circle's middle pixel is
base-map pixel (left + 6 - 1, top + 6 - 1)."""

CITY_CIRCLES = [
    ("London", 331, 410, -0.1276, 51.5072),
    ("Birmingham", 262, 351, -1.8904, 52.4862),
    ("Leeds", 281, 292, -1.5491, 53.8008),
    ("Manchester", 261, 305, -2.2426, 53.4808),
    ("Liverpool", 242, 309, -2.9916, 53.4084),
    ("Newcastle", 283, 227, -1.6178, 54.9783),
    ("Plymouth", 199, 470, -4.1427, 50.3755),
    ("Oxford", 286, 400, -1.2577, 51.7520),
    ("Cambridge", 340, 378, 0.1218, 52.2053),
    ("York", 298, 281, -1.0815, 53.9590),
    ("Bristol", 250, 413, -2.5879, 51.4545),
    ("Coventry", 278, 362, -1.5197, 52.4068),
    ("Sheffield", 281, 310, -1.4701, 53.3811),
    ("Brighton", 329, 449, -0.1372, 50.8225),
    ("Dover", 375, 433, 1.3134, 51.1279),
    ("Edinburgh", 244, 177, -3.1883, 55.9533),
    ("Glasgow", 200, 180, -4.2518, 55.8642),
    ("Aberdeen", 272, 116, -2.0943, 57.1497),
    ("Inverness", 212, 96, -4.2247, 57.4778),
    ("Dundee", 248, 146, -2.9707, 56.4620),
    ("Stirling", 221, 168, -3.9369, 56.1165),
    ("Cardiff", 229, 412, -3.1791, 51.4816),
    ("Caernarfon", 199, 325, -4.2739, 53.1393),
    ("Swansea", 204, 403, -3.9436, 51.6214),
    ("Conwy", 213, 318, -3.8295, 53.2829),
    ("Llangollen", 234, 330, -3.1700, 52.9700),
    ("St Davids", 165, 386, -5.2660, 51.8812),
    ("Dublin", 137, 307, -6.2603, 53.3498),
    ("Cork", 60, 379, -8.4756, 51.8985),
    ("Waterford", 105, 361, -7.1101, 52.2593),
    ("Wexford", 124, 361, -6.4633, 52.3369),
    ("Limerick", 60, 338, -8.6267, 52.6638),
    ("Galway", 48, 302, -9.0568, 53.2707),
    ("Belfast", 150, 241, -5.9301, 54.5973),
    ("Derry", 110, 221, -7.3086, 54.9966),
    ("Armagh", 129, 255, -6.6528, 54.3503),
]


def circle_centre(left, top):
    return left + 5, top + 5
