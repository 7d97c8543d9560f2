// The list panel's two count labels: the rows' count and the selection's,
// refreshed whenever the engine's rows or selection change.

#include <set>

#include "foundation/text/Format.h"
#include "foundation/text/SeparateurMilliers.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

namespace {

// The caption through the label's setter (the band re-arranges), only when
// it changes: a selection change must not re-arrange the band for nothing.
void EcrireCompte(TInfosLibelle& AInfo, const String& ATexte) {
    if (AInfo.Caption() != ATexte) AInfo.SetCaption(ATexte);
}

void Colorer(TVXLabel& ALabel, TColor AFond, TColor ATexte) {
    ALabel.SetColor(AFond);
    ALabel.Font().SetColor(ATexte);
    ALabel.Invalidate();
}

}  // namespace

TInfosLibelle* TVXCustomSkinListe::GetLibelleExtraction() const {
    return FLibelleExtraction.get();
}

TInfosLibelle* TVXCustomSkinListe::GetLibelleSelection() const {
    return FLibelleSelection.get();
}

void TVXCustomSkinListe::AfficherInfos() {
    // The engine notifies while the panel is being made and while it goes.
    if (EtatContient(csDestroying) || !FGrille || !FLibelleExtraction || !FLibelleSelection) return;
    AfficherInfoExtraction();
    AfficherInfoSelection();
    if (SurAfficherInfos) SurAfficherInfos(this);
}

void TVXCustomSkinListe::AfficherInfoExtraction() {
    TInfosLibelle& info = *FLibelleExtraction;
    if (!info.Visible()) return;
    if (info.Automatique())
        EcrireCompte(info,
                     FormaterAvecSeparateurMilliers(FGrille->RowCount() - FGrille->FixedRows()));
    TVXLabel& label = *info.Label();
    if (info.CouleurFond() == clNone)
        label.SetParentColor(true);
    else
        label.SetColor(info.CouleurFond());
    label.Font().SetColor(info.CouleurPolice() == clNone ? CouleurTexteContrastee(label.Color())
                                                         : info.CouleurPolice());
    label.Invalidate();
}

void TVXCustomSkinListe::AfficherInfoSelection() {
    TInfosLibelle& info = *FLibelleSelection;
    if (!info.Visible()) return;
    const std::int32_t lignes = FGrille->GetNombreLignesSelectionnees();
    const auto& cellules = FGrille->CellulesSelectionnees();
    TVXLabel& label = *info.Label();
    if (info.CouleurFond() != clNone)
        Colorer(label, info.CouleurFond(), CouleurTexteContrastee(info.CouleurFond()));
    else if (lignes > 0 || !cellules.empty())
        Colorer(label, FGrille->CouleurAccent(), VXJeuxCouleurs::CouleurTexteSelection());
    else
        Colorer(label, clGray, clBlack);
    if (!info.Automatique()) return;
    if (!FGrille->Options().Contient(goCellSelect)) {
        EcrireCompte(info, FormaterAvecSeparateurMilliers(lignes));
        return;
    }
    // A block reads rows x columns; a single row or column, its cell count.
    std::set<std::int32_t> lignesCellules, colonnesCellules;
    for (const TListCoord& c : cellules) {
        lignesCellules.insert(c.Y);
        colonnesCellules.insert(c.X);
    }
    if (lignesCellules.size() < 2 || colonnesCellules.size() < 2)
        EcrireCompte(info,
                     FormaterAvecSeparateurMilliers(static_cast<std::int64_t>(cellules.size())));
    else
        EcrireCompte(info, Format(u"%dx%d", {static_cast<std::int32_t>(lignesCellules.size()),
                                             static_cast<std::int32_t>(colonnesCellules.size())}));
}

}  // namespace vx
