"""The map of the British Isles: projection fit, base map, overlays, the UK
blind map and the slideshow's locator map."""
import math

from PIL import Image, ImageDraw

from . import draw as D
from . import projection as P
from .cities import CITY_CIRCLES, circle_centre
from .features import MOUNTAINS, PARKS, PEAKS, RIVERS
from .rivers import trace

WINDOW = (-11.5, 2.8, 49.5, 61.5)
HOME = ("United Kingdom", "Ireland")
BASE_SIZE = (400, 499)
CENTRAL_MERIDIAN = -2.0  # that of the British national grid; the fit hardly depends on it


def fit_base():
    """Fits the base map's projection to the fixed city circles."""
    ll = [(c[3], c[4]) for c in CITY_CIRCLES]
    xy = [circle_centre(c[1], c[2]) for c in CITY_CIRCLES]
    proj, weights = P.fit("tm", (CENTRAL_MERIDIAN,), ll, xy)
    res = P.residuals(proj, ll, xy)
    report = {
        "rms": math.sqrt(sum(r * r for r in res) / len(res)),
        "rms_inliers": math.sqrt(sum(r * r for r, w in zip(res, weights) if w > 0)
                                 / max(1, sum(1 for w in weights if w > 0))),
        "worst": max(zip(res, (c[0] for c in CITY_CIRCLES))),
        "residuals": {c[0]: r for c, r in zip(CITY_CIRCLES, res)},
    }
    return proj, report


class Geo:
    def __init__(self, atlas):
        from .geodata import gmt_lines
        self.atlas = atlas
        region = (-11.5, 2.5, 49.5, 61.0)
        self.rivers = gmt_lines(region, "h", "-Ia")
        self.lakes = gmt_lines(region, "h", "-A0/2/2 -W2")
        self.major_rivers = gmt_lines(region, "h", "-I1 -I2")
        # The one land border: between Northern Ireland and the Republic.
        self.borders = [b for b in atlas.world_borders
                        if any(-8.3 < lon < -5.3 and 53.9 < lat < 55.4 for lon, lat in b)]


def base_picture(geo, proj, size):
    img, d = D.land_map(size, proj, geo.atlas, WINDOW, HOME, lakes=geo.lakes, borders=geo.borders)
    return img


def overlay_pictures(geo, proj, base):
    """The forty overlays, each drawn in base-map pixels shifted so that the
    picture, placed with its top-left corner at (left, top) of the map panel
    whose base map lies at (1, 1), falls on the feature. Ranges and parks are
    land: where their broad strokes reach over the sea of the base map they are
    cut back to the coast, so a coastal park does not paint the water."""
    out = {}
    for name, left, top, size, guide in RIVERS:
        pieces, _, _ = trace(guide, geo.rivers)
        shapes = [("line", [proj(*p) for p in piece], 2) for piece in pieces]
        out[name] = _overlay(shapes, left, top, size, (0, 70, 220))
    for name, left, top, size, ridge, half_km in MOUNTAINS:
        pts = [proj(*p) for p in ridge]
        px_per_km = _px_per_km(proj, ridge[0])
        width = max(3, round(2 * half_km * px_per_km))
        shapes = [("line", pts, width)]
        for peak in PEAKS:
            if peak[0] == name:
                shapes.append(("peak", [proj(peak[1], peak[2])], 3))
        out[name] = _land_only(_overlay(shapes, left, top, size, (150, 95, 40), (90, 50, 10)),
                               base, left, top)
    for name, left, top, shape in PARKS:
        if isinstance(shape, tuple):
            line, half_km = shape
            width = max(3, round(2 * half_km * _px_per_km(proj, line[0])))
            shapes = [("line", [proj(*p) for p in line], width)]
        else:
            shapes = [("poly", [proj(*p) for p in shape], 1)]
        out[name] = _land_only(_overlay(shapes, left, top, None, (40, 160, 40), (0, 90, 0)),
                               base, left, top)
    return out


def _land_only(img, base, left, top):
    px = img.load()
    bp = base.load()
    w, h = base.size
    for x in range(img.size[0]):
        for y in range(img.size[1]):
            bx, by = left - 1 + x, top - 1 + y
            if not (0 <= bx < w and 0 <= by < h) or bp[bx, by] in (D.SEA, D.LAKE):
                px[x, y] = (255, 255, 255)
    return img


def _px_per_km(proj, ll):
    x1, y1 = proj(*ll)
    x2, y2 = proj(ll[0], ll[1] + 1 / 110.57)
    return math.hypot(x2 - x1, y2 - y1)


def _overlay(shapes, left, top, size, colour, dark=None):
    ox, oy = left - 1, top - 1
    shifted = [(k, [(x - ox, y - oy) for x, y in pts], w) for k, pts, w in shapes]
    if size is None:
        xs = [x for _, pts, w in shifted for x, _ in pts]
        ys = [y for _, pts, w in shifted for _, y in pts]
        pad = max(w for _, _, w in shifted) / 2 + 2
        size = (max(2, math.ceil(max(xs) + pad)), max(2, math.ceil(max(ys) + pad)))
    img = Image.new("RGB", size, (255, 255, 255))
    d = ImageDraw.Draw(img)
    for kind, pts, w in shifted:
        if kind == "line":
            D.thick_line(d, pts, colour, w)
        elif kind == "poly":
            d.polygon(pts, fill=colour, outline=dark)
    for kind, pts, w in shifted:
        if kind == "peak":
            x, y = pts[0]
            d.polygon([(x, y - 4), (x - 4, y + 3), (x + 4, y + 3)], fill=dark)
    # The bottom-left pixel names the transparent colour: keep it white.
    img.putpixel((0, size[1] - 1), (255, 255, 255))
    return img


def blind_picture(geo, proj, size):
    img, d = D.land_map(size, proj, geo.atlas, WINDOW, HOME, lakes=geo.lakes,
                        rivers=geo.major_rivers, borders=geo.borders)
    return img


def locator_picture(geo, proj, size):
    img, d = D.land_map(size, proj, geo.atlas, WINDOW, HOME, lakes=geo.lakes, borders=geo.borders)
    return img
