// The selection list's core: construction, options, attachment of a
// content, the grid's set-up, the refresh, the choice bookkeeping after a
// change and the selection queries. The layout pass and the sizing rules
// are in VXListeSelecTaille.cpp, coordinates and rectangles in
// VXListeSelecCoordonnees.cpp.

#include "ui/listviews/listeselec/VXListeSelec.h"

#include <stdexcept>

#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/paresseux/ControleParesseuxBase.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/SansRequeteSelection.h"
#include "ui/window/Application.h"
#include "ui/window/messages/Timer.h"

namespace vx {

namespace {

// The row actions: a check list holding one of them also keeps a row
// selection (the rows those actions apply to).
const TypeOptionsListeSelec kActionsLignes{cSelecEditableDoubleClic,   cSelecEditableCrayon,
                                           cSelecSupprPoubelle,        cSelecSupprAvecInfoFantome,
                                           cSelecSupprSansInfoFantome, cSelecLectureSeule,
                                           cSelecAvecBoutonsFleches};

// Appends without looking for duplicates: a row already in the list appears twice.
void Ajouter(TLignesSelec& ALignes, const TLignesSelec& AAjouts) {
    ALignes.insert(ALignes.end(), AAjouts.begin(), AAjouts.end());
}

}  // namespace

// --- Construction ------------------------------------------------------------------

TListeSelec* TListeSelec::Create(TComponent* AOwner, IContainerListeSelec* AContainer) {
    return CreerCadre<TListeSelec>(AOwner, AContainer, false);
}

TListeSelec* TListeSelec::CreateAvecExportCSV(TComponent* AOwner,
                                              IContainerListeSelec* AContainer) {
    return CreerCadre<TListeSelec>(AOwner, AContainer, true);
}

// The order matters: the children exist before the events are hooked to them, and the grid engine
// is fetched before the set-up that scrolls or lays out columns. FContainer may be null, and is
// tested where it is called.
TListeSelec::TListeSelec(TComponent* AOwner, IContainerListeSelec* AContainer, bool AAvecExportCSV)
    : TVXSkinFrame(AOwner), FContainer(AContainer) {
    // The designed frame and its children.
    SetBounds(0, 0, 251, 304);
    TabStop = true;
    PanelTri = new TVXSkinPanel(this);
    PanelTri->SetParent(this);
    PanelTri->SetAlign(alTop);
    PanelTri->SetHeight(21);
    LabelPar = new TVXLabel(this);
    LabelPar->SetParent(PanelTri);
    LabelPar->SetBounds(0, 0, 41, 13);
    LabelPar->SetLayout(tlCenter);
    ComboBoxTri = new TVXComboBox(this);
    ComboBoxTri->SetParent(PanelTri);
    ComboBoxTri->SetBounds(51, 0, 60, ComboBoxTri->Height());
    ListeChoix = new TVXSkinListe(this);
    ListeChoix->SetParent(this);
    ListeChoix->SetAlign(alClient);
    ListeChoix->SetFixedCols(0);
    ListeChoix->SetFixedRows(0);
    ListeChoix->SetColCount(1);
    ListeChoix->SetRowCount(6);
    ListeChoix->SetDefaultMinColWidth(0);
    ListeChoix->SetDefaultColWidth(150);
    ListeChoix->SetKlxOptions({});
    ListeChoix->SetScrollBars(ssVertical);
    ListeChoix->SetShowHintTitre(true);
    ListeChoix->SetHintCursor(static_cast<TCursor>(2));
    ListeChoix->SetNormalCursor(crDefault);
    ListeChoix->SetAvecBoutonExportCSV(false);
    for (TInfosLibelle* libelle :
         {ListeChoix->GetLibelleExtraction(), ListeChoix->GetLibelleSelection()}) {
        libelle->SetAlignment(taCenter);
        libelle->SetAutosize(true);
    }
    // The panel's inner grid, kept at hand for the selection and repaint calls that go to it
    // directly.
    FMoteurListe = ListeChoix->Grille();

    SetAlign(alNone);
    LabelPar->SetAutoSize(true);
    LabelPar->SetTop(3);
    ComboBoxTri->SetTop(0);
    SetLibelleTri(ChargerChaineRessource(VXListeSelec_RS_RegrouperPar));
    // No grouping choice is offered at first.
    SetChoixTri({}, 0, nullptr);
    AccrocherChoixTri();
    AccrocherDisposition();
    AccrocherEvenementsRequetes();
    // Made before the scroll events are bound: the set-up below may
    // already scroll.
    FTimerScroll = new TTimer(this);
    // Disabled at once, so that it does not tick before something starts it.
    FTimerScroll->SetEnabled(false);
    AccrocherEvenementsDefilement();
    AccrocherEvenementsSouris();

    // One column 0 filling the grid until the screen declares its own.
    SetNbLignesMaxAffichees(25);
    // The single column takes the client width less what GetLargeurHorsColonnes counts as not
    // belonging to columns.
    DefinirColonnes({0}, {ListeChoix->ClientWidth() - GetLargeurHorsColonnes()});

    FLibelleCreationCourt = ChargerChaineRessource(VXListeSelec_RS_Nouveau);
    FLibelleCreationLong = ChargerChaineRessource(VXListeSelec_RS_Nouveau);
    ListeChoix->SetAvecBoutonExportCSV(false);
    // Replaces the vertical bar set above. The export variant goes back to vertical alone at the
    // end of the constructor.
    ListeChoix->SetScrollBars(ssBoth);

    if (!AAvecExportCSV) {
        // Rows of 18 pixels at 96 DPI, the standard font.
        ListeChoix->AppliquerMetriques(0);
        return;
    }
    // Lifts the limit of 25 displayed rows set above.
    SetNbLignesMaxAffichees(INT32_MAX);
    // Works on a copy that is set back whole, so the other limits keep their values.
    TSizeConstraints contraintes = Constraints();
    contraintes.MinWidth = 0;
    SetConstraints(contraintes);
    // The export button with its menu of the two CSV copies.
    ListeChoix->PreparerBoutonExport();
    ListeChoix->SetScrollBars(ssVertical);
}

TListeSelec::~TListeSelec() {
    // Creation requests still queued die with the window: their controls
    // go with the registered ones.
    for (TControleParesseuxBase* controle : FControlesParesseuxDemandes.Items())
        InscrireControleParesseux(controle);
    // A control whose release raises must not end the program from a
    // destructor: the error is reported, the others are freed all the same.
    Application().Proteger([this] { LibererControlesParesseux(); });
}

// Both identifiers yield the same IListeSelec pointer. Any other one clears the output before
// failing, so the caller does not keep a stale address.
HRESULT TListeSelec::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IListeSelec::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IListeSelec*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

TComponent* TListeSelec::GetListeSelec() {
    return this;
}

// --- Options and attachment ----------------------------------------------------------

void TListeSelec::SetOptions(const TypeOptionsListeSelec& AOptions) {
    FOptions = AOptions;
    // Check option plus an action such as cSelecSupprPoubelle gives True, and multiple selection
    // is kept. The check option alone gives False, and the block below removes it. Without the
    // check option the result is False too, but the options stay as given.
    FAvecSelectionLignes =
        AOptions.Contient(cSelecAvecCheck) && !(AOptions * kActionsLignes).EstVide();
    if (AOptions.Contient(cSelecAvecCheck) && !FAvecSelectionLignes) {
        // A pure check list: the ticks are the choice, the selection only
        // shows the current row.
        FOptions.Exclure(cSelecAvecMultiSelection);
        FOptions.Inclure(cSelecSansColorierSelection);
    }
    FOptionsDefinies = true;
}

// Replaces the content and sets up the list around it. The options come first since the later
// steps read them, and the old layout is saved while its content is still attached. False means
// there is no content, or that Remplir asked to stop; in both cases InitialiserListe does not run.
bool TListeSelec::SetContenu(TContenuSelec* AContenu, const TypeOptionsListeSelec& AOptions) {
    AbandonnerActualisationDifferee();
    // An anchor names a row of the former filling.
    FLigneAncre = -1;
    SetOptions(AOptions);
    if (FContenu) {
        EnregistrerDisposition();
        // Attaching the same content again keeps the grid's columns; a different one starts from
        // fresh columns.
        if (AContenu != FContenu) {
            ReinitialiserAffichage();
            ListeChoix->SupprimerColonnes();
            CreerColonnes();
        }
    }
    FContenu = AContenu;
    InitialiserGrille();
    if (!FContenu) return false;
    FContenu->Initialiser(this);
    // Given before Remplir, so that the content knows the sort when it fills its rows. The list is
    // passed as null here, and as itself once InitialiserListe has finished the set-up.
    if (FColonneTri1 >= 0) FContenu->SetColonnesTri(nullptr, FColonneTri1, FColonneTri2);
    TLignesSelec coches, decoches;
    // True from Remplir means stop: the ticks are not stored and the set-up is left undone. The
    // two lists go in empty and come back with the first choice.
    if (FContenu->Remplir(this, coches, decoches, FNbLignes, false)) return false;
    SetCoches(coches, decoches);
    // Runs after the row count and the ticks are known, because the initial box states are read
    // row by row.
    InitialiserListe();
    AfficherColonnesTri();
    return true;
}

// Attaches a content whose row count the caller already knows, so Remplir is not called. Multiple
// selection and the check column are removed from the options, which leaves at most one chosen
// row, stored as a tick like in the other modes.
void TListeSelec::SetContenuSimple(TContenuSelec* AContenu, std::int32_t ANbLignes,
                                   std::int32_t ALigneChoisie,
                                   const TypeOptionsListeSelec& AOptions, std::int32_t ALargeur) {
    if (FContenu) EnregistrerDisposition();
    TypeOptionsListeSelec options = AOptions;
    options.Exclure(cSelecAvecMultiSelection).Exclure(cSelecAvecCheck);
    SetOptions(options);
    FNbLignes = ANbLignes;
    FCoches.Clear();
    // A negative row means that nothing is chosen.
    if (ALigneChoisie >= 0) FCoches.Add(ALigneChoisie);
    FDecoches.Clear();
    FContenu = AContenu;
    // A width is applied when at most one column is displayed; with more, the parameter is
    // ignored.
    if (ALargeur > 0 && FColonnesAffichees.Count() <= 1) {
        // Back to 96-DPI pixels; below 96 DPI one pixel stays one pixel
        // rather than dividing by zero.
        const std::int32_t parPixel = std::max(1, VXDPI::ValeurSelonDPIDonne(1, CurrentPPI()));
        // With 2 screen pixels to one 96-DPI pixel, a width of 401 and 21 pixels outside the
        // columns give (401 - 21) / 2 = 190.
        DefinirColonnes({0}, {(ALargeur - GetLargeurHorsColonnes()) / parPixel});
    }
    InitialiserGrille();
    if (FContenu) FContenu->Initialiser(this);
    InitialiserListe();
}

// Hands the content back to the caller without freeing it, or null when there was none. Its row
// source loses both callbacks first, so a later change or release there no longer calls them.
TContenuSelec* TListeSelec::DetacherContenu() {
    TContenuSelec* ancien = FContenu;
    if (ancien) {
        if (RefPtr<IInterfaceurListe> source = ancien->GetInterfaceurListe()) {
            source->SetSurModification(nullptr);
            source->SetSurLiberation(nullptr);
        }
    }
    FContenu = nullptr;
    return ancien;
}

void TListeSelec::InitialiserGrille() {
    // The zones go with the grid's references to them: a content attached
    // again draws its own.
    ViderZonesCliquables();
    // Without a content the grid gets a null source, so it does not keep the one of the former
    // content.
    ListeChoix->SetInterfaceur(FContenu ? FContenu->GetInterfaceurListe() : nullptr);
    // Title rows alone for now; AppliquerOptionsGrille adds the creation line when the option asks
    // for it.
    ListeChoix->SetFixedRows(static_cast<std::int32_t>(FHauteursLignesTitre.size()));
}

// --- Set-up ----------------------------------------------------------------------------

void TListeSelec::InitialiserListe() {
    // The check column is added before the grid options and the layout pass, which both depend on
    // it.
    if (AOption(cSelecAvecCheck)) {
        AjouterColonneCoche();
        InitialiserEtatsCochesInitiaux();
    }
    // Searching on the sort column needs such a column. The option goes before the buttons and
    // events are set from the options.
    if (AOption(cSelecParseurSurColonneDeTri) && FColonneTri1 < 0)
        FOptions.Exclure(cSelecParseurSurColonneDeTri);
    AppliquerBoutonsOptions();
    AppliquerEvenementsRequetesOptions();
    AppliquerEvenementsSourisOptions();
    AppliquerOptionsGrille();
    AppliquerBarresDefilement();
    // Lays the columns out once options, fixed rows and scroll bars are settled.
    Reorganiser();
    if (!AOption(cSelecSansColorierSelection)) ListeChoix->RendreSelectionVisible();
    // Columns can always be resized in this mode, but moved just when the panel has its key
    // button. The existing grid options are kept.
    if (AOption(cSelecAvecColonnesManuelles)) {
        TListOptions options = ListeChoix->Options();
        if (ListeChoix->AvecBoutonCle()) options.Inclure(goColMoving);
        options.Inclure(goColSizing);
        ListeChoix->SetOptions(options);
    }
    // The stored layout is tried in all cases. The declared widths are used when none was loaded
    // and automatic fitting is off.
    if (!ChargerDisposition() && AOption(cSansAjusterLargeurAuto)) {
        // A declared width may be negative, so its sign is dropped after scaling: -80 gives the
        // same column as 80.
        for (const std::int32_t colonne : FColonnes.Items())
            ListeChoix->SetLargeurColonneParNom(
                GetNomColonne(colonne),
                std::abs(VXDPI::ValeurSelonDPIDonne(GetLargeurDeclaree(colonne), CurrentPPI())));
    }
    // The first pass ran before the stored layout was loaded, so the list is laid out again with
    // it.
    if (FPersistanceColonnes) Reorganiser();
    if (!FColonnesCreation.IsEmpty()) {
        // The creation line is entered in the order of its columns, then
        // the first grid column.
        // A first column that is itself a creation column keeps the place
        // its creation order gives it.
        const std::int32_t premiere = ListeChoix->GetNumeroColonneAffichee(1);
        bool premiereCreee = false;
        std::int32_t rang = 1;
        // With creation columns at grid numbers 4 then 2 and a first column 1, column 4 gets rank
        // 1, column 2 rank 2 and column 1 rank 3. If the first column were 2, it would keep rank 2
        // and nothing would be added after the loop.
        for (const std::int32_t colonne : FColonnesCreation.Items()) {
            const std::int32_t numero = ListeChoix->GetNumeroColonne(GetNomColonne(colonne));
            premiereCreee = premiereCreee || numero == premiere;
            ListeChoix->SetRangColonne(numero, rang++);
        }
        if (premiere > 0 && !premiereCreee) ListeChoix->SetRangColonne(premiere, rang);
    }
    ListeChoix->GetLibelleSelection()->SetAutosize(true);
    ListeChoix->GetLibelleExtraction()->SetAutosize(true);
    MajBoutons();
    // Set before the content is called, so that whatever it does to the list in return finds it
    // ready.
    FInitialisee = true;
    if (!FContenu) return;
    if (FColonneTri1 >= 0) FContenu->SetColonnesTri(this, FColonneTri1, FColonneTri2);
    FContenu->ApresInitialisationListe(this);
}

void TListeSelec::InitialiserEtatsCochesInitiaux() {
    FEtatsCochesInitiaux.clear();
    FNbEtatsCochesInitiaux = 0;
    if (!FContenu) return;
    // Indexed by data row, with a default entry where a row has no box. The max keeps a negative
    // count from turning into a huge size. With 5 rows and boxes on 2 of them, the vector holds 5
    // entries and the counter 2.
    FEtatsCochesInitiaux.resize(static_cast<std::size_t>(std::max(FNbLignes, 0)));
    for (std::int32_t ligne = 0; ligne < FNbLignes; ++ligne)
        if (FContenu->AvecCoche(ligne)) {
            FEtatsCochesInitiaux[static_cast<std::size_t>(ligne)] =
                FContenu->GetEtatCocheInitial(this, ligne);
            ++FNbEtatsCochesInitiaux;
        }
}

void TListeSelec::AppliquerBoutonsOptions() {
    // Each button is bound exactly while its option shows it: a button
    // hidden by new options keeps no handler into the list.
    const bool fleches = AOption(cSelecAvecBoutonsFleches);
    ListeChoix->SetAvecBoutonsFleches(fleches);
    if (fleches) {
        ListeChoix->OnBoutonFlecheClick = [this](TComponent* ASender, std::int32_t ATag) {
            BoutonFlecheClick(ASender, ATag);
        };
        ListeChoix->SurUpdateEtatBoutonsFleches = [this](TComponent*, bool& ABas, bool& AHaut) {
            GetEtatBoutonsFleches(ABas, AHaut);
        };
    } else {
        ListeChoix->OnBoutonFlecheClick = nullptr;
        ListeChoix->SurUpdateEtatBoutonsFleches = nullptr;
    }
    // The option works the other way round from its neighbours: the search button shows unless it
    // is set.
    ListeChoix->SetAvecBoutonRecherche(!AOption(cSelecSansBoutonRecherche));
    const bool crayon = AOption(cSelecEditableCrayon);
    ListeChoix->SetAvecBoutonCrayon(crayon);
    // An empty event unbinds the handler when the option is absent.
    ListeChoix->OnBoutonCrayonClick =
        crayon ? TNotifyEvent([this](TControl* ASender) { BoutonCrayonClick(ASender); })
               : TNotifyEvent();
    const bool poubelle = AOption(cSelecSupprPoubelle);
    ListeChoix->SetAvecBoutonPoubelle(poubelle);
    ListeChoix->OnBoutonPoubelleClick =
        poubelle ? TNotifyEvent([this](TControl* ASender) { BoutonPoubelleClick(ASender); })
                 : TNotifyEvent();
}

void TListeSelec::AppliquerOptionsGrille() {
    // Built from an empty set, so options of a former content drop out; the fixed-column selection
    // is the one flag carried over from the grid.
    TKlxOptions klx;
    if (ListeChoix->KlxOptions().Contient(AvecSelectionFixedCol))
        klx.Inclure(AvecSelectionFixedCol);
    if (AOption(cSelecAvecMultiSelection)) klx.Inclure(AvecMultiSelec);
    if (AOption(cSelecSelectionCellule)) {
        TListOptions options = ListeChoix->Options();
        options.Inclure(goCellSelect);
        ListeChoix->SetOptions(options);
    }
    // With a check column, the double-click option does not turn on the grid's modification mode.
    if (AOption(cSelecEditableDoubleClic) && !AOption(cSelecAvecCheck))
        klx.Inclure(AvecModification);
    if (AOption(cSelecSupprAvecInfoFantome)) klx.Inclure(AvecSuppression);
    if (AOption(cSelecDropAvecInfoFantome)) klx.Inclure(AvecDragDrop);
    ListeChoix->SetNombreLignes(0, 2, 0);
    const auto titres = static_cast<std::int32_t>(FHauteursLignesTitre.size());
    if (AOption(cSelecAvecLigneNouveau)) {
        ListeChoix->SetLibelleCreationCourt(FLibelleCreationCourt);
        ListeChoix->SetLibelleCreationLong(FLibelleCreationLong);
        klx.Inclure(AvecCreation);
        ListeChoix->SetKlxOptions(klx);
        // The creation line is one more fixed row under the titles: 2 title rows make 3 fixed
        // rows. Code that numbers title rows has to take it off again.
        ListeChoix->SetFixedRows(titres + 1);
    } else {
        ListeChoix->SetKlxOptions(klx);
        ListeChoix->SetFixedRows(titres);
    }
    // The grid hears of its check column before the frozen count, which
    // the check column is not part of.
    ListeChoix->SetAvecColonneCoche(AOption(cSelecAvecCheck));
    ListeChoix->SetNbColonnesFigees(0);
}

void TListeSelec::AppliquerBarresDefilement() {
    // Without either option, the bars set earlier stay as they are.
    if (AOption(cSansAjusterLargeurAuto)) ListeChoix->SetScrollBars(ssBoth);
    // Applied last: no scroll bar wins.
    if (AOption(cSelecSansScrollBars)) ListeChoix->SetScrollBars(ssNone);
}

// --- Refresh -------------------------------------------------------------------------------

bool TListeSelec::Actualiser(bool AGarderSelection) {
    // No added ticks: the present choice is the whole starting point.
    return ActualiserAvecAjouts(AGarderSelection, {}, {});
}

bool TListeSelec::ActualiserEnGardant(const TLignesSelec& ACoches, const TLignesSelec& ADecoches) {
    return ActualiserAvecAjouts(true, ACoches, ADecoches);
}

// Fills the content again from the current ticks plus the ones added. The steps depend on each
// other: ticks are stored before their initial states are taken again, the change is told next,
// and the layout comes last. False means there is no content, or that Remplir asked to stop.
bool TListeSelec::ActualiserAvecAjouts(bool AGarderSelection, const TLignesSelec& ACoches,
                                       const TLignesSelec& ADecoches) {
    AbandonnerActualisationDifferee();
    if (!FContenu) return false;
    TLignesSelec coches = FCoches.Items();
    Ajouter(coches, ACoches);
    TLignesSelec decoches = FDecoches.Items();
    Ajouter(decoches, ADecoches);
    PurgerControlesParesseux();
    // Clears the grid's selection and cells. The ticks still go to Remplir, which receives the
    // flag as well.
    if (!AGarderSelection) {
        ListeChoix->ViderSelection();
        ViderCellulesSelectionnees();
    }
    // Remplir may change both lists and the row count; what it leaves in the lists becomes the new
    // choice.
    if (FContenu->Remplir(this, coches, decoches, FNbLignes, AGarderSelection)) return false;
    SetCoches(coches, decoches);
    // Before the change is told: whoever hears it reads the new rows' states.
    ReprendreEtatsCochesInitiaux();
    SurChangementCoches(true, true);
    Reorganiser();
    return true;
}

// Repaints the panel and its inner grid from what the list already holds; Remplir is not called.
void TListeSelec::Rafraichir() {
    ListeChoix->Invalidate();
    FMoteurListe->Invalidate();
}

// Lets the content settle a change of choice, then brings the grid, the container and the buttons
// into line. The result tells whether CorrigerChoix changed something; a mere adjustment is stored
// but not reported.
bool TListeSelec::SurChangementCoches(bool ACoche, bool AAvecLiees) {
    if (!FContenu) return false;
    TLignesSelec coches, decoches;
    GetCoches(coches, decoches);
    const bool ajuste = FContenu->AjusterChoix(this, ACoche, AAvecLiees, coches, decoches);
    // Called whatever AjusterChoix answered, and on the lists it has just adjusted. Joining the
    // two calls with a short-circuit operator would skip this one.
    const bool corrige = FContenu->CorrigerChoix(this, coches, decoches);
    if (ajuste || corrige) SetCoches(coches, decoches);
    // Cells selected in cell mode must survive; selecting whole rows below would replace them.
    const bool cellulesChoisies = ListeChoix->Options().Contient(goCellSelect) &&
                                  !FMoteurListe->CellulesSelectionnees().empty();
    // Without a check column the ticks are the selection, so the grid is made to show them.
    if (!AOption(cSelecAvecCheck) && !cellulesChoisies)
        SelectionnerGrilleSansRequete(GetLignesCochees());
    // Told after the choice and the grid agree, so a container that reads the list back gets the
    // final state.
    if (FContainer && !AOption(cSelecEditionPure)) FContainer->SurChangementSelection(this);
    MajBoutons();
    return corrige;
}

// --- Selection -----------------------------------------------------------------------------

void TListeSelec::SelectionnerGrilleSansRequete(const TLignesSelec& ALignes) {
    // Must live to the end of the method: destroyed earlier, it would bind the request back before
    // SelectionnerLignes runs.
    TSansRequeteSelection sansRequete(*ListeChoix);
    // The grid's selection numbers count data rows from 1.
    std::vector<std::int32_t> numeros;
    numeros.reserve(ALignes.size());
    // Rows 0 and 3 become numbers 1 and 4.
    for (const std::int32_t ligne : ALignes) numeros.push_back(ligne + 1);
    FMoteurListe->SelectionnerLignes(numeros);
}

TLignesSelec TListeSelec::GetLignesSelectionGrille() {
    TLignesSelec lignes;
    // Goes the other way, from the grid's numbers back to data rows.
    for (const std::uint32_t numero : ListeChoix->GetEnsembleSelection())
        lignes.push_back(NumeroSelectionEnLigne(numero));
    return lignes;
}

TLignesSelec TListeSelec::GetLignesSelectionnees() {
    if (!FContenu) return {};
    // A check list with row actions answers with the grid's selected rows, since its ticks mean
    // something else; the other lists answer with the ticked rows.
    return FAvecSelectionLignes ? GetLignesSelectionGrille() : GetLignesCochees();
}

std::vector<TypeCoordListeSelec> TListeSelec::GetCellulesSelectionnees() {
    return FCellulesSelectionnees;
}

void TListeSelec::ViderCellulesSelectionnees() {
    // The grid and the list each hold the selected cells, so both are emptied together.
    FMoteurListe->SetCellulesSelectionnees({});
    FCellulesSelectionnees.clear();
}

void TListeSelec::SelectionnerLignes(const TLignesSelec& ALignes) {
    // Does nothing in lists where the ticks decide the selection.
    if (FAvecSelectionLignes) SelectionnerGrilleSansRequete(ALignes);
}

bool TListeSelec::EstLigneNouveau(std::int32_t ALigne) const {
    return AOption(cSelecAvecLigneNouveau) && ALigne == -1;
}

bool TListeSelec::EstLigneInvalide(std::int32_t ALigne) const {
    // Row -1 is valid just while the creation line exists, and lower rows are always invalid.
    // There is no upper limit here: row 500 of a 10-row list is not reported.
    return ALigne < -1 || (ALigne == -1 && !AOption(cSelecAvecLigneNouveau));
}

TPoint TListeSelec::GetTailleTexte(const String& ATexte) {
    TCanvas* canvas = ListeChoix->GetCanvas();
    // Before the grid has a canvas, the size is 0 by 0.
    return canvas ? canvas->TextExtent(ATexte) : TPoint{0, 0};
}

void TListeSelec::DessinerTitreContenu(std::int32_t ATitre, std::int32_t AColonne, TCanvas* ACanvas,
                                       const TRect& ARect) {
    // Called after the standard title is drawn, so the content can add its own drawing on top.
    if (FContenu) FContenu->DessinerTitrePersonnalise(this, ATitre, AColonne, ACanvas, ARect);
}

}  // namespace vx
