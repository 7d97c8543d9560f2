// The selection list's column layouts: the column chooser of the key
// button, the user's moves and resizes in the grid, and the layouts saved
// in and loaded from the layout store the screen gives (none: nothing is
// saved, nothing is loaded).

#include <cstdlib>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/GardeSortie.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/colonnes/DescriptifColonne.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/I_InstanciateurFicheCPColonne.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

VX_RESOURCESTRING(VXListeSelec_RS_PersonnalisationListe, u"Personnalisation de la liste");

namespace {

// The last column is never left narrower than this after a resize.
constexpr std::int32_t kLargeurMinDerniereColonne = 20;

}  // namespace

// --- The grid's events --------------------------------------------------------------

void TListeSelec::AccrocherDisposition() {
    // The grid reports its own column indexes, in which the check column of a check list is column
    // 0. The handlers below turn them into ranks, or test for 0, before they use the content's
    // column numbers.
    ListeChoix->SurAutoriserDeplacementColonne = [this](TComponent*, std::int32_t ACol,
                                                        std::int32_t APosColDest) {
        return ListeChoixSurAutoriserDeplacementColonne(ACol, APosColDest);
    };
    ListeChoix->SurAutoriserChangerTailleColonne = [this](TComponent*, std::int32_t ACol,
                                                          bool& AAccept) {
        AutoriserTailleColonne(ACol, AAccept);
    };
    // The two positions serve just to tell whether anything moved: the new order is read back from
    // the grid itself.
    ListeChoix->OnColumnMoved = [this](TComponent*, std::int32_t AFrom, std::int32_t ATo) {
        SurColonneDeplacee(AFrom, ATo);
    };
    AccrocherRedimensionnementColonnes();
    // The panel reads True as "the handler laid the columns out": the
    // list's False (done) is that.
    ListeChoix->OnActionPersoColonne = [this](TComponent*, TActionPersoColonne AAction) {
        return !ListeChoixActionPersoColonne(AAction);
    };
    ListeChoix->OnCalcColWidth = [this](TComponent*, std::int32_t ACol, std::int32_t& AColWidth,
                                        bool& AAccept) {
        ListeChoixCalcColWidth(ACol, AColWidth, AAccept);
    };
}

// Kept apart from the other hooks because SurColonneRedimensionnee unhooks this one event while it
// sets widths, then calls this method to hook it again.
void TListeSelec::AccrocherRedimensionnementColonnes() {
    ListeChoix->OnColWidthsChanged = [this](TComponent*) { SurColonneRedimensionnee(); };
}

// In a check list the check column stays grid column 0: it can't be moved, and no other column can
// take its place. RangEnColonneGrille and ColonneGrilleEnRang count on that fixed shift of one.
bool TListeSelec::ListeChoixSurAutoriserDeplacementColonne(std::int32_t ACol,
                                                           std::int32_t APosColDest) {
    return !(AOption(cSelecAvecCheck) && (ACol == 0 || APosColDest == 0));
}

// A negative declared width marks a column of fixed width, which the user may not resize. For the
// check column (rank -1) or a column past the shown ones, AAccept keeps the value the grid gave
// it.
void TListeSelec::AutoriserTailleColonne(std::int32_t ACol, bool& AAccept) {
    const std::int32_t rang = ColonneGrilleEnRang(ACol);
    if (rang < 0 || rang >= FColonnesAffichees.Count()) return;
    AAccept = GetLargeurDeclaree(FColonnesAffichees[rang]) >= 0;
}

void TListeSelec::SurColonneDeplacee(std::int32_t AFrom, std::int32_t ATo) {
    if (AFrom == ATo) return;
    // The order must be read back first, since the steps after it find grid columns through
    // FColonnesAffichees. With false the current widths are left as they were.
    RelireOrdreColonnes(false);
    AjusterApresRedimensionnement();
    AfficherColonnesTri();
    EnregistrerDisposition();
}

// Takes the grid's width as the column's current one. A negative current width means a fixed
// column and is left alone, so that its sign is not lost.
void TListeSelec::RelireLargeurCourante(std::int32_t AColonne) {
    if (GetLargeurCourante(AColonne) < 0) return;
    FLargeursCourantes[AColonne] = ListeChoix->GetColWidth(GetColonneGrille(AColonne));
}

