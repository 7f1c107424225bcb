"""The maps of the United States: the USA blind map and the locator map."""
from . import draw as D
from . import projection as P

ALBERS = (-96.0, 37.5, 29.5, 45.5)  # the usual equal-area conic of the contiguous states
WINDOW = (-128.0, -64.0, 22.0, 52.0)
OUTSIDE_LOWER_48 = {"Alaska", "Hawaii", "Puerto Rico", "Guam", "American Samoa",
                    "Commonwealth of the Northern Mariana Islands", "United States Virgin Islands"}


def lower48(atlas):
    return {n: p for n, p in atlas.states.items() if n not in OUTSIDE_LOWER_48}


def projection(atlas, size, margin):
    base = P.Projection("albers", ALBERS, (1, 0, 0, 0, -1, 0))
    pts = [base(lon, lat) for polys in lower48(atlas).values()
           for poly in polys for lon, lat in poly[0][::5]]
    return base.fit_box(pts, size[0], size[1], margin)


class Geo:
    def __init__(self, atlas):
        from .geodata import gmt_lines
        self.atlas = atlas
        self.states = lower48(atlas)
        region = (-126.0, -66.0, 24.0, 50.0)
        self.lakes = [l for l in gmt_lines(region, "i", "-A2000/2/2 -W")]
        self.rivers = gmt_lines(region, "i", "-I1")
        self.borders = [b for b in atlas.state_borders
                        if all(-126 < lon < -66 and 24 < lat < 50 for lon, lat in b)]


def picture(geo, proj, size):
    img, d = D.land_map(size, proj, geo.atlas, WINDOW, (), lakes=geo.lakes)
    D.fill_polygons(d, proj, [p for polys in geo.states.values() for p in polys], WINDOW,
                    D.LAND, outline=D.COAST)
    D.lines(d, proj, geo.rivers, WINDOW, D.RIVER, 1)
    for lake in geo.lakes:
        d.polygon(D.project(proj, lake), fill=D.LAKE, outline=D.COAST)
    D.lines(d, proj, geo.borders, WINDOW, (160, 140, 120), 1)
    return img
