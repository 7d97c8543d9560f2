/*
 * Shows a secondary server's publication settings and sends each change at once to the users
 * database. Afficher is the entry point of a display: it stores the article number, the state and
 * the rights, fills the controls, then enables them, attaches the list and lays everything out, in
 * that order. FEtat is 0 while the publication is free and 2 while it is in service, with 1 in
 * between. A handler such as EditPortClick rereads the article, writes through Edition() and shows
 * the sent value or, after a refusal, the stored one. The web server's frame at the end calls
 * Afficher from Actualiser.
 */
#include "console/serveurhttp/parametrespublication/FrameParametresPublication.h"

#include <algorithm>

#include "console/dialogues/BoutonsFiche.h"
#include "console/motsdepasse/FicheParametresSecuriteMotDePasse.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "console/serveurhttp/parametrespublication/ContenuAffAdresseIP.h"
#include "console/serveurhttp/parametrespublication/EditionParametresPublication.h"
#include "console/serveurhttp/parametrespublication/OuvertureNavigateur.h"
#include "console/serveurhttp/parametrespublication/ReservationPrefixeUrl.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/serveurs/GestionServeurAdministreSignaleOV.h"
#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/SaisiePort.h"
#include "ui/controls/saisies/Saisies.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Dpi.h"
#include "ui/window/Touches.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/QuiUTI.h"

