// The selection list's layout pass and sizing rules: the ideal width and
// height, the minimum height computed once, the rows a height holds, and
// the size the list asks of its container (or gives itself).

#include <algorithm>
#include <cmath>

#include "foundation/objects/GardeSortie.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/SansRequeteSelection.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Dpi.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {

namespace {

// The smallest normal single-precision value: a relative title height below
// it leaves the row as the grid sets it.
constexpr double kPlusPetitNormal = 1.1754943508222875e-38;

}  // namespace

void TListeSelec::ReorganiserAvecHauteur(std::int32_t AHauteur) {
    PanelTri->SetVisible(AvecChoixTri());
    FEnReorganisation = true;
    TGardeSortie fin([this] {
        FEnReorganisation = false;
        ListeChoix->RendreSelectionVisible();
    });
    if (AOption(cSelecAvecLigneNouveau)) {
        ListeChoix->SetLibelleCreationCourt(FLibelleCreationCourt);
        ListeChoix->SetLibelleCreationLong(FLibelleCreationLong);
    }
    ListeChoix->SetNombreLignes(FNbLignes, 2, 0);
    if (FNbLignes > 0) AjusterHauteursLignes();
    const bool simple = !AOption(cSelecAvecCheck);
    if (simple) ListeChoix->ViderSelection();
    AppliquerHauteursLignesTitre();
    TListOptions options = ListeChoix->Options();
    if (AOption(cSelecSansSeparateurColonne))
        options.Exclure(goFixedVertLine).Exclure(goVertLine);
    else
        options.Inclure(goFixedVertLine).Inclure(goVertLine);
    ListeChoix->SetOptions(options);
    if (simple) {
        TSansRequeteSelection sansRequete(*ListeChoix);
        for (const std::int32_t ligne : FCoches)
            if (ligne >= 0 && ligne < FNbLignes) FMoteurListe->SelectionnerLigne(ligne + 1);
    }
    // Aligned to its parent without a container, the list does not choose
    // its height.
    FTailleAuxLignes = AHauteur <= 0 && (FContainer || (Align() != alClient && Align() != alLeft));
    PrendreTaille(AHauteur, 0);
}

void TListeSelec::PrendreTaille(std::int32_t AHauteur, std::int32_t ALargeurMin) {
    std::int32_t largeur = 0, hauteur = 0;
    GetTailleIdeale(largeur, hauteur);
    if (AHauteur > 0) hauteur = AHauteur;
    hauteur = std::min(FHauteurMaximale, std::max(FHauteurMinimale, hauteur));
    AppliquerTaille(std::max(largeur, ALargeurMin), hauteur);
    if (!AOption(cSansAjusterLargeurAuto)) AjusterLargeursColonnes(Width(), false, 0);
}

void TListeSelec::ReprendreTailleAuxLignes() {
    FEnReorganisation = true;
    TGardeSortie fin([this] { FEnReorganisation = false; });
    if (FNbLignes > 0) AjusterHauteursLignes();
    AppliquerHauteursLignesTitre();
    // A container that widened the list to its zone reads that zone before
    // the zone itself is scaled: the width the scaling gave is the floor.
    PrendreTaille(0, Width());
}

void TListeSelec::AppliquerHauteursLignesTitre() {
    const std::int32_t defaut = ListeChoix->DefaultRowHeight();
    for (std::size_t i = 0; i < FHauteursLignesTitre.size(); ++i) {
        const double relative = FHauteursLignesTitre[i];
        if (relative < kPlusPetitNormal) continue;
        ListeChoix->SetRowHeight(
            static_cast<std::int32_t>(i),
            static_cast<std::int32_t>(std::floor(defaut * relative + kPlusPetitNormal)));
    }
}

void TListeSelec::AppliquerTaille(std::int32_t ALargeur, std::int32_t AHauteur) {
    if (FContainer) {
        FContainer->SurRedimensionnement(this, ALargeur, AHauteur);
        return;
    }
    switch (Align()) {
        case alLeft:
            SetBounds(Left(), Top(), ALargeur, Height());
            break;
        case alClient:
            break;
        default:
            SetBounds(Left(), Top(), ALargeur, AHauteur);
            break;
    }
}

void TListeSelec::GetTailleIdeale(std::int32_t& ALargeur, std::int32_t& AHauteur) {
    ALargeur = GetLargeurIdeale();
    AHauteur = GetHauteurIdeale();
}

std::int32_t TListeSelec::GetLargeurIdeale() {
    const std::int32_t largeur = GetLargeurHorsColonnes() + GetLargeurColonnes(false);
    if (!PanelTri->Visible()) return largeur;
    return std::max(ComboBoxTri->Left() + ComboBoxTri->Width(), largeur);
}

std::int32_t TListeSelec::GetLargeurHorsColonnes() {
    std::int32_t largeur = FColonnesAffichees.Count() * ListeChoix->ListLineWidth();
    if (ListeChoix->EstAscenseurVVisible())
        largeur += GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI()) + 3;
    else
        largeur += 2;
    if (AOption(cSelecSansSeparateurColonne)) largeur -= 1;
    if (AOption(cSelecAvecCheck)) {
        // The check column's line counts from the start; its width once the
        // column is in the grid.
        largeur += ListeChoix->ListLineWidth();
        if (AvecColonneCoche()) largeur += ListeChoix->GetLargeurColonneParNom(kNomColonneCoche);
    }
    return largeur;
}