void TListeSelec::SurColonneRedimensionnee() {
    // Only the end of the user's drag: the list's own width changes are
    // none of the user's.
    if (FMoteurListe->GridState() != kGridColSizing || FColonnesAffichees.IsEmpty()) return;
    // The list changes widths itself below: those changes are not
    // reported back.
    ListeChoix->OnColWidthsChanged = nullptr;
    // Hooks the event again on every way out, an exception included; otherwise later drags would
    // go unnoticed.
    TGardeSortie raccrocher([this] { AccrocherRedimensionnementColonnes(); });

    const std::int32_t derniere = FColonnesAffichees[FColonnesAffichees.Count() - 1];
    std::int32_t total = 0;
    for (std::int32_t i = 0; i < FColonnesAffichees.Count(); ++i)
        total += GetLargeurCourante(FColonnesAffichees[i]);
    // The total and this remainder are taken before the loop below overwrites the current widths.
    // Their difference is the last column's width before the drag: with 100, 80 and -60 the total
    // is 120 and the remainder 180, which gives 60 once the sign is dropped.
    const std::int32_t reste = total - GetLargeurCourante(derniere);
    for (std::int32_t i = 0; i < FColonnesAffichees.Count(); ++i)
        RelireLargeurCourante(FColonnesAffichees[i]);

    // Without automatic fitting the widths stay as the user dragged them, the last column's
    // included. Otherwise the last column gets back its width from before the drag, whatever the
    // grid made of it meanwhile.
    if (AOption(cSansAjusterLargeurAuto)) {
        RelireLargeurCourante(derniere);
        Reorganiser();
    } else {
        // A fixed last column counts by its width, not its sign: it keeps
        // that width.
        const std::int32_t precedente = std::abs(total - reste);
        const String nom = GetNomColonne(derniere);
        const std::int32_t nouvelle = ListeChoix->GetColWidth(GetColonneGrille(derniere));
        // With an earlier width of 15 and a new one of 50, 15 is below min(20, 50), so the column
        // gets 20 and the list is laid out again. With an earlier width of 60 the test fails and
        // the column gets its 60 back.
        if (precedente < std::min(kLargeurMinDerniereColonne, nouvelle)) {
            ListeChoix->SetLargeurColonneParNom(nom, kLargeurMinDerniereColonne);
            RelireLargeurCourante(derniere);
            Reorganiser();
        } else {
            ListeChoix->SetLargeurColonneParNom(nom, precedente);
            RelireLargeurCourante(derniere);
        }
    }
    EnregistrerDisposition();
}

// Returns true when the action is left to the panel and false when it was done here, which the
// hook above inverts. Only the return to default widths, in a list with manual columns, is done
// here.
bool TListeSelec::ListeChoixActionPersoColonne(TActionPersoColonne AAction) {
    if (!AOption(cSelecAvecColonnesManuelles) || AAction != pcParDefaut) return true;
    // Hidden columns get their default width back too, so they have it when shown again; the grid
    // itself is set for the shown ones alone.
    for (const std::int32_t colonne : FColonnes.Items())
        FLargeursCourantes[colonne] =
            VXDPI::ValeurSelonDPIDonne(GetLargeurDeclaree(colonne), CurrentPPI());
    // The grid takes plain widths, so the sign that marks a fixed column is dropped: -60 is set as
    // 60.
    for (const std::int32_t colonne : FColonnesAffichees.Items())
        ListeChoix->SetLargeurColonneParNom(GetNomColonne(colonne),
                                            std::abs(GetLargeurCourante(colonne)));
    return false;
}

void TListeSelec::ListeChoixCalcColWidth(std::int32_t ACol, std::int32_t&, bool& AAccept) {
    // The check column is no column of the content's: the grid's answer
    // stands.
    const std::int32_t rang = ColonneGrilleEnRang(ACol);
    // With no content, or for a column past the shown ones, the grid's answer stands as well. The
    // proposed width is not touched in any case: the content just says whether automatic sizing is
    // allowed.
    if (!FContenu || rang < 0 || rang >= FColonnesAffichees.Count()) return;
    AAccept = FContenu->AutoriserLargeurAuto(FColonnesAffichees[rang]);
}

