// The engine's paint pass. Everything is drawn on the off-screen bitmap:
// the background, the grid lines region by region, every visible cell
// through the cell dispatcher with its state and colours, then the
// decorations (frozen position, title underlines, sort arrows, highlighted
// columns, the current-cell frame, the disabled veil, drawn by
// VelmontListeDecorsPeinture.cpp); the bitmap is then copied to the
// window, which wipes any feedback drawn there.
//
// A pass visits six regions in this order: fixed columns × fixed rows,
// scrolling columns × fixed rows, fixed columns × scrolling rows,
// scrolling × scrolling, then the strip of the column cut by the client's
// edge (title rows, then body rows), which that column belongs to alone.
// The scrolling rows of the scrolling columns, the cut one's included,
// paint with the plain state; everything else is fixed.

#include <algorithm>
#include <vector>

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/ChainesBase.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

// Bitmaps beyond this size each way are refused by the platform.
constexpr int kTailleBitmapMax = 65535;

constexpr TColor kCouleurVoile{0xC0C0C0};
constexpr std::uint8_t kAlphaVoile = 80;

bool AvecBord(const TAbstractInfoColonne* AColonne, TColonneBorder ABord) {
    return AColonne == nullptr || AColonne->Borders.Contient(ABord);
}

// The words of the search bar, upper case and without accents, for the
// painters that mark what matches.
std::vector<String> MotsDeRecherche(const String& ATexte) {
    std::vector<String> mots;
    const String texte = UpperCase(Chaine::SupprimerAccents(ATexte));
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        std::size_t fin = texte.find(u' ', debut);
        if (fin == String::npos) fin = texte.size();
        if (fin > debut) mots.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return mots;
}

}  // namespace

void TVelmontListe::RemplirRect(TCanvas& ACanvas, const TRect& R, TColor ACouleur) {
    if (R.EstVide()) return;
    ACanvas.Brush.Color = ACouleur;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FillRect(R);
}

// --- Regions ----------------------------------------------------------------

TVelmontListe::TRegionGrille TVelmontListe::RegionGrille(bool AColonnesFixes, bool ALignesFixes,
                                                         const TypeInfosDessin& AInfo) {
    TRegionGrille r;
    r.Fixe = AColonnesFixes || ALignesFixes;
    if (AColonnesFixes) {
        r.PremiereColonne = 0;
        r.FinColonnes = FFixedCols;
        r.X = 0;
        r.XMax = AInfo.FixeX;
    } else {
        r.PremiereColonne = FTopLeft.X;
        r.FinColonnes = FColCount;
        r.X = AInfo.FixeX;
        r.XMax = AInfo.GrilleX;
    }
    if (ALignesFixes) {
        r.PremiereLigne = 0;
        r.FinLignes = FFixedRows;
        r.Y = 0;
        r.YMax = AInfo.FixeY;
    } else {
        r.PremiereLigne = FTopLeft.Y;
        r.FinLignes = FRowCount;
        r.Y = AInfo.FixeY;
        r.YMax = AInfo.GrilleY;
    }
    return r;
}

TVelmontListe::TRegionGrille TVelmontListe::RegionBordDroit(bool ALignesFixes,
                                                            const TypeInfosDessin& AInfo) {
    // Title rows are fixed; body rows paint as the scrolling part they
    // belong to, since most of the cut column is on screen.
    TRegionGrille r = RegionGrille(false, ALignesFixes, AInfo);
    // The column cut by the client's edge, where it starts.
    std::int32_t x = AInfo.FixeX, c = FTopLeft.X;
    while (c < FColCount && x + GetColWidths(c) + AInfo.LargeurLigneCol <= AInfo.EtendueX) {
        x += GetColWidths(c) + AInfo.LargeurLigneCol;
        ++c;
    }
    const std::int32_t fin = std::min(
        x + (c < FColCount ? GetColWidths(c) : 0) + AInfo.LargeurLigneCol, kTailleBitmapMax);
    if (c >= FColCount || x >= AInfo.GrilleX || fin <= AInfo.GrilleX) {
        r.X = r.XMax = AInfo.GrilleX;  // no strip
        r.PremiereColonne = r.FinColonnes = FColCount;
        return r;
    }
    r.PremiereColonne = c;
    r.FinColonnes = c + 1;
    r.X = x;
    r.XMax = fin;
    return r;
}

