// The engine's paint pass. Everything is drawn on the off-screen bitmap:
// the background, the grid lines region by region, every visible cell
// through the cell dispatcher with its state and colours, then the
// decorations (frozen position, title underlines, sort arrows, highlighted
// columns, the current-cell frame, the disabled veil); the bitmap is then
// copied to the window, which wipes any feedback drawn there.
//
// A pass visits six regions in this order: fixed columns × fixed rows,
// scrolling columns × fixed rows, fixed columns × scrolling rows,
// scrolling × scrolling, then the strip of the column cut by the client's
// edge that lies past it (title rows, then body rows). Only the scrolling ×
// scrolling region paints with the plain state; the others are fixed.

#include <algorithm>
#include <vector>

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/ChainesBase.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/grid/colonnes/BoutonTitre.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"

namespace vx {

VX_RESOURCESTRING(VelmontListe_RS_VoirSourceHtml, u"Voir le source HTML de la cellule");

namespace {

// Bitmaps beyond this size each way are refused by the platform.
constexpr int kTailleBitmapMax = 65535;

constexpr TColor kCouleurSoulignementTitre{0xC5C5C5};
constexpr TColor kCouleurVoile{0xC0C0C0};
constexpr std::uint8_t kAlphaVoile = 80;
constexpr std::uint8_t kAlphaSurlignage = 30;

void Remplir(TCanvas& ACanvas, const TRect& R, TColor ACouleur) {
    if (R.EstVide()) return;
    ACanvas.Brush.Color = ACouleur;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FillRect(R);
}

bool AvecBord(const TAbstractInfoColonne* AColonne, TColonneBorder ABord) {
    return AColonne == nullptr || AColonne->Borders.Contient(ABord);
}

// The icon-font glyph of the HTML debug button, and its colours.
constexpr char16_t kGlypheDebugHtml = 61832;
constexpr TColor kPoliceDebugHtml{0x0000FF};

// The button that shows an HTML cell's source; it carries the document.
class TBoutonDebugHtml : public TBoutonTitre {
public:
    TBoutonDebugHtml(TVelmontListe& AGrille, THtmlDocument* ADocument)
        : TBoutonTitre(
              &AGrille, AGrille.GetCanvasDessin(), AGrille.GetCanvasControle(),
              TypeInfoChar::CreateBasic(kGlypheDebugHtml, kPoliceDebugHtml, efsNormal, rNormal)) {
        FInfoObjet = ADocument;
        SetName(u"DebugHtml");
        SetHint(ChargerChaineRessource(VelmontListe_RS_VoirSourceHtml));
        SetCouleurs(TCtrlColors::CreateMulti(kPoliceDebugHtml, clWhite, clDefault));
    }
};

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
            Remplir(ACanvas, {bord, ARegion.Y, bord + lv, yFin}, ACouleur);
            const TAbstractInfoColonne* colonne = GetColonneGrille(c);
            if (colonne && colonne->IsListBreaker()) {
                const int brisure = bord - 2 * FMargeBrisure;
                Remplir(ACanvas, {brisure, ARegion.Y, brisure + lv, yFin}, ACouleur);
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
                Remplir(ACanvas, {ARegion.X, bas, ARegion.XMax, bas + lh}, ACouleur);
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
                    Remplir(ACanvas, {x, bas, fin, bas + lh}, ACouleur);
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
        if (ARemplir) Remplir(ACanvas, ARect, AFond);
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
                Remplir(ACanvas, rect, fond);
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

// --- After the cells --------------------------------------------------------------

void TVelmontListe::DessinerFondsHorsGrille(TCanvas& ACanvas, const TypeInfosDessin& AInfo,
                                            std::int32_t AXFin, std::int32_t AYFin) {
    const TRect bitmap{0, 0, FBitmap.Width(), FBitmap.Height()};
    // Right of the last column and below the last row.
    if (AXFin < bitmap.Right)
        Remplir(ACanvas, {AXFin, 0, bitmap.Right, bitmap.Bottom}, FCouleurFond);
    if (AYFin < bitmap.Bottom) Remplir(ACanvas, {0, AYFin, AXFin, bitmap.Bottom}, FCouleurFond);
    // The creation row left of its entry cell.
    if (FKlxOptions.Contient(AvecCreation) && FFixedRows > 0 && FColCount > 0 &&
        (FPremiereColonneCreation > 0 || FColonneCoche)) {
        const std::int32_t ligne = FFixedRows - 1;
        const TRect premiere = CellRect(0, ligne, false);
        const std::int32_t colonne =
            std::max<std::int32_t>(FPremiereColonneCreation, FColonneCoche ? 1 : 0);
        const TRect entree = CellRect(std::min(colonne, FColCount - 1), ligne, false);
        Remplir(ACanvas, {0, premiere.Top, entree.Left, premiere.Bottom + AInfo.LargeurLigneLig},
                FCouleurFond);
    }
}

void TVelmontListe::DessinerPositionFigee(TCanvas& ACanvas) {
    if (FListe == nullptr) return;
    const std::int32_t position = FListe->PositionFigee();
    if (position <= 0) return;
    const std::int32_t x = FListe->PositionFigeeDecalee() ? position - 1 : position;
    Remplir(ACanvas, {x, 0, x + 1, FBitmap.Height()}, FCouleurLignes);
}

void TVelmontListe::DessinerSoulignementTitres(TCanvas& ACanvas, const TypeInfosDessin& AInfo) {
    const std::int32_t derniere = DerniereLigneTitre();
    if (derniere < 0) return;
    const TRect titre = CellRect(0, derniere, false);
    const std::int32_t y = titre.Bottom;
    const std::int32_t epaisseur = VXDPI::ValeurSelonDPIDonne(1, CurrentPPI());
    if (FColonnesVisibles->Count() == 0) {
        Remplir(ACanvas, {0, y, XFinColonnes(AInfo), y + epaisseur}, kCouleurSoulignementTitre);
        return;
    }
    const int lv = AInfo.LargeurLigneCol;
    for (TAbstractInfoColonne* colonne : *FColonnesVisibles) {
        if (!colonne->DrawTitleLine) continue;
        const TRect& r = colonne->DisplayRect();
        if (r.Right <= r.Left) continue;
        Remplir(ACanvas, {r.Left - lv, y, r.Right + lv, y + epaisseur}, kCouleurSoulignementTitre);
    }
}

std::int32_t TVelmontListe::TailleFlecheTri(const TRect& ARect, std::int32_t& ATop) {
    const std::int32_t hauteur = GetCanvasDessin()->TextHeight(u"0");
    const std::int32_t taille = TailleImpaire((hauteur * 3 + 2) / 4, true);
    ATop = ARect.Bottom - (taille * 3 + 2) / 4 + 1;
    return taille;
}

void TVelmontListe::DessinerFlecheTri(const TRect& ARect, std::int32_t ANumeroCle) {
    TCanvas& canvas = *GetCanvasDessin();
    std::int32_t haut = 0;
    std::int32_t taille = TailleFlecheTri(ARect, haut);
    bool croissant = true;
    if (FInterfaceur) croissant = FInterfaceur->GetSensTri()[ANumeroCle == 2 ? 1 : 0] >= 0;
    TColor plume = clWhite, pinceau = CouleurCadre();
    std::int32_t decalage = 0;
    if (ANumeroCle == 2) {
        // The second key's arrow is smaller, a pixel to the right, inverted.
        taille -= 2;
        decalage = 1;
        std::swap(plume, pinceau);
    }
    if (taille <= 0) return;
    const std::int32_t x = (ARect.Left + ARect.Right - taille) / 2 + decalage;
    canvas.Pen.Width = 1;
    DessinerTriangle(canvas, x, haut, taille, croissant ? 2 : 3, plume, pinceau);
}

void TVelmontListe::DessinerFlechesTri(const TypeInfosDessin& AInfo) {
    if (FListe == nullptr) return;
    const std::int32_t ligne = DerniereLigneTitre();
    if (ligne < 0) return;
    for (std::int32_t cle = 1; cle <= std::min(FListe->NombreTris(), 2); ++cle) {
        const String nom = FListe->NomColonneTri(cle);
        if (nom.empty()) continue;
        for (std::int32_t c = 0; c < FColCount; ++c) {
            const TAbstractInfoColonne* colonne = GetColonneGrille(c);
            if (colonne == nullptr || colonne->Nom != nom) continue;
            const bool montree =
                c < FFixedCols ||
                (c >= FTopLeft.X && colonne->DisplayRect().Right > colonne->DisplayRect().Left);
            if (!montree) break;
            TRect r = CellRect(c, ligne, false);
            r.Right = std::min(r.Right, AInfo.GrilleX);
            DessinerFlecheTri(r, cle);
            break;
        }
    }
}

void TVelmontListe::DessinerColonnesSurlignees(TCanvas& ACanvas) {
    for (TAbstractInfoColonne* colonne : *FColonnesVisibles) {
        if (!colonne->Highlighted) continue;
        const TRect& r = colonne->DisplayRect();
        if (r.Right <= r.Left) continue;
        RemplirRectAlpha(ACanvas, kAlphaSurlignage, {r.Left, 0, r.Right, ClientHeight()},
                         CouleurCadre(), CouleurCadre());
    }
}

void TVelmontListe::PeindreControlesDessinesGrille(bool AAvantPasse) {
    for (Possede<TDrawControl>& controle : FDrawControls) {
        if (AAvantPasse) continue;
        if (!controle->GetVisible()) continue;
        controle->Dessiner();
    }
}

void TVelmontListe::SupprimerBoutonsDebugHtml() {
    // Always: the documents they carry may be gone since the last pass.
    for (TDrawControl* bouton : FBoutonsDebugHtml) RetirerControleDessine(bouton);
    FBoutonsDebugHtml.clear();
}

void TVelmontListe::CreerBoutonsDebugHtml() {
    const std::int32_t taille =
        std::max(1, ValeurZoomDPI(std::min(22, FDefaultRowHeight)) - 2 * GetEcartElements());
    for (THtmlDocument* document : FDocumentsHtml) {
        const TRect zone = document->GetZoneRect();
        if (zone.EstVide()) continue;
        auto bouton = CreerPossede<TBoutonDebugHtml>(*this, document);
        TBoutonDebugHtml* b = bouton.get();
        // A document freed since the pass leaves the list: its button then
        // does nothing.
        b->SetOnClick([this, document](TObject*) {
            const bool present = std::find(FDocumentsHtml.begin(), FDocumentsHtml.end(),
                                           document) != FDocumentsHtml.end();
            if (present && SurVoirSourceHtml) SurVoirSourceHtml(document);
        });
        b->SetBounds(zone.Right - taille, zone.Bottom - taille, taille, taille);
        AjouterControleDessine(std::move(bouton));
        b->SetVisible(true);
        FBoutonsDebugHtml.push_back(b);
    }
}

void TVelmontListe::DessinerCadreCelluleCourante() {
    if (!FEnEdition || FCelluleEditee.X < 0 || FCelluleEditee.Y < 0) return;
    TCanvas& canvas = *GetCanvasDessin();
    const std::int32_t d = VXDPI::ValeurSelonDPIDonne(2, CurrentPPI());
    TRect r = FRectEdition;
    r.Left -= d;
    r.Right += d;
    r.Bottom += d;
    // On the first data row, and on a row being created, the frame keeps
    // off the line under the titles.
    if (FCelluleEditee.Y > FFixedRows && !FEnSaisie) r.Top -= d;
    r.Right = std::min(r.Right, ClientWidth());
    if (FEffacerAvantCadre) FillStdCell(r, {});
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = CouleurCadre();
    for (std::int32_t i = 0; i < d && !r.EstVide(); ++i) {
        canvas.FrameRect(r);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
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
    Remplir(canvas, {0, 0, largeur, hauteur}, FCouleurFond);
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

    DessinerPositionFigee(canvas);
    canvas.Brush.Style = bsClear;
    if (OptionsLibrairies().debug) CreerBoutonsDebugHtml();
    PeindreControlesDessinesGrille(false);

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
    // Every pass ends on the window: what feedback was drawn there is gone.
    PresenterSur(*Canvas());
}

// --- Selection, current cell, veil -------------------------------------------

void TVelmontListe::SetLignesSelectionnees(const TypeEnsemble<std::uint32_t>& ALignes) {
    FLignesSelectionnees = ALignes;
    Invalidate();
}

void TVelmontListe::SetCellulesSelectionnees(const TGridCellsSelection& ACellules) {
    FCellulesSelectionnees = ACellules;
    Invalidate();
}

void TVelmontListe::SetModeCelluleCourante(bool AEnEdition, const TListCoord& ACellule,
                                           const TRect& ARect) {
    FEnEdition = AEnEdition;
    FCelluleEditee = AEnEdition ? ACellule : TListCoord{-1, -1};
    FRectEdition = AEnEdition ? ARect : TRect{};
    Invalidate();
}

void TVelmontListe::SetVoileSiDesactive(bool AValue) {
    if (FVoileSiDesactive == AValue) return;
    FVoileSiDesactive = AValue;
    Invalidate();
}

// --- Scrolling back ---------------------------------------------------------------

void TVelmontListe::RecadrerSurDerniereCellule() {
    if (FColCount <= FFixedCols || FRowCount <= FFixedRows) return;
    TypeInfosDessin info;
    CalcDrawInfo(info);
    const TListCoord minimum = CalcMaxTopLeft({FColCount - 1, FRowCount - 1}, info);
    TListCoord cible = FTopLeft;
    if (minimum.X < FTopLeft.X) cible.X = std::max(minimum.X, FFixedCols);
    if (minimum.Y < FTopLeft.Y) cible.Y = std::max(minimum.Y, FFixedRows);
    MoveTopLeft(cible.X, cible.Y);
}

}  // namespace vx