// --- The column lists read back from the grid ------------------------------------------

bool TListeSelec::AvecColonneCoche() const {
    // The option alone is not enough: the grid must also know the check column by name and give it
    // a position. RelireOrdreColonnes relies on this before it moves that column to the first
    // rank.
    if (!AOption(cSelecAvecCheck)) return false;
    const std::int32_t numero = ListeChoix->GetNumeroColonne(kNomColonneCoche);
    return numero > 0 && ListeChoix->GetPositionColonne(numero) > 0;
}

// Rebuilds both column lists from the grid's order: FColonnes gets each declared column found,
// FColonnesAffichees the visible ones among them. Ranks in the grid count from 1, so the content's
// columns start at 2 behind a check column.
void TListeSelec::RelireOrdreColonnes(bool AAvecLargeurs) {
    FColonnes.Clear();
    FColonnesAffichees.Clear();
    std::int32_t rang = 1;
    if (AvecColonneCoche()) {
        ListeChoix->SetRangColonneParNom(kNomColonneCoche, 1);
        rang = 2;
    }
    // Grid columns the list did not declare (made on demand) are passed
    // over.
    const auto declarees = static_cast<std::int32_t>(FLargeursColonnes.size());
    // Stops once as many columns are found as were declared, or when the grid has no more ranks.
    // Since undeclared columns use up ranks without being counted, the rank can run past the
    // declared count.
    for (; FColonnes.Count() < declarees && rang <= ListeChoix->GetNombreColonnes(); ++rang) {
        const String nom = ListeChoix->GetNomColonne(ListeChoix->GetNumeroColonneParRang(rang));
        const std::int32_t colonne = GetNumeroColonneParNom(nom);
        if (colonne < 0) continue;
        FColonnes.Append(colonne);
        if (!ListeChoix->EstColonneVisibleParNom(nom)) continue;
        FColonnesAffichees.Append(colonne);
        // The column has to be in FColonnesAffichees already, because GetColonneGrille looks it up
        // there and would answer -1. In a check list showing columns 4 and 2, column 2 has rank 1
        // and so grid column 2. Hidden columns keep their earlier current width.
        if (AAvecLargeurs)
            FLargeursCourantes[colonne] = ListeChoix->GetColWidth(GetColonneGrille(colonne));
    }
}

// --- Layouts --------------------------------------------------------------------------

std::uint8_t TListeSelec::GetOptionsDisposition() const {
    // The layout covers what the user can change: order and visibility with the key button, order
    // alone when columns can just be moved, then widths and sort if they apply. Saving and loading
    // both use this answer.
    std::uint8_t options = 0;
    if (ListeChoix->AvecBoutonCle())
        options = kDispositionRang | kDispositionVisible;
    else if (ListeChoix->Options().Contient(goColMoving))
        options = kDispositionRang;
    if (ListeChoix->Options().Contient(goColSizing)) options |= kDispositionLargeurs;
    if (FColonneTri1 >= 0) options |= kDispositionTri;
    return options;
}

void TListeSelec::EnregistrerDisposition() {
    if (!FPersistanceColonnes) return;
    FMoteurListe->SauverColonnes(*FPersistanceColonnes, GetOptionsDisposition());
}

bool TListeSelec::ChargerDisposition() {
    if (!FPersistanceColonnes) return false;
    // Noted before loading, because the load may change the number of sort keys; the comparison
    // below depends on the earlier count.
    const std::int32_t nombreTris = ListeChoix->NombreTris();
    const bool chargee =
        ListeChoix->ChargerColonnes(*FPersistanceColonnes, GetOptionsDisposition());
    // Current widths come from the grid only where the user sizes them.
    if (chargee) RelireOrdreColonnes(AOption(cSelecAvecColonnesManuelles));
    // A negative first sort column means the list is not sorted, so there are no keys to read
    // back.
    if (FColonneTri1 < 0) return chargee;
    // With the same number of keys, the list takes its sort columns from the grid. With another
    // number, the earlier count is restored and the list's own sort columns stand.
    if (ListeChoix->NombreTris() == nombreTris) {
        const auto colonneDeCle = [&](std::int32_t ACle) {
            const String nom = ListeChoix->GetNomColonneTri(ACle);
            return nom.empty() ? -1 : GetNumeroColonneParNom(nom);
        };
        FColonneTri1 = colonneDeCle(1);
        FColonneTri2 = colonneDeCle(2);
    } else {
        ListeChoix->SetNombreTris(nombreTris);
    }
    if (FContenu) FContenu->SetColonnesTri(nullptr, FColonneTri1, FColonneTri2);
    AfficherColonnesTri();
    return chargee;
}

