#pragma once
// A straight line of the plane, given by a direction and one of its points,
// enough to find on the line the coordinate that goes with another.

#include "foundation/values/Point2D.h"

namespace vx {

class TDroite2D {
public:
    // Both the direction and the point at (0, 0): a line without equation.
    TDroite2D() = default;
    // With AEstVecteur, the line through APoint of direction AVecteur;
    // otherwise the line through the two points AVecteur and APoint.
    TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);

    const TPoint2D& Vecteur() const { return FVecteur; }
    const TPoint2D& Point() const { return FPoint; }
    // Copy the coordinates of the point given; a null pointer is ignored.
    void SetVecteur(const TPoint2D* AVecteur);
    void SetPoint(const TPoint2D* APoint);

    // Direction AP2 - AP1, point AP1.
    void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2);

    // AA x + AB y + AC = 0 for every point of the line; False (and all three
    // 0) when the direction is a null vector.
    bool GetEquationForme(double& AA, double& AB, double& AC) const;
    // False without equation, or when the line is parallel to the x axis.
    bool CalcXFromY(double AY, double& AX) const;
    // False without equation, or when the line is parallel to the y axis.
    bool CalcYFromX(double AX, double& AY) const;

private:
    TPoint2D FVecteur;
    TPoint2D FPoint;
};

}  // namespace vx