// --- Grid lines ---------------------------------------------------------------

void TVelmontListe::DessinerLignesRegion(TCanvas& ACanvas, const TRegionGrille& ARegion,
                                         const TypeInfosDessin& AInfo) {
    if (ARegion.Vide()) return;
    const int lv = AInfo.LargeurLigneCol, lh = AInfo.LargeurLigneLig;
    const bool verticales = FOptions.Contient(ARegion.Fixe ? goFixedVertLine : goVertLine);
    const bool horizontales = FOptions.Contient(ARegion.Fixe ? goFixedHorzLine : goHorzLine);
    const TColor allumee = ARegion.Fixe ? FCouleurLignesFixes : FCouleurLignes;
    const TColor eteinte = ARegion.Fixe ? FFixedColor : Color();

    // Where the region's drawn rows end.
    int yFin = ARegion.Y;
    for (int r = ARegion.PremiereLigne; r < ARegion.FinLignes && yFin < ARegion.YMax; ++r)
        if (const int h = GetRowHeights(r); h > 0) yFin += h + lh;
    yFin = std::min(yFin, ARegion.YMax);

    auto dessinerVerticales = [&](TColor ACouleur) {
        if (lv <= 0) return;
        int x = ARegion.X;
        for (int c = ARegion.PremiereColonne; c < ARegion.FinColonnes && x < ARegion.XMax; ++c) {
            const int bord = x + GetColWidths(c);
            RemplirRect(ACanvas, {bord, ARegion.Y, bord + lv, yFin}, ACouleur);
            const TAbstractInfoColonne* colonne = GetColonneGrille(c);
            if (colonne && colonne->IsListBreaker()) {
                const int brisure = bord - 2 * FMargeBrisure;
                RemplirRect(ACanvas, {brisure, ARegion.Y, brisure + lv, yFin}, ACouleur);
            }
            x = bord + lv;
        }
    };
    auto dessinerHorizontales = [&](TColor ACouleur) {
        if (lh <= 0) return;
        int y = ARegion.Y;
        for (int r = ARegion.PremiereLigne; r < ARegion.FinLignes && y < ARegion.YMax; ++r) {
            const int h = GetRowHeights(r);
            if (h <= 0) continue;
            const int bas = y + h;
            if (ARegion.FinColonnes <= ARegion.PremiereColonne || FColCount == 0) {
                // No columns: the line spans the region.
                RemplirRect(ACanvas, {ARegion.X, bas, ARegion.XMax, bas + lh}, ACouleur);
            }
            int x = ARegion.X;
            for (int c = ARegion.PremiereColonne; c < ARegion.FinColonnes && x < ARegion.XMax;
                 ++c) {
                const int largeur = GetColWidths(c);
                const TAbstractInfoColonne* colonne = GetColonneGrille(c);
                const bool coche = c == 0 && FColonneCoche;
                if (!coche && (colonne == nullptr || colonne->DrawLines)) {
                    int fin = x + largeur + lv;
                    if (colonne && colonne->IsListBreaker()) fin = x + largeur - 2 * FMargeBrisure;
                    RemplirRect(ACanvas, {x, bas, fin, bas + lh}, ACouleur);
                }
                x += largeur + lv;
            }
            y = bas + lh;
        }
    };
    // A kind of line switched off is still drawn, in the switched-off
    // colour; the kind switched on goes last, over it.
    if (verticales && !horizontales) {
        dessinerHorizontales(eteinte);
        dessinerVerticales(allumee);
    } else {
        dessinerVerticales(verticales ? allumee : eteinte);
        dessinerHorizontales(horizontales ? allumee : eteinte);
    }
}

// --- Cells ------------------------------------------------------------------

void TVelmontListe::AjusterRectSelonLignes(TRect& ARect, std::int32_t ACol, bool AFixe,
                                           const TypeInfosDessin& AInfo) {
    const TAbstractInfoColonne* colonne = GetColonneGrille(ACol);
    if (colonne == nullptr) return;
    const int lv = AInfo.LargeurLigneCol;
    if (!colonne->DrawLines) ARect.Bottom += AInfo.LargeurLigneLig;
    const bool gauche = colonne->Borders.Contient(cbLeft);
    const bool droite = colonne->Borders.Contient(cbRight);
    const bool verticales = FOptions.Contient(AFixe ? goFixedVertLine : goVertLine);
    if (!(gauche && droite) && verticales) {
        // A side without border takes the line beside it, unless the
        // neighbour keeps a border there.
        if (!gauche || (ACol > 0 && !AvecBord(GetColonneGrille(ACol - 1), cbRight)))
            ARect.Left -= lv;
        if (!droite)
            ARect.Right += lv;
        else if (ACol < FColCount - 1 && !AvecBord(GetColonneGrille(ACol + 1), cbLeft))
            ARect.Right += lv;
    }
    if (colonne->IsListBreaker()) ARect.Right -= 2 * FMargeBrisure;
}

