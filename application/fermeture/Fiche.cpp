/*
 * Finds the visible windows to close and closes each one according to its kind.
 * ListeFenetresAFermer builds a list in which every entry keeps a reference to its window.
 * FermerFenetres takes that list before it touches menus, the hint or any mode, then walks it in
 * order. Zero as a handle means no window throughout, and windows are compared by handle alone.
 * FermerFichesEtSortirSaisie runs the same closing, then ends the entry in progress.
 */
#include "application/fermeture/Fiche.h"

#include <algorithm>

#include "foundation/assertions/StylesBoiteMessage.h"

namespace vx::Fiche {

namespace {

bool EstListee(const std::vector<TypeInfosFenetre>& AListe, THandleFenetre AHandle) {
    return std::any_of(AListe.begin(), AListe.end(),
                       [&](const TypeInfosFenetre& AInfos) { return AInfos.Handle == AHandle; });
}

// Names and titles of windows are read at most 254 characters long.
String Tronque(String ATexte) {
    if (ATexte.size() > 254) ATexte.resize(254);
    return ATexte;
}

// Forms keep their full class name and title. Only the texts of other windows are cut, so a title
// of 300 characters is listed with its first 254.
TypeInfosFenetre Infos(const RefPtr<IFenetre>& AFenetre, bool AEstFiche) {
    return {AFenetre->GetHandle(),
            AEstFiche ? AFenetre->GetNomClasse() : Tronque(AFenetre->GetNomClasse()),
            AEstFiche ? AFenetre->GetTitre() : Tronque(AFenetre->GetTitre()), AFenetre, AEstFiche};
}

// Another window of the process may be listed: not one of the excluded
// ones, visible, of a class that may be closed, not listed yet.
bool AFermer(IFenetre& AFenetre, const std::vector<THandleFenetre>& AExclues,
             const std::vector<TypeInfosFenetre>& AListe) {
    // AListe is the list being filled, so a form listed earlier or a window enumerated twice gets
    // in once.
    const THandleFenetre handle = AFenetre.GetHandle();
    return std::find(AExclues.begin(), AExclues.end(), handle) == AExclues.end() &&
           AFenetre.EstVisible() && !EstClasseJamaisFermee(AFenetre.GetNomClasse()) &&
           !EstListee(AListe, handle);
}

// A modal form is ended through its modal result and is not hidden here; the early return keeps
// the steps for non-modal forms away from it.
void FermerFiche(IFenetre& AFiche) {
    if (AFiche.EstFicheHabillee()) AFiche.SignalerFermetureForcee();
    AFiche.AnnulerMode();
    if (AFiche.EstModale()) {
        AFiche.SetResultatModal(kResultatModalAnnuler);
        return;
    }
    // A form shown without its property set must be told it is shown
    // before hiding it, or the hiding does nothing.
    if (!AFiche.GetVisibleDeclare()) AFiche.SetVisibleDeclare(true);
    AFiche.Masquer();
}

void FermerFenetre(IFenetre& AFenetre) {
    if (AFenetre.GetNomClasse() == kClasseFenetreMenu) {
        AFenetre.PosterMessage(WM_CLOSE, 0, 0);
        return;
    }
    // True ends the work here, so the messages below go only to a window that TerminerDialogue did
    // not end.
    if (AFenetre.TerminerDialogue(kResultatModalAnnuler)) return;
    // Whatever button the window answers to: cancel, abort, no, close.
    for (std::int32_t commande : {IDCANCEL, IDABORT, IDNO, IDCLOSE})
        AFenetre.PosterMessage(WM_COMMAND, static_cast<std::uintptr_t>(commande), 0);
    AFenetre.PosterMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    AFenetre.PosterMessage(WM_CLOSE, 0, 0);
}

}  // namespace

bool EstClasseJamaisFermee(const String& ANomClasse) {
    static const Char* const kClasses[] = {u"Internet Explorer_Hidden", u"NviewButtonWnd",
                                           u"UltraMonWndExtInproc",
                                           u"CaptionButton_Floating_Window"};
    // This name is matched by its beginning, those of the table as a whole; both comparisons
    // respect letter case.
    if (ANomClasse.starts_with(u"TeamViewer_")) return true;
    return std::any_of(std::begin(kClasses), std::end(kClasses),
                       [&](const Char* AClasse) { return ANomClasse == AClasse; });
}

std::vector<TypeInfosFenetre> ListeFenetresAFermer(THandleFenetre AFicheEpargnee) {
    auto systeme = SystemeFenetres();
    const THandleFenetre principale = systeme->GetFichePrincipale();
    std::vector<TypeInfosFenetre> liste;
    for (const auto& fiche : systeme->GetFiches()) {
        const THandleFenetre handle = fiche->GetHandle();
        if (handle == 0 || handle == AFicheEpargnee || handle == principale || fiche->AUnParent() ||
            !fiche->EstVisible())
            continue;
        liste.push_back(Infos(fiche, true));
    }
    // These exclusions hold for both the thread's windows and the desktop's. The main and spared
    // forms are added only when they exist, so 0 is not entered for them.
    std::vector<THandleFenetre> exclues{systeme->GetFenetreApplication()};
    if (principale) exclues.push_back(principale);
    if (AFicheEpargnee) exclues.push_back(AFicheEpargnee);
    for (const auto& fenetre : systeme->GetFenetresThreadPrincipal())
        if (AFermer(*fenetre, exclues, liste)) liste.push_back(Infos(fenetre, false));

    // Candidates are checked against bureau, not liste, so a window already in liste may appear
    // here too; the passes below skip it. Collecting them first lets the passes repeat without
    // enumerating the desktop again.
    std::vector<TypeInfosFenetre> bureau;
    for (const auto& fenetre : systeme->GetFenetresBureau())
        if (AFermer(*fenetre, exclues, bureau)) bureau.push_back(Infos(fenetre, false));
    // Windows owned by listed ones, however deep: passes until none is added.
    for (bool ajout = true; ajout;) {
        // With A listed and bureau holding C (owned by B) then B (owned by A), the first pass adds
        // B, the second adds C and the third adds nothing and ends the loop. Each further pass
        // needs an addition from bureau, so the loop ends.
        ajout = false;
        for (const auto& infos : bureau) {
            if (EstListee(liste, infos.Handle)) continue;
            const THandleFenetre proprietaire = infos.Fenetre->GetProprietaire();
            if (proprietaire != 0 && EstListee(liste, proprietaire)) {
                liste.push_back(infos);
                ajout = true;
            }
        }
    }
    return liste;
}

bool FermerFenetres(THandleFenetre AFicheEpargnee) {
    auto systeme = SystemeFenetres();
    const auto liste = ListeFenetresAFermer(AFicheEpargnee);
    systeme->FermerMenus();
    systeme->AnnulerBulle();
    const THandleFenetre principale = systeme->GetFichePrincipale();
    // The spared form and the main form are not in the list, so their modes are cancelled here.
    // The comparison avoids doing it twice when the spared form is the main one.
    if (AFicheEpargnee && AFicheEpargnee != principale) systeme->AnnulerModeFiche(AFicheEpargnee);
    if (principale) systeme->AnnulerModeFiche(principale);
    for (const auto& infos : liste) {
        if (infos.EstFiche)
            FermerFiche(*infos.Fenetre);
        else
            FermerFenetre(*infos.Fenetre);
    }
    // Tells that something was listed, not that it is gone: posted messages are handled later.
    return !liste.empty();
}

bool FermerFichesEtSortirSaisie(THandleFenetre AFicheEpargnee) {
    // Two separate statements, so the entry is left even when windows were found; a direct ||
    // between the calls would skip the second one.
    const bool fenetres = FermerFenetres(AFicheEpargnee);
    const bool saisie = SystemeFenetres()->SortirSiEnSaisie();
    return fenetres || saisie;
}

}  // namespace vx::Fiche
