#include "console/decouverte/FicheParametrageRechercheUDP.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "console/dialogues/BoutonsFiche.h"
#include "foundation/text/Format.h"
#include "transport/reseau/AdresseIp.h"
#include "transport/reseau/UtilitairesReseau.h"
#include "transport/reseau/UtilitairesWinsock.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

// Sizes at 96 DPI.
constexpr int kLargeurPort = 70;
constexpr int kLargeurGroupe = 130;
constexpr int kEcartLibelleChamp = 8;
constexpr int kEcartLignes = 8;

// Posted to the dialog when a refused field must take the focus back: not
// while the focus is moving.
constexpr std::uint32_t kMessageReprendreFocus = 0x500;

// The text as an IPv4 address, as the system's socket calls read one;
// False when it is none.
bool LireGroupe(StringView ATexte, TypeAdresseSocket& AGroupe) {
    TypeAdresseWinsock adresse{};
    if (!UtilitairesWinsock::EssayerChaineEnAdresse(AF_INET, ATexte, adresse)) return false;
    const sockaddr_in& ipv4 = TAideSockAddr(adresse).CommeIpv4();
    TypeAdresseSocket groupe;
    groupe.Famille = TypeAdresseSocket::kFamilleIpv4;
    std::memcpy(groupe.Adresse.data(), &ipv4.sin_addr, groupe.Adresse.size());
    AGroupe = groupe;
    return true;
}

String TexteGroupe(const TypeAdresseSocket& AGroupe) {
    return AGroupe.Famille == TypeAdresseSocket::kFamilleIpv4
               ? AdresseIp::Ipv4EnChaine(AGroupe.Adresse)
               : String();
}

}  // namespace

bool TFicheParametrageRechercheUDP::Saisir(TypeParametresRechercheUDP& AParametres,
                                           const TypeParametresRechercheUDP& ADefauts) {
    std::unique_ptr<TFicheParametrageRechercheUDP> fiche(
        CreerVXForm<TFicheParametrageRechercheUDP>(nullptr));
    fiche->Initialiser(AParametres, ADefauts);
    if (fiche->ShowModal() != mrOk) return false;
    AParametres = fiche->Parametres();
    return true;
}

TFicheParametrageRechercheUDP::TFicheParametrageRechercheUDP(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheParametrageRechercheUDP_RS_Titre), 1) {
    SetName(kNom);
    BorderStyle = bsDialog;
    Position = poScreenCenter;

    auto libelle = [this](const ChaineRessource& ATexte) {
        auto* l = new TVXLabel(this);
        l->SetParent(this);
        l->SetCaption(ChargerChaineRessource(ATexte));
        return l;
    };
    LabelPort = libelle(FicheParametrageRechercheUDP_RS_Port);
    LabelGroupe = libelle(FicheParametrageRechercheUDP_RS_Groupe);
    EditPort = new TVXEdit(this);
    EditPort->SetParent(this);
    EditGroupe = new TVXEdit(this);
    EditGroupe->SetParent(this);

    // Two rows, the fields lined up right of the longer label, each label
    // centred on its field.
    const int gaucheChamps =
        kMargeFiche + std::max(LabelPort->Width(), LabelGroupe->Width()) + kEcartLibelleChamp;
    const int hauteur = EditPort->Height();
    EditPort->SetBounds(gaucheChamps, kMargeFiche, kLargeurPort, hauteur);
    EditGroupe->SetBounds(gaucheChamps, kMargeFiche + hauteur + kEcartLignes, kLargeurGroupe,
                          hauteur);
    for (auto [l, e] : {std::pair{LabelPort, EditPort}, std::pair{LabelGroupe, EditGroupe}}) {
        l->SetLeft(kMargeFiche);
        l->SetTop(e->Top() + (e->Height() - l->Height()) / 2);
    }
    SetClientSize(gaucheChamps + kLargeurGroupe + kMargeFiche,
                  EditGroupe->Top() + hauteur + kMargeFiche + kHauteurBandeauBoutons);

    // Packed from the right: "&Annuler" at the edge, "&Valider", then
    // "Réinitialiser". Validating reads the fields first: its modal result
    // is set only once both are read.
    TPanel* bandeau = CreerBandeauBoutons(this);
    BtnAnnuler = AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Annuler), mrCancel);
    BtnAnnuler->Cancel = true;
    BtnValider = AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Valider), mrNone);
    BtnValider->Default = true;
    BtnReinitialiser = AjouterBouton(
        bandeau, ChargerChaineRessource(FicheParametrageRechercheUDP_RS_Reinitialiser), mrNone);
    // Tab goes from the fields to "&Valider" first, which checks them on
    // the way; the buttons that throw the texts away come after.
    BtnValider->SetTabOrder(0);
    BtnReinitialiser->SetTabOrder(1);
    BtnAnnuler->SetTabOrder(2);
    // The row is as wide as its buttons need.
    const int largeurBoutons = BtnAnnuler->Left() + BtnAnnuler->Width() - BtnReinitialiser->Left();
    if (largeurBoutons + 2 * kMargeFiche > ClientWidth())
        SetClientSize(largeurBoutons + 2 * kMargeFiche, ClientHeight());

    EditPort->OnExit = [this](TControl*) { EditPortExit(); };
    EditGroupe->OnExit = [this](TControl*) { EditGroupeExit(); };
    BtnReinitialiser->OnClick = [this](TControl*) { BtnReinitialiserClick(); };
    BtnValider->OnClick = [this](TControl*) { BtnValiderClick(); };
    SetActiveControl(EditPort);
}