// --- The key button and the column chooser ------------------------------------------------

void TListeSelec::SetBoutonCle(TProcBoutonCle AProc, const String& AHint, bool AAvecTitresCourts) {
    ListeChoix->SetAvecBouton(bCle, true);
    // Given no procedure, the key opens the list's own column chooser.
    FProcBoutonCle =
        AProc ? std::move(AProc) : [](TListeSelec* AListe) { AListe->ChoisirColonnes(); };
    // The procedure is looked up at the click, so a later call to SetBoutonCle replaces it.
    ListeChoix->OnBoutonCleClick = [this](TControl*) { FProcBoutonCle(this); };
    ListeChoix->GetBouton(bCle)->Hint = AHint;
    FAvecTitresCourts = AAvecTitresCourts;
}

bool TListeSelec::EstTriAutorise(std::int32_t AColonne) {
    // A column the list does not have is refused before the content is asked; without content, any
    // column it has may be sorted.
    if (AColonne < 0 || !FColonnes.Contains(AColonne)) return false;
    return !FContenu || FContenu->AutoriserTri(this, AColonne, TPoint{0, 0});
}

// Moves the sort keys to columns that can carry them after the column lists changed. Returns true
// when a sort column of the list differs from before, which tells the caller to inform the
// content. With no shown column nothing is touched.
bool TListeSelec::ReplacerClesTri() {
    const TLignesSelec affichees = FColonnesAffichees.Items();
    if (affichees.empty()) return false;
    bool change = false;
    const auto colonneDeCle = [&](std::int32_t ACle) {
        return GetNumeroColonneParNom(ListeChoix->GetNomColonneTri(ACle));
    };
    const auto replacer = [&](std::int32_t ACle, std::int32_t& AColonneTri, std::int32_t AAutre) {
        const String nom = ListeChoix->GetNomColonneTri(ACle);
        std::int32_t colonne = colonneDeCle(ACle);
        // A key on the check column goes to a content column: the first shown one for key 1, the
        // second for key 2 if there is one.
        if (nom == kNomColonneCoche)
            colonne = ACle == 2 && affichees.size() >= 2 ? affichees[1] : affichees[0];
        // From the first shown column on; none fitting, the key stays on
        // the last one tried.
        for (std::size_t i = 0;
             (colonne == AAutre || !EstTriAutorise(colonne)) && i < affichees.size(); ++i)
            colonne = affichees[i];
        // The grid's key and the list's own field are compared separately, as they may differ: the
        // grid is written only if its key has to move, and a change is reported only if the field
        // does.
        if (colonne != colonneDeCle(ACle))
            ListeChoix->SetNomColonneTri(ACle, GetNomColonne(colonne));
        if (colonne == AColonneTri) return;
        AColonneTri = colonne;
        change = true;
    };
    const bool avecCle2 = FColonneTri2 >= 0;
    // Key 1 is placed first and avoids the column key 2 holds in the grid; key 2 then avoids the
    // column key 1 ended on, since FColonneTri1 is already updated. With shown columns 3, 5 and 7,
    // key 1 on 3, key 2 on 5 and sorting refused on 3, key 1 tries 3, then 5, and settles on 7.
    replacer(1, FColonneTri1, avecCle2 ? colonneDeCle(2) : -1);
    if (avecCle2) replacer(2, FColonneTri2, FColonneTri1);
    return change;
}

