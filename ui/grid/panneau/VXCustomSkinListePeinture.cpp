// What the list panel paints around its grid: the free zone's caption,
// the frame round the grid and its bands, the marks of the list breaks and
// the corner where the two bands meet.

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/InfosZoneLibre.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/TexteGdi.h"

namespace vx {

void TVXCustomSkinListe::Paint() {
    TVXCustomSkinPanel::Paint();
    TCanvas* canvas = Canvas();
    if (!canvas || !FGrille) return;
    // The fixed bottom rows' picture stands right under the grid; the free
    // zone under them (and under the horizontal band when there are some).
    const std::int32_t y = DessinerZonesFixes(*canvas);
    if (FHauteurZoneLibre > 0) PeindreZoneLibre(*canvas, y);
    PeindreEntetesTableur(*canvas);
    if (FAvecCadre) PeindreCadre(*canvas);
}

void TVXCustomSkinListe::PeindreZoneLibre(TCanvas& ACanvas, std::int32_t AY) {
    const TVelmontListe& g = *FGrille;
    VXJeuxCouleurs::InitialiserPoliceStandard(&ACanvas.Font);
    ACanvas.Font.SetSize(FGrille->Font().Size());
    ACanvas.Brush.Style = bsClear;
    const std::int32_t marge = FGrille->GetMargeCellule();
    const TRect zone{marge, AY, g.Width() - marge, AY + FHauteurZoneLibre};
    const String& texte = FZoneLibre->Caption();
    const bool uneLigne = ACanvas.TextWidth(texte) <= zone.Largeur();
    const std::uint32_t flags = DT_NOPREFIX | (uneLigne ? DT_CENTER | DT_SINGLELINE : DT_WORDBREAK);
    TRect mesure{zone.Left, 0, zone.Right, 0};
    ACanvas.DrawText(texte, mesure, flags | DT_CALCRECT);
    TRect cible = zone;
    cible.Top = AY + (FHauteurZoneLibre - mesure.Hauteur()) / 2;
    cible.Bottom = cible.Top + mesure.Hauteur();
    ACanvas.DrawText(texte, cible, flags);
    // The grid's bottom edge, closing it above the zone.
    ACanvas.Pen.Color = g.CouleurLignes();
    const std::int32_t yLigne = g.Top() + g.Height();
    ACanvas.MoveTo(0, yLigne);
    ACanvas.LineTo(g.Left() + g.Width(), yLigne);
}

void TVXCustomSkinListe::PeindreCadre(TCanvas& ACanvas) {
    TVelmontListe& g = *FGrille;
    const TVXAscenseurVListe& v = *FAscenseurV;
    const TVXAscenseurHListe& h = *FAscenseurH;
    const TColor cadre = g.CouleurLignes();
    const std::int32_t ligne = g.ListLineWidth();
    // The check-box column stands outside the frame.
    const std::int32_t x0 = g.ColonneCoche() && g.ColCount() > 0 ? g.GetColWidths(0) + ligne : 0;
    const std::int32_t droite = v.Visible() ? v.Left() + v.Width() : g.Left() + g.Width() + 1;
    const std::int32_t basCadre = h.Visible() ? h.Top() + h.Height() : g.Top() + g.Height() + 1;
    ACanvas.Brush.Style = bsClear;
    ACanvas.Pen.Color = cadre;
    ACanvas.Rectangle(x0, 0, droite, basCadre);

    // A list break: a short stroke on the top edge, over the gap.
    ACanvas.Pen.Color = g.CouleurLignesFixes();
    const std::int32_t ecart = g.MargeBrisure();
    for (std::int32_t c = 0; c < g.ColCount(); ++c) {
        const TAbstractInfoColonne* colonne = g.GetColonneGrille(c);
        if (!colonne || !colonne->IsListBreaker() || colonne->DisplayRect().Largeur() <= 0)
            continue;
        const std::int32_t fin = g.Left() + colonne->DisplayRect().Right + ligne;
        ACanvas.MoveTo(fin - 2 * ecart, 0);
        ACanvas.LineTo(fin, 0);
    }

    if (v.Visible() && h.Visible()) {
        ACanvas.Pen.Color = cadre;
        ACanvas.Brush.Style = bsSolid;
        ACanvas.Brush.Color = h.Color();
        ACanvas.Rectangle(h.Left() + h.Width() - 1, h.Top(), v.Left() + 1, h.Top() + h.Height());
        ACanvas.Brush.Color = v.Color();
        ACanvas.Rectangle(v.Left(), v.Top() + v.Height() - 1, v.Left() + v.Width(), h.Top() + 1);
    }
}

}  // namespace vx
