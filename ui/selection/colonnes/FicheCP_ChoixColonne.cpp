/*
 * Builds the column chooser dialog and keeps three things in step: the model, which holds the
 * shown columns, their order and the cumul count; the transfer list, which works with element
 * numbers; and the cumul combo. ConstruireAffichage fills the model first, numbers the names in
 * FItems, then wires the lists. From then on a gesture is translated from elements or rows to
 * names, put to the model, and followed by Synchroniser, which redraws from the model and
 * notifies. The derived dialog adds combos that add or remove columns through the same path. Flags
 * keep changes made by the code from being taken for the user's.
 */
#include "ui/selection/colonnes/FicheCP_ChoixColonne.h"

#include <algorithm>
#include <array>
#include <memory>

#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/Format.h"
#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"
#include "ui/selection/colonnes/InfoColChoixColonne.h"
#include "ui/selection/colonnes/UtilitaireCP_Affichage.h"

namespace vx {

namespace {

// The caller sets what the click does (ModalResult, OnClick); AOwner frees the button, AParent
// only displays it.
TVXButton* Bouton(TComponent* AOwner, TWinControl* AParent, int ALargeur, const String& ATexte) {
    auto* b = new TVXButton(AOwner);
    b->SetParent(AParent);
    b->SetAlign(alRight);
    b->SetWidth(ALargeur);
    b->SetCaption(ATexte);
    return b;
}

}  // namespace

// Creates the controls once, with the form as owner. The lists have no columns yet, and the
// caption set here stays unless ConstruireAffichage is given a title.
TFicheCPChoixColonne::TFicheCPChoixColonne(TComponent* AOwner) : TVXSkinForm(AOwner, 1) {
    SetCaption(ChargerChaineRessource(FicheCP_ChoixColonne_RS_Titre));
    BorderStyle = bsSizeable;
    Position = poMainFormCenter;
    KeyPreview = true;
    SetClientSize(467, 424);

    PanelPiedDePage = new TVXSkinPanel(this);
    PanelPiedDePage->SetParent(this);
    PanelPiedDePage->SetAlign(alBottom);
    PanelPiedDePage->SetHeight(25);
    BtnFermer =
        Bouton(this, PanelPiedDePage, 71, ChargerChaineRessource(FicheCP_ChoixColonne_RS_Valider));
    BtnFermer->ModalResult = mrOk;
    BtnFermer->Default = true;
    BtnAnnuler =
        Bouton(this, PanelPiedDePage, 75, ChargerChaineRessource(FicheCP_ChoixColonne_RS_Annuler));
    BtnAnnuler->ModalResult = mrCancel;
    BtnAnnuler->Cancel = true;
    BtnLargeursParDefaut =
        Bouton(this, PanelPiedDePage, 195,
               ChargerChaineRessource(FicheCP_ChoixColonne_RS_LargeursParDefaut));
    // Stays hidden until DefinirActionLargeursParDefaut gives it something to run.
    BtnLargeursParDefaut->Hide();
    BtnLargeursParDefaut->OnClick = [this](TControl*) {
        // Only noted: the caller's own action does the work.
        FLargeursParDefautDemandees = true;
        // Tested because calling an empty std::function throws std::bad_function_call.
        if (FActionLargeursParDefaut) FActionLargeursParDefaut();
    };
    BtnFicheAide = new TVXFlatBoutonImage(this);
    BtnFicheAide->SetParent(PanelPiedDePage);
    BtnFicheAide->SetAlign(alRight);
    BtnFicheAide->SetBounds(0, 0, 20, 19);

    GB_DefinitionCumul = new TVXGroupBox(this);
    GB_DefinitionCumul->SetParent(this);
    GB_DefinitionCumul->SetAlign(alTop);
    GB_DefinitionCumul->SetHeight(73);
    GB_DefinitionCumul->SetCaption(
        ChargerChaineRessource(FicheCP_ChoixColonne_RS_TitreGBDefinition));
    PanelDefinitionCumuls = new TVXGridPanel(this);
    PanelDefinitionCumuls->SetParent(GB_DefinitionCumul);
    PanelDefinitionCumuls->SetAlign(alTop);
    // Two halves in width; the rows take their height from their controls, which is why the panel
    // has to be fitted again whenever the explanation changes height.
    PanelDefinitionCumuls->ColumnCollection = {{ssPercent, 50}, {ssPercent, 50}};
    PanelDefinitionCumuls->RowCollection = {{ssAuto, 0}, {ssAuto, 0}};
    HTMLViewerDefinitionCumuls = new TVXHTMLViewer(this);
    HTMLViewerDefinitionCumuls->SetParent(PanelDefinitionCumuls);
    HTMLViewerDefinitionCumuls->RemoveScroll = true;
    HTMLViewerDefinitionCumuls->SetEditable(false);
    // Its width is the panel's, its height its text's.
    HTMLViewerDefinitionCumuls->SetAnchors(TAnchors(akLeft | akTop | akRight));
    HTMLViewerDefinitionCumuls->Document().FDocMargin = 0;
    // A new width wraps the text again: the group follows at once, not only
    // after the form's resizes have settled.
    HTMLViewerDefinitionCumuls->OnResize = [this](TControl*) {
        // Only a change of width wraps the text differently. AjusterDefinitionCumuls sets the
        // height, which would otherwise bring this handler back for nothing. FLargeurExplication
        // starts at -1, so the first real width always counts as new.
        if (HTMLViewerDefinitionCumuls->Width() != FLargeurExplication) AjusterDefinitionCumuls();
    };
    LabelNombreCumuls = new TVXLabel(this);
    LabelNombreCumuls->SetParent(PanelDefinitionCumuls);
    LabelNombreCumuls->SetAnchors(TAnchors(akLeft));
    // Some room before the combo.
    LabelNombreCumuls->SetAlignWithMargins(true);
    LabelNombreCumuls->SetMargins({0, 0, 6, 0});
    LabelNombreCumuls->SetCaption(ChargerChaineRessource(FicheCP_ChoixColonne_RS_NombreCumuls));
    CBNombresCumuls = new TVXComboBox(this);
    CBNombresCumuls->SetParent(PanelDefinitionCumuls);
    CBNombresCumuls->SetAnchors(TAnchors(akLeft));
    CBNombresCumuls->SetWidth(60);
    CBNombresCumuls->OnChange = [this](TControl*) { CBNombresCumulsChange(); };
    PanelDefinitionCumuls->ControlCollection = {
        {HTMLViewerDefinitionCumuls, 0, 0, 2, 1},
        {LabelNombreCumuls, 0, 1, 1, 1},
        {CBNombresCumuls, 1, 1, 1, 1},
    };
    {
        // The Sigma picture, then the explanation, escaped as text.
        String sigma = u"(Σ)";
        try {
            sigma = GetBaliseImageRessource(u"Sigma", TRect{}, u"", u"");
        } catch (const Exception&) {
            // No image cache (a program without one): the sign as text.
        }
        // Only the explanation is escaped: the first argument may be an image tag and must reach
        // the viewer as markup.
        HTMLViewerDefinitionCumuls->SetHTMLString(Format(
            u"<div style=\"text-overflow:clip;\"> %s %s </div>",
            {sigma, FragmentSgml::EchapperCaracteresXml(
                        ChargerChaineRessource(FicheCP_ChoixColonne_RS_DefinitionCumuls), false)}));
    }

    // Aligned to the client area, the lists take what the footer, the cumul group and any
    // decorator leave.
    FTransfert = new TVXSkinTransfert(this);
    FTransfert->ToutSelectionnerSurToutTransferer = true;
    FTransfert->SetParent(this);
    FTransfert->SetAlignWithMargins(true);
    FTransfert->SetAlign(alClient);
}

// Has to happen here, before the base destructor runs and the form's children are freed.
TFicheCPChoixColonne::~TFicheCPChoixColonne() {
    RetirerDecorateur();
}

// The parameter holds its own reference, so passing the decorator already in place is harmless: it
// survives being removed and is put back.
void TFicheCPChoixColonne::SetDecorateur(RefPtr<IDecorateurChoixColonne> ADecorateur) {
    if (!ADecorateur) return;
    RetirerDecorateur();
    FDecorateur = std::move(ADecorateur);
    TControl* controle = FDecorateur->GetControle();
    // A decorator without a control is still kept, since it may want the notifications.
    if (!controle) return;
    controle->SetParent(this);
    // Stacking fixes the order of two controls that share an edge: the footer or the cumul group
    // is named first, the decorator's control second. With another alignment the control is left
    // where that alignment puts it.
    if (controle->Align() == alBottom) {
        const std::array<TControl*, 2> bas{PanelPiedDePage, controle};
        VXControlsUtils::EmpilerControles(bas);
    } else if (controle->Align() == alTop) {
        const std::array<TControl*, 2> haut{GB_DefinitionCumul, controle};
        VXControlsUtils::EmpilerControles(haut);
    }
}

// The control is taken out while the decorator is still referenced, as releasing the last
// reference could destroy both. A control that has since moved to another parent is left alone.
void TFicheCPChoixColonne::RetirerDecorateur() {
    if (!FDecorateur) return;
    // The control is the decorator's: it leaves the form, which would
    // otherwise free it with its children.
    if (TControl* controle = FDecorateur->GetControle(); controle && controle->Parent() == this)
        controle->SetParent(nullptr);
    FDecorateur = nullptr;
}

// A decorator that does not ask for notifications falls through to OnChangement, so exactly one of
// the two is told.
void TFicheCPChoixColonne::NotifierChangement() {
    if (FDecorateur && FDecorateur->AvecNotification()) {
        FDecorateur->Notifier(FModele.Affichees(), FModele.GetNombreCumuls());
        return;
    }
    if (OnChangement) OnChangement();
}

// A name already in FItems keeps its number; a new one goes at the end, so that the numbers the
// lists already hold stay valid. With 5 names known, a new name becomes element 6, and that is
// also its Rang. When the model refuses the column the lists are not touched. The caller runs
// Synchroniser afterwards, once for a whole batch.
void TFicheCPChoixColonne::AjouterColonneDynamique(const TypeDescriptifColonne& ADescriptif) {
    std::uint32_t e = Element(ADescriptif.Nom);
    TypeDescriptifColonne d = ADescriptif;
    if (e == 0) {
        FItems.push_back(d.Nom);
        e = static_cast<std::uint32_t>(FItems.size());
    }
    d.Rang = static_cast<std::int32_t>(e);
    if (!FModele.AjouterColonne(d)) return;
    FTransfert->Ajouter(e, d.Visible, false);
    if (!d.Hint.empty()) FTransfert->AjouterHint(e, d.Hint);
}

// The name stays in FItems on purpose: erasing it would shift the number of every later element
// while the lists still hold the old ones. Should the column come back, it gets its former number.
void TFicheCPChoixColonne::RetirerColonneDynamique(const String& ANom) {
    const std::uint32_t e = Element(ANom);
    if (e == 0 || !FModele.RetirerColonne(ANom)) return;
    FTransfert->Retirer(e);
}

// Returns the button so that the caller can adjust it further. A second call replaces the action.
TVXButton* TFicheCPChoixColonne::DefinirActionLargeursParDefaut(std::function<void()> AAction) {
    FActionLargeursParDefaut = std::move(AAction);
    BtnLargeursParDefaut->Show();
    return BtnLargeursParDefaut;
}

// The order matters: the model decides which choices exist, FItems must be numbered before
// ConstruireTransfert asks for elements, and Synchroniser needs the lists filled. It can be called
// again, since the combo, FItems and the lists are all started afresh.
void TFicheCPChoixColonne::ConstruireAffichage(std::span<const TypeDescriptifColonne> AColonnes,
                                               std::int32_t ANombreChoix, const String& ATitre,
                                               bool AAucunCumulPossible, std::int32_t ANombreCumuls,
                                               std::int32_t ANombreCumulsMax,
                                               bool AAvecTitresCourts) {
    FModele.Construire(AColonnes, ANombreChoix, AAucunCumulPossible, ANombreCumuls,
                       ANombreCumulsMax);
    GB_DefinitionCumul->SetVisible(FModele.AvecDefinitionCumuls());
    {
        // While FMajCombo is set, CBNombresCumulsChange returns at once, so clearing and filling
        // the combo is not taken for a choice by the user.
        FMajCombo = true;
        CBNombresCumuls->Clear();
        for (const std::int32_t n : FModele.ChoixNombresCumuls())
            CBNombresCumuls->Add(Format(u"%d", {n}));
        FMajCombo = false;
    }
    // The element of a column is its place among the titles, from 1.
    FItems = FModele.Ordre();
    // Sorted by long title, not by the list's order, which Synchroniser applies to the shown side.
    // If the comparison ranks Date, Nom, Ville, they become elements 1, 2 and 3. The sort is
    // stable, so equal titles keep the model's order.
    std::stable_sort(FItems.begin(), FItems.end(), [this](const String& A, const String& B) {
        int ordre = 0;
        Comparaisons_TypesCommuns::ComparerTextes(FModele.Descriptif(A)->LibelleLong,
                                                  FModele.Descriptif(B)->LibelleLong, ordre);
        return ordre < 0;
    });
    ConstruireTransfert(AAvecTitresCourts);
    // An empty title leaves the present caption.
    if (!ATitre.empty()) SetCaption(ATitre);
    SetAideTitre(FModele.RubriqueAide(), BtnFicheAide);
    // This also notifies: the decorator or OnChangement hears of the initial state before the user
    // has done anything.
    Synchroniser();
    AjusterDefinitionCumuls();
}

// Needs FItems already numbered, as Element would return 0 for each name. Columns, elements and
// hints of an earlier build are cleared first.
void TFicheCPChoixColonne::ConstruireTransfert(bool AAvecTitresCourts) {
    TVXSkinTransfert& t = *FTransfert;
    t.Vider();
    t.ViderHints();
    // false is the hidden side (Origine), true the shown one (Destination).
    for (const bool affichees : {false, true}) {
        const TypeListeSelection zone = affichees ? Destination : Origine;
        const String titre =
            ChargerChaineRessource(affichees ? FicheCP_ChoixColonne_RS_ColonnesAffichees
                                             : FicheCP_ChoixColonne_RS_ColonnesDisponibles);
        // Both layouts start at the same total width: 50 + 130 = 180, or 180 alone.
        // RepartirColonnes finds the columns again by the names "1" and "2", so these must match
        // there.
        if (AAvecTitresCourts) {
            t.AjouterColonne(affichees, std::make_unique<TInfoColonneChoixColonne>(
                                            *this, zone, u"1", titre, 50));
            t.AjouterColonne(affichees, std::make_unique<TInfoColonneChoixColonne>(
                                            *this, zone, u"2", titre, 130));
        } else {
            t.AjouterColonne(affichees, std::make_unique<TInfoColonneChoixColonne>(
                                            *this, zone, u"2", titre, 180));
        }
    }
    t.DefinirGroupesColonnes();
    t.SetLibellesBoutonsTout(ChargerChaineRessource(FicheCP_ChoixColonne_RS_Toutes),
                             ChargerChaineRessource(FicheCP_ChoixColonne_RS_Aucune));

    // The model is given the selection of the shown side whichever way the element would go, so
    // that it can judge the element together with the rest of the selection.
    t.SurRequetePassage = [this](TComponent*, std::uint32_t AElement, TypeRequete ARequete) {
        return FModele.PeutPasser(NomElement(AElement), ARequete, NomsSelectionAffichees());
    };
    t.SurRequeteTransfert = [](TComponent*, std::uint32_t, std::uint32_t) { return true; };
    // Turns element numbers into names, lets the model move them, then redraws from the model.
    // Both handlers below hold a copy of this lambda, so it outlives the method.
    const auto passer = [this](const TElementsTransfert& AElements, bool AVersAffichees) {
        std::vector<String> noms;
        for (const std::uint32_t e : AElements) noms.push_back(NomElement(e));
        FModele.Passer(noms, AVersAffichees);
        Synchroniser();
    };
    t.SurPassageVersDestination = [passer](TComponent*, const TElementsTransfert& A) {
        passer(A, true);
    };
    t.SurPassageVersOrigine = [passer](TComponent*, const TElementsTransfert& A) {
        passer(A, false);
    };
    // The list counts these rows from 0, the model from 1: moving row 0 to row 2 is asked as 1 to
    // 3.
    t.OnAcceptMove = [this](TComponent*, std::int32_t AAncienne, std::int32_t ANouvelle) {
        return PeutDeplacerLignes(AAncienne + 1, ANouvelle + 1);
    };
    // The first selected row stands for the move, while PeutDeplacerLignes passes the whole
    // selection. The row is made signed before 1 is taken off: row 1 asks for a move to 0, which
    // an unsigned value could not tell from a row below if it went under zero.
    t.SurAutoriserBoutonHaut = [this](TComponent*) {
        const auto selection = FTransfert->GetSelectionDestination();
        if (selection.IsEmpty()) return false;
        const auto r = static_cast<std::int32_t>(selection.GetValue(0));
        return PeutDeplacerLignes(r, r - 1);
    };
    // The mirror of the button above: row r asks for r + 1, and the model judges whether that
    // place exists.
    t.SurAutoriserBoutonBas = [this](TComponent*) {
        const auto selection = FTransfert->GetSelectionDestination();
        if (selection.IsEmpty()) return false;
        const auto r = static_cast<std::int32_t>(selection.GetValue(0));
        return PeutDeplacerLignes(r, r + 1);
    };
    // Makes one handler per side. AAffichees is captured by value because the handler runs long
    // after this call has returned.
    const auto texteGlisse = [this](bool AAffichees) {
        // The row comes from 0.
        return [this, AAffichees](TComponent*, std::int32_t, std::int32_t ALigne) {
            return FModele.TexteGlisser(
                GetNomColonne(AAffichees ? Destination : Origine, ALigne + 1));
        };
    };
    t.SurInfoDragDestination = texteGlisse(true);
    t.SurInfoDragOrigine = texteGlisse(false);
    // Gets two elements and works out their places from 0 in the shown list. The model moves first
    // and the list follows only if it agreed; the other way round, a refused move would leave the
    // two in different orders.
    t.SetOnMoveItem([this](TComponent*, std::uint32_t AInf, std::uint32_t ASup) {
        if (FModele.GetOrdreFige()) return;
        const TypeListe<std::uint32_t> d = FTransfert->GetDestination();
        const std::int32_t a = d.IndexOf(AInf), b = d.IndexOf(ASup);
        if (!FModele.Deplacer(a, b)) return;
        FTransfert->DeplacerDestination(a, b);
        Synchroniser();
    });
    t.OnListeChange = [this](TControl*) { Synchroniser(); };
    t.SurRepartirColonnes = &TFicheCPChoixColonne::RepartirColonnes;

    // The elements are added in the model's order, each on the side the model gives it.
    const std::vector<String>& affichees = FModele.Affichees();
    for (const String& nom : FModele.Ordre()) {
        const std::uint32_t e = Element(nom);
        const bool affichee = std::find(affichees.begin(), affichees.end(), nom) != affichees.end();
        t.Ajouter(e, affichee, false);
        const TypeDescriptifColonne* d = FModele.Descriptif(nom);
        if (d && !d->Hint.empty()) t.AjouterHint(e, d->Hint);
    }
}

// Brings the controls back in line with the model and must follow each change made to it. It ends
// with a notification, so code that makes several changes should call it once, at the end.
void TFicheCPChoixColonne::Synchroniser() {
    const std::vector<String>& affichees = FModele.Affichees();
    // An element ranks by the place of its name in Affichees: with Ville, Nom shown, Ville is 0
    // and Nom 1. A name that is not there gets the size of the list, here 2, and so goes last.
    FTransfert->TrierDestination([this, &affichees](std::uint32_t A, std::uint32_t B) {
        const auto position = [&](std::uint32_t E) {
            return std::find(affichees.begin(), affichees.end(), NomElement(E)) - affichees.begin();
        };
        const auto pa = position(A), pb = position(B);
        return pa < pb ? -1 : pa > pb ? 1 : 0;
    });
    // The index is read back from the model, so the combo also shows a count that was not chosen
    // in it. FMajCombo keeps this from coming back as a user's choice.
    if (FModele.AvecDefinitionCumuls()) {
        FMajCombo = true;
        CBNombresCumuls->SetItemIndex(FModele.IndexChoixCumuls());
        FMajCombo = false;
    }
    FTransfert->Actualiser();
    NotifierChangement();
}

// The model either takes the new count or fills in the message and title that explain the refusal.
void TFicheCPChoixColonne::CBNombresCumulsChange() {
    if (FMajCombo) return;
    String message, titre;
    if (FModele.ChoisirNombreCumuls(CBNombresCumuls->ItemIndex(), message, titre)) {
        Synchroniser();
        return;
    }
    // Refused: the combo goes back to the model's count before the message opens, so the dialog
    // behind it already shows the count in force.
    FMajCombo = true;
    CBNombresCumuls->SetItemIndex(FModele.IndexChoixCumuls());
    FMajCombo = false;
    I_MessageSimple::AfficherInformation(message, titre);
}

// The row is checked first, so that ElementDeLigne is only asked about rows that carry an element.
String TFicheCPChoixColonne::GetNomColonne(TypeListeSelection AZone, std::int32_t ARow) const {
    const bool destination = AZone == Destination;
    if (!FTransfert->EstLigneDElement(destination, ARow)) return String();
    return NomElement(FTransfert->ElementDeLigne(destination, ARow));
}

// 0 means an unknown name, hence numbers from 1: the first name is at offset 0 and gives 1.
std::uint32_t TFicheCPChoixColonne::Element(const String& ANom) const {
    const auto it = std::find(FItems.begin(), FItems.end(), ANom);
    return it == FItems.end() ? 0 : static_cast<std::uint32_t>(it - FItems.begin() + 1);
}

// The reverse of Element: 3 gives FItems[2]. 0, or a number past the end, gives an empty name.
String TFicheCPChoixColonne::NomElement(std::uint32_t AElement) const {
    return AElement >= 1 && AElement <= FItems.size() ? FItems[AElement - 1] : String();
}

// The selection holds row numbers, not elements, so each one goes through GetNomColonne.
std::vector<String> TFicheCPChoixColonne::NomsSelectionAffichees() const {
    std::vector<String> noms;
    for (const std::uint32_t r : FTransfert->GetSelectionDestination().Items())
        noms.push_back(GetNomColonne(Destination, static_cast<std::int32_t>(r)));
    return noms;
}

// A and B count from 1, like the selected rows. The whole selection goes along so that the model
// can judge a move of several rows.
bool TFicheCPChoixColonne::PeutDeplacerLignes(std::int32_t A, std::int32_t B) const {
    std::vector<std::int32_t> lignes;
    for (const std::uint32_t r : FTransfert->GetSelectionDestination().Items())
        lignes.push_back(static_cast<std::int32_t>(r));
    return FModele.PeutDeplacer(lignes, A, B);
}

// The two widths always add up to ALargeurCellules. With a default of 50 for the short titles, 300
// gives 50 and 250; 81 gives min(50, 40) = 40 and 41. Without column "1", column "2" takes
// everything.
void TFicheCPChoixColonne::RepartirColonnes(TVXSkinListe& AListe, std::int32_t ALargeurCellules) {
    TAbstractInfoColonne* courts = AListe.GetColonneParNom(u"1");
    TAbstractInfoColonne* longs = AListe.GetColonneParNom(u"2");
    if (!longs) return;
    const std::int32_t largeurCourts =
        courts ? std::min(courts->GetLargeurDefaultAuDPI(), ALargeurCellules / 2) : 0;
    if (courts) AListe.SetLargeurColonneParNom(u"1", largeurCourts);
    AListe.SetLargeurColonneParNom(u"2", ALargeurCellules - largeurCourts);
}

// Works from the inside out: viewer, then grid panel, then group box, each measured from the one
// before. Setting the viewer's height can raise its OnResize, which calls this method again;
// FAjustementCumuls stops that second entry. A hidden group is skipped.
void TFicheCPChoixColonne::AjusterDefinitionCumuls() {
    if (!GB_DefinitionCumul->Visible() || FAjustementCumuls) return;
    FAjustementCumuls = true;
    TVXHTMLViewer* v = HTMLViewerDefinitionCumuls;
    FLargeurExplication = v->Width();
    // The document's height covers the client area only, so the borders are added back: a viewer
    // 60 high with a client height of 56 has 4 of borders, and a text of 30 makes it 34.
    const int bords = v->Height() - v->ClientHeight();
    const int document = v->CalculerTailleDocument(v->ClientWidth()).Hauteur();
    // A height of 0 means there is nothing measured to fit, and the viewer keeps its present
    // height.
    if (document > 0) v->SetHeight(document + bords);
    AjusterGridPanel(PanelDefinitionCumuls);
    // The group box's caption and frame around the panel: what lies above
    // it, and as much again as its left side below.
    GB_DefinitionCumul->SetHeight(
        PanelDefinitionCumuls->Top() + PanelDefinitionCumuls->Height() +
        PanelDefinitionCumuls->Left() +
        (GB_DefinitionCumul->Width() - GB_DefinitionCumul->ClientWidth()));
    FAjustementCumuls = false;
}

// The base class goes first, so that the text is measured at the settled width.
void TFicheCPChoixColonne::DoPostResize() {
    TVXSkinForm::DoPostResize();
    AjusterDefinitionCumuls();
}

// The base class rescales the controls first; measuring before it would fit the group to sizes
// about to change.
void TFicheCPChoixColonne::ChangeScale(int AM, int AD) {
    TVXSkinForm::ChangeScale(AM, AD);
    AjusterDefinitionCumuls();
}

// The array gives the stacking order, with the place of BtnLargeursParDefaut set even while it is
// hidden.
void TFicheCPChoixColonne::AvantAjustement() {
    TVXSkinForm::AvantAjustement();
    const std::array<TControl*, 4> pied{BtnFermer, BtnAnnuler, BtnLargeursParDefaut, BtnFicheAide};
    VXControlsUtils::EmpilerControles(pied);
}

// Opening the dialog again needs a new ConstruireAffichage, which is what adds the columns to the
// lists.
void TFicheCPChoixColonne::DoClose(TCloseAction& AAction) {
    TVXSkinForm::DoClose(AAction);
    // The result is the model's: the cells, which read this form, go with
    // the run. The form is freed by whoever holds it, never on close.
    FTransfert->SupprimerColonnes();
    // Set last, so that it prevails over whatever the base class chose.
    AAction = caHide;
}

// FUtilitaires keeps the references that hold the utilities alive; FUtilitairesCombos has plain
// pointers into it. FCombos and FUtilitairesCombos grow together, so one index serves both.
TFicheCPChoixColonneDynamique::TFicheCPChoixColonneDynamique(
    TComponent* AOwner, std::span<const RefPtr<IUtilitaireAffichageColonneDynamique>> AUtilitaires)
    : TFicheCPChoixColonne(AOwner), FUtilitaires(AUtilitaires.begin(), AUtilitaires.end()) {
    // Done before any combo exists, so that Annuler goes back to the state before the user's first
    // choice. Utilities without a label are included, though they get no combo.
    for (const auto& u : FUtilitaires)
        if (u) u->Memoriser();
    // Cancelled, every utility is put back as it was.
    BtnAnnuler->OnClick = [this](TControl*) {
        for (const auto& u : FUtilitaires)
            if (u) u->Annuler();
    };
    PanelDynamique = new TVXSkinPanel(this);
    PanelDynamique->SetParent(this);
    PanelDynamique->SetAlign(alTop);
    std::vector<TControl*> lignes;
    int hauteur = 0;
    for (const auto& u : FUtilitaires) {
        if (!u || u->GetLibelleCombo().empty()) continue;
        auto* ligne = new TVXSkinPanel(this);
        ligne->SetParent(PanelDynamique);
        ligne->SetAlign(alTop);
        ligne->SetAlignWithMargins(true);
        ligne->SetMargins({5, 5, 5, 5});
        ligne->SetHeight(22);
        auto* libelle = new TVXLabel(this);
        libelle->SetParent(ligne);
        libelle->SetAlign(alLeft);
        libelle->SetAlignWithMargins(true);
        libelle->SetMargins({0, 3, 6, 0});
        libelle->SetCaption(u->GetLibelleCombo());
        auto* combo = new TVXComboBox(this);
        combo->SetParent(ligne);
        combo->SetAlign(alLeft);
        combo->SetWidth(60);
        // Counting from 0 makes an item's index equal to its count: a maximum of 3 gives 0, 1, 2,
        // 3, and item 2 means 2 columns. ComboDynamiqueChange relies on this.
        for (std::int32_t n = 0; n <= u->GetValeurMax(); ++n) combo->Add(Format(u"%d", {n}));
        combo->SetItemIndex(u->GetValeur());
        // The label first, the combo after it.
        const std::array<TControl*, 2> gauche{libelle, combo};
        VXControlsUtils::EmpilerControles(gauche);
        // Taken before the push_back, so it is this combo's own place. OnChange is set after the
        // initial SetItemIndex, which therefore adds or removes no columns.
        const std::size_t index = FCombos.size();
        combo->OnChange = [this, index](TControl*) { ComboDynamiqueChange(index); };
        FCombos.push_back(combo);
        FUtilitairesCombos.push_back(u.get());
        FValeursInitiales.push_back(u->GetValeur());
        lignes.push_back(ligne);
        // The 10 is the row's top and bottom margins, 5 each: a row 22 high counts for 32, two
        // rows for 64.
        hauteur += ligne->Height() + 10;
    }
    VXControlsUtils::EmpilerControles(lignes);
    PanelDynamique->SetHeight(hauteur);
    // With no labelled utility the panel would be an empty strip, so it is hidden.
    PanelDynamique->SetVisible(!lignes.empty());
    const std::array<TControl*, 2> haut{GB_DefinitionCumul, PanelDynamique};
    VXControlsUtils::EmpilerControles(haut);
}

// An index of -1 (nothing chosen) or an unchanged count does nothing. The old count c is read
// before GetNomsColonnes is called, so the direction stays right even if that call changes the
// utility's count.
void TFicheCPChoixColonneDynamique::ComboDynamiqueChange(std::size_t AIndex) {
    if (AIndex >= FCombos.size()) return;
    IUtilitaireAffichageColonneDynamique* u = FUtilitairesCombos[AIndex];
    const std::int32_t v = FCombos[AIndex]->ItemIndex();
    const std::int32_t c = u->GetValeur();
    if (v < 0 || v == c) return;
    const std::vector<String> noms = u->GetNomsColonnes(v);
    for (const String& nom : noms) {
        // The same list of names serves both ways: going from 2 to 4 adds the names returned for
        // 4, going from 2 to 1 removes those returned for 1.
        if (c < v)
            AjouterColonneDynamique(TypeDescriptifColonne::Create(
                nom, u->GetTitreCourt(nom), u->GetTitreLong(nom), u->GetHintTitre(nom),
                u->GetVisibleParDefaut(nom), false, false, 0, 0));
        else
            RetirerColonneDynamique(nom);
    }
    // Once after the loop, so that the whole batch gives a single redraw and a single
    // notification.
    Synchroniser();
}

}  // namespace vx
