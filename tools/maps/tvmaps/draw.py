"""Drawing of land, borders, rivers and lettering on PIL pictures."""
import math
import os

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"

SEA = (164, 205, 236)
LAND = (236, 231, 205)
FOREIGN = (214, 214, 206)
COAST = (70, 100, 140)
BORDER = (150, 60, 60)
LAKE = SEA
RIVER = (40, 110, 200)


def font(size, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def _clamp(ring, window):
    w, e, s, n = window
    return [(min(max(lon, w), e), min(max(lat, s), n)) for lon, lat in ring]


def _touches(ring, window):
    w, e, s, n = window
    lons = [p[0] for p in ring]
    lats = [p[1] for p in ring]
    return not (max(lons) < w or min(lons) > e or max(lats) < s or min(lats) > n)


def project(proj, pts):
    return [proj(lon, lat) for lon, lat in pts]


def fill_polygons(draw, proj, polygons, window, fill, outline=None, hole_fill=None):
    """Draws polygons (lists of rings) that reach into the window; vertices are
    clamped to a wider window so that far-away parts cannot blow up the projection."""
    w, e, s, n = window
    wide = (w - 10, e + 10, s - 8, n + 8)
    for poly in polygons:
        if not poly or not _touches(poly[0], window):
            continue
        outer = project(proj, _clamp(poly[0], wide))
        draw.polygon(outer, fill=fill)
        for hole in poly[1:]:
            if len(hole) > 2 and _touches(hole, window):
                draw.polygon(project(proj, _clamp(hole, wide)), fill=hole_fill or SEA)
        if outline:
            draw.line(outer + outer[:1], fill=outline, width=1)


def lines(draw, proj, lines_ll, window, fill, width=1):
    for ln in lines_ll:
        if len(ln) > 1 and _touches(ln, window):
            pts = project(proj, ln)
            draw.line(pts, fill=fill, width=width, joint="curve" if width > 2 else None)


def thick_line(draw, pts, fill, width):
    """A polyline with round ends and joints."""
    if len(pts) > 1:
        draw.line(pts, fill=fill, width=width)
    r = width / 2
    for x, y in pts:
        draw.ellipse((x - r + 0.5, y - r + 0.5, x + r - 0.5, y + r - 0.5), fill=fill)


def dot(draw, x, y, r, fill, outline=(0, 0, 0)):
    draw.ellipse((x - r, y - r, x + r, y + r), fill=fill, outline=outline, width=2)


def text_box(draw, xy, text, fnt, fill=(255, 255, 255), bg=(48, 82, 215), pad=6, anchor="la"):
    box = draw.textbbox(xy, text, font=fnt, anchor=anchor)
    draw.rectangle((box[0] - pad, box[1] - pad, box[2] + pad, box[3] + pad), fill=bg)
    draw.text(xy, text, font=fnt, fill=fill, anchor=anchor)
    return box


def land_map(size, proj, atlas, window, home, lakes=(), rivers=(), borders=(), coast=True):
    """A picture of land and sea: countries named in home in LAND, other land in FOREIGN."""
    img = Image.new("RGB", size, SEA)
    d = ImageDraw.Draw(img)
    fill_polygons(d, proj, atlas.land, window, FOREIGN, outline=COAST if coast else None)
    for name in home:
        fill_polygons(d, proj, atlas.countries.get(name, []) if name in atlas.countries
                      else atlas.states.get(name, []), window, LAND,
                      outline=COAST if coast else None)
    lines(d, proj, rivers, window, RIVER, 1)
    for lake in lakes:
        if len(lake) > 2 and _touches(lake, window):
            d.polygon(project(proj, lake), fill=LAKE, outline=COAST if coast else None)
    lines(d, proj, borders, window, BORDER, 1)
    return img, d


def km_xy(lon, lat, lat0):
    return lon * 111.32 * math.cos(math.radians(lat0)), lat * 110.57


def seg_dist(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    dx, dy = bx - ax, by - ay
    L = dx * dx + dy * dy
    t = 0 if L == 0 else max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / L))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def poly_dist(p, pts):
    return min(seg_dist(p, pts[i], pts[i + 1]) for i in range(len(pts) - 1))
