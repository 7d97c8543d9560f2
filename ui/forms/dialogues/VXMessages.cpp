#include "ui/forms/dialogues/VXMessages.h"

#include <filesystem>

#include "application/identite/I_InformationApplication.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/dialogues/I_TaskbarNotifications.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/forms/titres/PanelTitre.h"

namespace vx {

namespace {

constexpr TColor kCouleurTitreInformation = TColor(0x65941B);
constexpr TColor kCouleurTitreConfirmation = TColor(0x5555E5);
constexpr TColor kCouleurTitreFiche = TColor(0x198FF3);
// The dark shade of the "Lavande" colour set, until a kind gives its own.
constexpr TColor kCouleurTitreDefaut = TColor(0xA35588);
constexpr TypeCodeChar kGlypheInformation = 0xF05A, kGlypheConfirmation = 0xF06A,
                       kGlypheFiche = 0xF059;

String AvecTitreApplication(const ChaineRessource& AGenre) {
    return ChargerChaineRessource(AGenre) + u" - " + TitreApplication();
}

TypeInfoChar GlypheBlanc(TypeCodeChar ACode) {
    return TypeInfoChar::CreateBasic(ACode, clWhite, efsNormal, rNormal);
}

}  // namespace

String TitreApplication() {
    RefPtr<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(information) &&
        information)
        return information->GetNomEtAnnee();
    const std::filesystem::path programme(Utf16VersUtf8(TLigneDeCommande::ParamStr(0)));
    return Utf8VersUtf16(programme.stem().string());
}

TVXCustomMessage::TVXCustomMessage(TComponent* AOwner, TVXBDBoutons AButtons, StringView ACaption,
                                   TControl* AControl)
    : TVXCustomBoiteDeDialogue(AOwner, AButtons, ACaption, AControl) {
    OnShow = [this](TControl* ASender) { SurAffichage(ASender); };
    SetColor(VXJeuxCouleurs::CouleurFondGrise());
    if (AControl) AControl->SetParentColor(true);
    PanelBoutons()->SetColor(VXJeuxCouleurs::CouleurFondGrise());
    SetBorderWidth(EpaisseurCadre());
    SetSansBordure(true);
    OnMouseDown = [this](TControl*, TMouseButton AButton, TShiftState, int, int) {
        VXForm::DemarrerDeplacementFenetre(this, AButton);
    };
}

TVXCustomMessage::~TVXCustomMessage() {
    if (TPileMessagesEnAttente* pile = TSingletonPileMessagesEnAttente::Existante())
        pile->Retirer(this);
}

void TVXCustomMessage::ApresInitialisationFiche() {
    TVXCustomBoiteDeDialogue::ApresInitialisationFiche();
    InitialiserGenre();
}

void TVXCustomMessage::CreerEntete() {
    FPanelTitre = new TVXPanelTitre(this);
    FPanelTitre->SetAlign(alTop);
    FPanelTitre->SetParent(this);
    FPanelTitre->SetAlignWithMargins(false);
    FPanelTitre->Font().SetSize(9);
    FPanelTitre->FontChanged();
    FPanelTitre->SetStyleTitre(TFontStyles{fsBold});
    FPanelTitre->SetCouleurTitre(clWhite);
    FPanelTitre->SetBoutonAide(false);
    FPanelTitre->OnAideClick = [this](TControl* ASender) { ClicAide(ASender); };
    FPanelTitre->SetBoutonConfiguration(false);
    FPanelTitre->SetColor(kCouleurTitreDefaut);
    FPanelTitre->OnMouseDown = [this](TControl*, TMouseButton AButton, TShiftState, int, int) {
        VXForm::DemarrerDeplacementFenetre(this, AButton);
    };
}

int TVXCustomMessage::HauteurEntete() {
    if (!FPanelTitre) return 0;
    return FPanelTitre->Top() + FPanelTitre->Height() + FPanelTitre->Margins().Bottom;
}

void TVXCustomMessage::SetTitre(StringView ATitre) {
    TVXCustomBoiteDeDialogue::SetTitre(ATitre);
    if (FPanelTitre) FPanelTitre->SetCaption(String(ATitre));
}

void TVXCustomMessage::SetCouleurEntete(TColor ACouleur) {
    if (FPanelTitre) FPanelTitre->SetColor(ACouleur);
}

void TVXCustomMessage::SetGlyphe(const TypeInfoChar& AGlyphe) {
    if (FPanelTitre) FPanelTitre->SetIcone(AGlyphe);
}

void TVXCustomMessage::MettreAJourAide() {
    if (!FPanelTitre) return;
    RefPtr<IMonsieurFiche> aide;
    const bool avecAide = !ClefAide().empty() && TryGetExtensionMonsieurFiche(this, aide);
    FPanelTitre->SetBoutonAide(avecAide);
    FPanelTitre->SetHintBouton(kBoutonAide,
                               avecAide ? aide->GetTitreTexteAide(ClefAide()) : String());
}

