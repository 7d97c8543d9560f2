/*
 * Builds a modal dialog that chooses a page range and a number of copies, and keeps the choice in
 * FDocument while the user works. The constructor creates the controls once; FormShow then resets
 * the range and the print flag, enables the choices the document allows and writes captions and
 * edits at every showing. From there the radio buttons write the whole range, and each edit writes
 * its own value when it is left. The caller must therefore fill the page count, the current page
 * and the copies before the showing, and reads the same structure afterwards.
 */
#include "console/impression/FicheApercuImpConfiguration.h"

#include "foundation/text/ChainesStd.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"

namespace vx {

namespace {

// Sizes at 96 DPI.
constexpr int kLargeurClient = 248, kHauteurClient = 188;
constexpr int kMarge = 8;
// Holds three rows of radio buttons placed at 22, 48 and 74: the last one ends at 74 + 20 = 94,
// inside the 104 of the box.
constexpr int kHauteurGroupe = 104;
constexpr int kHauteurLigne = 20;
constexpr int kLargeurEditPage = 44;
constexpr int kLargeurBouton = 80;
// The page and copy edits take four digits at most.
constexpr int kLongueurMaxEdit = 4;

// Callers that align a control do so after this call, once it has its parent.
void MettreDans(TControl* AControle, const char16_t* ANom, TWinControl* AParent) {
    AControle->SetName(ANom);
    AControle->SetParent(AParent);
}

}  // namespace

// The captions are not set here, since one of them shows the current page: hooking FormShow to
// OnShow lets the caller fill Document() between construction and showing.
TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheApercuImpConfiguration_RS_Titre), 1) {
    CreerComposants();
    OnShow = [this](TControl* S) { FormShow(S); };
}

// Nothing is deleted by hand: every control is created with an owner, which is the form or a
// control that the form owns.
TFicheApercuImpConfiguration::~TFicheApercuImpConfiguration() = default;

void TFicheApercuImpConfiguration::CreerComposants() {
    SetClientSize(kLargeurClient, kHauteurClient);
    SetPadding({kMarge, kMarge, kMarge, kMarge});
    SetPosition(poOwnerFormCenter);
    SetMaximiser(false);

    CreerSelectionPages();

    auto* panelCopies = new TVXSkinPanel(this);
    // The top of 105, one past the height of the group box, places this panel under the box when
    // both are aligned to the top.
    panelCopies->SetBounds(0, kHauteurGroupe + 1, kLargeurClient, kHauteurLigne);
    panelCopies->SetMargins({0, kMarge, 0, 0});
    panelCopies->SetAlignWithMargins(true);
    MettreDans(panelCopies, u"PanelCopies", this);
    panelCopies->SetAlign(alTop);
    LabelNombreCopies = new TVXLabel(panelCopies);
    // Fixed bounds, the text centred on the edit's line.
    LabelNombreCopies->SetAutoSize(false);
    LabelNombreCopies->SetBounds(4, 0, 90, kHauteurLigne);
    LabelNombreCopies->SetLayout(tlCenter);
    MettreDans(LabelNombreCopies, u"LabelNombreCopies", panelCopies);
    EditNombreCopies = new TVXEdit(panelCopies);
    EditNombreCopies->SetBounds(98, 0, kLargeurEditPage, kHauteurLigne);
    EditNombreCopies->SetMaxLength(kLongueurMaxEdit);
    // A starting text only: FormShow replaces it with FNombreCopie.
    EditNombreCopies->SetText(u"1");
    MettreDans(EditNombreCopies, u"EditNombreCopies", panelCopies);
    EditNombreCopies->OnExit = [this](TControl* S) { EditNombreCopiesExit(S); };

    auto* panelBoutons = new TVXSkinPanel(this);
    panelBoutons->SetHeight(kHauteurLigne + 4);
    MettreDans(panelBoutons, u"PanelBoutons", this);
    panelBoutons->SetAlign(alBottom);
    BoutonImprimer = new TVXButton(panelBoutons);
    BoutonImprimer->SetWidth(kLargeurBouton);
    MettreDans(BoutonImprimer, u"BoutonImprimer", panelBoutons);
    BoutonImprimer->SetAlign(alRight);
    BoutonImprimer->ModalResult = mrOk;
    BoutonImprimer->OnClick = [this](TControl* S) { BoutonImprimerClick(S); };
    BoutonFermer = new TVXButton(panelBoutons);
    BoutonFermer->SetWidth(kLargeurBouton);
    // Right-aligned controls line up from the right edge in the order of
    // their left edges: "Fermer" stands left of "Imprimer", a gap between.
    BoutonFermer->SetLeft(0);
    BoutonFermer->SetMargins({0, 0, 6, 0});
    BoutonFermer->SetAlignWithMargins(true);
    MettreDans(BoutonFermer, u"BoutonFermer", panelBoutons);
    BoutonFermer->SetAlign(alRight);
    BoutonFermer->Cancel = true;
    BoutonFermer->OnClick = [this](TControl* S) { BoutonFermerClick(S); };
}

