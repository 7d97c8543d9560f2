#pragma once
// The hosts of the HTML engine: over a window layer canvas (what screens
// and printing use) and over the font of fixed metrics (what tests use, so
// that sizes are exact). Both decode data-URI images with the window
// layer's capped decoder and find program pictures in the image cache.

#include <memory>
#include <string>
#include <vector>

#include "ui/html/HoteHtml.h"
#include "ui/window/MetriquesFixes.h"
#include "ui/window/Police.h"

namespace vx {

class TCanvas;
class THtmlDocument;

class THoteImagesFenetre : public IHoteHtml {
public:
    std::unique_ptr<TImageHtml> DecoderImage(const Octets& AOctets,
                                             TypeFormatImageHtml AFormat) override;
    std::unique_ptr<TImageHtml> ImageRessource(StringView ANom) override;

    // The part of the target the caller will show (a bitmap's bounds, a
    // clip it set): a painting steps over what lies wholly outside it. A
    // canvas's own clip is not taken for it: a window's painter may be
    // moved, and its clip then says nothing of the engine's coordinates.
    void DefinirZonePeinte(const TRect& AZone) {
        FZonePeinte = AZone;
        FAvecZone = true;
    }
    void OublierZonePeinte() { FAvecZone = false; }
    bool ZonePeinte(TRect& AZone) override {
        if (FAvecZone) AZone = FZonePeinte;
        return FAvecZone;
    }

private:
    TRect FZonePeinte;
    bool FAvecZone = false;
};

// Draws with the canvas's own primitives; anti-aliased calls go through
// the smooth family of the drawing kit. The canvas's state (pen, brush,
// font, position, modes, clip) is left as it was after each call, by
// giving back what the call changed and nothing else: the engine calls the
// host for every word, and a whole saved state (SaveDC) copies a font and
// applies the clip to the device again each time.
//
// A call in a font of the engine's does not copy the canvas's font: the
// host keeps a font of its own, set to the node's face, size and styles
// (at the canvas font's resolution and orientation). A measure asks the
// canvas for that font's metrics; a drawing exchanges it with the
// canvas's font for the call and exchanges them back after.
class THoteCanvas : public THoteImagesFenetre {
public:
    explicit THoteCanvas(TCanvas& ACanvas) : FCanvas(ACanvas) {}
    int PixelsParPouce() const override;
    TSizeHtml MesurerTexte(StringView ATexte, const TPoliceHtml& APolice) override;
    int InterligneInterne(const TPoliceHtml& APolice) override;
    TSizeHtml MesurerGlyphe(const TypeInfoChar& AInfo, const TRect& AZone) override;
    void DessinerTexte(const TRect& ARect, StringView ATexte, const TPoliceHtml& APolice,
                       TColor ACouleur, bool AEllipse) override;
    void RemplirRect(const TRect& ARect, TColor ACouleur) override;
    void Cadre(const TRect& ARect, TColor ACouleur) override;
    void Rectangle(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau) override;
    void RectangleArrondi(const TRect& ARect, int ARayon, const TPlumeHtml& APlume,
                          bool ALisse) override;
    void Ligne(TPosHtml ADebut, TPosHtml AFin, const TPlumeHtml& APlume, bool ALisse) override;
    void Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau, std::uint8_t AAlpha,
                 bool ALisse) override;
    void Marque(int X, int Y, int ATaille, TypeMarqueHtml AGenre, TColor APlume,
                TColor APinceau) override;
    void DessinerImage(const TRect& ARect, const TImageHtml& AImage, bool AAjuste) override;
    void DessinerGlyphe(const TRect& ARect, const TypeInfoChar& AInfo, TColor AFond) override;
    void DessinerCase(const TRect& ARect, TypeInputAttribute AGenre, bool AActif, bool ACoche,
                      bool ASurvol, bool ALisse) override;
    TColor FaceBouton(const TRect& ARect, int AEtat, bool AEncadre) override;
    void DessinerChip(const TRect& ARect, StringView ATexte, TColor AFond, TColor ACadre,
                      const TPoliceHtml& APolice, TColor ACouleur) override;
    void TriangleBas(int X, int Y, int ATaille, TColor ACouleur) override;
    void DessinerTexteTourne(TPosHtml AOrigine, StringView ATexte, const TPoliceHtml& APolice,
                             TColor ACouleur, int AAngle) override;

private:
    // FPolice set to what the engine asks, as the canvas's font would be.
    TFont& PolicePour(const TPoliceHtml& APolice);

