/*
 * Lays out an address line, a port line and a search line, and turns clicks on them into calls of
 * the owner's functions. An address goes through NouvelleAdresse, which tidies it and tells the
 * owner; a port has to pass the port check first. An accepted address entry runs on into the port
 * entry, while a search may bring both values at once. Of the two, FPort alone is remembered in a
 * field; the address lives in its panel's caption. Entries, the search and the owner's functions
 * may free the frame, so the handlers watch FVie before they touch a member again.
 */
#include "console/decouverte/FrameConnexionServeurAvecDecouverte.h"

#include <algorithm>

#include "application/identite/I_InformationApplication.h"
#include "application/recherche/ParametresRechercheUDP.h"
#include "console/decouverte/BoutonRechercheServeur.h"
#include "console/decouverte/OuvertureRechercheUDP.h"
#include "console/dialogues/BoutonsFiche.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/ChainesBase.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "transport/reseau/UtilitairesReseau.h"
#include "transport/reseau/UtilitairesWinsock.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/SaisiePort.h"
#include "ui/controls/saisies/Saisies.h"
#include "ui/controls/saisies/VXPanelEdit.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeur = 440;
constexpr int kHauteurLigne = 24;
constexpr int kEcartLignes = 4;
// Label and address together take 210 + 220 = 430 of the 440 of kLargeur: widening either by more
// than 10 means widening the frame too.
constexpr int kLargeurLibelle = 210;
constexpr int kLargeurAdresse = 220;
constexpr int kLargeurPort = 80;

TVXSkinPanel* Ligne(TComponent* AOwner, TWinControl* AParent, StringView ANom) {
    auto* p = PlacerAligne<TVXSkinPanel>(AOwner, AParent, ANom, alTop);
    p->SetHeight(kHauteurLigne);
    // The gap is part of the line's share of the height: 24 + 4 = 28, which the constructor counts
    // three times.
    p->SetMargins({0, 0, 0, kEcartLignes});
    return p;
}

TVXLabel* Libelle(TComponent* AOwner, TWinControl* AParent, StringView ANom,
                  const ChaineRessource& ATexte) {
    auto* l = PlacerAligne<TVXLabel>(AOwner, AParent, ANom, alLeft);
    l->SetMargins({0, 0, 0, 0});
    l->SetLayout(tlCenter);
    l->SetCaption(ChargerChaineRessource(ATexte));
    return l;
}

TVXPanelEdit* Valeur(TComponent* AOwner, TWinControl* AParent, StringView ANom, int ALargeur) {
    auto* p = PlacerAligne<TVXPanelEdit>(AOwner, AParent, ANom, alLeft);
    p->SetMargins({0, 0, 0, 0});
    p->SetWidth(ALargeur);
    // A press on a value first ends an entry still open (over the other
    // value, say): its own click then opens a new one.
    p->OnMouseDown = [](TControl*, TMouseButton, TShiftState, int, int) {
        TSingletonGestionSaisies::SortirSiEnSaisie(false);
    };
    return p;
}

// Tries IPv4, then IPv6; the parsed address is dropped, only the success counts. A text that fails
// both is handled as a host name.
bool EstLitteralIp(const String& ATexte) {
    TypeAdresseWinsock adresse;
    return UtilitairesWinsock::EssayerChaineEnAdresse(AF_INET, ATexte, adresse) ||
           UtilitairesWinsock::EssayerChaineEnAdresse(AF_INET6, ATexte, adresse);
}

}  // namespace

