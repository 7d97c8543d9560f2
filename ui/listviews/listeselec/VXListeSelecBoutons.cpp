// The selection list's sort row (its caption and its combo box of choices),
// the enabled state of its tool buttons, its context-menu procedure and its
// text search over the rows.

#include <algorithm>

#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/contextuels/MenuContextuel.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// Equal, ignoring case in the user's locale.
bool TextesEgaux(StringView A, StringView B) {
    int resultat = 0;
    return !Comparaisons_TypesCommuns::ComparerTextes(A, B, resultat);
}

// A sorts before B, or after, ignoring case in the user's locale.
int ComparerSansCasse(StringView A, StringView B) {
    int resultat = 0;
    Comparaisons_TypesCommuns::ComparerTextes(A, B, resultat);
    return resultat;
}

}  // namespace

// --- The sort row ---------------------------------------------------------------

void TListeSelec::AccrocherChoixTri() {
    // Only the user's choice reaches the list: the program's ItemIndex
    // fires nothing.
    ComboBoxTri->OnChange = [this](TControl*) { ComboBoxTriChange(); };
    // A new skin may change the label's font, hence its width.
    OnPostInitSkinData = [this](TVXSkinData*) { PlacerComboTri(); };
}

void TListeSelec::SetChoixTri(const std::vector<String>& ATextes, std::int32_t ANumero,
                              TProcChangementTri AProc) {
    FProcChangementTri = std::move(AProc);
    ComboBoxTri->Clear();
    // On the emptied box this selects nothing: a position outside the texts
    // leaves no item chosen.
    ComboBoxTri->SetItemIndex(0);
    for (std::size_t i = 0; i < ATextes.size(); ++i) {
        ComboBoxTri->Add(ATextes[i]);
        if (static_cast<std::int32_t>(i) == ANumero) ComboBoxTri->SetItemIndex(ANumero);
    }
    ComboBoxTri->SetWidth(ComboBoxTri->LargeurContenu());
}

void TListeSelec::SetLibelleTri(const String& ATexte) {
    LabelPar->SetCaption(ATexte);
    PlacerComboTri();
}

void TListeSelec::PlacerComboTri() {
    ComboBoxTri->SetLeft(LabelPar->Left() + LabelPar->Width() + VXDPI::ValeurSelonDPI(3));
}

bool TListeSelec::AvecChoixTri() const {
    return ComboBoxTri->Count() > 0;
}

void TListeSelec::ComboBoxTriChange() {
    if (FContenu) FContenu->SurChangementTri(this);
    if (FProcChangementTri) FProcChangementTri(this, ComboBoxTri->ItemIndex());
    if (FContenu) FContenu->ApresChangementTri(this);
    // The rows were grouped or sorted anew: a row selection of a check list
    // would name other rows.
    if (FAvecSelectionLignes && ListeChoix->GetNombreSelections() > 0) ListeChoix->ViderSelection();
    Reorganiser();
    if (ListeChoix->CanFocus()) ListeChoix->SetFocus();
}

// --- Tool buttons -----------------------------------------------------------------

void TListeSelec::MajBoutons() {
    const TLignesSelec lignes = GetLignesSelectionnees();
    if (AOption(cSelecSupprPoubelle) && ListeChoix->AvecBoutonPoubelle())
        ListeChoix->GetBouton(bPoubelle)->SetEnabled(!lignes.empty());
    if (AOption(cSelecEditableCrayon)) {
        // The pencil edits the first editable cell of the rows: it is
        // enabled as soon as one exists.
        const TLignesSelec colonnes = FColonnesAffichees.Items();
        const bool editable = std::any_of(lignes.begin(), lignes.end(), [&](std::int32_t ALigne) {
            return std::any_of(colonnes.begin(), colonnes.end(), [&](std::int32_t AColonne) {
                return EstCelluleEditable(AColonne, ALigne);
            });
        });
        ListeChoix->GetBouton(bCrayon)->SetEnabled(editable);
    }
    AjusterLargeurComboTri();
}

void TListeSelec::GetEtatBoutonsFleches(bool& ABasEnabled, bool& AHautEnabled) {
    ABasEnabled = AHautEnabled = false;
    if (!FContenu || !AOption(cSelecAvecBoutonsFleches) || FColonnesAffichees.IsEmpty()) return;
    const TLignesSelec selection = GetLignesSelectionGrille();
    if (selection.size() != 1 || ListeChoix->EstRechercheVisible()) return;
    const std::int32_t ligne = selection.front();
    const std::int32_t premiere = FColonnesAffichees[0];
    std::int32_t precedente = -1, suivante = -1;
    FContenu->GetLignesVoisines(this, ligne, precedente, suivante);
    const auto origine = TypeCoordListeSelec::Create(premiere, ligne);
    const auto autorise = [&](std::int32_t AVoisine) {
        return AVoisine != -1 &&
               FContenu->AutoriserDeplacement(
                   this, origine, TypeCoordListeSelec::Create(premiere, AVoisine), false);
    };
    ABasEnabled = ligne < FNbLignes - 1 && autorise(suivante);
    AHautEnabled = ligne > 0 && autorise(precedente);
}

void TListeSelec::SetDeploye(bool ADeploye) {
    ListeChoix->GetBouton(bDeploiement)->SetDown(ADeploye);
}

// --- Context menu -------------------------------------------------------------------

void TListeSelec::SetPopupMenuProc(TPopupMenuProc AProc) {
    FPopupMenuProc = std::move(AProc);
    // The grid's menu model empties the menu each time it opens, then lets
    // the list add the screen's items before its own.
    ListeChoix->GetMenuContextuel()->OnInitBeforePopup = [this](TMenuContextuel*) {
        AppelerPopupMenuProc();
    };
}

void TListeSelec::AppelerPopupMenuProc() {
    // Emptied by a later SetPopupMenuProc: the menu keeps the grid's items.
    if (!FPopupMenuProc) return;
    FPopupMenuProc(ListeChoix->GetPopupMenu(), this, GetLignesSelectionnees());
}

// --- Text search ----------------------------------------------------------------------

std::int32_t TListeSelec::ChercherLigneDeTexte(const String& ATexte) {
    if (!FContenu) return -1;
    return FContenu->GetLigneDeTexte(this, ATexte);
}

std::int32_t TListeSelec::RechercherLigne(const String& ATexte, bool AParOrdre, std::int32_t ADebut,
                                          std::int32_t AColonne, const TFiltreLigneSelec& AFiltre) {
    if (!FContenu) return -1;
    const auto accepte = [&](std::int32_t ALigne) { return !AFiltre || AFiltre(ALigne); };
    // Rows before the first are none of the content's.
    for (std::int32_t ligne = std::max(0, ADebut); ligne < FNbLignes; ++ligne) {
        if (!accepte(ligne)) continue;
        const String texte = FContenu->GetTexteRecherche(this, AColonne, ligne);
        if (AParOrdre) {
            if (ComparerSansCasse(ATexte, texte) <= 0) return ligne;
        } else if (texte.size() >= ATexte.size() &&
                   TextesEgaux(StringView(texte).substr(0, ATexte.size()), ATexte)) {
            return ligne;
        }
    }
    if (!AParOrdre) return -1;
    // Everything sorts before the typed text: the search stops on the last
    // row.
    for (std::int32_t ligne = FNbLignes - 1; ligne >= 0; --ligne)
        if (accepte(ligne)) return ligne;
    return -1;
}

}  // namespace vx