TListKlxDrawState TVelmontListe::EtatCellule(std::int32_t ACol, std::int32_t ARow,
                                             const TListKlxDrawState& ABase) {
    TListKlxDrawState etat = ABase;
    if (ARow >= FFixedRows && !FKlxOptions.Contient(SansSelection)) {
        const bool celluleCourante =
            FEnEdition && ACol == FCelluleEditee.X && ARow == FCelluleEditee.Y;
        bool selectionnee;
        if (FOptions.Contient(goCellSelect))
            selectionnee = FCellulesSelectionnees.Contains({ACol, ARow});
        else
            selectionnee =
                FLignesSelectionnees.Contains(static_cast<std::uint32_t>(ARow - FFixedRows + 1));
        if (selectionnee && !celluleCourante) etat.Inclure(gdSelected);
    }
    if (TAbstractInfoColonne* colonne = GetColonneGrille(ACol); colonne && !colonne->Editable())
        etat.Inclure(gdNotEditable);
    return etat;
}

std::int32_t TVelmontListe::DerniereLigneTitre() const {
    return FFixedRows - 1 - (FKlxOptions.Contient(AvecCreation) ? 1 : 0);
}

void TVelmontListe::FondEtPoliceCellule(std::int32_t ACol, std::int32_t ARow,
                                        const TListKlxDrawState& AEtat, TColor& AFond,
                                        TColor& APolice) {
    AFond = CouleurFondEtat(AEtat);
    APolice = CouleurPoliceEtat(AEtat, clDefault);
    if (ACol == 0 && FColonneCoche) {
        AFond = FCouleurFond;
        return;
    }
    const bool creation = FKlxOptions.Contient(AvecCreation) && ARow == FFixedRows - 1;
    if (ARow < FFixedRows && !creation) APolice = CouleurPoliceTitre();
    if (AEtat.Contient(gdSelected) && ACol >= FFixedCols) {
        AFond = FCouleurSelectionCourante;
        APolice = clHighlightText;
    } else if (creation) {
        AFond = ACol < FPremiereColonneCreation ? FCouleurFond : FCouleurLigneCreation;
    } else if (ARow < FFixedRows) {
        AFond = CouleurFondTitre();
    }
}