void TVXCustomMessage::ClicAide(TControl* ASender) {
    RefPtr<IMonsieurFiche> aide;
    if (!ClefAide().empty() && TryGetExtensionMonsieurFiche(this, aide))
        aide->EditerTexteAide(ClefAide());
    else if (SurClicAide)
        SurClicAide(ASender);
}

void TVXCustomMessage::SurAffichage(TControl*) {
    BoutonParDefaut();
}

void TVXCustomMessage::BoutonParDefaut() {
    if (Boutons() == TVXBDBoutons{VXBFermer})
        DonnerFocusBouton(VXBFermer);
    else if (Boutons().Contient(VXBYes))
        DonnerFocusBouton(VXBYes);
}

void TVXCustomMessage::PaintWindow(TCanvas& ACanvas) {
    TVXCustomBoiteDeDialogue::PaintWindow(ACanvas);
    const int b = EpaisseurCadre();
    if (b <= 1 || !FPanelTitre) return;
    // The frame fills the border the box keeps around everything it
    // holds, but its outermost pixel: b − 1 pixels wide at any resolution.
    ACanvas.Brush.Color = FPanelTitre->Color();
    ACanvas.Brush.Style = bsSolid;
    const int w = ClientWidth(), h = ClientHeight();
    ACanvas.FillRect({1, 1, w - 1, b});
    ACanvas.FillRect({1, h - b, w - 1, h - 1});
    ACanvas.FillRect({1, b, b, h - b});
    ACanvas.FillRect({w - b, b, w - 1, h - b});
}

void TVXCustomMessage::AttendreSonTour() {
    RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    TPileMessagesEnAttente& pile = GetPileMessagesEnAttente();
    TCustomForm* visible = nullptr;
    while (boucle && !boucle->EstTermine() && pile.MessageVisibleAuSommet(visible)) {
        // A box answered but held open by this wait (its modal loop lies
        // under this call) is hidden: its answer stands and the wait ends.
        if (visible->ModalResult() != mrNone) {
            visible->Hide();
            continue;
        }
        // One turn sleeps until the next event: no spinning while the user reads.
        boucle->TraiterUnTour(nullptr, 0);
    }
}

void TVXCustomMessage::Afficher(bool AAttendre) {
    TPileMessagesEnAttente& pile = GetPileMessagesEnAttente();
    if (FEmpilable) {
        pile.Empiler(this);
        if (!AAttendre) {
            OnClose = [](TControl*, TCloseAction& AAction) { AAction = caFree; };
            return;
        }
        AttendreSonTour();
    } else {
        pile.AfficherMaintenant(this);
    }
    if (pile.AMessagesEnAttente()) pile.AfficherMessagesEnAttente();
}

TVXInformation::TVXInformation(TComponent* AOwner, TControl* AControl)
    : TVXCustomMessage(AOwner, {VXBFermer},
                       AvecTitreApplication(VXMessages_RS_VXMessageInformation), AControl) {}

TVXInformation::~TVXInformation() {
    if (ITaskbarNotifications* barre = NotificationsBarreDesTaches()) barre->FinSignalement();
}

void TVXInformation::InitialiserGenre() {
    if (ITaskbarNotifications* barre = NotificationsBarreDesTaches()) barre->SignalerInformation();
    SetCouleurEntete(kCouleurTitreInformation);
    SetEmpilable(true);
    SetGlyphe(GlypheBlanc(kGlypheInformation));
}

TVXConfirmation::TVXConfirmation(TComponent* AOwner, TVXBDBoutons AButtons, TControl* AControl)
    : TVXCustomMessage(AOwner, AButtons, AvecTitreApplication(VXMessages_RS_VXMessageConfiramtion),
                       AControl) {}

TVXConfirmation::~TVXConfirmation() {
    if (ITaskbarNotifications* barre = NotificationsBarreDesTaches()) barre->FinSignalement();
}

void TVXConfirmation::InitialiserGenre() {
    if (ITaskbarNotifications* barre = NotificationsBarreDesTaches()) barre->SignalerConfirmation();
    SetCouleurEntete(kCouleurTitreConfirmation);
    SetEmpilable(false);
    SetGlyphe(GlypheBlanc(kGlypheConfirmation));
}

TVXMrFiche::TVXMrFiche(TComponent* AOwner, StringView ACaption, TControl* AControl)
    : TVXCustomMessage(AOwner, {VXBFermer}, ACaption, AControl) {}

TVXMrFiche::~TVXMrFiche() {
    if (ITaskbarNotifications* barre = NotificationsBarreDesTaches()) barre->FinSignalement();
}

void TVXMrFiche::InitialiserGenre() {
    if (ITaskbarNotifications* barre = NotificationsBarreDesTaches()) barre->SignalerInformation();
    SetCouleurEntete(kCouleurTitreFiche);
    SetEmpilable(false);
    SetGlyphe(GlypheBlanc(kGlypheFiche));
}

}  // namespace vx
