"""Slide pictures: the place drawn on a map of its region, with its name.
No photographs can be had for the sample library, so each slide shows an
honest illustration made from the same map data as the maps."""
import math

from . import draw as D
from . import projection as P
from .geodata import gmt_lines

# Several sizes and shapes, so that the slideshow's fitting into the photo
# box meets pictures larger than the box, smaller ones and portrait ones.
SIZES = [(1400, 933), (800, 600), (620, 900), (1024, 640), (640, 480), (900, 1200)]


def regional_projection(lon, lat, size, span_km):
    base = P.Projection("tm", (lon,), (1, 0, 0, 0, 1, 0))
    u0, v0 = base.plane(lon, lat)
    k = size[0] / (span_km / 6371.0)
    return P.Projection("tm", (lon,), (k, 0, size[0] / 2 - k * u0, 0, -k, size[1] / 2 + k * v0))


def draw_slide(atlas, country, title, lon, lat, size):
    usa = country == "USA"
    span = 900.0 if usa else 260.0
    proj = regional_projection(lon, lat, size, span)
    dlat = span / 111.0 * max(1.0, size[1] / size[0])
    dlon = dlat / max(0.2, math.cos(math.radians(lat)))
    window = (lon - dlon, lon + dlon, lat - dlat, lat + dlat)
    region = tuple(round(v, 2) for v in window)
    res = "i" if usa else "h"
    lakes = gmt_lines(region, res, "-A0/2/2 -W") if not usa else gmt_lines(region, res, "-A200/2/2 -W")
    rivers = gmt_lines(region, res, "-I1 -I2" if usa else "-I1 -I2 -I3")
    if usa:
        home = ()
        img, d = D.land_map(size, proj, atlas, window, home, lakes=())
        D.fill_polygons(d, proj, [p for polys in atlas.states.values() for p in polys],
                        window, D.LAND, outline=D.COAST)
        D.lines(d, proj, rivers, window, D.RIVER, 2)
        for lake in lakes:
            d.polygon(D.project(proj, lake), fill=D.LAKE, outline=D.COAST)
        D.lines(d, proj, atlas.state_borders, window, (160, 140, 120), 2)
    else:
        img, d = D.land_map(size, proj, atlas, window, ("United Kingdom", "Ireland"),
                            lakes=lakes, rivers=rivers,
                            borders=[b for b in atlas.world_borders
                                     if any(-8.3 < x < -5.3 and 53.9 < y < 55.4 for x, y in b)])
    x, y = proj(lon, lat)
    scale = size[0] / 640
    D.dot(d, x, y, round(9 * scale), (220, 30, 30))
    name_font = D.font(round(28 * scale))
    label_y = y - round(22 * scale)
    anchor = "md"
    D.text_box(d, (x, label_y), title, name_font, anchor=anchor, pad=round(6 * scale))
    foot = D.font(max(11, round(13 * scale)), bold=False)
    note = "Illustration drawn from map data (Natural Earth, GSHHG/WDB%s)" % (", US Census Bureau" if usa else "")
    D.text_box(d, (size[0] - round(8 * scale), size[1] - round(8 * scale)), note, foot,
               fill=(40, 40, 40), bg=(245, 245, 240), pad=4, anchor="rd")
    _scale_bar(d, proj, lon, lat, size, scale, 200 if usa else 50)
    return img


def _scale_bar(d, proj, lon, lat, size, scale, km):
    x1, y1 = proj(lon, lat)
    x2, _ = proj(lon + km / (111.32 * math.cos(math.radians(lat))), lat)
    length = abs(x2 - x1)
    left = round(16 * scale)
    base = size[1] - round(40 * scale)
    d.rectangle((left, base, left + length, base + round(5 * scale)), fill=(40, 40, 40))
    d.text((left, base - round(4 * scale)), f"{km} km", font=D.font(max(11, round(14 * scale))),
           fill=(40, 40, 40), anchor="ld")