void TVelmontListe::DessinerCellulesRegion(TCanvas& ACanvas, const TRegionGrille& ARegion,
                                           const TypeInfosDessin& AInfo, std::int32_t& AXFin,
                                           std::int32_t& AYFin) {
    AXFin = ARegion.X;
    AYFin = ARegion.Y;
    if (ARegion.Vide()) return;
    const TListKlxDrawState base =
        ARegion.Fixe ? TListKlxDrawState{gdFixed, gdNotEditable} : TListKlxDrawState{};
    const int lv = AInfo.LargeurLigneCol, lh = AInfo.LargeurLigneLig;
    const bool groupes = AvecGroupesColonnes();
    const std::int32_t derniereTitre = DerniereLigneTitre();
    bool lignesSignalees = false;
    FPariteLigne = 3;

    // A cell: its rectangle filled, then its content drawn by the
    // dispatcher; the canvas gets its colours back afterwards.
    auto peindre = [&](std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                       const TListKlxDrawState& AEtat, TColor AFond, TColor APolice,
                       bool ARemplir) {
        const TColor fondAvant = ACanvas.Brush.Color;
        const TColor policeAvant = ACanvas.Font.Color();
        if (ARemplir) RemplirRect(ACanvas, ARect, AFond);
        ReinitialiserPoliceCanvas();
        ACanvas.Brush.Color = AFond;
        ACanvas.Brush.Style = bsSolid;
        ACanvas.Font.SetColor(APolice);
        TypeInfosCell infos;
        DessinerCellule(AInfo, ACol, ARow, ARect, AEtat, infos);
        ACanvas.Brush.Color = fondAvant;
        ACanvas.Font.SetColor(policeAvant);
    };

    int y = ARegion.Y;
    for (std::int32_t r = ARegion.PremiereLigne; r < ARegion.FinLignes && y < ARegion.YMax; ++r) {
        const int h = GetRowHeights(r);
        if (h <= 0) continue;
        if (r >= FFixedRows) {
            if (!lignesSignalees) {
                if (FListe) FListe->DoDebutLignes(r);
                lignesSignalees = true;
            } else if (FListe) {
                FListe->DoLigneSuivante(r);
            }
        }
        // A title row puts all its backgrounds down before its titles: a
        // group's title is drawn once across its members, and a title with
        // no group spans the free title rows; a span begun on a row above
        // was drawn with that row.
        const bool ligneTitre = r <= derniereTitre;
        if (ligneTitre) FTitresRangee.clear();
        int x = ARegion.X;
        bool depuisDebut = true;
        for (std::int32_t c = ARegion.PremiereColonne; c < ARegion.FinColonnes && x < ARegion.XMax;
             ++c) {
            const int largeur = GetColWidths(c);
            TRect rect{x, y, x + largeur, y + h};
            x += largeur + lv;
            if (ligneTitre && groupes) {
                if (TAbstractInfoColonne* colonne = GetColonneGrille(c))
                    CalculerRectTitre(colonne->Nom, c + 1, rect, r, true, false);
                if (rect.Top < y) continue;
            }
            AjusterRectSelonLignes(rect, c, ARegion.Fixe, AInfo);
            // A merged span is painted as its first cell over the span's
            // whole rectangle, clipped to the region when it reaches out of
            // it (its first columns scrolled away, its last ones in the
            // strip past the client's edge).
            std::int32_t colCellule = c;
            bool hors = false;
            if (!ligneTitre) {
                TypeFusionCellule fusion;
                if (GetFusionCellule({c, r}, fusion, depuisDebut) &&
                    fusion.PremiereColonne != fusion.DerniereColonne) {
                    colCellule = fusion.PremiereColonne;
                    for (std::int32_t k = fusion.PremiereColonne; k < c; ++k)
                        rect.Left -= GetColWidths(k) + lv;
                    int droite = rect.Right;
                    for (std::int32_t k = c + 1; k <= fusion.DerniereColonne; ++k) {
                        droite += GetColWidths(k) + lv;
                        // The covered columns are not visited.
                        if (k < ARegion.FinColonnes) {
                            x += GetColWidths(k) + lv;
                            c = k;
                        }
                    }
                    rect.Right = droite;
                    hors = rect.Left < ARegion.X || rect.Right > ARegion.XMax;
                }
                depuisDebut = false;
            }
            if (!ACanvas.RectVisible(rect)) continue;
            const TListKlxDrawState etat = EtatCellule(colCellule, r, base);
            TColor fond, police;
            FondEtPoliceCellule(colCellule, r, etat, fond, police);
            if (ligneTitre) {
                RemplirRect(ACanvas, rect, fond);
                FTitresRangee.push_back({c, rect, etat, fond, police});
            } else if (hors) {
                ACanvas.SaveDC();
                ACanvas.IntersectClipRect({ARegion.X, rect.Top, ARegion.XMax, rect.Bottom});
                peindre(colCellule, r, rect, etat, fond, police, true);
                ACanvas.RestoreDC();
            } else {
                peindre(colCellule, r, rect, etat, fond, police, true);
            }
        }
        AXFin = std::max(AXFin, x);
        if (ligneTitre)
            for (const TTitreADessiner& titre : FTitresRangee)
                peindre(titre.Col, r, titre.Rect, titre.Etat, titre.Fond, titre.Police, false);
        FPariteLigne = FPariteLigne == 3 ? 2 : 3;
        y += h + lh;
    }
    AYFin = y;
    if (lignesSignalees && FListe) FListe->DoFinLignes();
}

// --- The pass ------------------------------------------------------------------

