#!/usr/bin/python3
"""Draws the sample library's maps, overlays, place files, slideshows and
pictures from geographic data, and writes the projection constants the
library-content tests check them against.

Usage: generate.py [REPOSITORY]   (default: the repository holding this file)

Needs Debian's python3-pil, gmt with gmt-gshhg-high, fonts-dejavu-core and
npm (world-atlas and us-atlas are fetched into ~/.cache/tessavelle-maps, or
$TESSAVELLE_MAPS_DATA). The output is committed; running this again
reproduces it byte for byte."""
import html
import os
import sys

from PIL import Image, ImageDraw

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tvmaps import britain, usa  # noqa: E402
from tvmaps import draw as D  # noqa: E402
from tvmaps.geodata import Atlas  # noqa: E402
from tvmaps.illustration import SIZES, draw_slide  # noqa: E402
from tvmaps.places import UK_PLACES, USA_PLACES  # noqa: E402
from tvmaps.slides import SLIDES  # noqa: E402

COUNTRIES = ["USA", "UK", "REPUBLIC OF IRELAND", "ENGLAND", "NORTHERN IRELAND", "SCOTLAND", "WALES"]
BLUE = (48, 82, 215)
LIGHT = (111, 146, 250)
UK_BLIND_SIZE = (407, 514)
GB_LOCATOR_SIZE = (460, 470)
USA_BLIND_SIZE = (535, 335)
USA_LOCATOR_SIZE = (690, 430)


def crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp1250")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as fh:
        fh.write(data)


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if path.endswith(".jpg"):
        img.save(path, "JPEG", quality=85, optimize=True)
    else:
        img.save(path, "BMP")


def place_lines(places, proj, size):
    out = []
    for name, lon, lat, note in places:
        x, y = proj(lon, lat)
        x, y = round(x), round(y)
        if not (0 < x < size[0] and 0 < y < size[1]):
            raise SystemExit(f"{name} falls outside its blind map at {x}, {y}")
        out.append(f"{name}\t{x}\t{y}\t{note}")
    return out


def header_strip(country):
    img = Image.new("RGB", (537, 42), BLUE)
    d = ImageDraw.Draw(img)
    for x in range(537):
        t = x / 536
        col = tuple(round(BLUE[i] + (LIGHT[i] - BLUE[i]) * t) for i in range(3))
        d.line([(x, 0), (x, 41)], fill=col)
    d.line([(0, 40), (536, 40)], fill=(255, 255, 255), width=2)
    d.text((14, 21), country, font=D.font(24), fill=(255, 255, 255), anchor="lm")
    return img


def start_page(geo_b, base_proj, geo_u, atlas):
    img = Image.new("RGB", (600, 575), BLUE)
    d = ImageDraw.Draw(img)
    gb = base_proj.then(0.64, 0.64, (270 - 400 * 0.64) / 2, (330 - 499 * 0.64) / 2)
    uk_map = britain.base_picture(geo_b, gb, (270, 330))
    img.paste(uk_map, (24, 150))
    us_proj = usa.projection(atlas, (280, 175), 6)
    img.paste(usa.picture(geo_u, us_proj, (280, 175)), (300, 170))
    d.rectangle((23, 149, 294, 480), outline=(255, 255, 255), width=1)
    d.rectangle((299, 169, 580, 345), outline=(255, 255, 255), width=1)
    d.text((300, 40), "TESSAVELLE", font=D.font(48), fill=(255, 255, 255), anchor="mt")
    d.text((300, 100), "English-speaking countries", font=D.font(22, bold=False),
           fill=(255, 255, 255), anchor="mt")
    names = ["USA", "UK", "Republic of Ireland", "England", "Northern Ireland", "Scotland", "Wales"]
    for i, n in enumerate(names):
        d.text((310, 362 + i * 17), n, font=D.font(14, bold=False), fill=(255, 255, 255))
    d.text((300, 548), "Maps drawn from Natural Earth, GSHHG and US Census Bureau data",
           font=D.font(11, bold=False), fill=(220, 228, 255), anchor="mm")
    return img


def description_page(title, text):
    body = (f"<html>\r\n<head>\r\n"
            f"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
            f"<title>{html.escape(title)}</title>\r\n</head>\r\n"
            f"<body style=\"font-family: Georgia, serif; font-size: 15px; margin: 4px;\">\r\n"
            f"<p><b>{html.escape(title)}.</b> {html.escape(text)}</p>\r\n"
            f"</body>\r\n</html>\r\n")
    return body.encode("cp1250")


