// The selection list's in-place changes: which cells may be edited, the
// edit of one cell and of the cells of a row, the pencil button, the
// creation line, the deletion of the selected rows and the arrow buttons'
// row moves. The list never changes row data itself: the content edits,
// creates, deletes or moves and answers whether it did; the list brackets
// the work for its container (SurEdition), reports what happened
// (SurModificationLigne), refreshes and keeps the ticks with the rows.

#include <cstdint>
#include <exception>

#include "foundation/objects/GardeSortie.h"
#include "foundation/time/VXTickCount.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/ModificationsLigne.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// The contexts in which the content is offered an exception.
constexpr std::int32_t kExceptionEdition = 0;
constexpr std::int32_t kExceptionCreation = 2;
constexpr std::int32_t kExceptionSuppression = 3;

// The creation line's states (FEtatCreation); the content hears them as
// the phases of a validation.
constexpr std::uint8_t kCreationAuRepos = 0;
constexpr std::uint8_t kCreationEnCours = 1;
constexpr std::uint8_t kCreationRefusee = 2;
constexpr std::uint8_t kCreationFinie = 3;

// The grid's in-place entry is open: nothing else is edited meanwhile.
bool SaisieOuverte() {
    return TSingletonGestionSaisies::EstEnSaisie();
}

}  // namespace

void TListeSelec::SignalerEdition(bool AEnCours) {
    if (FContainer) FContainer->SurEdition(this, AEnCours);
}

void TListeSelec::SignalerModificationLigne(std::int32_t AGenre, std::int32_t ALigne) {
    if (FContainer) FContainer->SurModificationLigne(this, AGenre, ALigne);
}

// --- Editability -----------------------------------------------------------------------

TLignesSelec TListeSelec::GetLignesEditablesColonne(std::int32_t AColonne) {
    const TLignesSelec candidates =
        AColonne != -1 && FAvecSelectionLignes ? GetLignesSelectionGrille() : GetLignesCochees();
    TLignesSelec lignes;
    for (const std::int32_t ligne : candidates)
        if (EstCelluleEditable(AColonne, ligne)) lignes.push_back(ligne);
    return lignes;
}

bool TListeSelec::EstCelluleEditableDansLigne(std::int32_t AColonne, std::int32_t ALigne) {
    if (EstLigneNouveau(ALigne)) return true;
    if (AOption(cSelecLectureSeule)) return false;
    if (FContenu->EstEnLectureSeule(this, -1, ALigne)) return false;
    return EstCelluleEditable(AColonne, ALigne);
}

// --- Editing existing rows -----------------------------------------------------------------

bool TListeSelec::ModifierCellule(std::int32_t& ALigne, std::int32_t AColonne, bool AFinirEdition) {
    if (!FContenu || EstLigneNouveau(ALigne) || !FColonnesEditables.Contains(AColonne))
        return false;
    SignalerEdition(true);
    // The mouse handlers tell a double click that started this edit from
    // one that asks for a validation.
    FInstantEdition = VXTickCount::TickCount64();
    TGardeSortie fin([&] {
        if (AFinirEdition) SignalerEdition(false);
    });
    const std::int32_t ancienne = ALigne;
    try {
        if (!FContenu->Editer(this, cEditSelecCellule, AColonne, ALigne)) return false;
        SignalerModificationLigne(kModificationEdition, ancienne);
        // A row re-sorted beyond the next one would leave the choice on
        // whatever row took its place: the edited row becomes the choice.
        if (ALigne > ancienne + 1) SetCoches({ALigne}, {});
        if (Showing()) Actualiser(true);
        return true;
    } catch (const std::exception& e) {
        if (!FContenu->GererException(kExceptionEdition, e)) throw;
        return false;
    }
}