    TCanvas& FCanvas;
    TFont FPolice;
};

// Every text is measured with the fixed metrics whatever its font, and
// each drawing call is written down in FDessins, in order, as
// "Nom(integers...)" with the pen "width style #RRGGBB" and the fill, or
// the text in quotes: tests compare them.
class THoteMetriquesFixes : public THoteImagesFenetre {
public:
    explicit THoteMetriquesFixes(int APixelsParPouce = 96) : FPixelsParPouce(APixelsParPouce) {}
    int PixelsParPouce() const override { return FPixelsParPouce; }
    TSizeHtml MesurerTexte(StringView ATexte, const TPoliceHtml& APolice) override;
    int InterligneInterne(const TPoliceHtml&) override { return FMetriques.Interligne; }
    // A glyph fills the square at the zone's left; a badge sits inside it.
    TSizeHtml MesurerGlyphe(const TypeInfoChar&, const TRect& AZone) override {
        return {AZone.Hauteur(), AZone.Hauteur()};
    }
    void DessinerTexte(const TRect& ARect, StringView ATexte, const TPoliceHtml& APolice,
                       TColor ACouleur, bool AEllipse) override;
    void RemplirRect(const TRect& ARect, TColor ACouleur) override;
    void Cadre(const TRect& ARect, TColor ACouleur) override;
    void Rectangle(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau) override;
    void RectangleArrondi(const TRect& ARect, int ARayon, const TPlumeHtml& APlume,
                          bool ALisse) override;
    void Ligne(TPosHtml ADebut, TPosHtml AFin, const TPlumeHtml& APlume, bool ALisse) override;
    void Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau, std::uint8_t AAlpha,
                 bool ALisse) override;
    void Marque(int X, int Y, int ATaille, TypeMarqueHtml AGenre, TColor APlume,
                TColor APinceau) override;
    void DessinerImage(const TRect& ARect, const TImageHtml& AImage, bool AAjuste) override;
    void DessinerGlyphe(const TRect& ARect, const TypeInfoChar& AInfo, TColor AFond) override;
    void DessinerCase(const TRect& ARect, TypeInputAttribute AGenre, bool AActif, bool ACoche,
                      bool ASurvol, bool ALisse) override;
    TColor FaceBouton(const TRect& ARect, int AEtat, bool AEncadre) override;
    void DessinerChip(const TRect& ARect, StringView ATexte, TColor AFond, TColor ACadre,
                      const TPoliceHtml& APolice, TColor ACouleur) override;
    void TriangleBas(int X, int Y, int ATaille, TColor ACouleur) override;
    void DessinerTexteTourne(TPosHtml AOrigine, StringView ATexte, const TPoliceHtml& APolice,
                             TColor ACouleur, int AAngle) override;

    TMetriquesFixes FMetriques;
    std::vector<std::string> FDessins;
    // How many texts were measured: what a layout costs.
    int FNombreMesures = 0;

private:
    int FPixelsParPouce;
};

// The host a document keeps between layouts (parsing may ask it for
// pictures): over the measuring canvas of the window layer. UI thread only.
THoteCanvas& HoteMesure();

// Lends a host to a document for a scope: the document's former host is
// given back when the scope ends, by an exception too, so that the document
// never keeps a host over a canvas that may go.
class TPretHote {
public:
    TPretHote(THtmlDocument& ADocument, IHoteHtml& AHote);
    ~TPretHote();
    TPretHote(const TPretHote&) = delete;
    TPretHote& operator=(const TPretHote&) = delete;

private:
    THtmlDocument& FDocument;
    IHoteHtml* FAncien;
};

}  // namespace vx
