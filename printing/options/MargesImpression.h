#pragma once
// The lengths print options are made of: a font asked in points, margin
// sets in centimetres, inches or target pixels, and the size of an image
// or PDF document. Pixel views convert through the current report's
// converter (ConvertisseurUnitesCourant), which must be set when they are
// read.

#include <array>

#include "printing/dessin/ConvertisseurUnites.h"

namespace vx {

class TPoliceImpression {
public:
    TypePica TailleSouhaitee = 8;
    // The smallest size a fitted text may shrink to.
    TypePica TailleMin = 5;
    String Nom = u"Arial";

    int TailleSouhaiteeEnPixels(TypePica ADelta = 0) const;
    int TailleMinEnPixels() const;
    void Assign(const TPoliceImpression& ASource) { *this = ASource; }
};

// Four lengths, 0 left, 1 top, 2 right, 3 bottom, in one unit. Even
// indexes are horizontal, odd ones vertical.
class TMargesBase {
public:
    TypeUniteImp Unite() const { return FUnite; }
    void SetUnite(TypeUniteImp AUnite) { FUnite = AUnite; }
    double Valeur(int AIndex) const { return FVals[static_cast<std::size_t>(AIndex)]; }
    void SetValeur(int AIndex, double AValeur) {
        FVals[static_cast<std::size_t>(AIndex)] = AValeur;
    }
    void Assign(const TMargesBase& ASource);

    // The value in target pixels.
    int EnPixels(int AIndex) const;
    // Stores the pixels and switches the whole set to pixels (the other
    // values keep their numbers).
    void SetEnPixels(int AIndex, int APixels);
    TypeMillimetres EnMillimetres(int AIndex) const;

protected:
    std::array<double, 4> FVals{};
    TypeUniteImp FUnite = impCentimetre;
};

class TMarges : public TMargesBase {
public:
    double Gauche() const { return FVals[0]; }
    double Haut() const { return FVals[1]; }
    double Droite() const { return FVals[2]; }
    double Bas() const { return FVals[3]; }
    void SetGauche(double A) { FVals[0] = A; }
    void SetHaut(double A) { FVals[1] = A; }
    void SetDroite(double A) { FVals[2] = A; }
    void SetBas(double A) { FVals[3] = A; }
    int GaucheEnPixels() const { return EnPixels(0); }
    int HautEnPixels() const { return EnPixels(1); }
    int DroiteEnPixels() const { return EnPixels(2); }
    int BasEnPixels() const { return EnPixels(3); }
    void SetGaucheEnPixels(int A) { SetEnPixels(0, A); }
    void SetHautEnPixels(int A) { SetEnPixels(1, A); }
    void SetDroiteEnPixels(int A) { SetEnPixels(2, A); }
    void SetBasEnPixels(int A) { SetEnPixels(3, A); }
    TypeMillimetres GaucheEnMillimetres() const { return EnMillimetres(0); }
    TypeMillimetres HautEnMillimetres() const { return EnMillimetres(1); }
    TypeMillimetres DroiteEnMillimetres() const { return EnMillimetres(2); }
    TypeMillimetres BasEnMillimetres() const { return EnMillimetres(3); }
};

class TMargeVerticale : public TMargesBase {
public:
    double Vertical() const { return FVals[1]; }
    void SetVertical(double A) { FVals[1] = A; }
    int VerticalEnPixels() const { return EnPixels(1); }
};

class TGouttieres : public TMargesBase {
public:
    double Horizontal() const { return FVals[0]; }
    double Vertical() const { return FVals[1]; }
    void SetHorizontal(double A) { FVals[0] = A; }
    void SetVertical(double A) { FVals[1] = A; }
    int HorizontalEnPixels() const { return EnPixels(0); }
    int VerticalEnPixels() const { return EnPixels(1); }
};

class TMargesHautEtBas : public TMargesBase {
public:
    double Haut() const { return FVals[1]; }
    double Bas() const { return FVals[3]; }
    void SetHaut(double A) { FVals[1] = A; }
    void SetBas(double A) { FVals[3] = A; }
    int HautEnPixels() const { return EnPixels(1); }
    int BasEnPixels() const { return EnPixels(3); }
};

enum TypeFormatDocument : std::uint8_t { impA5, impA4, impA3, impPersonnalise };
enum TypeUniteImageImp : std::uint8_t { imgMillimetre, imgPixel };

// The size of an image or PDF document: a standard paper, or a custom
// size in screen pixels whose width is capped and height floored.
class TRenduImage {
public:
    TypeFormatDocument FormatDocument = impA4;
    TypeUniteImageImp UniteDocumentPersonnalise = imgPixel;
    int TailleMaxDocPerso = 3000;
    int TailleMinDocPerso = 100;

    int TailleDocumentPersonnaliseX() const { return FTailleX; }
    int TailleDocumentPersonnaliseY() const { return FTailleY; }
    void SetTailleDocumentPersonnaliseX(int AValeur) {
        FTailleX = std::min(TailleMaxDocPerso, AValeur);
    }
    void SetTailleDocumentPersonnaliseY(int AValeur) {
        FTailleY = std::max(TailleMinDocPerso, AValeur);
    }

    // In screen pixels.
    TSize TailleDocumentPixel() const;
    // In tenths of millimetres.
    TSize TailleDocumentMM() const;
    TSize TailleDocumentPersonnaliseMM() const;
    // The format and the custom size, not the bounds.
    void Assign(const TRenduImage& ASource);

private:
    int FTailleX = 1024;
    int FTailleY = 768;
};

}  // namespace vx
