#pragma once
// The screen the review boards of the controls' tests are built on, as
// the console builds them: a skinned frame with its caption at the bottom,
// a grid panel framing coloured cells, a splitter under it, then a flow
// panel holding a drawing zone of 80 × 24 and an icon-font image of
// 40 × 24; and what the boards check of their grab.

#include <QDir>
#include <QImage>
#include <QString>
#include <initializer_list>

#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/controls/conteneurs/Separateurs.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx::tests {

struct TPlancheEssai {
    TVXSkinFrame* Cadre = nullptr;
    TVXGridPanel* Grille = nullptr;
    TVXSplitter* Separateur = nullptr;
    TVXFlowPanel* Flux = nullptr;
    TVXDrawingZone* Zone = nullptr;
    TVXOrnafontImage* Image = nullptr;
};

// The board on AForme, its grid AHauteurGrille high with a 60 × 30 cell
// per colour; the splitter and the flow panel follow the grid 10 pixels
// apart. Everything is owned by AForme.
inline TPlancheEssai ConstruirePlanche(TForm& AForme, StringView ATitre, int AHauteurGrille,
                                       std::initializer_list<TColor> ACouleurs) {
    TPlancheEssai p;
    p.Cadre = CreerCadre<TVXSkinFrame>(&AForme);
    p.Cadre->SetParent(&AForme);
    p.Cadre->SetAlign(alClient);
    p.Cadre->SetShowCaption(String(ATitre));
    p.Cadre->SetShowCaptionVAlign(vaBottom);

    p.Grille = new TVXGridPanel(&AForme);
    p.Grille->SetHeight(AHauteurGrille);
    p.Grille->SetParent(p.Cadre);
    p.Grille->SetAlign(alTop);
    p.Grille->SetDrawBorders(true);
    for (TColor couleur : ACouleurs) {
        auto* cellule = new TPanel(&AForme);
        cellule->SetBounds(0, 0, 60, 30);
        cellule->SetColor(couleur);
        cellule->SetParent(p.Grille);
    }
    p.Grille->Realign();
    p.Separateur = new TVXSplitter(&AForme);
    p.Separateur->SetParent(p.Cadre);
    p.Separateur->SetTop(AHauteurGrille + 10);
    p.Separateur->SetAlign(alTop);
    p.Flux = new TVXFlowPanel(&AForme);
    p.Flux->SetParent(p.Cadre);
    p.Flux->SetTop(AHauteurGrille + 20);
    p.Flux->SetHeight(60);
    p.Flux->SetAlign(alTop);
    p.Zone = new TVXDrawingZone(&AForme);
    p.Zone->SetColor(clWhite);
    p.Zone->SetBounds(0, 0, 80, 24);
    p.Zone->OnCustomDraw = [](TVXDrawingZone*, TCanvas& ACanvas, TDrawContexts) {
        ACanvas.Brush.Style = bsClear;
        ACanvas.TextOut(4, 4, u"zone");
    };
    p.Zone->SetParent(p.Flux);
    p.Image = new TVXOrnafontImage(&AForme);
    p.Image->SetColor(clWhite);
    p.Image->SetBounds(0, 0, 40, 24);
    p.Image->SetCaractere(0xF188, clBlack);
    p.Image->SetParent(p.Flux);
    return p;
}

// Saves a board's grab for review as <build>/ui/controls/sorties/<ANom>.
inline bool SauverPlanche(const QImage& APlanche, const char* ANom) {
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    return APlanche.save(dossier + "/" + QString::fromUtf8(ANom));
}

// The dark pixels of the 40 × 24 icon-font image at (AX, AY) of a grab:
// inside its centred 24 × 24 glyph box, and outside it.
struct TEncreImage {
    int DansBoite = 0;
    int HorsBoite = 0;
};

inline TEncreImage EncreImage(const QImage& APlanche, int AX, int AY) {
    TEncreImage e;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            if (qGray(APlanche.pixel(AX + x, AY + y)) >= 200) continue;
            (x >= 8 && x < 32 ? e.DansBoite : e.HorsBoite)++;
        }
    return e;
}

}  // namespace vx::tests
