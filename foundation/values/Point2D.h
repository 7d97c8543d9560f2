#pragma once
// A point or a vector of the plane.

namespace vx {

enum TypeSensRotation { srHoraire, srTrigonometrique, srAucun };

class TPoint2D {
public:
    TPoint2D() = default;
    TPoint2D(double AX, double AY) : FCoord{AX, AY} {}

    double X() const { return FCoord[0]; }
    double Y() const { return FCoord[1]; }
    void SetX(double AValeur) { FCoord[0] = AValeur; }
    void SetY(double AValeur) { FCoord[1] = AValeur; }

    void Assign(const TPoint2D& APoint) { *this = APoint; }
    // This minus APoint, coordinate by coordinate.
    TPoint2D Moins(const TPoint2D& APoint) const { return {X() - APoint.X(), Y() - APoint.Y()}; }
    void SetNull() { FCoord[0] = FCoord[1] = 0; }
    // Both coordinates exactly 0 (a NaN coordinate makes it false).
    bool EstVecteurNul() const { return FCoord[0] == 0 && FCoord[1] == 0; }

private:
    double FCoord[2] = {0, 0};
};

}  // namespace vx