def projections_header(entries, report):
    out = ["// Written by tools/maps/generate.py: the projections the sample",
           "// library's map pictures were drawn with. Regenerate, do not edit.",
           f"// Fit of the base map to the city circles: RMS {report['rms']:.2f} px,"
           f" {report['rms_inliers']:.2f} px without rejected circles;"
           f" worst {report['worst'][1]} {report['worst'][0]:.1f} px.",
           "#pragma once", "", "namespace tv::test {", "",
           "struct MapProjection {",
           "    const char* picture;  // file name in the library's maps folder",
           "    const char* kind;     // \"tm\": spherical transverse Mercator; \"albers\": spherical Albers",
           "    double params[4];     // tm: central meridian; albers: lon0, lat0, lat1, lat2 (degrees)",
           "    double affine[6];     // x = a*u + b*v + c, y = d*u + e*v + f (pixel centres at whole numbers)",
           "};", "",
           "inline constexpr MapProjection kMapProjections[] = {"]
    for picture, proj in entries:
        params = list(proj.params) + [0.0] * (4 - len(proj.params))
        out.append("    {\"%s\", \"%s\", {%s}, {%s}}," % (
            picture, proj.kind, ", ".join(repr(float(p)) for p in params),
            ", ".join(repr(float(a)) for a in proj.affine)))
    out += ["};", "", "} // namespace tv::test", ""]
    return "\n".join(out).encode("ascii")


def clean_slides(folder):
    if os.path.isdir(folder):
        for name in os.listdir(folder):
            stem = name.split(".")[0]
            if len(stem) == 3 and stem.isdigit():
                os.remove(os.path.join(folder, name))


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                           else os.path.join(os.path.dirname(__file__), "..", ".."))
    lib = os.path.join(repo, "library")
    maps = os.path.join(lib, "maps")
    atlas = Atlas()
    geo_b = britain.Geo(atlas)
    geo_u = usa.Geo(atlas)

    base, report = britain.fit_base()
    print(f"base map fit: RMS {report['rms']:.2f} px, {report['rms_inliers']:.2f} px on inliers,"
          f" worst {report['worst'][1]} {report['worst'][0]:.1f} px")
    base_img = britain.base_picture(geo_b, base, britain.BASE_SIZE)
    save(base_img, os.path.join(maps, "GreatBritain.bmp"))
    for name, img in britain.overlay_pictures(geo_b, base, base_img).items():
        save(img, os.path.join(maps, name + ".bmp"))

    uk_blind = base.then(1, 1, 3, 7)
    save(britain.blind_picture(geo_b, uk_blind, UK_BLIND_SIZE), os.path.join(maps, "uk blindmap.jpg"))
    write(os.path.join(maps, "blindmapUK.txt"), crlf(place_lines(UK_PLACES, uk_blind, UK_BLIND_SIZE)))
    gb_locator = base.then(0.9, 0.9, 50, 10)
    save(britain.locator_picture(geo_b, gb_locator, GB_LOCATOR_SIZE), os.path.join(maps, "GB.jpg"))

    usa_blind = usa.projection(atlas, USA_BLIND_SIZE, 10)
    save(usa.picture(geo_u, usa_blind, USA_BLIND_SIZE), os.path.join(maps, "usa blindmap.jpg"))
    write(os.path.join(maps, "blindmapUSA.txt"), crlf(place_lines(USA_PLACES, usa_blind, USA_BLIND_SIZE)))
    usa_locator = usa.projection(atlas, USA_LOCATOR_SIZE, 14)
    save(usa.picture(geo_u, usa_locator, USA_LOCATOR_SIZE), os.path.join(maps, "USA.jpg"))

    images = os.path.join(lib, "IMAGES")
    save(start_page(geo_b, base, geo_u, atlas), os.path.join(images, "start page.bmp"))
    for country in COUNTRIES:
        save(header_strip(country), os.path.join(images, country + "11.bmp"))

    write(os.path.join(lib, "resolution.txt"), "1024\u00d7768\r\n".encode("cp1250"))

    for country in COUNTRIES:
        show = os.path.join(lib, country, "SLIDESHOW")
        for sub in ("Info", "Photo", "Description"):
            clean_slides(os.path.join(show, sub))
        locator = usa_locator if country == "USA" else gb_locator
        for i, (title, caption, lon, lat, text) in enumerate(SLIDES[country], start=1):
            nnn = f"{i:03d}"
            mx, my = (round(v) for v in locator(lon, lat))
            write(os.path.join(show, "Info", nnn + ".txt"), crlf([title, caption, str(mx), str(my)]))
            size = SIZES[(i - 1 + COUNTRIES.index(country)) % len(SIZES)]
            save(draw_slide(atlas, country, title, lon, lat, size), os.path.join(show, "Photo", nnn + ".jpg"))
            write(os.path.join(show, "Description", nnn + ".htm"), description_page(title, text))

    write(os.path.join(repo, "tests", "library_content", "map_projections.h"), projections_header([
        ("GreatBritain.bmp", base), ("uk blindmap.jpg", uk_blind), ("GB.jpg", gb_locator),
        ("usa blindmap.jpg", usa_blind), ("USA.jpg", usa_locator)], report))
    print("worst circles:", ", ".join(f"{n} {r:.1f}" for n, r in sorted(
        report["residuals"].items(), key=lambda t: -t[1])[:5]))


if __name__ == "__main__":
    main()