TFrame_ConnexionServeurAvecDecouverte::TFrame_ConnexionServeurAvecDecouverte(TComponent* AOwner)
    : TVXSkinFrame(AOwner) {
    // 3 * (24 + 4) = 84: the search line has its place from the start, even while its label and
    // button are hidden.
    SetBounds(0, 0, kLargeur, 3 * (kHauteurLigne + kEcartLignes));

    TVXSkinPanel* ligneAdresse = Ligne(this, this, u"PanelAdresseIP");
    LabelAdresseIP = Libelle(this, ligneAdresse, u"LabelAdresseIP",
                             FrameConnexionServeurAvecDecouverte_RS_Adresse);
    // Automatic sizing is turned off before the width is set, or the caption would decide the
    // width; with 210 on both lines, the two values start at the same left edge.
    LabelAdresseIP->SetAutoSize(false);
    LabelAdresseIP->SetWidth(kLargeurLibelle);
    EditAdresseIP = Valeur(this, ligneAdresse, u"EditAdresseIP", kLargeurAdresse);
    EditAdresseIP->OnClick = [this](TControl*) { EditAdresseIPClick(); };

    TVXSkinPanel* lignePort = Ligne(this, this, u"PanelPortTCP");
    LabelPortTCP =
        Libelle(this, lignePort, u"LabelPortTCP", FrameConnexionServeurAvecDecouverte_RS_Port);
    LabelPortTCP->SetAutoSize(false);
    LabelPortTCP->SetWidth(kLargeurLibelle);
    EditPortTCP = Valeur(this, lignePort, u"EditPortTCP", kLargeurPort);
    EditPortTCP->OnClick = [this](TControl*) { EditPortTCPClick(); };

    PanelRechercheUDP = Ligne(this, this, u"PanelRechercheUDP");
    const TypeLigneRechercheServeur recherche = CreerLigneRechercheServeur(
        this, PanelRechercheUDP, u"LabelRechercheUDP",
        ChargerChaineRessource(FrameConnexionServeurAvecDecouverte_RS_Recherche),
        u"BtnRechercheUDP", 0);
    LabelRechercheUDP = recherche.Libelle;
    BtnRechercheUDP = recherche.Bouton;
    BtnRechercheUDP->OnClick = [this](TControl*) { BtnRechercheUDPClick(); };
    // Hidden until ActiverRechercheUDP has given the criteria: before that, the search would run
    // with product and kind sets of 0.
    LabelRechercheUDP->SetVisible(false);
    BtnRechercheUDP->SetVisible(false);
}

void TFrame_ConnexionServeurAvecDecouverte::Afficher(const String& AAdresse, std::uint16_t APort,
                                                     bool AActif) {
    EditAdresseIP->SetCaption(AAdresse);
    // Goes through MontrerPort so that FPort follows the caption, as the next port entry starts
    // from FPort. None of the owner's events is called from Afficher.
    MontrerPort(APort);
    EditAdresseIP->SetEnabled(AActif);
    EditPortTCP->SetEnabled(AActif);
    BtnRechercheUDP->SetEnabled(AActif);
}

void TFrame_ConnexionServeurAvecDecouverte::ActiverRechercheUDP(
    int ANombreNumerosVersion, std::uint32_t AProduits, std::uint32_t AGenres, bool AAvecNomBase,
    const String& ATitre, const String& AConsigne) {
    FNombreNumerosVersion = ANombreNumerosVersion;
    FProduits = AProduits;
    FGenres = AGenres;
    FAvecNomBase = AAvecNomBase;
    FTitre = ATitre;
    FConsigne = AConsigne;
    LabelRechercheUDP->SetVisible(true);
    // Aligned controls line up in the order of their left edges: the
    // button comes back after its label.
    BtnRechercheUDP->SetLeft(LabelRechercheUDP->Left() + LabelRechercheUDP->Width() + 1);
    BtnRechercheUDP->SetVisible(true);
}

bool TFrame_ConnexionServeurAvecDecouverte::NouvelleAdresse(const String& ATexte,
                                                            String& AAdresse) {
    String sansBlancs = ATexte;
    std::erase_if(sansBlancs, [](Char c) { return c == u' ' || c == u'\t'; });
    if (sansBlancs.empty()) return false;
    // Blanks are no part of an IP address; a host name keeps what it was
    // given, so that the resolver says what is wrong with it.
    AAdresse = EstLitteralIp(sansBlancs) ? sansBlancs : ATexte;
    if (SurChangementAdresse) SurChangementAdresse(AAdresse);
    return true;
}

void TFrame_ConnexionServeurAvecDecouverte::FinAction() {
    if (SurFinAction) SurFinAction();
}