void TVelmontListe::PeindreGrille() {
    FPeintureEnCours = true;
    // A pass that stops early or fails is no longer running.
    // Painters called after the pass (an in-place editor measuring its
    // text, a drawn control) find the list's font, not the last cell's.
    TGardeSortie finPasse([this] {
        FPeintureEnCours = false;
        ReinitialiserPoliceCanvas();
    });
    FCouleurSelectionCourante = CouleurAccent();
    if (FListe && FListe->BarreRechercheVisible())
        FMotsRecherche = MotsDeRecherche(FListe->TexteBarreRecherche());
    else
        FMotsRecherche.clear();
    SupprimerBoutonsDebugHtml();
    FDocumentsHtml.clear();
    FHints.clear();
    if (FListe) FListe->MajLibelleExtraction();

    TypeInfosDessin info;
    CalcDrawInfo(info);
    const int largeur =
        std::clamp(std::max(XFinColonnes(info), ClientWidth()), 0, kTailleBitmapMax);
    const int hauteur = std::clamp(ClientHeight(), 0, kTailleBitmapMax);
    if (FBitmap.Width() != largeur || FBitmap.Height() != hauteur)
        FBitmap.SetSize(largeur, hauteur);
    if (largeur == 0 || hauteur == 0) return;
    TCanvas& canvas = *GetCanvasDessin();
    RemplirRect(canvas, {0, 0, largeur, hauteur}, FCouleurFond);
    bool continuer = true;
    if (SurEtapePeinture) SurEtapePeinture(this, 1, continuer);
    if (!continuer) return;

    TRegionGrille regions[] = {RegionGrille(true, true, info),  RegionGrille(false, true, info),
                               RegionGrille(true, false, info), RegionGrille(false, false, info),
                               RegionBordDroit(true, info),     RegionBordDroit(false, info)};
    // The cut column belongs to the strip alone: no cell is painted twice.
    if (!regions[4].Vide()) {
        regions[1].FinColonnes = regions[3].FinColonnes = regions[4].PremiereColonne;
        regions[1].XMax = regions[3].XMax = regions[4].X;
    }
    canvas.Pen.Width = info.LargeurLigneCol;
    for (const TRegionGrille& region : regions) DessinerLignesRegion(canvas, region, info);

    // Where the painted columns and rows end, for the fills around them.
    std::int32_t xFin = 0, yFin = info.FixeY;
    for (const TRegionGrille& region : regions) {
        std::int32_t x = 0, y = 0;
        DessinerCellulesRegion(canvas, region, info, x, y);
        if (region.Vide()) continue;
        xFin = std::max(xFin, x);
        yFin = std::max(yFin, y);
    }
    DessinerFondsHorsGrille(canvas, info, xFin, yFin);
    if (FKlxOptions.Contient(AvecCreation) && FActionsEnAttente != kActionCreation)
        DessinerLibelleCreation(info);

    DessinerPositionFigee(canvas);
    canvas.Brush.Style = bsClear;
    CreerBoutonsDebugHtml();
    PeindreControlesDessinesGrille();

    canvas.Pen.Width = 1;
    if (FFixedRows == 1 && FKlxOptions.Contient(AvecCreation)) {
        FPeintureEnCours = false;
        DessinerCadreCelluleCourante();
        canvas.Brush.Color = FCouleurFond;
        return;
    }
    if (FFixedRows > 0) {
        DessinerSoulignementTitres(canvas, info);
        DessinerFlechesTri(info);
    }
    DessinerColonnesSurlignees(canvas);
    DessinerMarquesSelection();

    FPeintureEnCours = false;
    DessinerCadreCelluleCourante();
    if (FListe) FListe->PeindreControlesDessines(canvas);
    if (!Enabled() && FVoileSiDesactive)
        canvas.AlphaBlend({0, 0, ClientWidth(), ClientHeight()}, kCouleurVoile, kAlphaVoile);
}

void TVelmontListe::Paint() {
    if (FPeintureEnCours) {
        ++FPeinturesImbriquees;
        return;
    }
    ReinitialiserSurvol();
    bool continuer = true;
    if (SurEtapePeinture) SurEtapePeinture(this, 0, continuer);
    if (continuer) {
        if (!FPeintureSuspendue) PeindreGrille();
        if (FListe) FListe->PeindreZonesFixes(*GetCanvasDessin());
        bool suite = true;
        if (SurEtapePeinture) SurEtapePeinture(this, 2, suite);
    }
    FPeinturesImbriquees = 0;
    // Every pass ends on the window: what feedback was drawn there is gone,
    // but a running search keeps its box.
    PresenterSur(*Canvas());
    DessinerBoiteRecherche(*Canvas());
}

}  // namespace vx
