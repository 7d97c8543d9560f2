// The selection list under the mouse and the keyboard: which cell a point
// falls in, the routing of a press (the Shift anchor, the content's click
// notice, then in a check list the tick, the general box, the Shift range
// and the double press), the double click that validates a plain list, the
// hover cursor and the keys Delete and F2.
//
// The grid raises a double click before the press that carries ssDouble;
// both handlers below are written for that order.

#include <algorithm>

#include "foundation/time/VXTickCount.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Application.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/Souris.h"

namespace vx {

namespace {

// The states a Shift range takes from a mixed or pseudo anchor.
constexpr bool DevientCoche(TypeEtatCoche AEtat) {
    return AEtat == cEtatMixte || AEtat == cEtatPseudoCoche || AEtat == cEtatPseudoMixte;
}

constexpr bool EstMixte(TypeEtatCoche AEtat) {
    return AEtat == cEtatMixte || AEtat == cEtatPseudoMixte;
}

}  // namespace

// --- Binding ------------------------------------------------------------------------

void TListeSelec::AccrocherEvenementsSouris() {
    ListeChoix->OnMouseDown = [this](TControl* ASender, TMouseButton AButton, TShiftState AShift,
                                     int X, int Y) {
        // The grid drops what its press handler raises: the content's
        // failure is reported instead.
        Application().Proteger([&] { ListeChoixMouseDown(ASender, AButton, AShift, X, Y); });
    };
    ListeChoix->OnDblClick = [this](TControl* ASender) { ListeChoixDblClick(ASender); };
    ListeChoix->OnMouseMove = [this](TControl* ASender, TShiftState AShift, int X, int Y) {
        ListeChoixMouseMove(ASender, AShift, X, Y);
    };
    ListeChoix->OnKeyDown = [this](TControl* ASender, WORD& AKey, TShiftState AShift) {
        ListeChoixKeyDown(ASender, AKey, AShift);
    };
}

// --- Cells under the mouse ------------------------------------------------------------

bool TListeSelec::GetCelluleSouris(TControl* ASender, int X, int Y, std::int32_t& AColonne,
                                   std::int32_t& ALigne, std::int32_t& ALigneTitre) {
    AColonne = -1;
    ALigne = -1;
    ALigneTitre = 0;
    // The panel's events give its own coordinates; the grid stands inside.
    const bool surGrille = ASender == FMoteurListe;
    const TListCoord cellule = FMoteurListe->CalcCoordFromPoint(
        surGrille ? X : X - FMoteurListe->Left(), surGrille ? Y : Y - FMoteurListe->Top());
    if (cellule.X < 0 || cellule.Y < 0) return false;
    ALigne = cellule.Y - ListeChoix->FixedRows();
    if (ALigne < 0) ALigneTitre = AOption(cSelecAvecLigneNouveau) ? ALigne + 1 : ALigne;
    AColonne = GetColonneDeColonneGrille(cellule.X);
    return true;
}

bool TListeSelec::EstColonneEditableDoubleClic(std::int32_t AColonne) const {
    return AOption(cSelecEditableDoubleClic) && AColonne != -1 &&
           FColonnesEditables.Contains(AColonne);
}

// --- Press ----------------------------------------------------------------------------

void TListeSelec::ListeChoixMouseDown(TControl* ASender, TMouseButton AButton, TShiftState AShift,
                                      int X, int Y) {
    if (!FContenu) return;
    std::int32_t colonne, ligne, titre;
    if (!GetCelluleSouris(ASender, X, Y, colonne, ligne, titre)) return;

    const bool shift = (AShift & ssShift) != 0;
    bool ancrePosee = false;
    if (!shift) {
        FLigneAncre = ligne;
    } else if (FLigneAncre < 0 && titre >= 0) {
        FLigneAncre = ligne;
        ancrePosee = true;
    }

    // The content hears of the click in the grid's client coordinates.
    const TPoint point = ASender == FMoteurListe
                             ? TPoint{X, Y}
                             : TPoint{X - FMoteurListe->Left(), Y - FMoteurListe->Top()};
    if (titre < 0)
        FContenu->SurClicTitre(this, titre, colonne, point);
    else
        FContenu->SurClicCellule(this, ligne, colonne, AShift, point);
    // A right or middle press opens menus; it never ticks nor validates.
    if (AButton != mbLeft || !FContenu) return;

    if (!AOption(cSelecAvecCheck)) {
        if (AOption(cSelecSansColorierSelection) && ligne >= 0) {
            // Its answer is not used: the content learns of the cell.
            bool editable = true;
            FContenu->AutoriserEdition(this, ligne, colonne, editable);
        }
        return;
    }
    if (EstLigneNouveau(ligne) && titre == 0) return;
    RouterAppuiListeCoches(AShift, colonne, ligne, titre, ancrePosee, point);
}

void TListeSelec::RouterAppuiListeCoches(TShiftState AShift, std::int32_t AColonne,
                                         std::int32_t ALigne, std::int32_t ALigneTitre,
                                         bool AAncrePosee, TPoint APoint) {
    if ((AShift & ssDouble) && ALigne >= 0) {
        TraiterDoublePression(AColonne, ALigne);
        return;
    }
    const auto desarmer = [this] {
        FInstantEdition = 0;
        FPremierChoixParClic = false;
    };
    const bool surTitre = ALigneTitre < 0;
    if (AColonne != -1 && !surTitre && FContenu->EstLigneCumul(this, ALigne)) return desarmer();
    // A check list that keeps a row selection ticks only in its check
    // column; its other cells select.
    if (FAvecSelectionLignes && AColonne != -1) return desarmer();
    const std::int32_t ligne = surTitre ? ALigneTitre : ALigne;

    if (AShift & ssShift) {
        if (surTitre || EstLigneNouveau(ALigne)) return;
        // A column edited by double click takes a Shift press as a plain
        // one (it notes the instant, it ticks nothing).
        if (!EstColonneEditableDoubleClic(AColonne)) {
            // The press that only set the anchor does nothing more.
            if (AAncrePosee || FLigneAncre < 0) return;
            CocherPlageDepuisAncre(ligne);
            return;
        }
    }

    bool editable = FContenu->EstEditable(this, ligne, AColonne);
    FContenu->AutoriserEdition(this, ligne, AColonne, editable);
    if (!editable) return desarmer();

    if (surTitre && AColonne == -1) {
        // The general box.
        if (AOption(cSelecSansCocheGenerale)) return;
        TLignesSelec lignes = GetLignesCochees();
        const TypeEtatCoche general = FContenu->GetEtatCocheGeneral(this);
        if (FContenu->GetLignesCocheGenerale(this, general, lignes)) SetLignesCochees(lignes);
        return;
    }
    if (surTitre) {
        FContenu->SurClicTitre(this, ALigneTitre, AColonne, APoint);
        return;
    }
    FInstantEdition = VXTickCount::TickCount64();
    if (EstColonneEditableDoubleClic(AColonne)) return;
    FPremierChoixParClic = FCoches.IsEmpty() && FDecoches.IsEmpty() && !AOption(cSelecEditionPure);
    InverserCoche(ligne, 0);
}

void TListeSelec::TraiterDoublePression(std::int32_t AColonne, std::int32_t ALigne) {
    if (!EstColonneEditableDoubleClic(AColonne)) {
        const std::int64_t maintenant = VXTickCount::TickCount64();
        const bool premierChoix = FInstantEdition != 0 && FPremierChoixParClic &&
                                  FCoches.Count() == 1 && FDecoches.IsEmpty() &&
                                  maintenant - FInstantEdition <= GetDoubleClickTime();
        FInstantEdition = 0;
        if (premierChoix && EstValidable()) DemanderValidation();
        return;
    }
    std::int32_t ligne = ALigne;
    ModifierCellule(ligne, AColonne, true);
    FInstantEdition = 0;
}

void TListeSelec::CocherPlageDepuisAncre(std::int32_t ALigne) {
    if (FNbLignes <= 0) return;
    // A refill since the anchor was set may have left it past the last
    // row: the content is only ever asked about rows it has.
    const std::int32_t derniere = FNbLignes - 1;
    const std::int32_t ancre = std::min(FLigneAncre, derniere);
    TypeEtatCoche etat = GetEtatCoche(ancre);
    FPremierChoixParClic = false;
    const bool avecAncre = EstMixte(etat);
    if (DevientCoche(etat)) etat = cEtatCoche;
    TLignesSelec lignes;
    const std::int32_t fin = std::min(std::max(ancre, ALigne), derniere);
    for (std::int32_t l = std::max(std::min(ancre, ALigne), 0); l <= fin; ++l)
        if (l != ancre || avecAncre) lignes.push_back(l);
    FContenu->CocherLignes(this, etat, lignes);
    // The ticks changed without a display update: the grid and the
    // selection label show them now.
    MajAffichageCoches(true);
}

// --- Double click ---------------------------------------------------------------------

void TListeSelec::ListeChoixDblClick(TControl* ASender) {
    if (!FContenu) return;
    std::int32_t colonne, ligne, titre;
    const TPoint point = ListeChoix->ScreenToClient(PointSouris());
    if (!GetCelluleSouris(ASender == FMoteurListe ? ListeChoix : ASender, point.X, point.Y, colonne,
                          ligne, titre))
        return;
    if (FInstantEdition != 0) {
        // The double click belongs to the click that ticked a row or
        // started an edit. In a check list the double press that follows
        // reads the instant (a first choice validates) and clears it.
        if (!AOption(cSelecAvecCheck)) FInstantEdition = 0;
        return;
    }
    if (ligne < 0 || !FCoches.Contains(ligne) || FDecoches.Contains(ligne)) return;
    if (AOption(cSelecAvecCheck) || !FDoubleClicValidant) return;
    if (ModificateursEnfonces() & (ssShift | ssCtrl)) return;
    if (AOption(cSelecEditableDoubleClic)) {
        const std::int32_t affichees = FColonnesAffichees.Count();
        const bool rangValide = FRangCourant >= 0 && FRangCourant < affichees;
        if (rangValide && FColonnesEditables.Contains(FColonnesAffichees[FRangCourant])) return;
    }
    if (EstValidable()) DemanderValidation();
}

// --- Hover ----------------------------------------------------------------------------

void TListeSelec::ListeChoixMouseMove(TControl* ASender, TShiftState, int X, int Y) {
    if (!FFiltreSurvolCellule || !FContenu) return;
    std::int32_t colonne, ligne, titre;
    const bool dansCellule = GetCelluleSouris(ASender, X, Y, colonne, ligne, titre);
    const bool hors = !dansCellule || colonne < 0 || ligne < 0;
    TCursor curseur = ListeChoix->CurseurGrille();
    FFiltreSurvolCellule(this, ligne, colonne, hors, curseur);
    ListeChoix->SetCurseurGrille(curseur);
}

// --- Keys -----------------------------------------------------------------------------

void TListeSelec::ListeChoixKeyDown(TControl* ASender, WORD& AKey, TShiftState AShift) {
    if (!FContenu) return;
    if (AKey == VK_DELETE && AOption(cSelecSupprSansInfoFantome) && !AOption(cSelecLectureSeule))
        SupprimerLignes();
    else if (AKey == VK_F2 && AOption(cSelecEditableCrayon))
        BoutonCrayonClick(ASender);
    if (FContenu) FContenu->SurToucheEnfoncee(this, AKey, AShift);
    // The list owns Delete: the grid's own Delete (on with the ghost
    // deletion) would ask again and delete the rows that, after the
    // refresh, stand where the deleted ones were.
    if (AKey == VK_DELETE) AKey = 0;
}

}  // namespace vx
