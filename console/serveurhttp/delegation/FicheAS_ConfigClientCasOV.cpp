/*
 * Builds the window for the CAS client's settings and carries them between a TypeParamAuthCas and
 * the controls. ChargerParametres keeps a full copy and fills the fields; LireParametres starts
 * from that copy and writes the fields over it, so it is meant to follow a load. FNotifier tells a
 * change made by the user from one made by loading, and FModeChoisi records that the user picked a
 * mode. The combo's entry decides which panel shows, and SurModificationParametre keeps dependent
 * controls up to date.
 */
#include "console/serveurhttp/delegation/FicheAS_ConfigClientCasOV.h"

#include "console/dialogues/BoutonsFiche.h"
#include "foundation/text/ChainesStd.h"
#include "foundation/text/Format.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"

namespace vx {

namespace {

// Sizes at 96 DPI.
constexpr int kLargeurClient = 640;
constexpr int kLargeurGroupe = kLargeurClient - 2 * kMargeFiche;
constexpr int kHauteurLigne = 28;
constexpr int kLargeurLibelle = 130;
constexpr int kLargeurChamp = 110;
constexpr int kLargeurAttributs = 260;
// What is left of the group after a 10 inset on each side, the attributes box and the gap of 10
// between the boxes: 260 + 10 + this width fills the panel's kLargeurGroupe - 20 exactly.
constexpr int kLargeurFiltres = kLargeurGroupe - 10 - kLargeurAttributs - 10 - 10;
// The 110 is the label column, the 16 an inset of 8 on each side.
constexpr int kLargeurChampFiltre = kLargeurFiltres - 16 - 110;
constexpr int kEnteteGroupe = 22;

// The combo's entries and their modes.
constexpr TypeModePremiereConnexionCas kModesEntrees[] = {mpcChercherParIdentite, mpcDoubleAuth,
                                                          mpcRefuserAcces};

// The inverse of kModesEntrees: the two must change together, along with the order in which the
// constructor adds the entries. A mode without an entry is shown as a refusal.
int EntreeDuMode(TypeModePremiereConnexionCas AMode) {
    switch (AMode) {
        case mpcChercherParIdentite:
            return 0;
        case mpcDoubleAuth:
            return 1;
        default:  // mpcRefuserAcces and the modes without an entry
            return 2;
    }
}

// The parent decides where the control appears, whereas the owner passed by this window is the
// window itself, whatever the parent.
template <class T>
T* PlacerNomme(TComponent* AOwner, TWinControl* AParent, const char16_t* ANom) {
    auto* c = new T(AOwner);
    c->SetName(ANom);
    c->SetParent(AParent);
    return c;
}

TVXLabel* Libelle(TComponent* AOwner, TWinControl* AParent, const char16_t* ANom,
                  const String& ATexte, int X, int Y) {
    auto* l = PlacerNomme<TVXLabel>(AOwner, AParent, ANom);
    l->SetCaption(ATexte);
    l->SetLeft(X);
    l->SetTop(Y);
    return l;
}

// Keeps the height the edit control chose for itself; only its place and width are imposed.
TVXEdit* Champ(TComponent* AOwner, TWinControl* AParent, const char16_t* ANom, int X, int Y,
               int ALargeur) {
    auto* e = PlacerNomme<TVXEdit>(AOwner, AParent, ANom);
    e->SetBounds(X, Y, ALargeur, e->Height());
    return e;
}

}  // namespace

TFicheAS_ConfigClientCasOV::TFicheAS_ConfigClientCasOV(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(Chaines_OV_RS_TitreFenetreCas), 1) {
    SetName(u"FicheAS_ConfigClientCasOV");
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    // One handler shared by the radio buttons and the edit fields, since SurModificationParametre
    // works out everything again whichever control changed.
    const auto change = [this](TControl*) { SurModificationParametre(); };

    GroupBoxAttributLogin = PlacerNomme<TVXGroupBox>(this, this, u"GroupBoxAttributLogin");
    GroupBoxAttributLogin->SetCaption(ChargerChaineRessource(Chaines_OV_RS_GroupBoxAttributLogin));
    GroupBoxAttributLogin->SetBounds(kMargeFiche, kMargeFiche, kLargeurGroupe, 84);
    rbSubject = PlacerNomme<TVXRadioButton>(this, GroupBoxAttributLogin, u"rbSubject");
    rbSubject->SetCaption(ChargerChaineRessource(Chaines_OV_RS_rbSubject));
    rbSubject->SetLeft(10);
    rbSubject->SetTop(kEnteteGroupe);
    rbAttributLogin = PlacerNomme<TVXRadioButton>(this, GroupBoxAttributLogin, u"rbAttributLogin");
    rbAttributLogin->SetCaption(ChargerChaineRessource(Chaines_OV_RS_rbAttributLogin));
    rbAttributLogin->SetLeft(10);
    rbAttributLogin->SetTop(kEnteteGroupe + kHauteurLigne);
    // On the line of the second radio button, raised by 2 to bring the text of both level.
    edNomAttributLogin = Champ(this, GroupBoxAttributLogin, u"edNomAttributLogin", 200,
                               kEnteteGroupe + kHauteurLigne - 2, 180);
    rbSubject->OnClick = change;
    rbAttributLogin->OnClick = change;
    edNomAttributLogin->OnChange = change;

    GroupBoxPremiereConnexion = PlacerNomme<TVXGroupBox>(this, this, u"GroupBoxPremiereConnexion");
    GroupBoxPremiereConnexion->SetCaption(
        ChargerChaineRessource(Chaines_OV_RS_GroupBoxPremiereConnexion));
    ComboPremiereConnexion =
        PlacerNomme<TVXComboBox>(this, GroupBoxPremiereConnexion, u"ComboPremiereConnexion");
    ComboPremiereConnexion->SetBounds(10, kEnteteGroupe, 360, ComboPremiereConnexion->Height());
    // The entries must follow the order of kModesEntrees. The resource names end in 0, 2 and 3,
    // but the entries are numbered 0, 1 and 2.
    ComboPremiereConnexion->Add(ChargerChaineRessource(Chaines_OV_RS_ComboPremiereConnexion_0));
    ComboPremiereConnexion->Add(ChargerChaineRessource(Chaines_OV_RS_ComboPremiereConnexion_2));
    ComboPremiereConnexion->Add(ChargerChaineRessource(Chaines_OV_RS_ComboPremiereConnexion_3));
    ComboPremiereConnexion->OnChange = [this](TControl*) {
        // A change that comes while ChargerParametres fills the window is not the administrator's
        // choice and must not replace the loaded mode.
        if (FNotifier) FModeChoisi = true;
        ComboPremiereConnexionChange();
    };
    const int hautPanneaux = kEnteteGroupe + ComboPremiereConnexion->Height() + 8;

    PanelInfoAuth = PlacerNomme<TVXSkinPanel>(this, GroupBoxPremiereConnexion, u"PanelInfoAuth");
    GroupBoxAutresAttributs =
        PlacerNomme<TVXGroupBox>(this, PanelInfoAuth, u"GroupBoxAutresAttributs");
    GroupBoxAutresAttributs->SetCaption(
        ChargerChaineRessource(Chaines_OV_RS_GroupBoxAutresAttributs));
    // Each row holds the addresses of the two member pointers to fill, so that one loop can create
    // the controls and still leave them reachable by name.
    struct Attribut {
        TVXLabel** LabelCible;
        TVXEdit** EditCible;
        const char16_t* NomLabel;
        const char16_t* NomEdit;
        const ChaineRessource& Texte;
    };
    const Attribut attributs[] = {
        {&lbNomAttributNom, &edNomAttributNom, u"lbNomAttributNom", u"edNomAttributNom",
         Chaines_OV_RS_lbNomAttributNom},
        {&lbNomAttributPrenom, &edNomAttributPrenom, u"lbNomAttributPrenom", u"edNomAttributPrenom",
         Chaines_OV_RS_lbNomAttributPrenom},
        {&lbNomAttributDateNaissance, &edNomAttributDateNaissance, u"lbNomAttributDateNaissance",
         u"edNomAttributDateNaissance", Chaines_OV_RS_lbNomAttributDateNaissance},
        {&lbNomAttributCodePostal, &edNomAttributCodePostal, u"lbNomAttributCodePostal",
         u"edNomAttributCodePostal", Chaines_OV_RS_lbNomAttributCodePostal},
        {&lbNomAttributCategories, &edNomAttributCategories, u"lbNomAttributCategories",
         u"edNomAttributCategories", Chaines_OV_RS_lbNomAttributCategories},
    };
    int y = kEnteteGroupe;
    // Rows are 28 apart from 22 down: the five fields sit at 22, 50, 78, 106 and 134, y ends at
    // 162 and the box needs 168. Labels are 3 lower than their fields to line up with the typed
    // text.
    for (const Attribut& a : attributs) {
        *a.LabelCible = Libelle(this, GroupBoxAutresAttributs, a.NomLabel,
                                ChargerChaineRessource(a.Texte), 8, y + 3);
        *a.EditCible =
            Champ(this, GroupBoxAutresAttributs, a.NomEdit, 8 + kLargeurLibelle, y, kLargeurChamp);
        (*a.EditCible)->OnChange = change;
        y += kHauteurLigne;
    }
    const int hauteurAttributs = y + 6;

    GroupBoxFiltres = PlacerNomme<TVXGroupBox>(this, PanelInfoAuth, u"GroupBoxFiltres");
    // This array and the two after it are read with one index, which also picks
    // kProfilsFiltresCas[i] when the settings are loaded and read. The orders must agree, or a
    // profile would get another one's filter.
    const ChaineRessource* textesProfils[] = {&FicheAS_ConfigClientCasOV_RS_ProfilEnseignants,
                                              &FicheAS_ConfigClientCasOV_RS_ProfilEtudiants,
                                              &FicheAS_ConfigClientCasOV_RS_ProfilParents,
                                              &FicheAS_ConfigClientCasOV_RS_ProfilEntreprise,
                                              &FicheAS_ConfigClientCasOV_RS_ProfilSecretariat,
                                              &FicheAS_ConfigClientCasOV_RS_ProfilAppariteurs};
    const char16_t* nomsEdits[] = {u"edCategorieProfesseurs", u"edCategorieEleves",
                                   u"edCategorieParents",     u"edCategorieEntreprise",
                                   u"edCategoriePersonnels",  u"edCategorieAppariteurs"};
    const char16_t* nomsLabels[] = {u"lbCategorieProfesseurs", u"lbCategorieEleves",
                                    u"lbCategorieParents",     u"lbCategorieEntreprise",
                                    u"lbCategoriePersonnels",  u"lbCategorieAppariteurs"};
    y = kEnteteGroupe;
    for (std::size_t i = 0; i < kNombreFiltresCas; ++i) {
        LabelsCategories[i] = Libelle(
            this, GroupBoxFiltres, nomsLabels[i],
            ChainesStd::LibelleAvecDeuxPoints(ChargerChaineRessource(*textesProfils[i])), 8, y + 3);
        // The 8 + 110 matches the insets and label column taken off in kLargeurChampFiltre.
        EditsCategories[i] =
            Champ(this, GroupBoxFiltres, nomsEdits[i], 8 + 110, y, kLargeurChampFiltre);
        EditsCategories[i]->OnChange = change;
        y += kHauteurLigne;
    }
    const int hauteurFiltres = y + 6;
    // Both boxes take the height of the taller one. Six filter rows need 22 + 6 * 28 + 6 = 196,
    // against 168 for the attributes.
    const int hauteurInfo = std::max(hauteurAttributs, hauteurFiltres);
    GroupBoxAutresAttributs->SetBounds(0, 0, kLargeurAttributs, hauteurInfo);
    GroupBoxFiltres->SetBounds(kLargeurAttributs + 10, 0, kLargeurFiltres, hauteurInfo);
    // Sized this late because the height is known only once the rows of both boxes are placed.
    PanelInfoAuth->SetBounds(10, hautPanneaux, kLargeurGroupe - 20, hauteurInfo);

    // The refusal notice takes the attributes' place: only one of the two
    // shows at a time.
    PanelAccesRefuse =
        PlacerNomme<TVXSkinPanel>(this, GroupBoxPremiereConnexion, u"PanelAccesRefuse");
    // The same bounds as PanelInfoAuth, so the window keeps its size when the mode changes.
    PanelAccesRefuse->SetBounds(10, hautPanneaux, kLargeurGroupe - 20, hauteurInfo);
    lbInfoAccesRefuse = Libelle(this, PanelAccesRefuse, u"lbInfoAccesRefuse",
                                ChargerChaineRessource(Chaines_OV_RS_lbInfoAccesRefuse), 0, 4);
    // Placed from the first group's real bottom edge; its height is the panels' top, their height
    // and 10 below.
    GroupBoxPremiereConnexion->SetBounds(
        kMargeFiche, GroupBoxAttributLogin->Top() + GroupBoxAttributLogin->Height() + 10,
        kLargeurGroupe, hautPanneaux + hauteurInfo + 10);

    // The height is the sum of what was placed, plus the button strip, so a row added above makes
    // the window grow by itself.
    SetClientSize(kLargeurClient, GroupBoxPremiereConnexion->Top() +
                                      GroupBoxPremiereConnexion->Height() + kMargeFiche +
                                      kHauteurBandeauBoutons);
    TPanel* bandeau = CreerBandeauBoutons(this);
    btnAnnuler = AjouterBouton(bandeau, ChargerChaineRessource(Chaines_OV_RS_Annuler), mrCancel);
    btnAnnuler->SetName(u"btnAnnuler");
    // Escape acts as this button, and Enter as the one marked Default below.
    btnAnnuler->Cancel = true;
    // Nothing to check: the values are the administrator's choice.
    btnValider = AjouterBouton(bandeau, ChargerChaineRessource(Chaines_OV_RS_Valider), mrOk);
    btnValider->SetName(u"btnValider");
    btnValider->Default = true;

    ComboPremiereConnexion->SetItemIndex(0);
    // Called by hand so that the panels match entry 0 whether or not setting the index raises
    // OnChange.
    ComboPremiereConnexionChange();
}

void TFicheAS_ConfigClientCasOV::SetLectureSeule(bool ALectureSeule) {
    // Kept in a field because SurModificationParametre must respect it each time it decides on the
    // login field.
    FLectureSeule = ALectureSeule;
    const bool actif = !ALectureSeule;
    // The cancel button is left out of the list, so a read-only window can still be closed with
    // it.
    for (TControl* c : std::initializer_list<TControl*>{
             GroupBoxAttributLogin, rbSubject, rbAttributLogin, GroupBoxPremiereConnexion,
             ComboPremiereConnexion, GroupBoxAutresAttributs, lbNomAttributNom, edNomAttributNom,
             lbNomAttributPrenom, edNomAttributPrenom, lbNomAttributDateNaissance,
             edNomAttributDateNaissance, lbNomAttributCodePostal, edNomAttributCodePostal,
             lbNomAttributCategories, edNomAttributCategories, GroupBoxFiltres, lbInfoAccesRefuse,
             btnValider})
        c->SetEnabled(actif);
    for (std::size_t i = 0; i < kNombreFiltresCas; ++i) {
        LabelsCategories[i]->SetEnabled(actif);
        EditsCategories[i]->SetEnabled(actif);
    }
    // Handled apart from the list: this field also needs its radio button checked, so leaving
    // read-only mode must not enable it by itself.
    edNomAttributLogin->SetEnabled(actif && rbAttributLogin->Checked());
}

void TFicheAS_ConfigClientCasOV::ChargerParametres(const TypeParamAuthCas& AParametres) {
    // Silences the handlers while the fields are filled one by one; otherwise they would work on a
    // mix of old and new values, and the combo's change could pass for a choice.
    FNotifier = false;
    // The whole structure is kept, so that values without a control here come back unchanged from
    // LireParametres.
    FParametres = AParametres;
    FModeChoisi = false;
    // A mode without an entry shows entry 2, the refusal; the real mode stays in FParametres.
    ComboPremiereConnexion->SetItemIndex(EntreeDuMode(AParametres.ModePremiereConnexion));
    ComboPremiereConnexionChange();
    // Both buttons are set explicitly, as opposites, without raising their click handlers.
    rbAttributLogin->SetCheckedSansEvenement(AParametres.UtiliserAttributLogin);
    rbSubject->SetCheckedSansEvenement(!AParametres.UtiliserAttributLogin);
    edNomAttributLogin->SetText(AParametres.NomsAttributs[aucLogin]);
    edNomAttributNom->SetText(AParametres.NomsAttributs[aucNom]);
    edNomAttributPrenom->SetText(AParametres.NomsAttributs[aucPrenom]);
    edNomAttributDateNaissance->SetText(AParametres.NomsAttributs[aucDateNaissance]);
    edNomAttributCodePostal->SetText(AParametres.NomsAttributs[aucCodePostal]);
    edNomAttributCategories->SetText(AParametres.NomsAttributs[aucCategories]);
    // The filters are stored by profile, not by row: kProfilsFiltresCas translates the row's
    // index.
    for (std::size_t i = 0; i < kNombreFiltresCas; ++i)
        EditsCategories[i]->SetText(
            ValeursAttributEnTexte(AParametres.FiltresCategories[kProfilsFiltresCas[i]].Valeurs));
    FNotifier = true;
    // Makes up for the notifications ignored above: it sets the login field's state and the
    // filters' caption once, from the complete values.
    SurModificationParametre();
}

void TFicheAS_ConfigClientCasOV::LireParametres(TypeParamAuthCas& AParametres) {
    // Starts from the loaded copy, so the assignments below replace just what the window edits.
    AParametres = FParametres;
    // For example, a loaded mode without an entry shows entry 2 and is returned as it was if the
    // combo is left alone; picking entry 1 returns mpcDoubleAuth instead.
    const int entree = ComboPremiereConnexion->ItemIndex();
    // Until the administrator picks an entry, the one shown stands for the
    // loaded mode, which may be one the combo has no entry for.
    if (FModeChoisi && entree >= 0 && entree < static_cast<int>(std::size(kModesEntrees)))
        AParametres.ModePremiereConnexion = kModesEntrees[entree];
    // The texts are taken as typed, without a check. The login attribute's name is returned even
    // when rbSubject is chosen, so it is not lost by switching.
    AParametres.UtiliserAttributLogin = rbAttributLogin->Checked();
    AParametres.NomsAttributs[aucLogin] = edNomAttributLogin->Text();
    AParametres.NomsAttributs[aucNom] = edNomAttributNom->Text();
    AParametres.NomsAttributs[aucPrenom] = edNomAttributPrenom->Text();
    AParametres.NomsAttributs[aucDateNaissance] = edNomAttributDateNaissance->Text();
    AParametres.NomsAttributs[aucCodePostal] = edNomAttributCodePostal->Text();
    AParametres.NomsAttributs[aucCategories] = edNomAttributCategories->Text();
    // Writes the list of values alone; whatever else a filter holds keeps its loaded content.
    for (std::size_t i = 0; i < kNombreFiltresCas; ++i)
        AParametres.FiltresCategories[kProfilsFiltresCas[i]].Valeurs =
            TexteEnValeursAttribut(EditsCategories[i]->Text());
}

// Entry 0 shows the attributes and filters, entry 2 the refusal notice. Entry 1 shows neither, and
// so does an index of -1, when nothing is selected.
void TFicheAS_ConfigClientCasOV::ComboPremiereConnexionChange() {
    const int entree = ComboPremiereConnexion->ItemIndex();
    PanelInfoAuth->SetVisible(entree == 0);
    PanelAccesRefuse->SetVisible(entree == 2);
}

void TFicheAS_ConfigClientCasOV::SurModificationParametre() {
    // Ignored during a load, which calls this method itself at its end.
    if (!FNotifier) return;
    // The same rule as in SetLectureSeule; the two must stay alike, or a click could enable the
    // field in a read-only window.
    edNomAttributLogin->SetEnabled(!FLectureSeule && rbAttributLogin->Checked());
    // The caption quotes the attribute typed for the categories, so it follows that field as it is
    // edited.
    GroupBoxFiltres->SetCaption(
        Format(ChargerChaineRessource(FicheAS_ConfigClientCasOV_RS_GroupBoxFiltres_S),
               {edNomAttributCategories->Text()}));
}

}  // namespace vx