void TFicheApercuImpConfiguration::CreerSelectionPages() {
    GroupBoxSelectionPage = new TVXGroupBox(this);
    GroupBoxSelectionPage->SetHeight(kHauteurGroupe);
    MettreDans(GroupBoxSelectionPage, u"GroupBoxSelectionPage", this);
    GroupBoxSelectionPage->SetAlign(alTop);
    // The box switches only its own state: which choices are enabled
    // depends on the document, set on each show.
    GroupBoxSelectionPage->SetGestionActivation(false);

    // Takes the member pointer by reference, because the button is created here and the member
    // must point to it afterwards.
    auto radio = [this](TVXRadioButton*& ARadio, const char16_t* ANom, int AHaut, int ALargeur,
                        TNotifyEvent AClic) {
        ARadio = new TVXRadioButton(GroupBoxSelectionPage);
        ARadio->SetBounds(10, AHaut, ALargeur, kHauteurLigne);
        MettreDans(ARadio, ANom, GroupBoxSelectionPage);
        ARadio->OnClick = std::move(AClic);
    };
    radio(RadioBoutonToutesLesPages, u"RadioBoutonToutesLesPages", 22, 200,
          [this](TControl* S) { RadioBoutonToutesLesPagesClick(S); });
    radio(RadioBoutonPageEnCours, u"RadioBoutonPageEnCours", 48, 200,
          [this](TControl* S) { RadioBoutonPageEnCoursClick(S); });
    // Only 76 wide, as the two edits share its line: it ends at 86, the first edit runs from 88 to
    // 132, LabelA from 136 to 156 and the last edit from 160 to 204.
    radio(RadioBoutonPagesChoisies, u"RadioBoutonPagesChoisies", 74, 76,
          [this](TControl* S) { RadioBoutonPagesChoisiesClick(S); });
    // The choice a new dialog starts with until it is shown.
    RadioBoutonPageEnCours->SetCheckedSansEvenement(true);

    auto edit = [this](TVXEdit*& AEdit, const char16_t* ANom, int AGauche, TNotifyEvent ASortie) {
        AEdit = new TVXEdit(GroupBoxSelectionPage);
        AEdit->SetBounds(AGauche, 74, kLargeurEditPage, kHauteurLigne);
        AEdit->SetMaxLength(kLongueurMaxEdit);
        // The text stands until FormShow writes the bounds of the document in its place.
        AEdit->SetText(u"9999");
        MettreDans(AEdit, ANom, GroupBoxSelectionPage);
        AEdit->OnExit = std::move(ASortie);
    };
    edit(EditPremierePageImp, u"EditPremierePageImp", 88,
         [this](TControl* S) { EditPremierePageImpExit(S); });
    LabelA = new TVXLabel(GroupBoxSelectionPage);
    LabelA->SetAutoSize(false);
    LabelA->SetBounds(136, 74, 20, kHauteurLigne);
    LabelA->SetLayout(tlCenter);
    LabelA->SetAlignment(taCenter);
    MettreDans(LabelA, u"LabelA", GroupBoxSelectionPage);
    edit(EditDernierePageImp, u"EditDernierePageImp", 160,
         [this](TControl* S) { EditDernierePageImpExit(S); });
}

// Runs at each showing, since the caption of the current page depends on the document: for page 3
// it reads "Page courante (n°3)".
void TFicheApercuImpConfiguration::AfficherTextes() {
    GroupBoxSelectionPage->SetCaption(
        u" " + ChargerChaineRessource(FicheApercuImpConfiguration_RS_SelectionPages) + u" ");
    RadioBoutonToutesLesPages->SetCaption(
        ChargerChaineRessource(FicheApercuImpConfiguration_RS_Toutes));
    RadioBoutonPageEnCours->SetCaption(
        ChargerChaineRessource(FicheApercuImpConfiguration_RS_PageCourante) + u" (" +
        ChargerChaineRessource(FicheApercuImpConfiguration_RS_Numero) +
        IntToStr(FDocument.FPageCourante) + u")");
    RadioBoutonPagesChoisies->SetCaption(
        ChargerChaineRessource(FicheApercuImpConfiguration_RS_Pages) + u" " +
        ChargerChaineRessource(FicheApercuImpConfiguration_RS_De));
    LabelA->SetCaption(ChargerChaineRessource(FicheApercuImpConfiguration_RS_A));
    LabelNombreCopies->SetCaption(
        ChargerChaineRessource(FicheApercuImpConfiguration_RS_NombreCopies));
    BoutonFermer->SetCaption(ChargerChaineRessource(ChainesStd_RS_Fermer));
    BoutonImprimer->SetCaption(ChargerChaineRessource(FicheApercuImpConfiguration_RS_Imprimer));
}

