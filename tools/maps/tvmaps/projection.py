"""Map projections and the fit of a projection to fixed points on a picture.

Every picture is described by a base projection (longitude/latitude in
degrees to a plane) followed by an affine map to pixel indices (pixel
centres at whole numbers). The reader's test suite repeats the same small
formulas, so they stay spherical and closed-form.
"""
import math


def tm_plane(lon0):
    """Spherical transverse Mercator about the meridian lon0 (unit sphere)."""
    def f(lon, lat):
        lam = math.radians(lon - lon0)
        phi = math.radians(lat)
        b = math.cos(phi) * math.sin(lam)
        x = 0.5 * math.log((1 + b) / (1 - b))
        y = math.atan2(math.tan(phi), math.cos(lam))
        return x, y
    return f


def albers_plane(lon0, lat0, lat1, lat2):
    """Spherical Albers equal-area conic (unit sphere), y pointing north."""
    p1, p2 = math.radians(lat1), math.radians(lat2)
    n = (math.sin(p1) + math.sin(p2)) / 2
    c = math.cos(p1) ** 2 + 2 * n * math.sin(p1)
    rho0 = math.sqrt(c - 2 * n * math.sin(math.radians(lat0))) / n

    def f(lon, lat):
        rho = math.sqrt(c - 2 * n * math.sin(math.radians(lat))) / n
        theta = n * math.radians(lon - lon0)
        return rho * math.sin(theta), rho0 - rho * math.cos(theta)
    return f


class Projection:
    """A base plane projection followed by an affine map to pixels."""

    def __init__(self, kind, params, affine):
        self.kind = kind
        self.params = tuple(params)
        self.affine = tuple(affine)  # a, b, c, d, e, f: x = a*u + b*v + c; y = d*u + e*v + f
        if kind == 'tm':
            self._plane = tm_plane(*params)
        elif kind == 'albers':
            self._plane = albers_plane(*params)
        else:
            raise ValueError(kind)

    def plane(self, lon, lat):
        return self._plane(lon, lat)

    def __call__(self, lon, lat):
        u, v = self._plane(lon, lat)
        a, b, c, d, e, f = self.affine
        return a * u + b * v + c, d * u + e * v + f

    def then(self, sx, sy, tx, ty):
        """The same projection drawn scaled by (sx, sy), then shifted by (tx, ty)."""
        a, b, c, d, e, f = self.affine
        return Projection(self.kind, self.params,
                          (a * sx, b * sx, c * sx + tx, d * sy, e * sy, f * sy + ty))

    def fit_box(self, points, width, height, margin):
        """Scaled uniformly and centred so that points fill width x height less margin."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        s = min((width - 2 * margin) / (max(xs) - min(xs)),
                (height - 2 * margin) / (max(ys) - min(ys)))
        tx = (width - 1) / 2 - s * (max(xs) + min(xs)) / 2
        ty = (height - 1) / 2 - s * (max(ys) + min(ys)) / 2
        return self.then(s, s, tx, ty)


def _solve3(m, r):
    """Solves the 3x3 system m * x = r by Cramer's rule."""
    def det(a):
        return (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1])
                - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
                + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]))
    d = det(m)
    out = []
    for k in range(3):
        mk = [row[:] for row in m]
        for i in range(3):
            mk[i][k] = r[i]
        out.append(det(mk) / d)
    return out


def _weighted_affine(uv, xy, w):
    m = [[0.0] * 3 for _ in range(3)]
    rx = [0.0] * 3
    ry = [0.0] * 3
    for (u, v), (x, y), wi in zip(uv, xy, w):
        row = (u, v, 1.0)
        for i in range(3):
            for j in range(3):
                m[i][j] += wi * row[i] * row[j]
            rx[i] += wi * row[i] * x
            ry[i] += wi * row[i] * y
    a, b, c = _solve3(m, rx)
    d, e, f = _solve3(m, ry)
    return (a, b, c, d, e, f)


def robust_affine(uv, xy, tuning=2.5, rounds=30):
    """Affine map from plane points uv to pixels xy, reweighted with Tukey's
    biweight so that a few misplaced targets do not pull the rest.

    The residual scale is the median residual (a robust spread estimate),
    floored at one pixel so that a near-perfect fit does not reject
    every point with a fraction of a pixel of error."""
    w = [1.0] * len(uv)
    aff = _weighted_affine(uv, xy, w)
    for _ in range(rounds):
        res = [_residual(aff, p, q) for p, q in zip(uv, xy)]
        scale = max(1.0, 1.4826 * sorted(res)[len(res) // 2])
        c = tuning * scale
        w = [(1 - (r / c) ** 2) ** 2 if r < c else 0.0 for r in res]
        aff = _weighted_affine(uv, xy, w)
    return aff, w


def _residual(aff, p, q):
    a, b, c, d, e, f = aff
    x = a * p[0] + b * p[1] + c
    y = d * p[0] + e * p[1] + f
    return math.hypot(x - q[0], y - q[1])


def fit(kind, params, lonlat, xy):
    """Fits the affine part of a projection to points with known pixels."""
    plane = Projection(kind, params, (1, 0, 0, 0, 1, 0)).plane
    uv = [plane(lon, lat) for lon, lat in lonlat]
    aff, w = robust_affine(uv, xy)
    return Projection(kind, params, aff), w


def residuals(proj, lonlat, xy):
    out = []
    for (lon, lat), (x, y) in zip(lonlat, xy):
        px, py = proj(lon, lat)
        out.append(math.hypot(px - x, py - y))
    return out
