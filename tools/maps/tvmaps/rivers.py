"""Picks a named river's course out of the unnamed WDB river lines."""
from .draw import km_xy, poly_dist, seg_dist


def trace(guide, wdb_lines, tol_km=4.0):
    """Pieces of WDB lines lying within tol_km of the guide line, plus the
    stretches of the guide itself that no such piece covers."""
    lat0 = sum(p[1] for p in guide) / len(guide)
    g = [km_xy(lon, lat, lat0) for lon, lat in guide]
    lons = [p[0] for p in guide]
    lats = [p[1] for p in guide]
    w, e, s, n = min(lons) - 0.2, max(lons) + 0.2, min(lats) - 0.2, max(lats) + 0.2
    pieces = []
    for ln in wdb_lines:
        if not any(w <= lon <= e and s <= lat <= n for lon, lat in ln):
            continue
        run = []
        for lon, lat in ln:
            if poly_dist(km_xy(lon, lat, lat0), g) <= tol_km:
                run.append((lon, lat))
            else:
                if len(run) > 1:
                    pieces.append(run)
                run = []
        if len(run) > 1:
            pieces.append(run)
    kept_segs = [(km_xy(*piece[i], lat0), km_xy(*piece[i + 1], lat0))
                 for piece in pieces for i in range(len(piece) - 1)]

    def covered(p):
        return any(seg_dist(p, a, b) <= tol_km for a, b in kept_segs)

    # Walk the guide in steps of about 1 km; draw the uncovered stretches.
    gaps, run = [], []
    for i in range(len(guide) - 1):
        (lon1, lat1), (lon2, lat2) = guide[i], guide[i + 1]
        a, b = g[i], g[i + 1]
        steps = max(1, int(((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5))
        for k in range(steps + (1 if i == len(guide) - 2 else 0)):
            t = k / steps
            ll = (lon1 + t * (lon2 - lon1), lat1 + t * (lat2 - lat1))
            if covered(km_xy(*ll, lat0)):
                if len(run) > 1:
                    gaps.append(run)
                run = []
            else:
                run.append(ll)
    if len(run) > 1:
        gaps.append(run)
    return pieces + gaps, len(pieces), len(gaps)