void TFicheApercuImpConfiguration::FormShow(TControl* /*ASender*/) {
    SetCaption(ChargerChaineRessource(FicheApercuImpConfiguration_RS_Titre));
    // The handler runs on every show, even when "Toutes" is checked from
    // an earlier one: the pages always start from the whole document.
    RadioBoutonToutesLesPages->SetCheckedSansEvenement(true);
    // Called by hand because the line above checks the button without raising its event. It must
    // come before the edits are filled below, as they show the range it computes.
    RadioBoutonToutesLesPagesClick(RadioBoutonToutesLesPages);
    // Only this showing's "Imprimer" prints: closed by its frame, the
    // dialog must not answer an earlier showing's choice.
    FDocument.FImprimerDepuisConfig = false;
    // With one page or none, "Toutes" is the only choice left enabled, and the copies stay
    // editable.
    const bool plusieursPages = FDocument.FNombrePage > 1;
    for (TControl* c :
         std::initializer_list<TControl*>{RadioBoutonPageEnCours, RadioBoutonPagesChoisies,
                                          EditPremierePageImp, EditDernierePageImp, LabelA})
        c->SetEnabled(plusieursPages);
    AfficherTextes();
    EditPremierePageImp->SetText(IntToStr(FDocument.FPremierePage));
    EditDernierePageImp->SetText(IntToStr(FDocument.FDernierePage));
    EditNombreCopies->SetText(IntToStr(FDocument.FNombreCopie));
}

// Changes the range but not the texts of the edits. If they show 2 and 5 in a document of 12
// pages, this choice gives 1 to 12, and going back to "Pages" reads 2 to 5 again.
void TFicheApercuImpConfiguration::RadioBoutonToutesLesPagesClick(TControl* /*ASender*/) {
    FDocument.FPremierePage = FDocument.FNombrePage > 0 ? 1 : 0;
    FDocument.FDernierePage = FDocument.FNombrePage;
}

// Makes a range of a single page: 3 gives 3 to 3. The caller's page is copied as it is, so it has
// to be a page of the document.
void TFicheApercuImpConfiguration::RadioBoutonPageEnCoursClick(TControl* /*ASender*/) {
    FDocument.FPremierePage = FDocument.FPageCourante;
    FDocument.FDernierePage = FDocument.FPageCourante;
}

void TFicheApercuImpConfiguration::RadioBoutonPagesChoisiesClick(TControl* /*ASender*/) {
    FDocument.FPremierePage = StrToInt(EditPremierePageImp->Text());
    FDocument.FDernierePage = StrToInt(EditDernierePageImp->Text());
}

// Compares with the last page held in FDocument, not with the text of the other edit. In a range
// of 1 to 12, 5 is kept, while 0 or 13 is refused and the edit shows 1 again.
void TFicheApercuImpConfiguration::EditPremierePageImpExit(TControl* /*ASender*/) {
    const int page = StrToInt(EditPremierePageImp->Text());
    if (page >= 1 && page <= FDocument.FDernierePage)
        FDocument.FPremierePage = page;
    else
        EditPremierePageImp->SetText(IntToStr(FDocument.FPremierePage));
}

// The upper limit is the last page currently held, not FNombrePage. From 1 to 12, typing 8 gives 1
// to 8; typing 10 afterwards is refused and 8 comes back.
void TFicheApercuImpConfiguration::EditDernierePageImpExit(TControl* /*ASender*/) {
    const int page = StrToInt(EditDernierePageImp->Text());
    if (page >= FDocument.FPremierePage && page <= FDocument.FDernierePage)
        FDocument.FDernierePage = page;
    else
        EditDernierePageImp->SetText(IntToStr(FDocument.FDernierePage));
}

void TFicheApercuImpConfiguration::EditNombreCopiesExit(TControl* /*ASender*/) {
    const String texte = EditNombreCopies->Text();
    // Tested before the conversion, which would raise on an empty text. The edit is corrected
    // first and then read again, so that the document and the screen hold the same number.
    if (texte.empty() || texte == u"0") EditNombreCopies->SetText(u"1");
    FDocument.FNombreCopie = StrToInt(EditNombreCopies->Text());
}

void TFicheApercuImpConfiguration::BoutonImprimerClick(TControl* /*ASender*/) {
    // The button's own modal result closes the dialog with OK.
    FDocument.FImprimerDepuisConfig = true;
}

// This button is given no modal result, unlike BoutonImprimer, so the handler has to close the
// dialog itself.
void TFicheApercuImpConfiguration::BoutonFermerClick(TControl* /*ASender*/) {
    FDocument.FImprimerDepuisConfig = false;
    Close();
}

}  // namespace vx
