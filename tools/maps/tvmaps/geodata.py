"""Reads the geographic data the maps are drawn from.

Land, countries and US states come from the npm packages world-atlas
(Natural Earth) and us-atlas (US Census Bureau), fetched with npm into a
cache outside the repository; rivers, lakes and coastlines in finer detail
come from GSHHG/WDB through Debian's GMT (gmt coast)."""
import json
import os
import subprocess
import tempfile

NPM_PACKAGES = ("world-atlas@2.0.2", "us-atlas@3.0.1")


def data_dir():
    base = os.environ.get("TESSAVELLE_MAPS_DATA") or os.path.join(
        os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "tessavelle-maps")
    modules = os.path.join(base, "node_modules")
    if not all(os.path.isdir(os.path.join(modules, p.split("@")[0])) for p in NPM_PACKAGES):
        os.makedirs(base, exist_ok=True)
        subprocess.run(["npm", "install", "--no-save", "--no-audit", "--no-fund",
                        "--prefix", base, *NPM_PACKAGES], check=True)
    return modules


def _decode_topology(path):
    with open(path, encoding="utf-8") as fh:
        topo = json.load(fh)
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        pts = []
        for dx, dy in arc:
            x += dx
            y += dy
            pts.append((x * sx + tx, y * sy + ty))
        arcs.append(pts)
    return topo, arcs


def _ring(arcs, indices):
    pts = []
    for i in indices:
        a = arcs[i] if i >= 0 else arcs[~i][::-1]
        pts.extend(a if not pts else a[1:])
    return pts


def _polygons(geom, arcs):
    """Each polygon as a list of rings (outer ring first)."""
    if geom["type"] == "Polygon":
        return [[_ring(arcs, r) for r in geom["arcs"]]]
    if geom["type"] == "MultiPolygon":
        return [[_ring(arcs, r) for r in poly] for poly in geom["arcs"]]
    return []


class Atlas:
    def __init__(self):
        modules = data_dir()
        world, warcs = _decode_topology(os.path.join(modules, "world-atlas", "countries-10m.json"))
        self.land = []
        for g in world["objects"]["land"]["geometries"]:
            self.land.extend(_polygons(g, warcs))
        self.countries = {}
        for g in world["objects"]["countries"]["geometries"]:
            self.countries[g["properties"]["name"]] = _polygons(g, warcs)
        # Borders between countries: arcs shared by two country geometries.
        self.world_borders = _shared_arcs(world["objects"]["countries"]["geometries"], warcs)
        us, uarcs = _decode_topology(os.path.join(modules, "us-atlas", "states-10m.json"))
        self.states = {}
        for g in us["objects"]["states"]["geometries"]:
            self.states[g["properties"]["name"]] = _polygons(g, uarcs)
        self.state_borders = _shared_arcs(us["objects"]["states"]["geometries"], uarcs)


def _shared_arcs(geometries, arcs):
    count = {}

    def walk(a):
        for x in a:
            if isinstance(x, list):
                walk(x)
            else:
                k = x if x >= 0 else ~x
                count[k] = count.get(k, 0) + 1
    for g in geometries:
        walk(g.get("arcs", []))
    return [arcs[k] for k, n in sorted(count.items()) if n >= 2]


def gmt_lines(region, resolution, option):
    """Lines dumped by gmt coast for a region (west, east, south, north):
    option '-Ia' for all rivers, '-W2' with '-A0/2/2' for lakes and so on."""
    w, e, s, n = region
    cmd = ["gmt", "coast", f"-R{w}/{e}/{s}/{n}", f"-D{resolution}", "-M"] + option.split()
    # GMT leaves a gmt.history in its working directory; keep it out of the tree.
    with tempfile.TemporaryDirectory() as scratch:
        out = subprocess.run(cmd, check=True, capture_output=True, text=True, cwd=scratch).stdout
    lines, cur = [], []
    for row in out.splitlines():
        if row.startswith(">"):
            if len(cur) > 1:
                lines.append(cur)
            cur = []
            continue
        parts = row.split()
        if len(parts) >= 2:
            cur.append((float(parts[0]), float(parts[1])))
    if len(cur) > 1:
        lines.append(cur)
    return lines