TypeEtatValidation TListeSelec::ModifierCellulesLigne(TypeModeEditionSelec AMode,
                                                      std::int32_t ALigne,
                                                      const TypeListe<std::int32_t>& AColonnes) {
    TypeEtatValidation issue = cValidationAbort;
    for (const std::int32_t colonne : AColonnes.Items()) {
        if (!EstColonneAffichee(colonne) || !EstCelluleEditableDansLigne(colonne, ALigne)) continue;
        std::int32_t ligne = ALigne;
        bool stocke = false;
        {
            TGardeSortie rafraichir([this] { Rafraichir(); });
            stocke = FContenu->Editer(this, AMode, colonne, ligne);
            if (stocke) SignalerModificationLigne(kModificationEdition, ALigne);
        }
        if (!stocke) return cValidationAbort;
        issue = cValidationOk;
    }
    return issue;
}

bool TListeSelec::ModifierLigne(std::int32_t& ALigne) {
    if (!FContenu || !FContenu->EditerPlusieurs(this, cValidationDebut, ALigne)) return false;
    SignalerEdition(true);
    TypeEtatValidation issue = cValidationAbort;
    // The content closes its phase and the bracket closes whatever the
    // cells' edits did, an exception included (which then goes on).
    const auto terminer = [&] {
        TGardeSortie fin([this] { SignalerEdition(false); });
        const std::int32_t ligne = ALigne;
        const bool stocke = FContenu->EditerPlusieurs(this, issue, ALigne);
        if (stocke && issue == cValidationOk)
            SignalerModificationLigne(kModificationEdition, ligne);
        return stocke;
    };
    try {
        issue = ModifierCellulesLigne(cEditSelecLigne, ALigne, FColonnesEditables);
    } catch (...) {
        terminer();
        throw;
    }
    return terminer();
}

void TListeSelec::BoutonCrayonClick(TControl* /*ASender*/) {
    if (!FContenu || SaisieOuverte()) return;
    const TLignesSelec lignes = GetLignesSelectionnees();
    if (lignes.empty()) return;
    // One row (or a check list): the row again as long as the content moves
    // it; several rows: each in turn.
    const bool uneSeule = lignes.size() == 1 || AOption(cSelecAvecCheck);
    std::int32_t ligne = lignes.front();
    for (std::size_t i = 0;;) {
        const std::int32_t avant = ligne;
        if (!ModifierLigne(ligne) || !Showing()) return;
        Actualiser(true);
        if (uneSeule) {
            if (ligne == avant) return;
        } else {
            if (++i >= lignes.size()) return;
            ligne = lignes[i];
        }
    }
}

// --- Creation line -------------------------------------------------------------------------

bool TListeSelec::SaisirCelluleCreation(std::int32_t AColonne, bool AFinirEdition) {
    if (!FContenu || SaisieOuverte()) return false;
    if (AOption(cSelecAvecCheck) && !FAvecSelectionLignes) {
        // The new row is entered over the rows the user selected in the grid:
        // that selection is applied again, with its buttons and its notice.
        const TLignesSelec selection = GetLignesSelectionGrille();
        if (!selection.empty()) {
            SelectionnerGrilleSansRequete(selection);
            MajBoutons();
            if (FContainer) FContainer->SurChangementSelection(this);
        }
    }
    SignalerEdition(true);
    // The bracket closes as asked on every way out, a refusal and an
    // exception the content does not handle included.
    TGardeSortie fin([&] {
        if (AFinirEdition) SignalerEdition(false);
    });
    const auto annoncer = [this] {
        FContenu->SurCreation(this, static_cast<TypeEtatValidation>(FEtatCreation));
    };
    if (FEtatCreation != kCreationEnCours) FEtatCreation = kCreationAuRepos;
    annoncer();
    if (!FColonnesCreation.Contains(AColonne)) {
        FEtatCreation = kCreationRefusee;
        annoncer();
        return false;
    }
    try {
        std::int32_t ligne = -1;
        if (FContenu->Editer(this, cEditSelecNouveau, AColonne, ligne))
            FEtatCreation =
                EstDerniereColonneCreation(AColonne) ? kCreationFinie : kCreationEnCours;
        else
            FEtatCreation = kCreationRefusee;
        annoncer();
        if (FEtatCreation != kCreationFinie) return FEtatCreation != kCreationRefusee;
        Actualiser(true);
        SignalerModificationLigne(kModificationCreation, -1);
        FEtatCreation = kCreationAuRepos;
        return true;
    } catch (const std::exception& e) {
        if (!FContenu->GererException(kExceptionCreation, e)) throw;
        return false;
    }
}