std::int32_t TListeSelec::GetHauteurTri() const {
    return PanelTri->Visible() ? PanelTri->Height() : 0;
}

bool TListeSelec::AvecBarreHorizontale() const {
    const TScrollStyle barres = ListeChoix->ScrollBars();
    return barres == ssHorizontal || barres == ssBoth;
}

std::int32_t TListeSelec::GetHauteurLignesTitre() const {
    TypeInfosDessin metriques;
    ListeChoix->GetMetriques(metriques, ListeChoix->Width(), ListeChoix->Height());
    std::int32_t hauteur = 0;
    for (std::int32_t ligne = 0; ligne < ListeChoix->FixedRows(); ++ligne)
        hauteur += FMoteurListe->GetRowHeights(ligne) + metriques.LargeurLigneLig;
    return hauteur;
}

std::int32_t TListeSelec::GetHauteurIdeale() {
    const std::int32_t tri = GetHauteurTri();
    std::int32_t hauteur = tri + ListeChoix->GetHauteurIdeale();
    if (FNbLignesMaxAffichees != INT32_MAX) {
        TypeInfosDessin metriques;
        ListeChoix->GetMetriques(metriques, ListeChoix->Width(), ListeChoix->Height());
        const std::int32_t premiere = std::max(0, FNbLignesMaxAffichees) + ListeChoix->FixedRows();
        for (std::int32_t ligne = ListeChoix->RowCount() - 1; ligne >= premiere; --ligne)
            hauteur -= FMoteurListe->GetRowHeights(ligne) + metriques.LargeurLigneCol;
    }
    if (FHauteurMinimale == 0) {
        FHauteurMinimaleCalculee = true;
        FHauteurMinimale =
            tri + GetHauteurLignesTitre() +
            (AvecBarreHorizontale() ? GetSystemMetricsForDpi(SM_CYHSCROLL, CurrentPPI()) : 0) +
            FNbLignesMin * (ListeChoix->DefaultRowHeight() + ListeChoix->ListLineWidth());
    }
    return std::max(hauteur, FHauteurMinimale);
}

void TListeSelec::SetHauteurMinimale(std::int32_t AValeur) {
    FHauteurMinimale = AValeur;
    FHauteurMinimaleCalculee = false;
    if (Height() < AValeur) SetHeight(AValeur);
}

void TListeSelec::SetNbLignesMin(std::int32_t AValeur) {
    FNbLignesMin = std::max<std::int32_t>(0, AValeur);
    if (FHauteurMinimaleCalculee) {
        FHauteurMinimale = 0;
        FHauteurMinimaleCalculee = false;
    }
}

std::int32_t TListeSelec::AjusterNbLignesAHauteur() {
    std::int32_t titres = GetHauteurLignesTitre();
    if (AvecBarreHorizontale()) titres += GetSystemMetricsForDpi(SM_CYHSCROLL, CurrentPPI()) - 1;
    const std::int32_t parLigne = ListeChoix->DefaultRowHeight() + ListeChoix->ListLineWidth();
    const std::int32_t lignes =
        std::max<std::int32_t>(2, parLigne > 0 ? (ListeChoix->Height() - titres) / parLigne : 2);
    FNbLignesMaxAffichees = lignes;
    FNbLignesMin = lignes;
    return lignes;
}

void TListeSelec::AjusterApresRedimensionnement() {
    if (!FEnReorganisation && Showing() && !AOption(cSansAjusterLargeurAuto))
        AjusterLargeursColonnes(Width(), false, 0);
    AjusterHauteursLignes();
    TVXSkinFrame::DoPostResize();
}

void TListeSelec::DoPostResize() {
    AjusterApresRedimensionnement();
}

void TListeSelec::ChangeScale(int AM, int AD) {
    const bool changement = AM != AD && AM > 0 && AD > 0;
    if (changement) {
        for (auto& [colonne, largeur] : FLargeursCourantes)
            largeur = largeur < 0 ? -MulDiv(-largeur, AM, AD) : MulDiv(largeur, AM, AD);
        // Heights a screen gave are in the frame's pixels and follow it; the
        // minimum the list measured is measured again from the scaled rows.
        FHauteurMinimale = FHauteurMinimaleCalculee ? 0 : MulDiv(FHauteurMinimale, AM, AD);
        FHauteurMinimaleCalculee = false;
        if (FHauteurMaximale != INT32_MAX) FHauteurMaximale = MulDiv(FHauteurMaximale, AM, AD);
    }
    TVXSkinFrame::ChangeScale(AM, AD);
    // Scaled linearly, a list sized to its rows keeps its one-pixel lines
    // and frame at their old count of pixels: it would stand taller than
    // its rows, an empty band above its bottom bar.
    if (changement && FTailleAuxLignes) ReprendreTailleAuxLignes();
}

void TListeSelec::Placer(TWinControl* APanel, std::int32_t ALeft, std::int32_t ATop) {
    SetParent(nullptr);
    SetBounds(ALeft, ATop, Width(), Height());
    SetAnchors(APanel->Anchors());
    SetParent(APanel);
}

}  // namespace vx