bool TListeSelec::ChoisirColonnes() {
    // A program that registered no chooser (a helper mode, a test) has no
    // column chooser: the key does nothing.
    const RefPtr<IInstanciateurFicheCPColonne> fabrique = InstanciateurFicheCPColonneGlobal();
    if (!fabrique || !FContenu) return false;

    TypeParametresFicheCPColonne parametres;
    parametres.Titre = ChargerChaineRessource(VXListeSelec_RS_PersonnalisationListe);
    // No grouping is offered: no grouping choice, column nor maximum.
    parametres.AvecLibellesCourts = FAvecTitresCourts;
    // Described in the list's current order, hidden columns included, so that the user can show
    // them again.
    for (std::int32_t i = 0; i < FColonnes.Count(); ++i) {
        const std::int32_t colonne = FColonnes[i];
        TypeOptionsAffichageTitre titre = TypeOptionsAffichageTitre::Create();
        FContenu->GetOptionsAffichageTitre(this, -1, colonne, titre);
        const String nom = GetNomColonne(colonne);
        // A title the content sets for the chooser goes before the ordinary column title.
        const String libelleLong = !titre.FTitreColBtnCle.empty()
                                       ? titre.FTitreColBtnCle
                                       : FContenu->GetTitreColonne(this, colonne, -1);
        TypeDescriptifColonne d = TypeDescriptifColonne::Create(
            nom, String(), libelleLong, FContenu->GetHintTitre(this, colonne, -1),
            ListeChoix->EstColonneVisibleParNom(nom), FColonnesToujoursVisibles.Contains(colonne),
            !AOption(cSelecAvecColonnesManuelles), i, 0);
        TypeOptionsAffichageImageCellule image = TypeOptionsAffichageImageCellule::Create();
        d.Image = FContenu->GetImageTitre(this, colonne, -1, image);
        d.LibelleCourt = FContenu->GetTitreCourtColonne(this, colonne, -1);
        // A column with neither short title nor image would have nothing to show in short form, so
        // it takes the long title.
        if (d.LibelleCourt.empty() && !d.Image) d.LibelleCourt = d.LibelleLong;
        d.InfoOrnafont = FContenu->GetInfoCharTitre(this, colonne, -1);
        parametres.Descriptifs.push_back(std::move(d));
    }

    const RefPtr<IFicheCPColonne> fiche = fabrique->CreerFiche(FormeParente(), parametres);
    // Nothing has been changed up to here: a cancelled chooser leaves columns, sort and saved
    // layout as they were.
    if (!fiche || !fiche->Executer()) return false;
    const std::vector<std::pair<String, bool>> choix = fiche->Choix();

    {
        // The keys move with the columns; the list sets its sort columns
        // itself once they are all in place.
        ListeChoix->SurTrierColonnes = nullptr;
        TGardeSortie raccrocher([this] { AccrocherTriGrille(); });
        FColonnes.Clear();
        FColonnesAffichees.Clear();
        // Ranks count from 1 and the check column holds the first. Undeclared names are skipped
        // before the counter moves, so in a check list a known, an unknown and a known name give
        // ranks 2 and 3 to the known ones.
        std::int32_t position = AOption(cSelecAvecCheck) ? 2 : 1;
        for (const auto& [nom, affichee] : choix) {
            const std::int32_t colonne = GetNumeroColonneParNom(nom);
            // A name the list did not declare is none of its columns.
            if (colonne < 0) continue;
            FColonnes.Append(colonne);
            if (affichee) FColonnesAffichees.Append(colonne);
            ListeChoix->SetRangColonneParNom(nom, position++);
        }
        for (const auto& [nom, affichee] : choix)
            if (GetNumeroColonneParNom(nom) >= 0)
                ListeChoix->SetColonneVisibleParNom(nom, affichee);
        // Comes after both lists are refilled, because ReplacerClesTri picks from the shown
        // columns and EstTriAutorise checks the full list. The content hears of it only if a sort
        // column changed.
        if (FColonneTri1 >= 0 && ReplacerClesTri() && FContenu)
            FContenu->SetColonnesTri(this, FColonneTri1, FColonneTri2);
    }
    // The sort event is hooked again by now, and the keys are in place, so the saved layout holds
    // the new sort along with the new order.
    EnregistrerDisposition();
    Reorganiser();
    return true;
}

}  // namespace vx
