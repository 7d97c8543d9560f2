/*
 * Checks number-to-label conversion and plane geometry on points and lines. Labels come in
 * decimal, letter and Roman styles. Lines are built from two points or from a direction and a
 * point, then asked for a coordinate or for their equation; each query returns false when there is
 * no unique answer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/text/Utf.h"
#include "foundation/values/Droite2D.h"
#include "foundation/values/Numerotations.h"

namespace vx {
namespace {

TEST(TNumerotation, TroisStyles) {
    struct Cas {
        int Valeur;
        TypeNumerotation Style;
        const char* Attendu;
    };
    // Letters count in base 26 without a zero digit: 52 is 1*26 + 26, hence AZ, and 703 is 676 +
    // 26 + 1, hence AAA. 65535 is 3*17576 + 18*676 + 24*26 + 15, hence CRXO. Letters and Roman
    // numerals cannot write zero or negative numbers and give an empty text.
    const Cas cas[] = {
        {0, n123, "0"},          {-5, n123, "-5"},
        {42, n123, "42"},        {0, nABC, ""},
        {1, nABC, "A"},          {26, nABC, "Z"},
        {27, nABC, "AA"},        {28, nABC, "AB"},
        {52, nABC, "AZ"},        {53, nABC, "BA"},
        {702, nABC, "ZZ"},       {703, nABC, "AAA"},
        {65535, nABC, "CRXO"},   {-1, nABC, ""},
        {0, NRoman, ""},         {4, NRoman, "IV"},
        {9, NRoman, "IX"},       {14, NRoman, "XIV"},
        {49, NRoman, "XLIX"},    {90, NRoman, "XC"},
        {400, NRoman, "CD"},     {888, NRoman, "DCCCLXXXVIII"},
        {999, NRoman, "CMXCIX"}, {2024, NRoman, "MMXXIV"},
        {-3, NRoman, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Utf16VersUtf8(TNumerotation::IntToTypeNumerotation(c.Valeur, c.Style)), c.Attendu)
            << c.Valeur << " style " << c.Style;
}

TEST(TPoint2D, PointsEtVecteurs) {
    const TPoint2D a(5, 7), b(2, 3);
    const TPoint2D d = a.Moins(b);
    EXPECT_EQ(d.X(), 3);
    EXPECT_EQ(d.Y(), 4);
    TPoint2D c;
    EXPECT_TRUE(c.EstVecteurNul());
    c.Assign(a);
    EXPECT_FALSE(c.EstVecteurNul());
    c.SetNull();
    EXPECT_TRUE(c.EstVecteurNul());
    // The null test is exact: neither NaN nor a value as small as 1e-300 counts as zero.
    EXPECT_FALSE(TPoint2D(std::nan(""), 0).EstVecteurNul());
    EXPECT_FALSE(TPoint2D(0, 1e-300).EstVecteurNul());
}

TEST(TDroite2D, CoordonneesSurLaDroite) {
    double x = 0, y = 0;
    // The last argument tells how to read the first one: false for a point of the line, true for
    // its direction. This line is y = 2x.
    const TDroite2D oblique(TPoint2D(0, 0), TPoint2D(2, 4), false);
    ASSERT_TRUE(oblique.CalcYFromX(1, y));
    EXPECT_DOUBLE_EQ(y, 2);
    ASSERT_TRUE(oblique.CalcXFromY(4, x));
    EXPECT_DOUBLE_EQ(x, 2);

    const TDroite2D horizontale(TPoint2D(1, 3), TPoint2D(5, 3), false);
    // Every x of this line has y = 3, so there is no single answer even for a y that lies on it.
    // The vertical line below is the mirror case.
    EXPECT_FALSE(horizontale.CalcXFromY(3, x));
    ASSERT_TRUE(horizontale.CalcYFromX(10, y));
    EXPECT_DOUBLE_EQ(y, 3);

    TDroite2D verticale;
    verticale.ConstructFrom2Point(TPoint2D(2, 0), TPoint2D(2, 9));
    EXPECT_FALSE(verticale.CalcYFromX(2, y));
    ASSERT_TRUE(verticale.CalcXFromY(-7, x));
    EXPECT_DOUBLE_EQ(x, 2);

    // Direction and point: the horizontal line y = 2.
    const TDroite2D parVecteur(TPoint2D(1, 0), TPoint2D(0, 2), true);
    ASSERT_TRUE(parVecteur.CalcYFromX(-30, y));
    EXPECT_DOUBLE_EQ(y, 2);
}

TEST(TDroite2D, SansEquation) {
    // Starting from 1 shows that a failing GetEquationForme still writes zeros into its outputs.
    double a = 1, b = 1, c = 1, x = 0;
    const TDroite2D memePoint(TPoint2D(3, 3), TPoint2D(3, 3), false);
    EXPECT_FALSE(memePoint.GetEquationForme(a, b, c));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(memePoint.CalcXFromY(1, x));
    EXPECT_FALSE(TDroite2D().CalcYFromX(1, x));
}

TEST(TDroite2D, EquationEtProprietes) {
    TDroite2D d;
    const TPoint2D v(2, 1), p(1, 1);
    d.SetVecteur(&v);
    d.SetPoint(&p);
    // A null pointer keeps the point set just before instead of clearing it.
    d.SetPoint(nullptr);  // ignored
    EXPECT_EQ(d.Point().X(), 1);
    double a, b, c;
    ASSERT_TRUE(d.GetEquationForme(a, b, c));
    // Points of the line satisfy the equation.
    for (double t : {-2.0, 0.0, 3.5}) EXPECT_NEAR(a * (1 + 2 * t) + b * (1 + t) + c, 0, 1e-12) << t;
    // With direction (2, 1), a is its y and b is minus its x. Point (1, 1) then fixes c: 1*1 - 2*1
    // + c = 0 gives 1.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 1);
}

}  // namespace
}  // namespace vx
