#pragma once
// Points, rectangles and 2D affine transforms in stage points.

#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Edges count as inside, so a tap on the rim of a drop area still lands.
    bool contains(Point p) const {
        return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x <= o.right() && o.x <= right() && y <= o.bottom() &&
               o.y <= bottom();
    }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        // Most nodes are not turned; cos and sin of 0 are exactly 1 and 0,
        // so skipping them changes no result, only the time a tick takes.
        if (rotationDeg == 0 && !std::signbit(rotationDeg)) return {scaleX, 0 * scaleX, -0.0 * scaleY, scaleY, x, y};
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    // this * o: apply o first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
                b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }
    Matrix inverted() const {
        double det = a * d - b * c;
        if (std::abs(det) <= 1e-12) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Axis-aligned bounds of a transformed rectangle.
    Rect mapRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace platform
