/*
 * Hosts the two statistics pages in tabs and passes on to them what the list asks. The pages exist
 * only if the source offers IDataAccess; without them, refreshing and clearing skip that part.
 * Actualiser sets the title, refreshes both pages and only then picks the tab, since the choice
 * depends on what the first page holds after its refresh. A close hides the window and tells the
 * listener, whereas Liberer deletes it.
 */
#include "ui/listviews/statistiques/SkinListeStats.h"

#include "foundation/text/Format.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/lists/StatistiquesListe.h"
#include "ui/listviews/statistiques/ChainesStatistiques.h"
#include "ui/listviews/statistiques/FonctionsStats.h"
#include "ui/listviews/statistiques/GenerationStatistiquesListe.h"
#include "ui/window/controles/Onglets.h"

namespace vx {

namespace {

// The passing notice's kind: something is going on.
constexpr std::uint8_t kGenreEnCours = 2;

// Turns a form into the content of a tab: it gets its parent and alignment before Show, so that it
// first appears inside the tab.
void Loger(TVXSkinForm* APage, TTabSheet* AOnglet) {
    APage->SetParent(AOnglet);
    APage->SetAlign(alClient);
    APage->Show();
}

}  // namespace

TFormSkinListeStats::TFormSkinListeStats(TComponent* AOwner, RefPtr<IDataSourceListe> ASource)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FormSkinListeStats_RS_Caption), 1),
      FSource(std::move(ASource)) {
    SetResizeable(true);
    SetMaximiser(false);
    SetClientSize(699, 376);

    PanelTitre = new TVXPanelTitre(this);
    PanelTitre->SetParent(this);
    PanelTitre->SetAlign(alTop);
    PanelTitre->SetBoutonAide(true);
    PanelTitre->SetBoutonQuitter(true);
    PanelTitre->OnQuitterClick = [this](TControl*) { Close(); };

    PageCtrlStats = new TVXPageControl(this);
    PageCtrlStats->SetParent(this);
    PageCtrlStats->SetAlign(alClient);
    TSFunc = new TTabSheet(this);
    TSFunc->SetCaption(ChargerChaineRessource(FormSkinListeStats_RS_StatistiquesNumeriques));
    TSFunc->SetPageControl(PageCtrlStats);
    TSGraph = new TTabSheet(this);
    TSGraph->SetCaption(ChargerChaineRessource(FormSkinListeStats_RS_StatistiquesGraphe));
    TSGraph->SetPageControl(PageCtrlStats);
    PageCtrlStats->SetActivePageIndex(0);

    if (RefPtr<IDataAccess> acces = Supports<IDataAccess>(FSource)) {
        // A pointer to the generator's own vector, not a copy: Actualiser reads the current cells
        // through it without asking the source again.
        FCellules = &acces->GetCellules();
        FPageFonctions = CreerVXForm<TFormFonctionsStats>(this, FSource);
        FPageGraphe = CreerVXForm<TFormGenerationStatistiquesListe>(this, FSource);
        FFicheFonctions = RefPtr<IFicheStats>(FPageFonctions);
        FFicheGraphe = RefPtr<IFicheStats>(FPageGraphe);
        Loger(FPageFonctions, TSFunc);
        Loger(FPageGraphe, TSGraph);
    }
    PanelTitre->SetCaption(ChargerChaineRessource(FormSkinListeStats_RS_SelectionnerCellules));
}

TFormSkinListeStats::~TFormSkinListeStats() {
    // The listener goes first, so that nothing in the teardown can call it. The page references
    // are dropped while the pages they point to still exist, as the window frees those it owns
    // later.
    FSurFermeture = nullptr;
    FFicheFonctions.reset();
    FFicheGraphe.reset();
}

// Takes no reference for the caller, in keeping with _AddRef, which counts nothing. The cast
// matters: the IFicheStats part of the object may lie at another address than the form itself.
HRESULT TFormSkinListeStats::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IFicheStats::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IFicheStats*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TFormSkinListeStats::Actualiser() {
    if (FCellules && FSource) {
        // A cell at (0, 0) is no cell of the grid's data: the range starts
        // at the first real one.
        const TypeInfosCell* premiere = nullptr;
        for (const TypeInfosCell& cellule : *FCellules)
            if (cellule.FCellPos != TPoint{0, 0}) {
                premiere = &cellule;
                break;
            }
        // For cells at (0, 0), (1, 2) and (3, 5) the title names the range from (1, 2) to (3, 5).
        // With no cells, or only (0, 0) ones, the title stays as it was, and back() is not called
        // on an empty vector.
        if (premiere)
            PanelTitre->SetCaption(
                Format(ChargerChaineRessource(FormSkinListeStats_RS_PlageSelection),
                       {FSource->GetNomCellule(premiere->FCellPos),
                        FSource->GetNomCellule(FCellules->back().FCellPos)}));
    }
    FToast.Masquer();
    // Both pages are refreshed whichever tab is opened below, so the user can switch tabs without
    // another refresh.
    if (FFicheFonctions) FFicheFonctions->Actualiser();
    if (FFicheGraphe) FFicheGraphe->Actualiser();
    const bool valeurs = FFicheFonctions && FFicheFonctions->AvecDonnees();
    PageCtrlStats->SetActivePageIndex(valeurs ? TSFunc->PageIndex() : TSGraph->PageIndex());
}

void TFormSkinListeStats::Vider() {
    PanelTitre->SetCaption(ChargerChaineRessource(FormSkinListeStats_RS_SelectionnerCellules));
    if (FFicheFonctions) FFicheFonctions->Vider();
    if (FFicheGraphe) FFicheGraphe->Vider();
}

void TFormSkinListeStats::SignalerSelectionEnCours() {
    FToast.Afficher(kGenreEnCours, ChargerChaineRessource(FormSkinListeStats_RS_EnCoursSelection),
                    false);
}

bool TFormSkinListeStats::AvecDonnees() {
    if (FFicheFonctions && FFicheFonctions->AvecDonnees()) return true;
    return FFicheGraphe && FFicheGraphe->AvecDonnees();
}

QWidget* TFormSkinListeStats::GetFiche() {
    // The window is made on first need: the list shows it at once.
    HandleNeeded();
    return Widget();
}

void TFormSkinListeStats::SetSurFermeture(std::function<void()> ASurFermeture) {
    FSurFermeture = std::move(ASurFermeture);
}

void TFormSkinListeStats::Liberer() {
    // Stops a second call that comes back in while delete is running. The listener is cleared
    // beforehand, so freeing the window is not reported as a user's close. No pointer to the
    // window may be used after this method.
    if (FLiberee) return;
    FLiberee = true;
    FSurFermeture = nullptr;
    delete this;
}

void TFormSkinListeStats::PositionnerSelonProprietaire() {
    TVXSkinForm::PositionnerSelonProprietaire();
    Actualiser();
}

void TFormSkinListeStats::DoClose(TCloseAction& AAction) {
    // The base class runs first, so that the caHide set below has the last word over its choice.
    TVXSkinForm::DoClose(AAction);
    // The window is only hidden: whoever listens frees it later.
    AAction = caHide;
    if (FSurFermeture) {
        // Copied: the listener may reset it while it runs.
        const std::function<void()> surFermeture = FSurFermeture;
        // Comes last: AAction is already settled, and no member is read once the listener has run.
        surFermeture();
    }
}

}  // namespace vx