void TFicheParametrageRechercheUDP::Initialiser(const TypeParametresRechercheUDP& AParametres,
                                                const TypeParametresRechercheUDP& ADefauts) {
    FParametres = AParametres;
    FDefauts = ADefauts;
    Afficher(AParametres);
}

void TFicheParametrageRechercheUDP::Afficher(const TypeParametresRechercheUDP& AParametres) {
    EditPort->SetText(UtilitairesReseau::PortEnChaine(AParametres.PortUdpServeur));
    EditGroupe->SetText(TexteGroupe(AParametres.AdresseGroupeMulticast));
}

void TFicheParametrageRechercheUDP::Refuser(TVXEdit* AChamp, const String& AMessage) {
    I_MessageSimple::AfficherInformation(AMessage, {});
    if (!HandleAllocated()) return;
    FChampRefuse = AChamp;
    PostMessage(Handle(), kMessageReprendreFocus, 0, 0);
}

bool TFicheParametrageRechercheUDP::EnPassage(const TVXEdit* AChamp) const {
    return FChampRefuse && FChampRefuse != AChamp;
}

void TFicheParametrageRechercheUDP::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == kMessageReprendreFocus) {
        // Still set while the focus goes back, so that the field it passed
        // through is not checked on the way.
        if (FChampRefuse) VXControlsUtils::EssayerDonnerFocus(FChampRefuse);
        FChampRefuse = nullptr;
        return;
    }
    TVXSkinForm::Dispatch(AMessage);
}

void TFicheParametrageRechercheUDP::EditPortExit() {
    if (ActiveControl() == BtnAnnuler || EnPassage(EditPort)) return;
    const String texte = EditPort->Text();
    if (texte.empty()) return;
    std::uint16_t port = 0;
    String message;
    // A well-known port is no concern for a UDP query: only a refusal is
    // told.
    if (UtilitairesReseau::AnalyserPortOuService(texte, true, {}, port, message,
                                                 TypeProtocolePort::ppUdp))
        return;
    Refuser(EditPort, message);
}

void TFicheParametrageRechercheUDP::EditGroupeExit() {
    if (ActiveControl() == BtnAnnuler || ActiveControl() == BtnReinitialiser ||
        EnPassage(EditGroupe))
        return;
    TypeAdresseSocket groupe;
    if (LireGroupe(EditGroupe->Text(), groupe)) return;
    Refuser(EditGroupe,
            Format(ChargerChaineRessource(FicheParametrageRechercheUDP_RS_AdresseInvalide_S),
                   {EditGroupe->Text()}));
}

void TFicheParametrageRechercheUDP::BtnReinitialiserClick() {
    Afficher(FDefauts);
    EditPort->SetFocus();
}

void TFicheParametrageRechercheUDP::BtnValiderClick() {
    TypeParametresRechercheUDP lus;
    lus.PortUdpServeur =
        UtilitairesReseau::VerifierNumeroPort(EditPort->Text(), TypeProtocolePort::ppUdp);
    if (!LireGroupe(EditGroupe->Text(), lus.AdresseGroupeMulticast))
        throw Exception(FicheParametrageRechercheUDP_RS_AdresseInvalide_S, {EditGroupe->Text()});
    FParametres = lus;
    SetModalResult(mrOk);
}

}  // namespace vx