namespace vx {

namespace {

// At 96 DPI; Px scales them to the control's resolution.
constexpr int kLargeur = 720;
constexpr int kMarge = 8;
constexpr int kRetrait = 28;
constexpr int kLigne = 26;
constexpr int kHauteurChamp = 20;
constexpr int kApresLibelle = 5;
constexpr int kEntreColonnes = 10;
constexpr int kLargeurChamp = 170;
constexpr int kLargeurListe = 200;
constexpr int kHauteurListe = 150;
constexpr int kLargeurBoutonNavigateur = 200;
constexpr int kLargeurTailleLimite = 60;
constexpr int kApresCaseTailleLimite = 3;
constexpr int kTailleImage = 16;
// The information glyph of the icon font and its colour.
constexpr TypeCodeChar kGlypheInformation = 0xF05A;
constexpr TColor kCouleurInformation{0xD77800};

// Ownership goes to AOwner through the constructor, while AParent only says where the control is
// drawn. Callers therefore keep a plain pointer and never delete it.
template <class T>
T* Enfant(TComponent* AOwner, TWinControl* AParent, StringView ANom) {
    auto* c = new T(AOwner);
    c->SetName(String(ANom));
    c->SetParent(AParent);
    return c;
}

TVXLabel* Libelle(TComponent* AOwner, TWinControl* AParent, StringView ANom,
                  const ChaineRessource& ATexte, bool AGras = false) {
    auto* l = Enfant<TVXLabel>(AOwner, AParent, ANom);
    l->SetLayout(tlCenter);
    l->SetCaption(ChargerChaineRessource(ATexte));
    if (AGras) l->Font().SetStyle(TFontStyles{fsBold});
    return l;
}

TVXRadioButton* Radio(TComponent* AOwner, TWinControl* AParent, StringView ANom,
                      const String& ATexte) {
    auto* r = Enfant<TVXRadioButton>(AOwner, AParent, ANom);
    r->SetCaption(ATexte);
    return r;
}

void Montrer(std::initializer_list<TControl*> AControles, bool AVisible) {
    for (TControl* c : AControles) c->SetVisible(AVisible);
}

void Activer(std::initializer_list<TControl*> AControles, bool AActif) {
    for (TControl* c : AControles) c->SetEnabled(AActif);
}

// Port 0 stands for no port, as in an article that could not be read, and gives an empty field
// instead of "0"; 8080 gives "8080".
String TextePort(std::uint16_t APort) {
    return APort == 0 ? String() : UIntToStr(APort);
}

}  // namespace

TFrameParametresPublicationServeurSecondaire::TFrameParametresPublicationServeurSecondaire(
    TComponent* AOwner, RefPtr<IGestionBaseUtilisateurs> AFournisseur)
    : TVXSkinFrame(AOwner), FFournisseur(std::move(AFournisseur)) {
    SetName(u"FrameParametresPublicationServeurSecondaire");
    // The size is set before the controls exist, so a Resize that it causes can reach Disposer
    // with no panel to place. The test at the top of Disposer is there for that case.
    SetBounds(0, 0, kLargeur, 560);
    CreerControles();
}

TFrameParametresPublicationServeurSecondaire::~TFrameParametresPublicationServeurSecondaire() {
    // The list asks its content until it goes; the content lives longer.
    if (FListe) FListe->DetacherContenu();
}

HRESULT TFrameParametresPublicationServeurSecondaire::QueryInterface(const TGUID& AIid,
                                                                     void** AObjet) {
    // IInterface is answered with the IContainerListeSelec face, which gives callers one stable
    // pointer for the frame's identity. For an unknown identifier the output is set to null, so
    // that a caller that ignores the result does not go on with an old pointer.
    if (AIid == IContainerListeSelec::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IContainerListeSelec*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// Creates the controls once and connects their handlers, without reading the article: the captions
// that carry its name or values stay empty until Afficher. The lambdas capture this, which holds
// because the controls belong to the frame. The names given here are the same as the members', so
// keep both in step when one is renamed.
void TFrameParametresPublicationServeurSecondaire::CreerControles() {
    PanelErreur = PlacerAligne<TVXSkinPanel>(this, this, u"PanelErreur", alClient);
    PanelErreur->SetVisible(false);
    LabelErreur = PlacerAligne<TVXLabel>(this, PanelErreur, u"LabelErreur", alTop);
    LabelErreur->SetMargins({kMarge, kMarge, kMarge, 0});
    LabelErreur->SetWordWrap(true);
    LabelErreur->SetCaption(ChargerChaineRessource(FrameParametresPublication_RS_PasDeBase));

    PanelReseauInterne = PlacerAligne<TVXSkinPanel>(this, this, u"PanelReseauInterne", alTop);
    PanelReseauInterne->SetMargins({0, 0, 0, 0});
    LabelTitreConfiguration = Libelle(this, PanelReseauInterne, u"LabelTitreConfiguration",
                                      FrameParametresPublication_RS_ConfigurationHttp, true);
    ImageExplication = Enfant<TVXOrnafontImage>(this, PanelReseauInterne, u"ImageExplication");
    ImageExplication->SetCaractere(kGlypheInformation, kCouleurInformation);
    ImageExplication->ShowHint = true;

    PanelPrefixeURL = Enfant<TVXSkinPanel>(this, PanelReseauInterne, u"PanelPrefixeURL");
    LabelTitrePrefixeURL = Libelle(this, PanelPrefixeURL, u"LabelTitrePrefixeURL",
                                   FrameParametresPublication_RS_TitrePrefixe, true);
    ImageBouclier = Enfant<TVXOrnafontImage>(this, PanelPrefixeURL, u"ImageBouclier");
    ImageBouclier->SetCaractere(C_icon_bouclier_elevation, clNone);
    BtnReserverUrl = Enfant<TVXButton>(this, PanelPrefixeURL, u"BtnReserverUrl");
    BtnReserverUrl->OnClick = [this](TControl*) { BtnReserverUrlClick(); };

    // One network card.
    PanelUneCarteReseau = Enfant<TVXSkinPanel>(this, PanelReseauInterne, u"PanelUneCarteReseau");
    // This button and RBPlusieursCartesReseau have different parents, so the click handlers
    // uncheck the other one themselves. The label created next to each button carries the same
    // caption and takes its place when the state no longer leaves a choice.
    RBUneCarteReseau = Radio(this, PanelUneCarteReseau, u"RBUneCarteReseau", String());
    RBUneCarteReseau->OnClick = [this](TControl*) { RBUneCarteReseauClick(); };
    LabelUneCarteReseau = Enfant<TVXLabel>(this, PanelUneCarteReseau, u"LabelUneCarteReseau");
    Label1CRAdresseIP = Libelle(this, PanelUneCarteReseau, u"Label1CRAdresseIP",
                                FrameParametresPublication_RS_AdresseIP);
    Label1CRPort =
        Libelle(this, PanelUneCarteReseau, u"Label1CRPort", FrameParametresPublication_RS_Port);
    Label1CRNom =
        Libelle(this, PanelUneCarteReseau, u"Label1CRNom", FrameParametresPublication_RS_Nom);
    Label1CRPrefixe = Libelle(this, PanelUneCarteReseau, u"Label1CRPrefixe",
                              FrameParametresPublication_RS_Racine);
    Edit1CRAdresseIP = Enfant<TVXPanelEdit>(this, PanelUneCarteReseau, u"Edit1CRAdresseIP");
    Edit1CRAdresseIP->OnClick = [this](TControl*) { Edit1CRAdresseIPClick(); };
    Edit1CRPort = Enfant<TVXPanelEdit>(this, PanelUneCarteReseau, u"Edit1CRPort");
    // Port, name and root exist twice, once in each view. The lambda passes its own field, so that
    // one handler serves both and writes its result where the user clicked.
    Edit1CRPort->OnClick = [this](TControl*) { EditPortClick(Edit1CRPort); };
    Edit1CRNom = Enfant<TVXPanelEdit>(this, PanelUneCarteReseau, u"Edit1CRNom");
    Edit1CRNom->OnClick = [this](TControl*) { EditNomClick(Edit1CRNom); };
    Edit1CRPrefixe = Enfant<TVXPanelEdit>(this, PanelUneCarteReseau, u"Edit1CRPrefixe");
    Edit1CRPrefixe->OnClick = [this](TControl*) { EditRacineClick(Edit1CRPrefixe); };
    Panel1CRChoixProtocole =
        Enfant<TVXSkinPanel>(this, PanelUneCarteReseau, u"Panel1CRChoixProtocole");
    Label1CRChoixProtocole = Libelle(this, Panel1CRChoixProtocole, u"Label1CRChoixProtocole",
                                     FrameParametresPublication_RS_ChoixProtocole);
    RB1CRHTTP = Radio(this, Panel1CRChoixProtocole, u"RB1CRHTTP", u"HTTP");
    RB1CRHTTP->OnClick = [this](TControl*) { ProtocoleClick(false); };
    RB1CRHTTPS = Radio(this, Panel1CRChoixProtocole, u"RB1CRHTTPS", u"HTTPS");
    RB1CRHTTPS->OnClick = [this](TControl*) { ProtocoleClick(true); };

    // Several network cards.
    PanelPlusieursCartesReseau =
        Enfant<TVXSkinPanel>(this, PanelReseauInterne, u"PanelPlusieursCartesReseau");
    RBPlusieursCartesReseau =
        Radio(this, PanelPlusieursCartesReseau, u"RBPlusieursCartesReseau", String());
    RBPlusieursCartesReseau->OnClick = [this](TControl*) { RBPlusieursCartesReseauClick(); };
    LabelPlusieursCartesReseau =
        Enfant<TVXLabel>(this, PanelPlusieursCartesReseau, u"LabelPlusieursCartesReseau");
    PanelPCRListe = Enfant<TVXSkinPanel>(this, PanelPlusieursCartesReseau, u"PanelPCRListe");
    PanelPCRParametres =
        Enfant<TVXSkinPanel>(this, PanelPlusieursCartesReseau, u"PanelPCRParametres");
    LabelPCREcouterSur = Libelle(this, PanelPCRParametres, u"LabelPCREcouterSur",
                                 FrameParametresPublication_RS_EcouterSur);
    RBPCRToutesLesAdresses =
        Radio(this, PanelPCRParametres, u"RBPCRToutesLesAdresses",
              ChargerChaineRessource(FrameParametresPublication_RS_ToutesLesAdresses));
    RBPCRToutesLesAdresses->OnClick = [this](TControl*) { RBPCRAdresseClick(false); };
    RBPCRUniquementAdresse =
        Radio(this, PanelPCRParametres, u"RBPCRUniquementAdresse",
              ChargerChaineRessource(FrameParametresPublication_RS_UniquementAdresse));
    RBPCRUniquementAdresse->OnClick = [this](TControl*) { RBPCRAdresseClick(true); };
    CBPCRUniquementAdresse =
        Enfant<TVXComboBox>(this, PanelPCRParametres, u"CBPCRUniquementAdresse");
    CBPCRUniquementAdresse->OnChange = [this](TControl*) { CBPCRUniquementAdresseChange(); };
    LabelPCRNom =
        Libelle(this, PanelPCRParametres, u"LabelPCRNom", FrameParametresPublication_RS_Nom);
    EditPCRNom = Enfant<TVXPanelEdit>(this, PanelPCRParametres, u"EditPCRNom");
    EditPCRNom->OnClick = [this](TControl*) { EditNomClick(EditPCRNom); };
    LabelPCRPortEcoute = Libelle(this, PanelPCRParametres, u"LabelPCRPortEcoute",
                                 FrameParametresPublication_RS_Port);
    EditPCRPortEcoute = Enfant<TVXPanelEdit>(this, PanelPCRParametres, u"EditPCRPortEcoute");
    EditPCRPortEcoute->OnClick = [this](TControl*) { EditPortClick(EditPCRPortEcoute); };
    LabelPCRPrefixe =
        Libelle(this, PanelPCRParametres, u"LabelPCRPrefixe", FrameParametresPublication_RS_Racine);
    EditPCRPrefixe = Enfant<TVXPanelEdit>(this, PanelPCRParametres, u"EditPCRPrefixe");
    EditPCRPrefixe->OnClick = [this](TControl*) { EditRacineClick(EditPCRPrefixe); };
    PanelPCRChoixProtocole =
        Enfant<TVXSkinPanel>(this, PanelPCRParametres, u"PanelPCRChoixProtocole");
    LabelPCRChoixProtocole = Libelle(this, PanelPCRChoixProtocole, u"LabelPCRChoixProtocole",
                                     FrameParametresPublication_RS_ChoixProtocole);
    RBPCRHTTP = Radio(this, PanelPCRChoixProtocole, u"RBPCRHTTP", u"HTTP");
    RBPCRHTTP->OnClick = [this](TControl*) { ProtocoleClick(false); };
    RBPCRHTTPS = Radio(this, PanelPCRChoixProtocole, u"RBPCRHTTPS", u"HTTPS");
    RBPCRHTTPS->OnClick = [this](TControl*) { ProtocoleClick(true); };

    // The public address.
    PanelAccesExterieur = PlacerAligne<TVXSkinPanel>(this, this, u"PanelAccesExterieur", alTop);
    PanelAccesExterieur->SetMargins({0, 0, 0, 0});
    LabelAdressePublique = Libelle(this, PanelAccesExterieur, u"LabelAdressePublique",
                                   FrameParametresPublication_RS_AdressePublique, true);
    LabelURLPublique = Enfant<TVXLabel>(this, PanelAccesExterieur, u"LabelURLPublique");
    LabelURLPublique->SetLayout(tlCenter);
    EditURLServeurExterne =
        Enfant<TVXPanelEdit>(this, PanelAccesExterieur, u"EditURLServeurExterne");
    EditURLServeurExterne->OnClick = [this](TControl*) { EditURLServeurExterneClick(); };
    btnNavigateur = Enfant<TVXButton>(this, PanelAccesExterieur, u"btnNavigateur");
    btnNavigateur->SetCaption(ChargerChaineRessource(FrameParametresPublication_RS_Navigateur));
    btnNavigateur->OnClick = [this](TControl*) { btnNavigateurClick(); };

    // The processing options of a web-service server.
    PanelOptionsTraitementsSvcW =
        PlacerAligne<TVXSkinPanel>(this, this, u"PanelOptionsTraitementsSvcW", alTop);
    PanelOptionsTraitementsSvcW->SetMargins({0, 0, 0, 0});
    LabelOptionsTraitements = Libelle(this, PanelOptionsTraitementsSvcW, u"LabelOptionsTraitements",
                                      FrameParametresPublication_RS_OptionsTraitement, true);
    cbDiffererErreur401 =
        Enfant<TVXCheckBox>(this, PanelOptionsTraitementsSvcW, u"cbDiffererErreur401");
    cbDiffererErreur401->SetCaption(
        ChargerChaineRessource(FrameParametresPublication_RS_DiffererErreur401));
    cbDiffererErreur401->OnClick = [this](TControl* S) { SurClicDiffererErreur401(S); };
    // "…de plus de $1 Ko": the size field stands for "$1".
    const String taille = ChargerChaineRessource(FrameParametresPublication_RS_TailleLimite);
    const std::size_t dollar = taille.find(u"$1");
    cbAppliquerTailleLimite =
        Enfant<TVXCheckBox>(this, PanelOptionsTraitementsSvcW, u"cbAppliquerTailleLimite");
    // With "…de plus de $1 Ko" the box gets "…de plus de " and the label after the field gets "
    // Ko", the 2 added further down being the length of "$1". If a translation has no "$1", find
    // gives npos: the box then takes the whole text and the label stays empty.
    cbAppliquerTailleLimite->SetCaption(taille.substr(0, dollar));
    cbAppliquerTailleLimite->OnClick = [this](TControl* S) { SurClicTailleLimite(S); };
    EditTailleLimite = Enfant<TVXPanelEdit>(this, PanelOptionsTraitementsSvcW, u"EditTailleLimite");
    EditTailleLimite->OnClick = [this](TControl*) { EditTailleLimiteClick(); };
    LabelTailleLimite = Enfant<TVXLabel>(this, PanelOptionsTraitementsSvcW, u"LabelTailleLimite");
    LabelTailleLimite->SetLayout(tlCenter);
    LabelTailleLimite->SetCaption(dollar == String::npos ? String() : taille.substr(dollar + 2));
    PanelOptionsTraitementsSvcW->SetVisible(false);

    for (TVXPanelEdit* e :
         {Edit1CRAdresseIP, Edit1CRPort, Edit1CRNom, Edit1CRPrefixe, EditPCRNom, EditPCRPortEcoute,
          EditPCRPrefixe, EditURLServeurExterne, EditTailleLimite})
        e->SetHeight(kHauteurChamp);
    for (TVXLabel* l : {LabelUneCarteReseau, LabelPlusieursCartesReseau}) l->SetLayout(tlCenter);

    // The shield says the button asks for the administrator's rights.
    ImageBouclier->SetVisible(!EstAdministrateurConfigAdminWindows());
    Disposer();
}

// Scales a length given for 96 DPI: 8 stays 8 at 96, becomes 10 at 120 and 12 at 144. Lengths read
// back from a control, such as Width(), are already in real pixels and must not go through it
// again.
int TFrameParametresPublicationServeurSecondaire::Px(int AValeur) const {
    return MulDiv(AValeur, CurrentPPI(), 96);
}

void TFrameParametresPublicationServeurSecondaire::Resize() {
    TVXSkinFrame::Resize();
    Disposer();
}

// Works from the client width and the present widths of the labels, so it has to run again once a
// caption, a visibility or the size has changed. The variable y runs down PanelReseauInterne and
// grows only by the blocks that are visible, so a hidden block leaves no gap and the blocks below
// move up.
void TFrameParametresPublicationServeurSecondaire::Disposer() {
    if (!PanelReseauInterne) return;
    const int largeur = ClientWidth();
    const int marge = Px(kMarge), retrait = Px(kRetrait), ligne = Px(kLigne);
    const int hChamp = Px(kHauteurChamp);
    // A label vertically centred on its row, a field after it.
    const auto placerLibelle = [&](TControl* AL, int AX, int AY) {
        // At 96 DPI a row is 26 high, so a label 16 high starts 5 below the top of its row. The
        // control's own size is kept; only its position changes.
        AL->SetBounds(AX, AY + (ligne - AL->Height()) / 2, AL->Width(), AL->Height());
    };
    const auto placerChamp = [&](TControl* AC, int AX, int AY, int ALargeur) {
        // The lower bound of 20 keeps a usable field, and never a negative width, when the frame
        // is narrower than its labels.
        AC->SetBounds(AX, AY + (ligne - hChamp) / 2, std::max(ALargeur, Px(20)), hChamp);
    };
    // Two columns of label and field: each field 5 px after the wider of
    // its column's labels, the second column 10 px after the first field,
    // the second field to the parent's right edge.
    const auto deuxColonnes = [&](int AX, int AY, int ADroite, TControl* AL1, TControl* AC1,
                                  TControl* AL2, TControl* AC2, TControl* AL3, TControl* AC3,
                                  TControl* AL4, TControl* AC4) {
        // At 96 DPI, with AX 28, first-column labels 60 and 50 wide and second-column labels at
        // most 70 wide: x1 is 28 + 60 + 5 = 93, x2 is 93 + 170 + 10 = 273 and x3 is 273 + 70 + 5 =
        // 348. In a frame 720 wide ADroite is 712, which leaves 364 for the second field.
        const int x1 = AX + std::max(AL1->Width(), AL3->Width()) + Px(kApresLibelle);
        const int x2 = x1 + Px(kLargeurChamp) + Px(kEntreColonnes);
        const int x3 = x2 + std::max(AL2->Width(), AL4->Width()) + Px(kApresLibelle);
        placerLibelle(AL1, AX, AY);
        placerChamp(AC1, x1, AY, Px(kLargeurChamp));
        placerLibelle(AL2, x2, AY);
        placerChamp(AC2, x3, AY, ADroite - x3);
        placerLibelle(AL3, AX, AY + ligne);
        placerChamp(AC3, x1, AY + ligne, Px(kLargeurChamp));
        placerLibelle(AL4, x2, AY + ligne);
        placerChamp(AC4, x3, AY + ligne, ADroite - x3);
    };
    const auto protocole = [&](TVXSkinPanel* AP, TControl* AL, TControl* AHttp, TControl* AHttps,
                               int AX, int AY, int ALargeur) {
        AP->SetBounds(AX, AY, ALargeur, ligne);
        placerLibelle(AL, 0, 0);
        // AHttp has to be placed before AHttps, whose position is taken from AHttp's new left edge
        // and width. All three are relative to the panel AP, hence the row 0.
        placerLibelle(AHttp, AL->Width() + Px(kEntreColonnes), 0);
        placerLibelle(AHttps, AHttp->Left() + AHttp->Width() + Px(kEntreColonnes), 0);
    };

    int y = marge;
    placerLibelle(LabelTitreConfiguration, marge, y);
    ImageExplication->SetBounds(
        LabelTitreConfiguration->Left() + LabelTitreConfiguration->Width() + Px(6),
        y + (ligne - Px(kTailleImage)) / 2, Px(kTailleImage), Px(kTailleImage));
    y += ligne;
    if (PanelPrefixeURL->Visible()) {
        // ActiverControles hides this title in state 2; the button then moves up by one row. That
        // is one reason why Afficher calls ActiverControles before Disposer.
        const int hTitre = LabelTitrePrefixeURL->Visible() ? ligne : 0;
        PanelPrefixeURL->SetBounds(0, y, largeur, hTitre + ligne + Px(6));
        placerLibelle(LabelTitrePrefixeURL, retrait, 0);
        int x = retrait;
        if (ImageBouclier->Visible()) {
            ImageBouclier->SetBounds(x, hTitre + (ligne - Px(kTailleImage)) / 2, Px(kTailleImage),
                                     Px(kTailleImage));
            x += Px(kTailleImage) + Px(4);
        }
        BtnReserverUrl->SetBounds(x, hTitre + Px(1), largeur - x - marge, ligne - Px(2));
        y += PanelPrefixeURL->Height();
    }
    if (PanelUneCarteReseau->Visible()) {
        const int l = largeur;
        placerLibelle(RBUneCarteReseau, marge, 0);
        placerLibelle(LabelUneCarteReseau, marge, 0);
        deuxColonnes(retrait, ligne, l - marge, Label1CRAdresseIP, Edit1CRAdresseIP, Label1CRPort,
                     Edit1CRPort, Label1CRNom, Edit1CRNom, Label1CRPrefixe, Edit1CRPrefixe);
        protocole(Panel1CRChoixProtocole, Label1CRChoixProtocole, RB1CRHTTP, RB1CRHTTPS, retrait,
                  3 * ligne, l - retrait - marge);
        // Four rows: the caption of the choice, two rows of fields and the protocol. At 96 DPI
        // that is 4 * 26 + 4 = 108.
        PanelUneCarteReseau->SetBounds(0, y, l, 4 * ligne + Px(4));
        y += PanelUneCarteReseau->Height();
    }
    if (PanelPlusieursCartesReseau->Visible()) {
        placerLibelle(RBPlusieursCartesReseau, marge, 0);
        placerLibelle(LabelPlusieursCartesReseau, marge, 0);
        const int hListe = Px(kHauteurListe);
        PanelPCRListe->SetBounds(retrait, ligne, Px(kLargeurListe), hListe);
        const int xp = retrait + Px(kLargeurListe) + Px(kEntreColonnes) * 2;
        const int lp = largeur - xp - marge;
        PanelPCRParametres->SetBounds(xp, ligne, lp, 6 * ligne);
        placerLibelle(LabelPCREcouterSur, 0, 0);
        placerLibelle(RBPCRToutesLesAdresses, Px(kEntreColonnes), ligne);
        placerLibelle(RBPCRUniquementAdresse, Px(kEntreColonnes), 2 * ligne);
        const int xc = RBPCRUniquementAdresse->Left() + RBPCRUniquementAdresse->Width() + Px(4);
        CBPCRUniquementAdresse->SetBounds(
            xc, 2 * ligne + (ligne - CBPCRUniquementAdresse->Height()) / 2,
            std::max(lp - xc, Px(40)), CBPCRUniquementAdresse->Height());
        const int xe = std::max({LabelPCRNom->Width(), LabelPCRPortEcoute->Width(),
                                 LabelPCRPrefixe->Width()}) +
                       Px(kApresLibelle);
        // The three fields follow the three rows of the listening choice. At 96 DPI yl takes 78,
        // 104 and 130, and leaves the loop at 156, where the protocol row goes; that row ends at
        // 182, which is the 7 rows given to the panel just below.
        int yl = 3 * ligne;
        for (auto [l, c] : {std::pair<TControl*, TControl*>{LabelPCRNom, EditPCRNom},
                            {LabelPCRPortEcoute, EditPCRPortEcoute},
                            {LabelPCRPrefixe, EditPCRPrefixe}}) {
            placerLibelle(l, 0, yl);
            placerChamp(c, xe, yl, lp - xe);
            yl += ligne;
        }
        PanelPCRParametres->SetHeight(7 * ligne);
        protocole(PanelPCRChoixProtocole, LabelPCRChoixProtocole, RBPCRHTTP, RBPCRHTTPS, 0, yl, lp);
        // The taller of the list and the parameters decides. At 96 DPI the list is 150 and the
        // parameters are 182, so the block is 26 + 182 + 4 = 212 high.
        const int h = ligne + std::max(hListe, PanelPCRParametres->Height()) + Px(4);
        PanelPlusieursCartesReseau->SetBounds(0, y, largeur, h);
        y += h;
    }
    PanelReseauInterne->SetHeight(y);

    placerLibelle(LabelAdressePublique, marge, Px(4));
    placerLibelle(LabelURLPublique, retrait, Px(4) + ligne);
    const int xu = retrait + LabelURLPublique->Width() + Px(kApresLibelle);
    // A hidden button counts for nothing, gap included, and the address field then runs to the
    // margin. At 96 DPI in a frame 720 wide, the field ends at 720 - 8 - 210 = 502 with the button
    // and at 712 without it.
    const int lBouton = btnNavigateur->Visible() ? Px(kLargeurBoutonNavigateur) : 0;
    const int fin = largeur - marge - (lBouton ? lBouton + Px(kEntreColonnes) : 0);
    placerChamp(EditURLServeurExterne, xu, Px(4) + ligne, fin - xu);
    btnNavigateur->SetBounds(largeur - marge - lBouton, Px(4) + ligne + Px(1), lBouton,
                             ligne - Px(2));
    PanelAccesExterieur->SetHeight(Px(4) + 2 * ligne + Px(6));

    placerLibelle(LabelOptionsTraitements, marge, Px(4));
    placerLibelle(cbDiffererErreur401, retrait, Px(4) + ligne);
    placerLibelle(cbAppliquerTailleLimite, retrait, Px(4) + 2 * ligne);
    // The box, the field and the label are set side by side so that they read as one sentence. The
    // field starts from the real width of the box, so a longer translation pushes the field and
    // the label to the right.
    const int xt = retrait + cbAppliquerTailleLimite->Width() + Px(kApresCaseTailleLimite);
    placerChamp(EditTailleLimite, xt, Px(4) + 2 * ligne, Px(kLargeurTailleLimite));
    placerLibelle(LabelTailleLimite, xt + Px(kLargeurTailleLimite) + Px(kApresCaseTailleLimite),
                  Px(4) + 2 * ligne);
    PanelOptionsTraitementsSvcW->SetHeight(Px(4) + 3 * ligne + Px(6));
}

// Number 0 means that no article is shown, which is what Afficher stores when there is no base, so
// it is refused before the table is asked. On False the handlers stop without a write.
bool TFrameParametresPublicationServeurSecondaire::LireArticle(
    TypeServeurSecondaire& AArticle) const {
    TBaseXiUTI* base = FFournisseur ? FFournisseur->GetBaseUTI() : nullptr;
    return base && FNumero != 0 && base->ServeurSecondaire->Lire(FNumero, AArticle);
}

// Built anew for each change, so it always carries the number shown at that moment. Keeping one in
// a member would let it write to the former article after Afficher has moved to another.
TEditionParametresPublication TFrameParametresPublicationServeurSecondaire::Edition() const {
    return TEditionParametresPublication(FFournisseur, FNumero);
}

// EstQuiUTI both tests the connected identity and fills qui; without a base or with another kind
// of identity nobody may change anything. Otherwise the right comes from being super administrator
// or from being allowed on the article's NumeroServeurDonnees, so the article must have been read
// first.
bool TFrameParametresPublicationServeurSecondaire::DroitsModification(
    const TypeServeurSecondaire& AArticle) const {
    TBaseXiUTI* base = FFournisseur ? FFournisseur->GetBaseUTI() : nullptr;
    TQuiUTI* qui = nullptr;
    if (!base || !EstQuiUTI(base->GetQui(), qui)) return false;
    return qui->EstSuperAdministrateur() ||
           qui->AffectationAutorisee(AArticle.NumeroServeurDonnees);
}

void TFrameParametresPublicationServeurSecondaire::Afficher(std::uint32_t ANumero,
                                                            std::uint8_t AEtat, bool ALocal) {
    FLocal = ALocal;
    TBaseXiUTI* base = FFournisseur ? FFournisseur->GetBaseUTI() : nullptr;
    if (!base) {
        // Without a base the three panels give way to the error text. The number is reset to 0 as
        // well, so that when the base comes back the article counts as a new one and the choice of
        // cards is taken from what is stored.
        Montrer({PanelReseauInterne, PanelAccesExterieur, PanelOptionsTraitementsSvcW}, false);
        PanelErreur->SetVisible(true);
        FNumero = 0;
        FEtat = 0;
        FModifiable = false;
        Disposer();
        return;
    }
    PanelErreur->SetVisible(false);
    Montrer({PanelReseauInterne, PanelAccesExterieur}, true);
    // Has to be worked out before FNumero is overwritten: it tells a refresh of the same article
    // from the display of another one.
    const bool change = ANumero != FNumero;
    FNumero = ANumero;
    FEtat = AEtat;
    // An article gone (or not made yet) shows empty fields nobody may
    // change, rather than an error at every refresh.
    TypeServeurSecondaire article{};
    const bool existe = LireArticle(article);
    const TypeParametresPublication& p = article.ParametresPublication;
    FModifiable = existe && DroitsModification(article);
    const std::size_t nbAdresses = p.AdressesIPLocale.size();

    ImageExplication->SetVisible(AEtat != 0 && !ALocal);
    // The image is hidden in state 0, so the second text is only seen in a state other than 0 and
    // 1.
    ImageExplication->Hint =
        ChargerChaineRessource(AEtat == 1 ? FrameParametresPublication_RS_Utilisee
                                          : FrameParametresPublication_RS_EnService);

    PanelPrefixeURL->SetVisible(ALocal);
    btnNavigateur->SetVisible(ALocal);
    if (ALocal && existe) ActualiserPrefixeEtUrl();

    const bool fige = AEtat == 1 || AEtat == 2;
    Montrer({RBUneCarteReseau, RBPlusieursCartesReseau}, !fige);
    Montrer({LabelUneCarteReseau, LabelPlusieursCartesReseau}, fige);
    // In states 1 and 2 exactly one block shows: with 0 or 1 address the single card, with 2 or
    // more the list. In state 0 both show, since the user can still choose between them.
    PanelUneCarteReseau->SetVisible(!fige || nbAdresses < 2);
    PanelPlusieursCartesReseau->SetVisible(!fige || nbAdresses > 1);
    // While the publication is free, a refresh of the same article leaves the two buttons alone.
    // Choosing several cards writes nothing to the article, so setting them from the count each
    // time would send the user back to the single card before a second address could be added.
    if (change || fige) {
        RBUneCarteReseau->SetCheckedSansEvenement(nbAdresses < 2);
        RBPlusieursCartesReseau->SetCheckedSansEvenement(nbAdresses > 1);
    }

    // The list and its content are created at the first display that has a base, then kept; later
    // calls only change the article number and the options, in AttacherContenuListe.
    if (!FListe) {
        FContenu = vx::Creer<TContenuAffAdresseIP>(FFournisseur);
        FListe = TListeSelec::Create(this, this);
        FListe->SetName(u"ListeAdressesIP");
        FListe->DefinirColonnes({0}, {kLargeurListe});
        FListe->SetColonnesEditables({0}, {0});
        FListe->SetHauteursLignesTitre({1.0});
        FListe->Placer(PanelPCRListe, 0, 0);
        FListe->SetAlign(alClient);
        FListe->SetHauteurMinimale(PanelPCRListe->Height());
        FListe->SetHauteurMaximale(PanelPCRListe->Height());
    }

    RBPlusieursCartesReseau->SetCaption(
        Format(ChargerChaineRessource(FrameParametresPublication_RS_PlusieursCartes_S),
               {article.NomPublie}));
    LabelPlusieursCartesReseau->SetCaption(RBPlusieursCartesReseau->Caption());
    RBUneCarteReseau->SetCaption(Format(
        ChargerChaineRessource(FrameParametresPublication_RS_UneCarte_S), {article.NomPublie}));
    LabelUneCarteReseau->SetCaption(RBUneCarteReseau->Caption());
    LabelURLPublique->SetCaption(Format(
        ChargerChaineRessource(FrameParametresPublication_RS_UrlPublique_S), {article.NomPublie}));

    const bool http = article.Genre == GSS_ServeurHttp;
    LabelTitreConfiguration->SetCaption(
        ChargerChaineRessource(http ? FrameParametresPublication_RS_ConfigurationHttp
                                    : FrameParametresPublication_RS_ConfigurationServiceWeb));
    PanelOptionsTraitementsSvcW->SetVisible(!http && ALocal);
    if (!http && ALocal) AfficherOptionsTraitement();

    // SetCheckedSansEvenement is used because the OnClick of these buttons sends the protocol to
    // the server: a display must not become a change. Both views are set, so the hidden one is
    // right if it is shown later.
    for (TVXRadioButton* r : {RB1CRHTTPS, RBPCRHTTPS}) r->SetCheckedSansEvenement(p.Chiffre);
    for (TVXRadioButton* r : {RB1CRHTTP, RBPCRHTTP}) r->SetCheckedSansEvenement(!p.Chiffre);
    EditURLServeurExterne->SetCaption(existe ? UrlPublique(p) : String());

    // The several-cards fields are filled when that block is the only one, or when both show and
    // the single card is not chosen. The other view's fields are emptied, so that no old value is
    // left in a block the user is not working in.
    if (!PanelUneCarteReseau->Visible() ||
        (RBUneCarteReseau->Visible() && !RBUneCarteReseau->Checked())) {
        EditPCRNom->SetCaption(p.NomMachineLocal);
        EditPCRPortEcoute->SetCaption(TextePort(p.PortTcpEcoute));
        EditPCRPrefixe->SetCaption(p.Racine);
        RemplirAdressesEcoute(p.AdresseIPEcoute);
        ViderChampsUneCarte();
    } else {
        Edit1CRPort->SetCaption(TextePort(p.PortTcpEcoute));
        Edit1CRNom->SetCaption(p.NomMachineLocal);
        Edit1CRPrefixe->SetCaption(p.Racine);
        Edit1CRAdresseIP->SetCaption(nbAdresses ? p.AdressesIPLocale.front() : String());
        ViderChampsPlusieursCartes();
    }
    // Comes after RemplirAdressesEcoute, which may have checked RBPCRToutesLesAdresses for want of
    // addresses: the stored value has the last word here. An empty listening address means every
    // address.
    RBPCRToutesLesAdresses->SetCheckedSansEvenement(p.AdresseIPEcoute.empty());
    RBPCRUniquementAdresse->SetCheckedSansEvenement(!p.AdresseIPEcoute.empty());

    // The order of these three matters. ActiverControles reads the radio buttons set above, the
    // list content loads according to the list's enabled state, and Disposer measures captions and
    // visibilities that the earlier steps have changed.
    ActiverControles(nbAdresses);
    AttacherContenuListe();
    Disposer();
}

// Works from FEtat, FModifiable and the checked buttons, so those must be up to date before the
// call. For a user with the rights and one card, state 0 opens the four fields, state 1 leaves
// only the port and the root, and state 2 closes them all and enables the browser button.
void TFrameParametresPublicationServeurSecondaire::ActiverControles(std::size_t ANbAdresses) {
    const bool m = FModifiable;
    const bool enService = FEtat == 2;
    const bool une = RBUneCarteReseau->Checked();
    const bool plusieurs = RBPlusieursCartesReseau->Checked();
    // A field is enabled only in the states its change is allowed in: the
    // addresses and the machine name while free, the port and the root
    // until the service runs.
    const bool libre = m && FEtat == 0;
    const bool avantService = m && FEtat <= 1;
    Activer({Edit1CRAdresseIP, Edit1CRNom}, libre && une);
    Activer({Edit1CRPort, Edit1CRPrefixe}, avantService && une);
    Activer({RB1CRHTTP, RB1CRHTTPS, Label1CRChoixProtocole}, m && une && !enService);
    EditPCRNom->SetEnabled(libre && plusieurs);
    Activer({EditPCRPortEcoute, EditPCRPrefixe}, avantService && plusieurs);
    Activer({RBPCRToutesLesAdresses, RBPCRHTTP, RBPCRHTTPS, LabelPCRChoixProtocole},
            m && plusieurs && !enService);
    // Listening on one address only is a choice from two addresses on; with 0 or 1 it would not
    // differ from listening on all of those listed.
    RBPCRUniquementAdresse->SetEnabled(m && plusieurs && !enService && ANbAdresses > 1);
    // The combo follows its radio button, which the caller must have set before, as Afficher does.
    // RBPCRAdresseClick enables it again by itself after a click.
    CBPCRUniquementAdresse->SetEnabled(m && plusieurs && RBPCRUniquementAdresse->Checked() &&
                                       !enService);
    LabelTitrePrefixeURL->SetVisible(!enService);
    EditURLServeurExterne->SetEnabled(avantService);
    // These two are not tied to the state, because Afficher hides them in states 1 and 2 and shows
    // the labels instead.
    Activer({RBUneCarteReseau, RBPlusieursCartesReseau}, m);
    Activer({BtnReserverUrl, cbDiffererErreur401, cbAppliquerTailleLimite}, m && !enService);
    // The field is only ever disabled here. In states 0 and 1 with the rights it keeps the state
    // it had, since it also goes with the box beside it.
    if (!avantService) EditTailleLimite->SetEnabled(false);
    btnNavigateur->SetEnabled(enService);
    // The list is greyed only while the choice is offered and the single card is taken. In states
    // 1 and 2 the button is hidden, so the list stays enabled for reading even without the rights.
    if (FListe) FListe->SetEnabled(!(RBUneCarteReseau->Visible() && une));
}

void TFrameParametresPublicationServeurSecondaire::AttacherContenuListe() {
    if (!FListe) return;
    // Must come before SetContenu: the content gives no row while the list is disabled, so
    // attaching it first would load the list according to its former state. The article number is
    // set before for the same reason.
    FListe->SetEnabled(!(RBUneCarteReseau->Visible() && RBUneCarteReseau->Checked()));
    FContenu->NumeroServeurSecondaire = FNumero;
    TypeOptionsListeSelec options;
    // Only a free publication takes new or edited addresses, and only
    // from who may change it.
    if (FEtat == 0 && FModifiable)
        options = {cSelecAvecLigneNouveau, cSelecEditableDoubleClic, cSelecSupprAvecInfoFantome};
    FListe->SetContenu(FContenu.get(), options);
}

void TFrameParametresPublicationServeurSecondaire::ViderChampsPlusieursCartes() {
    for (TVXPanelEdit* e : {EditPCRNom, EditPCRPortEcoute, EditPCRPrefixe}) e->SetCaption(String());
    CBPCRUniquementAdresse->Clear();
}

void TFrameParametresPublicationServeurSecondaire::ViderChampsUneCarte() {
    for (TVXPanelEdit* e : {Edit1CRAdresseIP, Edit1CRPort, Edit1CRNom, Edit1CRPrefixe})
        e->SetCaption(String());
}

void TFrameParametresPublicationServeurSecondaire::AfficherPorts(std::uint16_t APort) {
    // Only the fields of the shown choice hold values.
    TVXPanelEdit* champ = RBUneCarteReseau->Checked() ? Edit1CRPort : EditPCRPortEcoute;
    champ->SetCaption(TextePort(APort));
}

// The prefix and the public address are both computed from the whole of ParametresPublication, so
// a handler that changes the port, the root or the protocol calls this instead of patching the
// captions. The article is read again here, since the handlers' copies date from before their
// write.
void TFrameParametresPublicationServeurSecondaire::ActualiserPrefixeEtUrl() {
    TBaseXiUTI* base = FFournisseur ? FFournisseur->GetBaseUTI() : nullptr;
    if (!base) return;
    TypeServeurSecondaire article;
    base->ServeurSecondaire->LireExistant(FNumero, article);
    BtnReserverUrl->SetCaption(
        u" " + Format(ChargerChaineRessource(FrameParametresPublication_RS_ReserverPrefixe_S),
                      {PrefixeUrlAReserver(article.ParametresPublication)}));
    EditURLServeurExterne->SetCaption(UrlPublique(article.ParametresPublication));
}

void TFrameParametresPublicationServeurSecondaire::RemplirAdressesEcoute(
    const String& AAdresseEcoute) {
    CBPCRUniquementAdresse->Clear();
    TypeServeurSecondaire article;
    if (LireArticle(article) && RBPlusieursCartesReseau->Checked()) {
        int choix = -1;
        for (const String& a : article.ParametresPublication.AdressesIPLocale) {
            const int i = CBPCRUniquementAdresse->Add(a);
            if (choix < 0 || a == AAdresseEcoute) choix = i;
        }
        CBPCRUniquementAdresse->SetItemIndex(choix);
    }
    // With 0 or 1 item there is nothing to choose, so the button for every address is checked.
    // This also covers the case where the single card is chosen, as the combo has then just been
    // emptied and not filled.
    if (CBPCRUniquementAdresse->Count() <= 1) RBPCRToutesLesAdresses->SetCheckedSansEvenement(true);
}

// Called back by the list when a row has changed. The combo repeats the same addresses, so it is
// filled again, and the button beside it opens or closes as the count passes 1: adding a second
// address opens it, deleting one of two closes it. The condition must match the one in
// ActiverControles.
void TFrameParametresPublicationServeurSecondaire::SurModificationLigne(IListeSelec*, std::int32_t,
                                                                        std::int32_t) {
    TypeServeurSecondaire article;
    if (!LireArticle(article)) return;
    RemplirAdressesEcoute(article.ParametresPublication.AdresseIPEcoute);
    RBPCRUniquementAdresse->SetEnabled(RBPlusieursCartesReseau->Checked() && FEtat != 2 &&
                                       FModifiable &&
                                       article.ParametresPublication.AdressesIPLocale.size() > 1);
}

// --- The fields -------------------------------------------------------------------------

void TFrameParametresPublicationServeurSecondaire::SortirSaisie() {
    // The click handlers of the buttons call this first, so that no entry stays open over a field
    // that they are about to fill, empty or disable.
    TSingletonGestionSaisies::SortirSiEnSaisie(false);
}

// ATexte goes in as the starting text and comes back as the typed one. False means the entry was
// given up, and callers then leave both the field and the server as they are. Return or Tab
// validates; which of the two it was is not passed on.
bool TFrameParametresPublicationServeurSecondaire::Saisir(TVXPanelEdit* AChamp, String& ATexte,
                                                          const TypeProcKeyOverride& AFiltre) {
    TypeToucheDeValidation touche{};
    return Saisies::SaisirTexteSurControle(AChamp, kLongueurSaisie, true, false,
                                           Saisies::ValidationParRetourOuTabulation, touche, ATexte,
                                           AFiltre);
}

void TFrameParametresPublicationServeurSecondaire::EditPortClick(TVXPanelEdit* AChamp) {
    TypeServeurSecondaire article;
    // The state, the rights and the article are checked again at the click, not only through the
    // enabled field, because the article may have gone since the last display. State 1 is still
    // accepted for the port.
    if (!AChamp->Enabled() || FEtat > 1 || !FModifiable || !LireArticle(article)) return;
    std::uint16_t port = article.ParametresPublication.PortTcpEcoute;
    TypeToucheDeValidation touche{};
    if (!VclSaisiePort::SaisirPortSurZone(port, AChamp, AChamp->GetZoneEdition(0), touche, false,
                                          true, true, false, {}))
        return;
    const bool envoye = Edition().ModifierPort(port);
    // The stored port was read before the entry, so after a refusal the field goes back to it. If
    // 8080 was stored and 9000 is refused, 8080 shows again; if 9000 is accepted, it shows without
    // waiting for the next display.
    AChamp->SetCaption(TextePort(envoye ? port : article.ParametresPublication.PortTcpEcoute));
    ActualiserPrefixeEtUrl();
}

void TFrameParametresPublicationServeurSecondaire::EditRacineClick(TVXPanelEdit* AChamp) {
    TypeServeurSecondaire article;
    if (!AChamp->Enabled() || FEtat > 1 || !FModifiable || !LireArticle(article)) return;
    String racine = article.ParametresPublication.Racine;
    // What is not a root's character never reaches the field.
    const TypeProcKeyOverride filtre = [](Char& AKey) {
        // Setting the key to 0 drops it. Backspace reaches this filter as a character too, so it
        // has to be let through by name, or the user could not erase.
        if (AKey != VK_BACK && !EstCaractereRacine(AKey)) AKey = 0;
    };
    if (!Saisir(AChamp, racine, filtre)) return;
    const bool envoye = Edition().ModifierRacine(racine);
    AChamp->SetCaption(envoye ? racine : article.ParametresPublication.Racine);
    ActualiserPrefixeEtUrl();
}

void TFrameParametresPublicationServeurSecondaire::EditNomClick(TVXPanelEdit* AChamp) {
    TypeServeurSecondaire article;
    // Unlike the port and the root, the machine name is open in state 0 only. The test matches
    // "libre" in ActiverControles, and the two must change together.
    if (!AChamp->Enabled() || FEtat != 0 || !FModifiable || !LireArticle(article)) return;
    String nom = article.ParametresPublication.NomMachineLocal;
    if (!Saisir(AChamp, nom)) return;
    const bool envoye = Edition().ModifierNomPoste(nom);
    AChamp->SetCaption(envoye ? nom : article.ParametresPublication.NomMachineLocal);
}

void TFrameParametresPublicationServeurSecondaire::Edit1CRAdresseIPClick() {
    TypeServeurSecondaire article;
    if (!Edit1CRAdresseIP->Enabled() || FEtat != 0 || !FModifiable || !LireArticle(article)) return;
    const std::vector<String>& stockees = article.ParametresPublication.AdressesIPLocale;
    // The entry starts from the stored address, not from the caption. The same variable then goes
    // through each round of the loop, so that after the message the user corrects the refused text
    // instead of typing it all again.
    String texte = stockees.empty() ? String() : stockees.front();
    // Typed again until the text is empty or an address.
    for (;;) {
        if (!Saisir(Edit1CRAdresseIP, texte)) return;
        String adresse;
        // A blank text leaves the loop as well, since it means "no address". The blank test comes
        // first because AdresseIpSaisieValide answers False for such a text, and it counts only
        // spaces, as ModifierAdresseLocale does.
        if (texte.find_first_not_of(u' ') == String::npos || AdresseIpSaisieValide(texte, adresse))
            break;
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(EditionParametresPublication_RS_AdresseInvalide), String());
    }
    const bool envoye = Edition().ModifierAdresseLocale(texte);
    String adresse;
    if (!envoye || !AdresseIpSaisieValide(texte, adresse))
        adresse = envoye || stockees.empty() ? String() : stockees.front();
    Edit1CRAdresseIP->SetCaption(adresse);
}

void TFrameParametresPublicationServeurSecondaire::EditURLServeurExterneClick() {
    TypeServeurSecondaire article;
    if (!EditURLServeurExterne->Enabled() || FEtat > 1 || !FModifiable || !LireArticle(article))
        return;
    // The entry starts from the stored AdressePublique and not from the caption, which shows the
    // result of UrlPublique. Starting from the caption could turn a computed address into a stored
    // one with a simple Return.
    String url = article.ParametresPublication.AdressePublique;
    if (!Saisir(EditURLServeurExterne, url)) return;
    if (!Edition().ModifierUrlPublique(url)) {
        EditURLServeurExterne->SetCaption(UrlPublique(article.ParametresPublication));
        return;
    }
    // What the server now holds, as it will read back.
    TypeParametresPublication p = article.ParametresPublication;
    // The same trimming as in ModifierUrlPublique, which does not give its result back; the two
    // must stay alike or the field would show something other than what was sent. For a text of 6
    // characters with two blanks before and one after, debut is 2, fin is 5 and 3 characters are
    // kept.
    std::size_t debut = 0, fin = url.size();
    while (debut < fin && url[debut] <= u' ') ++debut;
    while (fin > debut && url[fin - 1] <= u' ') --fin;
    p.AdressePublique = url.substr(debut, fin - debut);
    EditURLServeurExterne->SetCaption(UrlPublique(p));
}

// The text comes from the caption and goes back to it without passing through Edition();
// SurModificationTailleLimite then takes the new value over. It is therefore called after
// SetCaption, and not at all when the entry is given up.
void TFrameParametresPublicationServeurSecondaire::EditTailleLimiteClick() {
    if (!EditTailleLimite->Enabled() || FEtat > 1) return;
    String texte = EditTailleLimite->Caption();
    if (!Saisir(EditTailleLimite, texte)) return;
    EditTailleLimite->SetCaption(texte);
    SurModificationTailleLimite();
}

void TFrameParametresPublicationServeurSecondaire::CBPCRUniquementAdresseChange() {
    SortirSaisie();
    const int i = CBPCRUniquementAdresse->ItemIndex();
    // A negative index means that no item is selected, for instance once the combo has been
    // emptied. Nothing is sent then.
    if (i < 0 || !FModifiable) return;
    if (!Edition().ModifierAdresseEcoute(CBPCRUniquementAdresse->Item(i)))
        RBPCRToutesLesAdresses->SetCheckedSansEvenement(true);
    ActualiserPrefixeEtUrl();
}

void TFrameParametresPublicationServeurSecondaire::RBPCRAdresseClick(bool AUniquement) {
    SortirSaisie();
    TypeServeurSecondaire article;
    if (!FModifiable || !LireArticle(article)) return;
    String adresse;
    if (AUniquement) {
        CBPCRUniquementAdresse->DonnerFocus();
        const int i = CBPCRUniquementAdresse->ItemIndex();
        const std::vector<String>& locales = article.ParametresPublication.AdressesIPLocale;
        // The combo was filled from the same list in the same order, so its index is used on the
        // article just read. That list may have become shorter since then, hence the check of the
        // upper bound. For the button of every address the text stays empty, which is how that
        // choice is sent.
        if (i >= 0 && i < static_cast<int>(locales.size()))
            adresse = locales[static_cast<std::size_t>(i)];
    }
    if (!Edition().ModifierAdresseEcoute(adresse)) {
        // The choice that is stored shows again.
        const bool toutes = article.ParametresPublication.AdresseIPEcoute.empty();
        RBPCRToutesLesAdresses->SetCheckedSansEvenement(toutes);
        RBPCRUniquementAdresse->SetCheckedSansEvenement(!toutes);
    }
    CBPCRUniquementAdresse->SetEnabled(RBPCRUniquementAdresse->Checked() && FEtat != 2);
    if (FLocal) ActualiserPrefixeEtUrl();
}

void TFrameParametresPublicationServeurSecondaire::ProtocoleClick(bool AHttps) {
    SortirSaisie();
    TypeServeurSecondaire article;
    if (!FModifiable || !LireArticle(article)) return;
    const TypeParametresPublication& p = article.ParametresPublication;
    const bool envoye = Edition().ChoisirProtocole(AHttps);
    // A refusal shows what is stored: the switch is never half shown.
    const bool chiffre = envoye ? AHttps : p.Chiffre;
    std::uint16_t port = p.PortTcpEcoute;
    // Repeats the rule of ChoisirProtocole on the copy read before the write, to show the new port
    // at once: 80 becomes 443 for HTTPS, 443 becomes 80 for HTTP, and 8080 does not move. A change
    // to the rule has to be made in both places.
    if (envoye && AHttps && port == 80) port = 443;
    if (envoye && !AHttps && port == 443) port = 80;
    for (TVXRadioButton* r : {RB1CRHTTPS, RBPCRHTTPS}) r->SetCheckedSansEvenement(chiffre);
    for (TVXRadioButton* r : {RB1CRHTTP, RBPCRHTTP}) r->SetCheckedSansEvenement(!chiffre);
    if (port != p.PortTcpEcoute) {
        Edit1CRPort->SetCaption(TextePort(port));
        EditPCRPortEcoute->SetCaption(TextePort(port));
    }
    ActualiserPrefixeEtUrl();
}

// Going to one card is a real change: the stored list is cut to its first address. Since p was
// read before the write, the values shown afterwards come from that earlier copy, and its first
// address is precisely the one that was kept.
void TFrameParametresPublicationServeurSecondaire::RBUneCarteReseauClick() {
    SortirSaisie();
    TypeServeurSecondaire article;
    if (!FModifiable || !LireArticle(article)) return;
    const TypeParametresPublication& p = article.ParametresPublication;
    if (!Edition().ChoisirUneCarte()) {
        // Said already: the stored choice shows again.
        RBUneCarteReseau->SetCheckedSansEvenement(p.AdressesIPLocale.size() < 2);
        RBPlusieursCartesReseau->SetCheckedSansEvenement(p.AdressesIPLocale.size() > 1);
        // A full display follows the two buttons because Afficher, in state 0 with the same
        // article, does not set them itself: they have to be right before it reads them to pick
        // the view to fill.
        Afficher(FNumero, FEtat, FLocal);
        return;
    }
    RBPlusieursCartesReseau->SetCheckedSansEvenement(false);
    RBUneCarteReseau->SetCheckedSansEvenement(true);
    // Called after the buttons are set, since it reads them. The count of 1 reflects a list that
    // holds one address at most after the cut, and keeps the choice of a single listening address
    // closed.
    ActiverControles(1);
    ViderChampsPlusieursCartes();
    Edit1CRNom->SetCaption(p.NomMachineLocal);
    Edit1CRPort->SetCaption(TextePort(p.PortTcpEcoute));
    Edit1CRPrefixe->SetCaption(p.Racine);
    Edit1CRAdresseIP->SetCaption(p.AdressesIPLocale.empty() ? String()
                                                            : p.AdressesIPLocale.front());
}

// Only changes the view and sends nothing: several cards exist in the article once it holds two
// addresses, which the user adds in the list. The list content is attached last, because
// ActiverControles must have enabled the list for its rows to load.
void TFrameParametresPublicationServeurSecondaire::RBPlusieursCartesReseauClick() {
    SortirSaisie();
    TypeServeurSecondaire article;
    if (!FModifiable || !LireArticle(article)) return;
    const TypeParametresPublication& p = article.ParametresPublication;
    RBUneCarteReseau->SetCheckedSansEvenement(false);
    RBPlusieursCartesReseau->SetCheckedSansEvenement(true);
    EditPCRNom->SetCaption(p.NomMachineLocal);
    EditPCRPortEcoute->SetCaption(TextePort(p.PortTcpEcoute));
    ViderChampsUneCarte();
    EditPCRPrefixe->SetCaption(p.Racine);
    RemplirAdressesEcoute(p.AdresseIPEcoute);
    if (p.AdresseIPEcoute.empty()) RBPCRToutesLesAdresses->SetCheckedSansEvenement(true);
    ActiverControles(p.AdressesIPLocale.size());
    AttacherContenuListe();
}

void TFrameParametresPublicationServeurSecondaire::BtnReserverUrlClick() {
    SortirSaisie();
    TypeServeurSecondaire article;
    if (!LireArticle(article)) return;
    const bool ctrl = (ModificateursEnfonces() & ssCtrl) != 0;
    // The Ctrl key is read at the click and only travels in the request. The request is built from
    // the article just read, not from the button's caption, so it follows the stored settings even
    // if the caption is older.
    const TypeParamConfigAdminWindows requete =
        RequeteReservationPrefixeUrl(article.ParametresPublication, ctrl);
    try {
        TWinControl* forme = FormeParente();
        LancerConfigAdminWindows(forme ? static_cast<TWinControl*>(forme) : this, requete, nullptr);
    } catch (const Exception& E) {
        I_MessageSimple::AfficherErreur(E.Message());
    }
}

void TFrameParametresPublicationServeurSecondaire::btnNavigateurClick() {
    SortirSaisie();
    // Opens the address that is on screen, with the suffix added to it. SortirSaisie runs before,
    // so that an open entry is closed by the time the caption is read.
    OuvrirDansNavigateur(EditURLServeurExterne->Caption() + GetSuffixeUrlNavigateur());
}

// --- The web server's frame -------------------------------------------------------------

namespace {

// The users-base extension, found by its class name: it lives in a layer
// that knows the web server.
IGestionBaseUtilisateurs* ExtensionBase(TGestionServeurAdministreServeurHttpOV* AEntite) {
    // A null result is a normal answer, when the extension is not there or does not offer the
    // interface: dynamic_cast on a null pointer gives null. The pointer is borrowed; FournisseurDe
    // is the one that wraps it in a RefPtr for the frame to keep.
    return dynamic_cast<IGestionBaseUtilisateurs*>(
        AEntite->GetExtensionParNomClasse(kClasseExtensionBaseUtilisateurs));
}

RefPtr<IGestionBaseUtilisateurs> FournisseurDe(TGestionServeurAdministreServeurHttpOV* AEntite) {
    return RefPtr<IGestionBaseUtilisateurs>(ExtensionBase(AEntite));
}

}  // namespace

// The provider is fetched from the parameter AEntite, because the base class is built before
// FEntite has a value. The provider is taken once, here; Actualiser looks the extension up again
// each time only to see whether there is a base.
TFrameOV_ParametresPublicationServeurHttp::TFrameOV_ParametresPublicationServeurHttp(
    TComponent* AOwner, TGestionServeurAdministreServeurHttpOV* AEntite)
    : TFrameParametresPublicationServeurSecondaire(AOwner, FournisseurDe(AEntite)),
      FEntite(AEntite) {
    SetName(u"FrameOV_ParametresPublicationServeurHttp");
    SetAlign(alClient);
    // The frame fills itself first and registers afterwards, so the entity never calls a frame
    // that is still being built. AEntite must not be null and must outlive the frame, as the
    // destructor uses it again.
    Actualiser();
    FEntite->AjouterActualisable(this, false);
}

TFrameOV_ParametresPublicationServeurHttp::~TFrameOV_ParametresPublicationServeurHttp() {
    // The entity holds a plain pointer to this frame, so the frame withdraws it before it goes,
    // with the same arguments as in the constructor; otherwise the next refresh would call a
    // destroyed object.
    FEntite->EnleverActualisable(this, false);
}

HRESULT TFrameOV_ParametresPublicationServeurHttp::QueryInterface(const TGUID& AIid,
                                                                  void** AObjet) {
    if (AIid == IActualisable::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    // Only the interface added by this class is handled here. The rest, including IInterface and
    // the null output for an unknown identifier, is left to the base class.
    return TFrameParametresPublicationServeurSecondaire::QueryInterface(AIid, AObjet);
}

void TFrameOV_ParametresPublicationServeurHttp::Actualiser() {
    // An entry open over a field keeps what it shows.
    if (TSingletonGestionSaisies::EstEnSaisie()) return;
    auto* publication = FEntite->GetExtension<TGestionASPublicationServeurHttp>();
    IGestionBaseUtilisateurs* extension = ExtensionBase(FEntite);
    // A published server is in state 2, any other in state 1; state 0 only goes with number 0. In
    // that last case Afficher shows the error text if there is no base and, if only the
    // publication extension is absent, empty fields that cannot be changed, because LireArticle
    // refuses number 0.
    if (publication && extension && extension->GetBaseUTI())
        Afficher(FEntite->GetNumeroServeurSecondaire(), publication->Infos().Publie ? 2 : 1,
                 FEntite->EstLocal());
    else
        Afficher(0, 0, true);
}

std::unique_ptr<TControl> TInstanciateurParametresPublication::CreerFrame(TComponent* AOwner) {
    auto* serveur = dynamic_cast<TGestionServeurAdministreServeurHttpOV*>(Entite());
    // The cast gives null both for an absent entity and for one of another kind. The exception
    // comes before the frame is created, since its constructor uses the entity at once.
    if (!serveur)
        throw Exception(u"TInstanciateurParametresPublication : l'entité n'est pas un serveur web");
    return std::unique_ptr<TControl>(
        CreerCadre<TFrameOV_ParametresPublicationServeurHttp>(AOwner, serveur));
}

void InscrireCadreParametresPublication() {
    // Records how to make the page, not the page itself: the lambda creates an instantiator for
    // the entity it receives, and the frame is only built when CreerFrame is called. The lambda
    // captures nothing, so it can be kept for as long as the register needs it.
    RecensementServeurHttp::DefinirCadre(
        CadreServeurHttp::ParametresPublication,
        [](TGestionServeurAdministreServeurHttpOV& AEntite) -> RefPtr<IInstanciateurFrameAS> {
            return RefPtr<IInstanciateurFrameAS>(
                vx::Creer<TInstanciateurParametresPublication>(&AEntite));
        });
}

}  // namespace vx
