/*
 * Plain value types for 2D layout: points, axis-aligned rectangles and affine matrices. A matrix
 * is built from display properties, chained with operator* from outer to inner, and then maps
 * points or the bounds of rectangles. Results come back as new values; no operand is changed.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool isEmpty() const { return width <= 0 || height <= 0; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  // The left and top edges are inside, the right and bottom edges outside, so a point on the
  // border of two adjoining rectangles belongs to one of them.
  bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  // Union that ignores empty operands.
  Rect unite(const Rect& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
  Rect intersect(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that only touch share no area and give the all-zero rectangle, not one with zero
    // width at the shared edge.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
};

// Affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then moves. With sx = 2, sy = 1 and 90 degrees, (1, 0) becomes
  // about (0, 2) before x and y are added.
  static Matrix fromDisplay(double x, double y, double sx, double sy, double rotationDeg) {
    Matrix m;
    if (rotationDeg == 0) {
      m.a = sx;
      m.d = sy;
    } else {
      double r = rotationDeg * 3.14159265358979323846 / 180.0;
      double cs = std::cos(r), sn = std::sin(r);
      m.a = cs * sx;
      m.b = sn * sx;
      m.c = -sn * sy;
      m.d = cs * sy;
    }
    m.tx = x;
    m.ty = y;
    return m;
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this applied after `inner`: result(p) = this(inner(p)).
  Matrix operator*(const Matrix& inner) const {
    Matrix m;
    m.a = a * inner.a + c * inner.b;
    m.b = b * inner.a + d * inner.b;
    m.c = a * inner.c + c * inner.d;
    m.d = b * inner.c + d * inner.d;
    m.tx = a * inner.tx + c * inner.ty + tx;
    m.ty = b * inner.tx + d * inner.ty + ty;
    return m;
  }
  Matrix inverted() const {
    double det = a * d - b * c;
    // A zero determinant has no inverse; the all-zero matrix returned here sends every point to
    // (0, 0).
    if (det == 0) return Matrix{0, 0, 0, 0, 0, 0};
    Matrix m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    // Uses the coefficients already inverted above. For scale 2 and tx 10, a is 0.5 and tx is -5,
    // so 16 maps back to 3.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
  }
  // Gives the axis-aligned box around the four mapped corners. All four are needed, since rotation
  // or a negative scale can make any corner the outermost one.
  Rect applyRect(const Rect& r) const {
    if (r.isEmpty()) return {};
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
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

}  // namespace rt