void TFrame_ConnexionServeurAvecDecouverte::BtnRechercheUDPClick() {
    // A weak pointer, because a shared copy held here would keep the flag alive and the frame
    // would never be seen as gone.
    const std::weak_ptr<bool> vie = FVie;
    try {
        const TDictionnaireExtensions& extensions =
            TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
        const RefPtr<IParametresRechercheUDP> reglages = extensions.Get<IParametresRechercheUDP>();
        const RefPtr<IInformationApplication> information =
            extensions.Get<IInformationApplication>();
        const TypeParametresRechercheUDP defauts = reglages->GetParametresParDefaut();
        // Goes into the window and comes back as the user left it. Being a local, it can still be
        // stored after the frame is freed, through the service that the RefPtr above holds.
        TypeParametresRechercheUDP courants = reglages->GetParametres();
        TypeAffichageServeurUDP serveur{};
        const bool choisi = OuvrirRechercheUDP(courants, defauts, information.get(), FAvecNomBase,
                                               FNombreNumerosVersion, FProduits, FGenres, serveur,
                                               FTitre, FConsigne);
        if (choisi && !vie.expired()) PrendreServeurChoisi(serveur);
        // The settings were the user's to change in the window, whether a
        // server was chosen or not, and whether the frame is still there.
        reglages->SetPortUdpServeur(courants.PortUdpServeur);
        reglages->SetAdresseGroupeMulticast(courants.AdresseGroupeMulticast);
        // Looked at a second time: PrendreServeurChoisi runs the owner's functions, which may free
        // the frame even when the search did not.
        if (!vie.expired()) FinAction();
    } catch (...) {
        // The search is a help to fill the values in: its failure leaves
        // them as they were.
        AbandonnerErreur(u"TFrame_ConnexionServeurAvecDecouverte.BtnRechercheUDPClick");
    }
}

void TFrame_ConnexionServeurAvecDecouverte::PrendreServeurChoisi(
    const TypeAffichageServeurUDP& AServeur) {
    const std::weak_ptr<bool> vie = FVie;
    String adresse;
    // A record without a host name still came from somewhere: its port
    // must not be paired with the address shown before.
    if (NouvelleAdresse(HoteServeurTrouve(AServeur), adresse)) {
        if (vie.expired()) return;
        EditAdresseIP->SetCaption(adresse);
    }
    // Port 0 stands for no port and is never offered to the check. A port that is refused is
    // dropped without a message, and the address taken above stays.
    if (AServeur.PortTCP == 0 || !VclSaisiePort::VerifierPort(AServeur.PortTCP, false, true, {}))
        return;
    if (vie.expired()) return;
    // Told even when the port equals FPort, unlike after an in-place entry.
    if (SurChangementPort) SurChangementPort(AServeur.PortTCP);
    if (!vie.expired()) MontrerPort(AServeur.PortTCP);
}

// The one place that assigns FPort, so that the port kept and the port shown change together.
void TFrame_ConnexionServeurAvecDecouverte::MontrerPort(std::uint16_t APort) {
    FPort = APort;
    EditPortTCP->SetCaption(UtilitairesReseau::PortEnChaine(APort));
}

void TFrame_ConnexionServeurAvecDecouverte::EditAdresseIPClick() {
    const std::weak_ptr<bool> vie = FVie;
    String texte = EditAdresseIP->Caption();
    TypeToucheDeValidation touche = tvAucune;
    // Enter or Tab goes on to the port.
    const bool valide = Saisies::SaisirTexteSurControle(
        EditAdresseIP, kLongueurMaxAdresseServeur, true, false,
        Saisies::ValidationParRetourOuTabulation, touche, texte, {});
    // An address entry given up ends here, without FinAction and without opening the port entry.
    if (vie.expired() || !valide) return;
    texte = Trim(texte);
    // Shown while the check above still holds: NouvelleAdresse calls the owner, after which the
    // frame may be gone.
    EditAdresseIP->SetCaption(texte);
    String adresse;
    NouvelleAdresse(texte, adresse);
    if (vie.expired()) return;
    // The port entry ends in FinAction, so an address and a port entered in a row give the owner a
    // single SurFinAction.
    EditPortTCPClick();
}

void TFrame_ConnexionServeurAvecDecouverte::EditPortTCPClick() {
    const std::weak_ptr<bool> vie = FVie;
    // The entry works on a copy, so FPort still holds the old port for the comparison below. From
    // 21200, accepting 21201 calls SurChangementPort, SurFinSaisiePort and SurFinAction; accepting
    // 21200 again calls the last two only.
    std::uint16_t port = FPort;
    TypeToucheDeValidation touche = tvAucune;
    // The entry checks the port itself and says why it refuses one.
    const bool accepte = VclSaisiePort::SaisirPortSurZone(
        port, EditPortTCP, EditPortTCP->GetZoneEdition(0), touche, false, false, true, true, {});
    if (vie.expired()) return;
    if (accepte) {
        if (port != FPort && SurChangementPort) {
            SurChangementPort(port);
            if (vie.expired()) return;
        }
        MontrerPort(port);
        if (SurFinSaisiePort) SurFinSaisiePort();
        if (vie.expired()) return;
    }
    // Also reached when the entry was not accepted; nothing of the frame is used after it.
    FinAction();
}

}  // namespace vx