bool TListeSelec::EstDerniereColonneCreation(std::int32_t AColonne) const {
    return !FColonnesCreation.IsEmpty() && AColonne == FColonnesCreation[-1];
}

// --- Deletion ---------------------------------------------------------------------------------

void TListeSelec::SupprimerLignes() {
    if (!FContenu) return;
    // The container's bracket closes on every way out: left open, it would
    // keep the host's buttons disabled after a failed deletion.
    TGardeSortie fin([this] { SignalerEdition(false); });
    const TLignesSelec lignes = GetLignesSelectionnees();
    try {
        String message;
        if (!FContenu->AutoriserSuppression(this, lignes, message)) {
            FContenu->SignalerSuppressionImpossible(this, lignes);
        } else if (!lignes.empty() && FContenu->Supprimer(this, lignes)) {
            FContenu->ApresSuppression(this, lignes);
            SignalerModificationLigne(kModificationSuppression, kSansLigne);
            Actualiser(true);
        }
    } catch (const std::exception& e) {
        if (!FContenu->GererException(kExceptionSuppression, e)) throw;
    }
}

void TListeSelec::BoutonPoubelleClick(TControl* /*ASender*/) {
    if (!AOption(cSelecLectureSeule)) SupprimerLignes();
}

// --- Row moves ----------------------------------------------------------------------------------

void TListeSelec::BoutonFlecheClick(TComponent* /*ASender*/, std::int32_t ADirection) {
    if (!FContenu || FColonnesAffichees.IsEmpty()) return;
    const TLignesSelec selection = GetLignesSelectionGrille();
    if (selection.empty()) return;
    const std::int32_t ligne = selection.front();
    const std::int32_t premiere = FColonnesAffichees[0];
    std::int32_t precedente = 0, suivante = 0;
    FContenu->GetLignesVoisines(this, ligne, precedente, suivante);
    const auto origine = TypeCoordListeSelec::Create(premiere, ligne);
    const auto destination =
        TypeCoordListeSelec::Create(premiere, ADirection <= 0 ? precedente : suivante);
    SuivreDeplacementLigne(ligne, FContenu->DeplacerLigne(this, origine, destination), false);
}

void TListeSelec::SuivreDeplacementLigne(std::int32_t ALigne, std::int32_t ANouvelle,
                                         bool AFinirEdition) {
    if (ANouvelle >= 0) {
        EchangerDansEnsemble(FCoches, ALigne, ANouvelle);
        EchangerDansEnsemble(FDecoches, ALigne, ANouvelle);
        SelectionnerGrilleSansRequete({ANouvelle});
    }
    if (AFinirEdition) {
        FEditionGlisser = false;
        SignalerEdition(false);
    }
    Actualiser(true);
    // Told whether or not the content moved the row.
    SignalerModificationLigne(kModificationDeplacement, kSansLigne);
}

void TListeSelec::EchangerDansEnsemble(TypeEnsemble<std::int32_t>& AEnsemble, std::int32_t ALigne1,
                                       std::int32_t ALigne2) {
    const bool avec1 = AEnsemble.Contains(ALigne1);
    if (avec1 == AEnsemble.Contains(ALigne2)) return;
    AEnsemble.Remove(avec1 ? ALigne1 : ALigne2);
    AEnsemble.Add(avec1 ? ALigne2 : ALigne1);
}

}  // namespace vx
