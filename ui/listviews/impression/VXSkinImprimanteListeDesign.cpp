/*
 * Builds the control tree of the print settings panel, then keeps its layout in step with the
 * options the host turns on or off. The constructor creates the controls from top to bottom and
 * wires the transfer list last, while SetParent attaches the tab control and its sheets, and
 * Loaded fills the lists and captions. Most option setters change a visibility flag and call
 * Disposer, the shared layout step. Measuring and stacking need a window, so layout calls made
 * earlier return part way and ApresPremiereCreationFenetre runs them again. GetHauteurIdeale then
 * adds up the resulting heights for the host form.
 */
#include "ui/listviews/impression/VXSkinImprimanteListeDesign.h"

#include <algorithm>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "printing/imprimantes/ListeImprimantes.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/patience/ImageLogo.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/listviews/impression/ChainesImpressionListe.h"
#include "ui/listviews/impression/ConstructeursControles.h"
#include "ui/listviews/impression/VXSkinListeParametrable.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Onglets.h"

namespace vx {

using namespace ConstructionImpression;

namespace {

// Row height shared by the header, title and footer rows, which start at 0, 23 and 46 and so end
// at 69 inside their group box.
constexpr int kHauteurLigneTitre = 23;

// Puts one space on each side, so "Police" becomes " Police ". ActualiserLibelles uses it for
// group box captions and leaves the other captions unpadded.
String Entoure(const String& ATexte) {
    return u" " + ATexte + u" ";
}

// Height of a control with its alignment margins.
int HauteurAvecMarges(const TControl* AControle) {
    // Null counts as 0, so a caller may pass an absent control. Visibility is not looked at here;
    // callers that care test it first.
    if (!AControle) return 0;
    int h = AControle->Height();
    // Margins count when the control aligns with them, whatever values they hold: height 30 with
    // margins 3 and 8 gives 41, or 30 when the flag is off.
    if (AControle->AlignWithMargins()) h += AControle->Margins().Top + AControle->Margins().Bottom;
    return h;
}

// The height of a free panel's content, shown when above 0.
void AjusterPanneauLibre(TVXSkinPanel* APanneau) {
    APanneau->SetHeight(VXControlsUtils::CalculerTailleSelonAlign(APanneau, false).cy);
    APanneau->SetVisible(APanneau->Height() > 0);
}

}  // namespace

// The build order matters: each step stores control pointers that later steps use without a null
// test. ConstruireOnglets must run before BrancherTransfert, which needs ZurSelection, and the
// setters at the end must follow them all.
TVXSkinImprimanteListeDesign::TVXSkinImprimanteListeDesign(TComponent* AOwner)
    : TVXCustomSkinPanel(AOwner) {
    // GetHauteurIdeale adds this padding, 3 + 3 = 6, to the height it returns.
    SetPadding({3, 3, 3, 3});
    // The three free panels start at height 0 and wait for the host to give them one. They are
    // created between the groups in the same sequence that Disposer later stacks.
    PanelSurChoixDonnees =
        Panel(this, u"PanelSurChoixDonnees", this, u"", alTop, {0, 0, 0, 0}, {0, 0, 0, 3});
    ConstruireChoixDonnees();
    PanelSousChoixDonnees =
        Panel(this, u"PanelSousChoixDonnees", this, u"", alTop, {0, 0, 0, 0}, {0, 0, 0, 8});
    ConstruireSortie();
    PanelSousChoixCible =
        Panel(this, u"PanelSousChoixCible", this, u"", alTop, {0, 0, 0, 0}, {0, 0, 0, 8});
    ConstruireOnglets();
    ConstruireBoutons();
    BrancherTransfert();
    SetAffichageUnDocumentParRessource(false);
    SetAffichagePDFUnDocumentParRessource(false);
    SetAffichageEmailApercuDansLeCorpsDuMail(true);
    SetAffichageAdapterLisibiliteNoirEtBlanc(false);
    // A change of visibility here runs Disposer, which reads the title rows and their group box.
    // This call would fail if it came before ConstruireOnglets.
    SetAvecChoixDonnees(true);
}

// Drops the panel's reference to the column manager before the base class is torn down.
TVXSkinImprimanteListeDesign::~TVXSkinImprimanteListeDesign() {
    FGestionnaire = nullptr;
}

void TVXSkinImprimanteListeDesign::ConstruireChoixDonnees() {
    GBRessAImprimer = GroupBox(this, u"GBRessAImprimer", this, u"Données à imprimer", alTop,
                               {0, 0, 0, 45}, {0, 0, 0, 8});
    PanelRessAImprimer = Panel(this, u"PanelRessAImprimer", GBRessAImprimer, u"", alTop,
                               {0, 0, 0, 20}, {0, 0, 0, 0});
    // Each tuple holds the address of a member pointer, so the loop both creates the button and
    // stores it in its field. The positions stay at 0, 0 because left alignment places the
    // buttons, in the order DisposerInterieurs stacks them.
    for (auto [pointeur, nom, texte] : {std::tuple{&RBSelection, u"RBSelection", u"Sélection"},
                                        std::tuple{&RBExtraction, u"RBExtraction", u"Extraction"},
                                        std::tuple{&RBTout, u"RBTout", u"Tout"}}) {
        *pointeur = Radio(this, nom, PanelRessAImprimer, 0, 0, texte);
        (*pointeur)->SetMargins({5, 0, 5, 5});
        (*pointeur)->SetAlignWithMargins(true);
        (*pointeur)->SetAlign(alLeft);
    }
    // A provisional height, replaced in DisposerInterieurs by one measured from the radio buttons
    // once the window exists.
    PanelRessAImprimer->SetHeight(20);
    PanelDetailRessAImprimer = Panel(this, u"PanelDetailRessAImprimer", GBRessAImprimer, u"",
                                     alBottom, {0, 0, 0, 16}, {0, 4, 0, 0});
    // Starts hidden to match FDetailRessources, which is false until SetB_DetailRessources changes
    // both.
    PanelDetailRessAImprimer->SetVisible(false);
    LabelTitreDetailRessources =
        Label(this, u"LabelTitreDetailRessources", PanelDetailRessAImprimer, {0, 0, 0, 0}, alLeft,
              {5, 0, 0, 0}, u"");
    LabelDetailRessources = Label(this, u"LabelDetailRessources", PanelDetailRessAImprimer,
                                  {0, 0, 0, 0}, alLeft, {5, 0, 0, 0}, u"");
}

// Creates the tab control and its five sheets without attaching them: PageControle has no parent
// here and the sheets have no page control. SetParent does both, so the sheets can be filled first
// with controls parented to them.
void TVXSkinImprimanteListeDesign::ConstruireOnglets() {
    PageControle = new TPageControlHacked(this);
    PageControle->SetName(u"PageControle");
    auto onglet = [this](const char16_t* ANom, const char16_t* ATexte) {
        auto* t = new TTabSheet(this);
        t->SetName(ANom);
        t->SetCaption(ATexte);
        return t;
    };
    TabMiseEnPage = onglet(u"TabMiseEnPage", u"Mise en page");
    TabContenu = onglet(u"TabContenu", u"Contenu");
    TabOptions = onglet(u"TabOptions", u"Options");
    TabAutresOptions = onglet(u"TabAutresOptions", u"Autres Options");
    TabParametreEmail = onglet(u"TabParametreEmail", u"Paramètres e-mail");

    // "Mise en page".
    CadreMMP = Panel(this, u"CadreMMP", TabMiseEnPage, u"", alTop, {0, 0, 0, 65}, {0, 0, 0, 0});
    CadreMMP->SetAlignWithMargins(false);
    // The font box takes 185 on the left and the margins box 200 on the right, and the orientation
    // box fills what remains between them. A frame 600 wide leaves it 215, less any margins
    // applied.
    GBPolice =
        GroupBox(this, u"GBPolice", CadreMMP, u"Police", alLeft, {0, 0, 185, 0}, {0, 0, 5, 0});
    GBMarges = GroupBox(this, u"GBMarges", CadreMMP, u"Marges (cm)", alRight, {0, 0, 200, 0},
                        {5, 0, 0, 0});
    GBOrientation = GroupBox(this, u"GBOrientation", CadreMMP, u"Orientation", alClient,
                             {0, 0, 0, 0}, {0, 0, 0, 0});
    EFont = Combo(this, u"EFont", GBPolice, 10, 0, 160, true);
    TailleFont = Label(this, u"TailleFont", GBPolice, 10, 25, u"Taille standard");
    ETailleFont = Combo(this, u"ETailleFont", GBPolice, 125, 23, 45, false);
    Portrait = Radio(this, u"Portrait", GBOrientation, 10, 0, u"Portrait");
    ImagePortrait = Image(this, u"ImagePortrait", GBOrientation, u"ImpPortrait", 100, 17);
    Paysage = Radio(this, u"Paysage", GBOrientation, 10, 20, u"Paysage");
    ImagePaysage = Image(this, u"ImagePaysage", GBOrientation, u"ImpPaysage", 100, 40);
    Haut = Label(this, u"Haut", GBMarges, 10, 2, u"Haut :");
    Bas = Label(this, u"Bas", GBMarges, 10, 22, u"Bas :");
    Gauche = Label(this, u"Gauche", GBMarges, 95, 2, u"Gauche :");
    Droite = Label(this, u"Droite", GBMarges, 95, 22, u"Droite :");
    EHaut = EditNumerique(this, u"EHaut", GBMarges, 45, 0, 33);
    EBas = EditNumerique(this, u"EBas", GBMarges, 45, 20, 33);
    EGauche = EditNumerique(this, u"EGauche", GBMarges, 147, 0, 33);
    EDroite = EditNumerique(this, u"EDroite", GBMarges, 147, 20, 33);

    GBTitrePage = GroupBox(this, u"GBTitrePage", TabMiseEnPage, u"Entête et pied de page", alTop,
                           {0, 65, 0, 65 + 104}, {0, 0, 0, 0});
    GBTitrePage->SetAlignWithMargins(false);
    // Each row is placed by its top offset and is one kHauteurLigneTitre high; the names given
    // here are the component names.
    auto ligne = [this](const char16_t* ANom, int ATop) {
        return Panel(this, ANom, GBTitrePage, u"", alTop, {0, ATop, 0, ATop + kHauteurLigneTitre},
                     {0, 0, 0, 0});
    };
    PanelEntete = ligne(u"PanelEntete", 0);
    PanelTitrePage = ligne(u"PanelTitrePage", kHauteurLigneTitre);
    PanelPiedDePage = ligne(u"PanelPiedDePage", 2 * kHauteurLigneTitre);
    for (TVXSkinPanel* p : {PanelEntete, PanelTitrePage, PanelPiedDePage})
        p->SetAlignWithMargins(false);
    ImpressionEntete = Label(this, u"ImpressionEntete", PanelEntete, {0, 0, 0, 0}, alLeft,
                             {8, 0, 0, 0}, u"Entête :");
    const TRect sansRect{0, 0, 0, 0};
    ImpressionDateEtHeure =
        Case(this, u"ImpressionDateEtHeure", PanelEntete, sansRect, u"Date et heure", alLeft);
    ImpressionNumeroPage =
        Case(this, u"ImpressionNumeroPage", PanelEntete, sansRect, u"Numéro de page", alLeft);
    AvecNomBase = Case(this, u"AvecNomBase", PanelEntete, sansRect, u"Nom de base", alLeft);
    ImpressionNomEtablissement = Case(this, u"ImpressionNomEtablissement", PanelEntete, sansRect,
                                      u"Nom de l'établissement", alLeft);

    ImpressionTitreDePage = Label(this, u"ImpressionTitreDePage", PanelTitrePage, {0, 0, 0, 0},
                                  alLeft, {8, 0, 0, 0}, u"Titre de page :");
    ChkTitre = Case(this, u"ChkTitre", PanelTitrePage, {0, 0, 20, 0}, u"", alLeft);
    // This check box has no text because the label before it serves as its caption. Automatic
    // sizing is turned off before the width is set so that the 20 is kept.
    ChkTitre->SetAutoSize(false);
    ChkTitre->SetWidth(20);
    ETitre = Edit(this, u"ETitre", PanelTitrePage, {0, 0, 200, 0}, alLeft, {0, 0, 0, 0});
    ETitre->SetMaxLength(250);
    FLblChoixEnteteEtab = Label(this, u"FLblChoixEnteteEtab", PanelTitrePage, {0, 0, 0, 0}, alRight,
                                {4, 3, 4, 0}, u"Entête établissement :");
    ChoixEnteteEtablissement =
        Combo(this, u"ChoixEnteteEtablissement", PanelTitrePage, alRight, {0, 0, 0, 0}, 90, true);

    ImpressionPiedDePage = Label(this, u"ImpressionPiedDePage", PanelPiedDePage, {0, 0, 0, 0},
                                 alLeft, {8, 0, 0, 0}, u"Pied de page :");
    ChkPied = Case(this, u"ChkPied", PanelPiedDePage, {0, 0, 20, 0}, u"", alLeft);
    // Same fixed width as ChkTitre, so the title and footer rows are built alike.
    ChkPied->SetAutoSize(false);
    ChkPied->SetWidth(20);
    EPied = Edit(this, u"EPied", PanelPiedDePage, {0, 0, 200, 0}, alLeft, {0, 0, 0, 0});
    EPied->SetMaxLength(250);
    FLblChoixPied = Label(this, u"FLblChoixPied", PanelPiedDePage, {0, 0, 0, 0}, alRight,
                          {4, 3, 4, 0}, u"Pied personnalisé :");
    ChoixPiedDePagePersonnalise = Combo(this, u"ChoixPiedDePagePersonnalise", PanelPiedDePage,
                                        alRight, {0, 0, 0, 0}, 90, true);

    // "Contenu".
    GBContenu = GroupBox(this, u"GBContenu", TabContenu, u"Personnalisation des colonnes", alTop,
                         {0, 0, 0, 190}, {0, 0, 0, 0});
    GBContenu->SetAlignWithMargins(false);
    // Fills the group box and carries the side margins of 6, while the transfer list fills this
    // panel in turn.
    PanelSelection =
        Panel(this, u"PanelSelection", GBContenu, u"", alClient, {0, 0, 0, 0}, {6, 0, 6, 0});
    ZurSelection = new TVXSkinTransfert(this);
    ZurSelection->SetName(u"ZurSelection");
    ZurSelection->SetParent(PanelSelection);
    ZurSelection->SetAlign(alClient);
}

void TVXSkinImprimanteListeDesign::ConstruireBoutons() {
    // This panel and PanelSousListe start at height 0. Disposer measures their content each time
    // and hides them while they are empty, so whoever adds controls to them sets no height.
    PanelSousOnglet =
        Panel(this, u"PanelSousOnglet", this, u"", alBottom, {0, 0, 0, 0}, {0, 0, 0, 0});
    PanelSousOnglet->SetAlignWithMargins(false);
    PanelSousListe =
        Panel(this, u"PanelSousListe", this, u"", alBottom, {0, 0, 0, 0}, {0, 0, 0, 0});
    PanelSousListe->SetAlignWithMargins(false);
    PanelBoutons = Panel(this, u"PanelBoutons", this, u"", alBottom, {0, 0, 0, 30}, {0, 0, 0, 0});
    PanelBoutons->SetAlignWithMargins(false);
    BoutonPrint = Bouton(this, u"BoutonPrint", PanelBoutons, u"Imprimer", alRight, {2, 3, 0, 0});
    BoutonPreview = Bouton(this, u"BoutonPreview", PanelBoutons, u"Aperçu", alRight, {2, 3, 0, 0});
    BoutonQuitter = Bouton(this, u"BoutonQuitter", PanelBoutons, u"Fermer", alRight, {2, 3, 0, 0});
    // In a modal form a button with a modal result closes the form with that result, so closing
    // needs no click handler.
    BoutonQuitter->ModalResult = mrCancel;
    BoutonFormatImpression = Bouton(this, u"BoutonFormatImpression", PanelBoutons,
                                    u"Gestion des paramètres d'impression", alLeft, {0, 3, 0, 0});
    BoutonFormatImpression->SetAutoSize(true);
    // Hidden to agree with the initial FBoutonsVisible, which holds the other three buttons. The
    // two must change together.
    BoutonFormatImpression->SetVisible(false);
}

// The callbacks capture the panel and read its events and FGestionnaire at each call, not when
// they are wired. The host can therefore set or replace either of them after construction. When
// both are present the event wins and the manager is not asked.
void TVXSkinImprimanteListeDesign::BrancherTransfert() {
    ZurSelection->SetOnListeChange([this](TComponent*) {
        // With neither an event nor a manager, a change of the list is simply not passed on.
        if (OnZurSelectionListeChange)
            OnZurSelectionListeChange(this, ZurSelection);
        else if (FGestionnaire)
            FGestionnaire->ListeChange();
    });
    ZurSelection->SetSurRequetePassage([this](TComponent*, std::uint32_t AElement, TypeRequete) {
        if (OnZurSelectionSurRequetePassage)
            return OnZurSelectionSurRequetePassage(this, ZurSelection, AElement);
        if (FGestionnaire) return FGestionnaire->RequetePassage(AElement);
        return true;
    });
    ZurSelection->SetSurAutoriserBoutonBas([this](TComponent*) {
        if (OnZurSelectionSurAutoriserBoutonBas)
            return OnZurSelectionSurAutoriserBoutonBas(this, ZurSelection);
        if (FGestionnaire) return FGestionnaire->AutoriserBoutonBas();
        return true;
    });
    ZurSelection->SetSurAutoriserBoutonHaut([this](TComponent*) {
        if (OnZurSelectionSurAutoriserBoutonHaut)
            return OnZurSelectionSurAutoriserBoutonHaut(this, ZurSelection);
        if (FGestionnaire) return FGestionnaire->AutoriserBoutonHaut();
        return true;
    });
    // Moves and the two drag texts below have no event on the panel: they go straight to the
    // manager, and without one a move is not reported.
    ZurSelection->SetOnMoveItem([this](TComponent* Sender, std::uint32_t AInf, std::uint32_t ASup) {
        if (FGestionnaire) FGestionnaire->DeplacerElement(Sender, AInf, ASup);
    });
    ZurSelection->SetSurInfoDragDestination([this](TComponent* Sender, std::int32_t ACol,
                                                   std::int32_t ARow) -> String {
        return FGestionnaire ? FGestionnaire->InfoDragDestination(Sender, ACol, ARow) : String();
    });
    ZurSelection->SetSurInfoDragOrigine(
        [this](TComponent* Sender, std::int32_t ACol, std::int32_t ARow) -> String {
            return FGestionnaire ? FGestionnaire->InfoDragOrigine(Sender, ACol, ARow) : String();
        });
}

// Runs the part of the setup that needs a parent. Detaching with a null parent stops after the
// base call, since there is nothing to attach or lay out. Each later change of parent goes through
// the whole sequence again.
void TVXSkinImprimanteListeDesign::SetParent(TWinControl* AParent) {
    TVXCustomSkinPanel::SetParent(AParent);
    if (!AParent) return;
    RemplirCombosUnites();
    // The tab control gets its parent before the sheets join it, and the sheets join in the order
    // in which their tabs appear.
    PageControle->SetParent(this);
    PageControle->SetAlign(alClient);
    for (TTabSheet* t :
         {TabMiseEnPage, TabContenu, TabOptions, TabAutresOptions, TabParametreEmail})
        t->SetPageControl(PageControle);
    TabMiseEnPage->SetTabVisible(true);
    // The affichage setters can run before the sheets are attached, so their stored flags are
    // applied again here.
    TabContenu->SetTabVisible(FContenuAffichage);
    TabOptions->SetTabVisible(FOptionsAffichage);
    TabAutresOptions->SetTabVisible(FOptions2Affichage);
    TabParametreEmail->SetTabVisible(false);
    // Going through -1 makes 0 a real change of index even when the first page was already the
    // active one.
    PageControle->SetActivePageIndex(-1);
    PageControle->SetActivePageIndex(0);
    Disposer();
}

// Makes up for the layout calls that returned early for lack of a window. The interiors go first
// because Disposer fits the outer boxes to the heights they end up with.
void TVXSkinImprimanteListeDesign::ApresPremiereCreationFenetre() {
    TVXCustomSkinPanel::ApresPremiereCreationFenetre();
    DisposerInterieurs();
    Disposer();
}

// Stacking gives the stacked controls their tab order and measures their
// parents' windows: it waits for the panel's window, made with its form's
// (a window made earlier would escape the form's scaling to its resolution).
void TVXSkinImprimanteListeDesign::DisposerInterieurs() {
    VXControlsUtils::EmpilerControles(std::vector<TControl*>{RBSelection, RBExtraction, RBTout});
    // Measured after the stacking above, so that the row takes the height its buttons need instead
    // of the 20 given at construction.
    PanelRessAImprimer->SetHeight(
        VXControlsUtils::CalculerTailleSelonAlign(PanelRessAImprimer, false).cy);
    VXControlsUtils::EmpilerControles(
        std::vector<TControl*>{ImpressionEntete, ImpressionDateEtHeure, ImpressionNumeroPage,
                               AvecNomBase, ImpressionNomEtablissement});
    // The captions may have been loaded before the window existed, in which case their own call to
    // this method did nothing.
    DisposerLignesTitre();
    DisposerInterieursSortie();
}

// The size list is built from the bounds as they stand now, so a host that wants other bounds sets
// them before loading. OnDefinirContenuListe is optional; without it the transfer list is left as
// it is.
void TVXSkinImprimanteListeDesign::Loaded() {
    TVXCustomSkinPanel::Loaded();
    RemplirPolices();
    RemplirTailles();
    RemplirCopies();
    if (OnDefinirContenuListe) OnDefinirContenuListe(this, ZurSelection);
    ActualiserLibelles();
    ActualiserActivationsSortie();
}

void TVXSkinImprimanteListeDesign::RemplirPolices() {
    EFont->Clear();
    bool imprimante = false;
    // A failure while querying the printers counts as having no printer: the font list then stays
    // empty and loading goes on.
    try {
        imprimante = ListeImprimantes().Courante().has_value();
    } catch (const Exception&) {
        imprimante = false;
    }
    // No printer lists its own fonts here: while one exists, the faces the
    // program can draw are offered.
    if (imprimante)
        for (const String& famille : FamillesPolicesDisponibles()) EFont->Add(famille);
    const int arial = EFont->IndexOf(u"Arial");
    // Prefers Arial, then the first face, and selects nothing when the list is empty.
    EFont->SetItemIndex(arial >= 0 ? arial : (EFont->Count() > 0 ? 0 : -1));
}

void TVXSkinImprimanteListeDesign::RemplirTailles() {
    ETailleFont->Clear();
    for (std::int32_t t = FTailleFontMin; t <= FTailleFontMax; ++t) ETailleFont->Add(IntToStr(t));
    // An empty range adds no item, so nothing can be selected.
    if (FTailleFontMax < FTailleFontMin)
        ETailleFont->SetItemIndex(-1);
    else if (8 < FTailleFontMin || 8 > FTailleFontMax)
        ETailleFont->SetItemIndex(0);
    else
        ETailleFont->SetItemIndex(8 - FTailleFontMin);
}

// A value outside 1 to 39 is ignored and the old bound stays. One above the maximum is lowered to
// it: asking for 20 when the maximum is 12 gives 12.
void TVXSkinImprimanteListeDesign::SetTailleFontMin(std::int32_t AValue) {
    if (AValue < 1 || AValue > 39) return;
    FTailleFontMin = std::min(AValue, FTailleFontMax);
}

// Mirrors the minimum: asking for 4 when the minimum is 6 gives 6. Because each setter clamps
// against the other bound's current value, the order of the two calls can change the result. To go
// from 1-12 to 20-30, the maximum has to be set first.
void TVXSkinImprimanteListeDesign::SetTailleFontMax(std::int32_t AValue) {
    if (AValue < 1 || AValue > 39) return;
    FTailleFontMax = std::max(AValue, FTailleFontMin);
}

void TVXSkinImprimanteListeDesign::ActualiserLibelles() {
    // One string serves as the test for the whole set. If it loads empty, the method stops and the
    // captions given at construction remain, rather than being blanked one by one.
    if (ChargerChaineRessource(ChainesImpressionVCL_RS_Configuration).empty()) return;
    auto texte = [](const ChaineRessource& R) { return ChargerChaineRessource(R); };
    GBRessAImprimer->SetCaption(Entoure(texte(ChainesImpressionVCL_RS_RessourceAImprimer)));
    RBSelection->SetCaption(texte(ChainesImpressionVCL_RS_Selection));
    RBExtraction->SetCaption(texte(ChainesImpressionVCL_RS_Extraction));
    RBTout->SetCaption(texte(ChainesImpressionVCL_RS_Tout));
    LabelTitreDetailRessources->SetCaption(texte(ChainesImpressionVCL_RS_Detail));
    TabMiseEnPage->SetCaption(texte(ChainesImpressionVCL_RS_Miseenpage));
    TabContenu->SetCaption(texte(ChainesImpressionVCL_RS_Contenu));
    TabOptions->SetCaption(texte(ChainesImpressionVCL_RS_Options));
    TabAutresOptions->SetCaption(texte(ChainesImpressionVCL_RS_AutresOptions));
    TabParametreEmail->SetCaption(texte(ChainesImpressionVCL_RS_ParametreEmail));
    GBPolice->SetCaption(Entoure(texte(ChainesImpressionVCL_RS_Police)));
    GBOrientation->SetCaption(Entoure(texte(ChainesImpressionVCL_RS_Orientation)));
    GBMarges->SetCaption(Entoure(texte(ChainesImpressionVCL_RS_Margescm)));
    GBTitrePage->SetCaption(Entoure(texte(ChainesImpressionVCL_RS_TitreDePageEtPiedDePage)));
    TailleFont->SetCaption(texte(ChainesImpressionVCL_RS_TailleStandard));
    Portrait->SetCaption(texte(ChainesImpressionVCL_RS_Portrait));
    Paysage->SetCaption(texte(ChainesImpressionVCL_RS_Paysage));
    Haut->SetCaption(texte(ChainesImpressionVCL_RS_Haut));
    Bas->SetCaption(texte(ChainesImpressionVCL_RS_Bas));
    Gauche->SetCaption(texte(ChainesImpressionVCL_RS_Gauche));
    Droite->SetCaption(texte(ChainesImpressionVCL_RS_Droite));
    ImpressionEntete->SetCaption(texte(ChainesImpressionVCL_RS_LabelEntete) + u" :");
    ImpressionTitreDePage->SetCaption(texte(ChainesImpressionVCL_RS_TitreDepage) + u" :");
    ImpressionPiedDePage->SetCaption(texte(ChainesImpressionVCL_RS_PiedDepage) + u" :");
    ImpressionDateEtHeure->SetCaption(texte(ChainesImpressionVCL_RS_DateEtHeure));
    ImpressionNumeroPage->SetCaption(texte(ChainesImpressionVCL_RS_NumeroPage));
    ImpressionNomEtablissement->SetCaption(texte(ChainesImpressionVCL_RS_NomEtablissement));
    AvecNomBase->SetCaption(texte(ChainesImpressionVCL_RS_NomBase));
    FLblChoixEnteteEtab->SetCaption(texte(ChainesImpressionVCL_RS_ChoixEntete));
    FLblChoixPied->SetCaption(texte(ChainesImpressionVCL_RS_ChoixPiedDePage));
    GBContenu->SetCaption(Entoure(texte(VXSkinImprimanteListeDesign_RS_PersonnalisationColonnes)));
    BoutonPreview->SetCaption(texte(ChainesImpressionVCL_RS_Apercu));
    BoutonQuitter->SetCaption(texte(ChainesImpressionVCL_RS_Fermer));
    BoutonFormatImpression->SetCaption(texte(ChainesImpressionVCL_RS_GestionFormatImpression));
    ActualiserLibellesSortie();
    // New captions change the widths of the labels, so the rows that hold them are measured and
    // stacked again.
    DisposerLignesTitre();
}

// --- Properties --------------------------------------------------------------

bool TVXSkinImprimanteListeDesign::AvecChoixDonnees() const {
    return GBRessAImprimer->Visible();
}

void TVXSkinImprimanteListeDesign::SetAvecChoixDonnees(bool AValue) {
    // The old value is read before it is overwritten, so setting the same value again costs no new
    // layout.
    const bool change = GBRessAImprimer->Visible() != AValue;
    GBRessAImprimer->SetVisible(AValue);
    if (change) Disposer();
}

bool TVXSkinImprimanteListeDesign::AvecChoixCible() const {
    return GBSortieImpression->Visible();
}

void TVXSkinImprimanteListeDesign::SetAvecChoixCible(bool AValue) {
    const bool change = GBSortieImpression->Visible() != AValue;
    GBSortieImpression->SetVisible(AValue);
    if (change) Disposer();
}

// The frame disappears when all three choices are off. One remaining choice, such as the margins
// alone, keeps it shown.
void TVXSkinImprimanteListeDesign::AppliquerVisibiliteCadreMMP() {
    CadreMMP->SetVisible(FAvecChoixOrientation || FAvecChoixMarges || FAvecChoixPolice);
}

void TVXSkinImprimanteListeDesign::SetAvecChoixOrientation(bool AValue) {
    // The flag starts true, like the box it mirrors, so an equal value means there is nothing to
    // update.
    if (AValue == FAvecChoixOrientation) return;
    FAvecChoixOrientation = AValue;
    GBOrientation->SetVisible(AValue);
    AppliquerVisibiliteCadreMMP();
}

void TVXSkinImprimanteListeDesign::SetAvecChoixMarges(bool AValue) {
    if (AValue == FAvecChoixMarges) return;
    FAvecChoixMarges = AValue;
    GBMarges->SetVisible(AValue);
    AppliquerVisibiliteCadreMMP();
}

void TVXSkinImprimanteListeDesign::SetAvecChoixPolice(bool AValue) {
    FAvecChoixPolice = AValue;
    GBPolice->SetVisible(AValue);
    AppliquerVisibiliteCadreMMP();
    // With no font box to its left, the orientation box needs no gap on that side.
    if (!AValue) {
        TMargins m = GBOrientation->Margins();
        m.Left = 0;
        GBOrientation->SetMargins(m);
    }
}

bool TVXSkinImprimanteListeDesign::AvecChoixInfosPageEntete() const {
    return PanelEntete->Visible();
}

// Two layouts are needed: Disposer decides whether the surrounding group box still shows and fits
// its height, then DisposerLignesTitre stacks the rows again. Hiding the last visible row hides
// the group box too.
void TVXSkinImprimanteListeDesign::SetAvecChoixInfosPageEntete(bool AValue) {
    PanelEntete->SetVisible(AValue);
    Disposer();
    DisposerLignesTitre();
}

bool TVXSkinImprimanteListeDesign::AvecChoixInfosPageTitreDePage() const {
    return PanelTitrePage->Visible();
}

void TVXSkinImprimanteListeDesign::SetAvecChoixInfosPageTitreDePage(bool AValue) {
    PanelTitrePage->SetVisible(AValue);
    Disposer();
    DisposerLignesTitre();
}

bool TVXSkinImprimanteListeDesign::AvecChoixInfosPagePiedDePage() const {
    return PanelPiedDePage->Visible();
}

void TVXSkinImprimanteListeDesign::SetAvecChoixInfosPagePiedDePage(bool AValue) {
    PanelPiedDePage->SetVisible(AValue);
    Disposer();
    DisposerLignesTitre();
}

bool TVXSkinImprimanteListeDesign::AvecOnglets() const {
    return PageControle->Visible();
}

// Hiding the tabs also takes them out of GetHauteurIdeale, which then returns the height of the
// fixed parts.
void TVXSkinImprimanteListeDesign::SetAvecOnglets(bool AValue) {
    PageControle->SetVisible(AValue);
    Disposer();
}

void TVXSkinImprimanteListeDesign::SetBoutonsVisible(TypeBoutons AValue) {
    FBoutonsVisible = AValue;
    BoutonQuitter->SetVisible(AValue.Contient(TypeBouton::BoutonFermer));
    BoutonPreview->SetVisible(AValue.Contient(TypeBouton::BoutonApercu));
    BoutonPrint->SetVisible(AValue.Contient(TypeBouton::BoutonImprimer));
    BoutonFormatImpression->SetVisible(AValue.Contient(TypeBouton::BoutonFormatImpression));
    // An empty set hides the whole strip, so its height is no longer counted in GetHauteurIdeale.
    PanelBoutons->SetVisible(!AValue.EstVide());
    Disposer();
}

// The flag is kept in a field because SetParent applies it again when it attaches the sheets. A
// sheet whose tab is hidden does not count towards the ideal height.
void TVXSkinImprimanteListeDesign::SetContenu_Affichage(bool AValue) {
    FContenuAffichage = AValue;
    GBContenu->SetVisible(AValue);
    TabContenu->SetTabVisible(AValue);
}

void TVXSkinImprimanteListeDesign::SetOptions_Affichage(bool AValue) {
    FOptionsAffichage = AValue;
    TabOptions->SetTabVisible(AValue);
}

void TVXSkinImprimanteListeDesign::SetOptions2_Affichage(bool AValue) {
    FOptions2Affichage = AValue;
    TabAutresOptions->SetTabVisible(AValue);
}

void TVXSkinImprimanteListeDesign::SetB_DetailRessources(bool AValue) {
    FDetailRessources = AValue;
    PanelDetailRessAImprimer->SetVisible(AValue);
    // Showing or hiding the detail row changes what the data group box contains, so its height is
    // fitted again before the two labels are placed.
    Disposer();
    DisposerLignesTitre();
}

namespace {

std::int32_t HauteurLibre(const TVXSkinPanel* APanneau) {
    return APanneau->Height();
}

// At height 0 the margins are switched off as well, so an unused panel leaves no gap. With a
// bottom margin of 8, a height of 50 takes up 58 and a height of 0 takes up 0.
void DefinirHauteurLibre(TVXSkinPanel* APanneau, std::int32_t AHauteur, int AMargeBas) {
    APanneau->SetHeight(AHauteur);
    APanneau->SetAlignWithMargins(AHauteur != 0);
    APanneau->SetMargins({0, 0, 0, AMargeBas});
}

}  // namespace

std::int32_t TVXSkinImprimanteListeDesign::HauteurPanelSurChoixDonnees() const {
    return HauteurLibre(PanelSurChoixDonnees);
}
// The bottom margins passed by these three setters, 3, 8 and 8, repeat the ones given in the
// constructor, so a change of spacing has to be made in both places.
void TVXSkinImprimanteListeDesign::SetHauteurPanelSurChoixDonnees(std::int32_t AValue) {
    DefinirHauteurLibre(PanelSurChoixDonnees, AValue, 3);
}
std::int32_t TVXSkinImprimanteListeDesign::HauteurPanelSousChoixDonnees() const {
    return HauteurLibre(PanelSousChoixDonnees);
}
void TVXSkinImprimanteListeDesign::SetHauteurPanelSousChoixDonnees(std::int32_t AValue) {
    DefinirHauteurLibre(PanelSousChoixDonnees, AValue, 8);
}
std::int32_t TVXSkinImprimanteListeDesign::HauteurPanelSousChoixCible() const {
    return HauteurLibre(PanelSousChoixCible);
}
void TVXSkinImprimanteListeDesign::SetHauteurPanelSousChoixCible(std::int32_t AValue) {
    DefinirHauteurLibre(PanelSousChoixCible, AValue, 8);
}
// The value is whatever Disposer last measured from the panel's content, not a height chosen by
// the host.
std::int32_t TVXSkinImprimanteListeDesign::HauteurPanelSousOnglet() const {
    return PanelSousOnglet->Height();
}

// Keeps a plain pointer and makes this panel the list's parent. Null clears the pointer and
// returns without a new layout.
void TVXSkinImprimanteListeDesign::SetListeParametrable(TVXSkinListeParametrable* AValue) {
    FListeParametrable = AValue;
    if (!AValue) return;
    AValue->SetParent(this);
    // A hidden list is neither aligned nor recalculated here, and GetHauteurIdeale leaves it out
    // as well.
    if (AValue->Visible()) {
        AValue->SetAlign(alBottom);
        AValue->RecalculerZone();
    }
    Disposer();
}

// --- Layout ------------------------------------------------------------------

void TVXSkinImprimanteListeDesign::Disposer() {
    DisposerLigneImprimante();
    GBTitrePage->SetVisible(PanelEntete->Visible() || PanelTitrePage->Visible() ||
                            PanelPiedDePage->Visible());
    // The rest measures and stacks: once its window exists (see
    // DisposerInterieurs).
    if (!HandleAllocated()) return;
    // Heights are settled before anything is stacked, since the stacking places each control after
    // the ones before it.
    GBTitrePage->AjusterHauteurAuContenu();
    GBRessAImprimer->AjusterHauteurAuContenu();
    AjusterPanneauLibre(PanelSousOnglet);
    AjusterPanneauLibre(PanelSousListe);
    // Leaves out controls that are null or have no parent, which lets FListeParametrable stand in
    // the list below even when the host gave none.
    auto empiler = [](std::initializer_list<TControl*> AControles) {
        std::vector<TControl*> presents;
        for (TControl* c : AControles)
            if (c && c->Parent()) presents.push_back(c);
        VXControlsUtils::EmpilerControles(presents);
    };
    // Each list runs from the edge its controls align to towards the middle: downwards for the
    // first, upwards from the buttons for the second, and leftwards for the buttons themselves.
    empiler({PanelSurChoixDonnees, GBRessAImprimer, PanelSousChoixDonnees, GBSortieImpression,
             PanelSousChoixCible});
    empiler({PanelBoutons, PanelSousListe, FListeParametrable, PanelSousOnglet});
    empiler({BoutonPrint, BoutonPreview, BoutonQuitter});
}

// Called whenever a caption or the visibility of a row changes. Without a window it does nothing,
// and DisposerInterieurs calls it once the window exists.
void TVXSkinImprimanteListeDesign::DisposerLignesTitre() {
    if (!HandleAllocated()) return;
    // The detail text just right of its title, whatever their captions.
    for (TVXLabel* l : {LabelTitreDetailRessources, LabelDetailRessources}) l->SetAutoSize(true);
    VXControlsUtils::EmpilerControles(
        std::vector<TControl*>{LabelTitreDetailRessources, LabelDetailRessources});
    // The labels must take the width of their text before the stacking, which sets each one
    // against its combo box.
    for (TVXLabel* l : {FLblChoixEnteteEtab, FLblChoixPied}) l->SetAutoSize(true);
    VXControlsUtils::EmpilerControles(
        std::vector<TControl*>{ChoixPiedDePagePersonnalise, FLblChoixPied});
    VXControlsUtils::EmpilerControles(
        std::vector<TControl*>{ChoixEnteteEtablissement, FLblChoixEnteteEtab});
    VXControlsUtils::EmpilerControles(std::vector<TControl*>{ImpressionPiedDePage, ChkPied, EPied});
    VXControlsUtils::EmpilerControles(
        std::vector<TControl*>{ImpressionTitreDePage, ChkTitre, ETitre});
    VXControlsUtils::EmpilerControles(
        std::vector<TControl*>{PanelEntete, PanelTitrePage, PanelPiedDePage});
}

// Adds the fixed parts to the tallest visible tab, so that changing tabs never calls for a taller
// form. With 200 of fixed parts, a tab strip of 24 and tabs of 169 and 190, the result is max(393,
// 414) = 414.
std::int32_t TVXSkinImprimanteListeDesign::GetHauteurIdeale() const {
    std::int32_t fixe = 0;
    // The free panels are added without a visibility test, since an empty one has height 0.
    for (const TControl* c : std::initializer_list<const TControl*>{
             PanelSurChoixDonnees, PanelSousChoixDonnees, PanelSousChoixCible, PanelSousOnglet,
             PanelSousListe})
        fixe += HauteurAvecMarges(c);
    if (GBRessAImprimer->Visible()) fixe += HauteurAvecMarges(GBRessAImprimer);
    if (GBSortieImpression->Visible()) fixe += HauteurAvecMarges(GBSortieImpression);
    if (PanelBoutons->Visible()) fixe += HauteurAvecMarges(PanelBoutons);
    const TMargins& marges = Margins();
    const bool avecMarges = AlignWithMargins();
    fixe += (avecMarges ? marges.Top + marges.Bottom : 0) + Padding().Top + Padding().Bottom;

    std::int32_t resultat = 0;
    if (PageControle->Visible()) {
        const TRect page = PageControle->ClientRect();
        // What the tab control uses beyond its page area, such as the tab strip, found as its full
        // height less that of its client area.
        const std::int32_t bandeau = PageControle->Height() - page.Hauteur();
        const std::int32_t margesOnglets =
            PageControle->AlignWithMargins()
                ? PageControle->Margins().Top + PageControle->Margins().Bottom
                : 0;
        for (int i = 0; i < PageControle->PageCount(); ++i) {
            TTabSheet* onglet = PageControle->Pages(i);
            if (!onglet->TabVisible()) continue;
            std::int32_t contenu = 0;
            // The heights are summed, which suits sheets whose controls are stacked from the top.
            // Two controls placed side by side would both be counted.
            for (int k = 0; k < onglet->ControlCount(); ++k)
                if (TControl* c = onglet->Controls(k); c->Visible())
                    contenu += HauteurAvecMarges(c);
            if (onglet->AlignWithMargins())
                contenu += onglet->Margins().Top + onglet->Margins().Bottom;
            resultat = std::max(resultat, fixe + contenu + bandeau + margesOnglets);
        }
    }
    // No tab took part, because the tab control is hidden or no sheet shows its tab, so the fixed
    // parts alone give the height.
    if (resultat == 0) resultat = fixe;
    // The panel's own margins were included in fixe and are taken out again here, so the height
    // returned is that of the panel without them.
    if (resultat > 0 && avecMarges) resultat -= marges.Top + marges.Bottom;
    // The column list sits outside the tabs and adds the same height whichever tab is tallest, so
    // it is added after the maximum is taken.
    if (FListeParametrable && FListeParametrable->Visible())
        resultat += HauteurAvecMarges(FListeParametrable);
    return resultat;
}

}  // namespace vx
