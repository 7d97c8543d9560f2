#include "printing/options/MargesImpression.h"

#include <cmath>

#include "foundation/core/Exception.h"

namespace vx {

namespace {

const TConvertisseurUnitesImp& Convertisseur() {
    if (ConvertisseurUnitesCourant == nullptr) {
        throw Exception(
            String(u"Aucune conversion d'unités en cours pour les options d'impression"));
    }
    return *ConvertisseurUnitesCourant;
}

struct TFormatStandard {
    int Largeur, Hauteur;  // millimetres
};

bool FormatStandard(TypeFormatDocument AFormat, TFormatStandard& ATaille) {
    switch (AFormat) {
        case impA5:
            ATaille = {148, 210};
            return true;
        case impA4:
            ATaille = {210, 297};
            return true;
        case impA3:
            ATaille = {297, 420};
            return true;
        default:
            return false;
    }
}

}  // namespace

int TPoliceImpression::TailleSouhaiteeEnPixels(TypePica ADelta) const {
    return Convertisseur().PicasEnPixelsY(ADelta + TailleSouhaitee);
}

int TPoliceImpression::TailleMinEnPixels() const {
    return Convertisseur().PicasEnPixelsY(TailleMin);
}

void TMargesBase::Assign(const TMargesBase& ASource) {
    FUnite = ASource.FUnite;
    FVals = ASource.FVals;
}

int TMargesBase::EnPixels(int AIndex) const {
    const double valeur = Valeur(AIndex);
    const bool horizontal = AIndex % 2 == 0;
    switch (FUnite) {
        case impCentimetre:
            return horizontal ? Convertisseur().CentimetresEnPixelsX(valeur)
                              : Convertisseur().CentimetresEnPixelsY(valeur);
        case impPixel:
            return static_cast<int>(std::floor(valeur + 0.5));
        case impInch:
            return horizontal ? Convertisseur().InchesEnPixelsX(valeur)
                              : Convertisseur().InchesEnPixelsY(valeur);
    }
    return 0;
}

void TMargesBase::SetEnPixels(int AIndex, int APixels) {
    SetValeur(AIndex, APixels);
    FUnite = impPixel;
}

TypeMillimetres TMargesBase::EnMillimetres(int AIndex) const {
    const double valeur = Valeur(AIndex);
    switch (FUnite) {
        case impCentimetre:
            return valeur * 10;
        case impInch:
            return valeur * 10 / TConvertisseurUnitesImp::kFacteurInch;
        case impPixel: {
            const TConvertisseurUnitesImp& conv = Convertisseur();
            const int pixels = static_cast<int>(std::nearbyint(valeur));
            return AIndex % 2 == 0
                       ? conv.PixelsEcranXEnMillimetres(conv.PixelsEnPixelsEcranX(pixels))
                       : conv.PixelsEcranYEnMillimetres(conv.PixelsEnPixelsEcranY(pixels));
        }
    }
    return 0;
}

TSize TRenduImage::TailleDocumentPixel() const {
    TFormatStandard taille{};
    if (FormatStandard(FormatDocument, taille)) {
        const TConvertisseurUnitesImp conv(ghcImprimante);
        return {conv.MillimetresEnPixelsEcranX(taille.Largeur),
                conv.MillimetresEnPixelsEcranY(taille.Hauteur)};
    }
    if (FormatDocument == impPersonnalise) return {FTailleX, FTailleY};
    return {};
}

TSize TRenduImage::TailleDocumentMM() const {
    TFormatStandard taille{};
    if (FormatStandard(FormatDocument, taille)) return {taille.Largeur * 10, taille.Hauteur * 10};
    if (FormatDocument == impPersonnalise) return TailleDocumentPersonnaliseMM();
    return {};
}

TSize TRenduImage::TailleDocumentPersonnaliseMM() const {
    const TConvertisseurUnitesImp conv(ghcImprimante);
    return {static_cast<int>(std::nearbyint(conv.PixelsEcranXEnMillimetres(FTailleX) * 10)),
            static_cast<int>(std::nearbyint(conv.PixelsEcranYEnMillimetres(FTailleY) * 10))};
}

void TRenduImage::Assign(const TRenduImage& ASource) {
    FormatDocument = ASource.FormatDocument;
    FTailleX = ASource.FTailleX;
    FTailleY = ASource.FTailleY;
    UniteDocumentPersonnalise = ASource.UniteDocumentPersonnalise;
}

}  // namespace vx
