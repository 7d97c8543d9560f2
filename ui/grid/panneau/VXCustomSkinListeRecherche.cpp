// The list panel's search bar: rows that do not match are hidden.
//
// The bar (a skinned panel holding the smart-search box and the relaunch
// button) is made on first use and then only hidden between searches. When
// it opens, every row's height is noted and each data row gives the box one
// text, its cells as the copy exports them joined by spaces. A search sets
// to 0 the height of every row that matches nothing and is no ancestor of a
// match; closing gives the noted heights back. While the bar is open the
// creation line is hidden and the tool buttons that would change the rows
// under it are disabled.

#include <algorithm>
#include <vector>

#include "foundation/text/ChainesBase.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/ChainesListeSource.h"
#include "ui/grid/panneau/ListeSmartSearch.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/Touches.h"

namespace vx {

namespace {

constexpr TypeCodeChar kGlypheRelancer = 0xF021;

// The state of a row in a search's result: hidden, shown, or shown with its
// ancestors shown too (so that a climb stops there).
enum TEtatLigneRecherche : std::uint8_t { elCachee, elMontree, elAncetresMontres };

}  // namespace

// --- Opening ----------------------------------------------------------------

bool TVXCustomSkinListe::PreparerRecherche() {
    TVelmontListe& g = *FGrille;
    // A refill that finds no row left to search closes an open bar: its
    // items are stale and the creation line was already shown again.
    auto echec = [this] {
        FermerRecherche(false);
        return false;
    };
    if (g.RowCount() == 0 || g.RowCount() == g.FixedRows()) return echec();
    // Rows a search still hides would be noted hidden, and neither exported
    // nor shown again when the bar closes.
    if (FBarreRechercheVisible) RestaurerHauteurs(true);
    g.ReinitialiserZoom();
    IInterfaceurListe* source = g.Interfaceur();
    if (source && source->EstModeArborescent() && !FBarreRechercheVisible) g.ToutDeployer(true);

    // The rows the export writes, in its order: the data rows that show.
    const std::int32_t fixes = g.FixedRows();
    const bool avecCreation = fixes > 0 && g.KlxOptions().Contient(AvecCreation);
    std::vector<std::int32_t> lignesExportees;
    lignesExportees.reserve(static_cast<std::size_t>(g.RowCount() - fixes));
    for (std::int32_t r = fixes; r < g.RowCount(); ++r)
        if (g.GetRowHeights(r) > 0) lignesExportees.push_back(r);
    const std::vector<String> lignes = g.ExporterLignes(u' ', nullptr, nullptr, -1, false, false);
    const std::size_t titres = static_cast<std::size_t>(fixes - (avecCreation ? 1 : 0));
    if (lignes.size() <= titres || lignesExportees.empty()) return echec();
    // Lines after the data rows' (the fixed bottom rows) belong to no row.
    const std::size_t nombre = std::min(lignes.size() - titres, lignesExportees.size());

    if (!FPanelRecherche) CreerBarreRecherche();
    DimensionnerRecherche();
    FRecherche->SetMaxResults(g.RowCount());
    PlacerRecherche();

    // The heights by key when every data row has one (a sort then moves
    // them with their rows), else by engine row.
    FHauteursAvantRecherche.clear();
    FHauteursAvantRecherche.reserve(static_cast<std::size_t>(g.RowCount() - fixes));
    bool parCle = source != nullptr;
    for (std::int32_t r = fixes; r < g.RowCount(); ++r) {
        std::uint32_t cle = 0;
        if (parCle && !g.GetCleLigne(r, cle)) parCle = false;
        FHauteursAvantRecherche.push_back({cle, g.GetRowHeights(r)});
    }
    if (!parCle)
        for (std::size_t k = 0; k < FHauteursAvantRecherche.size(); ++k)
            FHauteursAvantRecherche[k].Cle = static_cast<std::uint32_t>(k) + fixes;

    // A refill of an open bar (a relaunch, a sort) finds the selection a
    // search emptied: the one to give back is the one noted at opening.
    if (!FBarreRechercheVisible) FSelectionAvantRecherche = g.LignesSelectionnees();
    if (avecCreation) {
        FHauteurLigneCreationAvantRecherche = g.GetRowHeights(fixes - 1);
        FLigneCreationMasquee = true;
        g.SetRowHeight(fixes - 1, 0);
    }

    FRecherche->OnSearchDone = nullptr;
    FRecherche->DebutMajElements();
    FRecherche->ViderElements();
    FRecherche->SetTexteSansRecherche(String());
    for (std::size_t i = 0; i < nombre; ++i)
        FRecherche->AjouterLigne(lignes[titres + i], lignesExportees[i]);
    FRecherche->FinMajElements();
    FRecherche->OnSearchDone = [this](TVXSmartSearch*, const String& AText,
                                      const TSearchResults& AResults) {
        ResultatsRecherche(AText, AResults);
    };
    ActiverBoutonRelance(false);
    return true;
}

void TVXCustomSkinListe::OuvrirRecherche() {
    if (!PreparerRecherche()) return;
    FPanelRecherche->Show();
    SetBarreRecherche(true, FRecherche->Text());
    ActiverBoutonRelance(false);
    PlacerRecherche();
    // A bar opened again keeps the states noted the first time: noting them
    // now would note the disabled ones.
    if (!FAscenseurV->BoutonsDesactives()) FAscenseurV->DesactiverBoutons();
    FGrille->Invalidate();
    if (FRecherche->CanFocus()) FRecherche->SetFocus();
}

void TVXCustomSkinListe::CreerBarreRecherche() {
    FPanelRecherche = new TVXSkinPanel(this);
    FPanelRecherche->SetVisible(false);
    FPanelRecherche->SetColor(VXJeuxCouleurs::CouleurTexteContraste());
    FPanelRecherche->SetParent(this);

    FBoutonRelancerRecherche = new TVXFlatBoutonImage(FPanelRecherche);
    FBoutonRelancerRecherche->SetAlignWithMargins(true);
    FBoutonRelancerRecherche->SetMargins({1, 1, 1, 1});
    FBoutonRelancerRecherche->SetAlign(alRight);
    FBoutonRelancerRecherche->SetCaractereOrnafont(kGlypheRelancer,
                                                   VXJeuxCouleurs::CouleurVerte(false));
    FBoutonRelancerRecherche->Hint = ChargerChaineRessource(VXSkinListe_RS_SearchRefresh);
    FBoutonRelancerRecherche->ShowHint = true;
    FBoutonRelancerRecherche->OnClick = [this](TControl*) { RelancerRecherche(); };
    FBoutonRelancerRecherche->SetParent(FPanelRecherche);

    FRecherche = new TListeSmartSearch(FPanelRecherche);
    FRecherche->SetAlignWithMargins(true);
    FRecherche->SetMargins({1, 1, 0, 1});
    FRecherche->SetAlign(alClient);
    FRecherche->SetTexteIndicatif(ChargerChaineRessource(VXSkinListe_RS_HintRechercher));
    FRecherche->OnItemSelected = [this](TControl*) { AllerAuResultatRecherche(); };
    FRecherche->OnButtonUp = [this](TControl*) { FermerRecherche(true); };
    FRecherche->OnKeyPress = [this](TControl*, Char& AKey) {
        if (AKey == VK_ESCAPE) FermerRecherche(true);
    };
    FRecherche->OnPerteFocus = [this](TControl*) { PerteFocusRecherche(); };
    FRecherche->SetParent(FPanelRecherche);
    ActiverBoutonRelance(false);
}

void TVXCustomSkinListe::DimensionnerRecherche() {
    FRecherche->Font().SetSize(FGrille->Font().Size());
    FRecherche->FontChanged();
    const std::int32_t hauteur = FRecherche->Height();
    const std::int32_t margeInterne = (FRecherche->Width() - FRecherche->ClientWidth()) / 2;
    const std::int32_t texte = FGrille->GetCanvasDessin()->TextWidth(
        ChargerChaineRessource(VXSkinListe_RS_HintRechercher));
    // The whole bar: the placeholder, the box's inner margins and room for
    // the box's own button and the relaunch one.
    const std::int32_t largeur = texte + 2 * margeInterne + 3 * hauteur;
    // The button is square, as high as the box.
    FBoutonRelancerRecherche->SetBounds(0, 0, hauteur, hauteur);
    const TMargins& mb = FRecherche->Margins();
    const TMargins& mr = FBoutonRelancerRecherche->Margins();
    // A bound left from a smaller font would clip the new width.
    TSizeConstraints contraintes = FPanelRecherche->Constraints();
    contraintes.MaxWidth = 0;
    FPanelRecherche->SetConstraints(contraintes);
    FPanelRecherche->SetBounds(FPanelRecherche->Left(), 0, largeur, hauteur + mb.Top + mb.Bottom);
    contraintes.MaxWidth = FRecherche->Width() + mb.Left + mb.Right +
                           FBoutonRelancerRecherche->Width() + mr.Left + mr.Right;
    FPanelRecherche->SetConstraints(contraintes);
}

void TVXCustomSkinListe::PlacerRecherche() {
    if (!FBarreRechercheVisible || !FPanelRecherche) return;
    const std::int32_t droite =
        FAscenseurV->Visible() ? FAscenseurV->BoundsRect().Right : FGrille->BoundsRect().Right;
    const TMargins& m = FRecherche->Margins();
    const std::int32_t gauche = std::max(0, droite - FPanelRecherche->Constraints().MaxWidth);
    FPanelRecherche->SetBounds(gauche, 0, droite - gauche, FRecherche->Height() + m.Top + m.Bottom);
}

// --- Searching --------------------------------------------------------------

void TVXCustomSkinListe::ResultatsRecherche(const String& AText, const TSearchResults& AResults) {
    TVelmontListe& g = *FGrille;
    TVerrouMaj verrou(*this);
    if (GetNombreSelections() > 0) {
        ViderSelection();
        NotifierChangementSelection();
    }
    RestaurerHauteurs(false);
    SetBarreRecherche(true, AText);
    if (Trim(AText).empty()) return;

    const std::int32_t lignes = g.RowCount();
    const std::int32_t fixes = g.FixedRows();
    IInterfaceurListe* source = g.Interfaceur();
    std::vector<std::uint8_t> etats(static_cast<std::size_t>(std::max(lignes, 0)), elCachee);
    auto etat = [&etats](std::int32_t ARow) -> std::uint8_t& {
        return etats[static_cast<std::size_t>(ARow)];
    };
    for (const TResultInfo& resultat : AResults) {
        const std::int32_t ligne = TListeSmartSearch::LigneDe(resultat.FObject);
        // A result of rows that went since the bar was filled.
        if (ligne < 0 || ligne >= lignes) continue;
        std::uint32_t cle = 0;
        if (!source || !g.GetCleLigne(ligne, cle)) {
            etat(ligne) = std::max<std::uint8_t>(etat(ligne), elMontree);
            continue;
        }
        if (etat(ligne) == elAncetresMontres) continue;
        etat(ligne) = elAncetresMontres;
        // Up the tree: an ancestor already climbed from had its own
        // ancestors shown.
        for (std::uint32_t pere = source->GetNumeroPere(cle); pere != 0;
             pere = source->GetNumeroPere(pere)) {
            const std::int32_t donnee = source->LigneDeCle(pere);
            if (donnee <= 0) continue;
            const std::int32_t r = donnee + fixes - 1;
            if (r >= lignes) continue;
            if (etat(r) == elAncetresMontres) break;
            etat(r) = elAncetresMontres;
        }
    }
    TVelmontListe::TVerrouMaj verrouGrille(g);
    for (std::int32_t r = fixes; r < lignes; ++r)
        if (etat(r) == elCachee && g.GetRowHeights(r) != 0) g.SetRowHeight(r, 0);
}

void TVXCustomSkinListe::RestaurerHauteurs(bool AAvecLigneCreation) {
    TVelmontListe& g = *FGrille;
    TVelmontListe::TVerrouMaj verrou(g);
    const std::int32_t fixes = g.FixedRows();
    const std::size_t donnees = static_cast<std::size_t>(std::max(g.RowCount() - fixes, 0));
    const std::size_t n = std::min(FHauteursAvantRecherche.size(), donnees);
    for (std::size_t k = 0; k < n; ++k) {
        const std::int32_t r = static_cast<std::int32_t>(k) + fixes;
        const std::int32_t h = FHauteursAvantRecherche[k].Hauteur;
        if (g.GetRowHeights(r) != h) g.SetRowHeight(r, h);
    }
    // Only a creation line the bar hid: a creation line that came while
    // the bar was open has no noted height to take.
    if (AAvecLigneCreation && FLigneCreationMasquee && fixes > 0 &&
        g.KlxOptions().Contient(AvecCreation)) {
        g.SetRowHeight(fixes - 1, FHauteurLigneCreationAvantRecherche);
        FLigneCreationMasquee = false;
    }
}

void TVXCustomSkinListe::AllerAuResultatRecherche() {
    const std::int32_t ligne = TListeSmartSearch::LigneDe(FRecherche->ObjetSelectionne());
    if (ligne < 0 || ligne >= FGrille->RowCount()) return;
    FGrille->SetTopRow(ligne);
    FGrille->FocusCell(std::min(1, FGrille->ColCount() - 1), FGrille->TopRow(), true);
}

void TVXCustomSkinListe::RelancerRecherche() {
    if (!FBarreRechercheVisible || !FRecherche) return;
    const String texte = FRecherche->Text();
    const int curseur = FRecherche->SelStart();
    TVerrouMaj verrou(*this);
    RestaurerHauteurs(true);
    if (!PreparerRecherche()) return;
    FRecherche->SetTexteSansRecherche(texte);
    FRecherche->RechercherMaintenant();
    FRecherche->SetSel(curseur, 0);
}

// --- Closing ----------------------------------------------------------------

void TVXCustomSkinListe::FermerRecherche(bool ARestaurerSelection) {
    if (!FBarreRechercheVisible) return;
    {
        TVerrouMaj verrou(*this);
        RestaurerHauteurs(true);
    }
    if (FPanelRecherche) FPanelRecherche->Hide();
    if (FRecherche) FRecherche->OnSearchDone = nullptr;
    SetBarreRecherche(false, {});
    if (ARestaurerSelection) {
        if (GetNombreSelections() == 0) {
            // Rows that went while the bar was open are not selected again.
            const auto donnees =
                static_cast<std::uint32_t>(std::max(FGrille->RowCount() - FGrille->FixedRows(), 0));
            TypeEnsemble<std::uint32_t> selection;
            for (std::uint32_t ligne : FSelectionAvantRecherche.Items())
                if (ligne >= 1 && ligne <= donnees) selection.Add(ligne);
            FGrille->SetLignesSelectionnees(selection);
            NotifierChangementSelection();
        } else {
            RendreSelectionVisible();
        }
    }
    FAscenseurV->RestaurerBoutons();
    if (!EtatContient(csDestroying) && FGrille->CanFocus()) FGrille->SetFocus();
    ActualiserEtatBoutons();
}

void TVXCustomSkinListe::PerteFocusRecherche() {
    if (EtatContient(csDestroying) || !FRecherche) return;
    if (FRecherche->Text().empty() && !FGrille->Focused()) FermerRecherche(true);
}

// --- The relaunch button ----------------------------------------------------

void TVXCustomSkinListe::ActiverRelanceRecherche() {
    if (SurActiverRelanceRecherche) {
        SurActiverRelanceRecherche(this);
        return;
    }
    ActiverBoutonRelance(true);
}

void TVXCustomSkinListe::ActiverBoutonRelance(bool AActif) {
    FRelanceRechercheActive = AActif;
    if (FBoutonRelancerRecherche) FBoutonRelancerRecherche->SetEnabled(AActif);
}

void TVXCustomSkinListe::ContenuChangeRecherche(bool AAvecInterfaceur, bool ANombreLignesInchange) {
    // A panel that goes has nothing left to show again.
    if (!FBarreRechercheVisible || EtatContient(csDestroying)) return;
    if (!AAvecInterfaceur) {
        // Without a source nothing can tell the rows under the search
        // again: the search ends.
        FermerRecherche(ANombreLignesInchange);
        return;
    }
    const String texte = FRecherche ? FRecherche->Text() : FTexteBarreRecherche;
    if (!texte.empty()) ActiverRelanceRecherche();
}

}  // namespace vx
