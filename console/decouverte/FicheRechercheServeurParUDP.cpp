#include "console/decouverte/FicheRechercheServeurParUDP.h"

#include <cstring>

#include "application/identite/I_InformationApplication.h"
#include "console/decouverte/ColonnesServeurUDP.h"
#include "console/decouverte/FicheParametrageRechercheUDP.h"
#include "console/dialogues/BoutonsFiche.h"
#include "foundation/core/Exception.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "platform/reseau/Resolution.h"
#include "transport/decouverte/EnveloppeReponseUDP.h"
#include "transport/reseau/UtilitairesReseau.h"
#include "transport/reseau/UtilitairesWinsock.h"
#include "transport/tcp/SocketTcpBoucle.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

TypeReseauRechercheUDP& Reseau() {
    static TypeReseauRechercheUDP reseau;
    return reseau;
}

constexpr int kLargeurClient = 780, kHauteurClient = 360;
constexpr int kHauteurEntete = 36;
constexpr int kLargeurPort = 60;
constexpr int kEcart = 5;

plateforme::AdresseSocket AdresseGroupe(const TypeAdresseSocket& AGroupe, std::uint16_t APort) {
    plateforme::AdresseSocket a{};
    auto& v4 = reinterpret_cast<sockaddr_in&>(a);
    v4.sin_family = AF_INET;
    v4.sin_port = htons(APort);
    std::memcpy(&v4.sin_addr, AGroupe.Adresse.data(), AGroupe.Adresse.size());
    return a;
}

bool EstNoteUtilisable(TypeCompatibiliteApplications ANote) {
    return ANote == CA_MiseAJourInutile || ANote == CA_MiseAJourPossible ||
           ANote == CA_MiseAJourObligatoire || ANote == CA_VersionsCompatibles;
}

}  // namespace

TypeReseauRechercheUDP DefinirReseauRechercheUDP(TypeReseauRechercheUDP AReseau) {
    TypeReseauRechercheUDP ancien = std::move(Reseau());
    Reseau() = std::move(AReseau);
    return ancien;
}

const TypeReseauRechercheUDP& ReseauRechercheUDP() {
    return Reseau();
}

Octets RequeteRechercheUDP(IInformationApplication* AInformationApplication) {
    const String titre = AInformationApplication
                             ? AInformationApplication->GetLibelleVersion(4, kLibelleAvecGenre)
                             : String();
    const std::string texte =
        Utf16VersUtf8(Format(ChargerChaineRessource(RechercheServeurParUDP_RS_Demande_S), {titre}));
    Octets requete(8);
    for (std::size_t i = 0; i < 8; ++i)
        requete[i] = static_cast<Octet>(kMotEnteteReponseUDP >> (8 * i));
    requete.insert(requete.end(), texte.begin(), texte.end());
    return requete;
}

// --- Construction

TFicheRechercheServeurParUDP::TFicheRechercheServeurParUDP(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(RechercheServeurParUDP_RS_Titre), 1),
      FSocket(SurveillanceBouclePrincipale()),
      FTable(CreerPossede<TXiServeurSignaleUDP>()),
      FSource(Creer<TInterfaceurListe>(FTable.get())) {
    SetPosition(poScreenCenter);
    SetClientSize(kLargeurClient, kHauteurClient);

    TPanel* bandeau = CreerBandeauBoutons(this);
    BtnFermer = AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Fermer), mrCancel);
    BtnFermer->Cancel = true;
    BtnValider = AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Valider), 0);
    BtnValider->OnClick = [this](TControl*) {
        if (!PeutValider()) return;
        FServeurChoisi = *LigneSelectionnee();
        SetModalResult(mrOk);
    };
    BtnValider->SetEnabled(false);

    FEntete = CreerPanneauAligne(this, u"PanelEntete", alTop);
    FEntete->SetHeight(kHauteurEntete);
    LabelConsigne = new TVXLabel(this);
    LabelConsigne->SetName(u"LabelConsigne");
    LabelConsigne->SetParent(FEntete);
    LabelConsigne->SetCaption(ChargerChaineRessource(RechercheServeurParUDP_RS_Consigne));
    EditPortUDP = new TVXEdit(this);
    EditPortUDP->SetName(u"EditPortUDP");
    EditPortUDP->SetParent(FEntete);
    EditPortUDP->SetWidth(kLargeurPort);
    EditPortUDP->OnExit = [this](TControl*) { ValiderPortSaisi(); };
    BtnParametres = new TVXFlatBoutonImage(this);
    BtnParametres->SetName(u"BtnParametres");
    BtnParametres->SetParent(FEntete);
    BtnParametres->SetCaractereOrnafont(kGlypheParametresRechercheUDP, clNone);
    BtnParametres->OnClick = [this](TControl*) { OuvrirParametrage(); };
    FEntete->OnResize = [this](TControl*) { PlacerEntete(); };

    // Rows are the display order's ranks, keys the articles' numbers.
    FSource->ServirLignesPlates(
        [this](std::int32_t ALigne) { return FTable->NumeroDeLigne(ALigne); },
        [this](std::uint32_t ACle) { return FTable->LigneDeNumero(ACle); });

    ListeServeurs = new TVXSkinListe(this);
    ListeServeurs->SetName(u"ListeServeurs");
    ListeServeurs->SetParent(this);
    ListeServeurs->SetAlign(alClient);
    // Modification is on for the edit action only: validating a cell
    // confirms the row, nothing is edited.
    ListeServeurs->SetKlxOptions({AvecModification});
    ListeServeurs->SetFixedCols(0);
    ListeServeurs->SetInterfaceur(RefPtr<IInterfaceurListe>(FSource.get()));
    ListeServeurs->SurSelection = [this](TControl*) { SurSelectionUtilisateur(); };
    ListeServeurs->SurRequeteModification = [this](TComponent*, TListCoord) {
        if (PeutValider()) BtnValider->Click();
        return false;
    };
    ListeServeurs->OnResize = [this](TControl*) { AjusterColonnePoste(); };
    CreerColonnes(true);
    SetActiveControl(ListeServeurs);
}

TFicheRechercheServeurParUDP::~TFicheRechercheServeurParUDP() {
    // The focus leaving the edit as the controls go reads no port.
    EditPortUDP->OnExit = nullptr;
    FMinuterie = nullptr;
    FSocket.Fermer();
    ListeServeurs->SetInterfaceur(nullptr);
    FSource->Detacher();
    // The columns read the table, which goes with the members, before the
    // controls.
    ListeServeurs->SupprimerColonnes();
}

void TFicheRechercheServeurParUDP::CreerColonnes(bool AAvecNomBase) {
    ListeServeurs->SupprimerColonnes();
    ListeServeurs->AjouterColonne(
        CreerColonneServeurUDP(*FTable, TypeColonneServeurUDP::NomPoste, AAvecNomBase));
    if (AAvecNomBase)
        ListeServeurs->AjouterColonne(
            CreerColonneServeurUDP(*FTable, TypeColonneServeurUDP::NomBase, AAvecNomBase));
    ListeServeurs->AjouterColonne(
        CreerColonneServeurUDP(*FTable, TypeColonneServeurUDP::Version, AAvecNomBase));
}

void TFicheRechercheServeurParUDP::PlacerEntete() {
    const int ecart = MulDiv(kEcart, CurrentPPI(), 96);
    const int h = FEntete->ClientHeight();
    LabelConsigne->SetLeft(MulDiv(kMargeFiche, CurrentPPI(), 96));
    LabelConsigne->SetTop((h - LabelConsigne->Height()) / 2);
    EditPortUDP->SetLeft(LabelConsigne->Left() + LabelConsigne->Width() + ecart);
    EditPortUDP->SetTop((h - EditPortUDP->Height()) / 2);
    BtnParametres->SetBounds(EditPortUDP->Left() + EditPortUDP->Width() + ecart, EditPortUDP->Top(),
                             EditPortUDP->Height(), EditPortUDP->Height());
}

// --- Opening

bool TFicheRechercheServeurParUDP::Rechercher(
    TypeParametresRechercheUDP& AParametres, const TypeParametresRechercheUDP& ADefauts,
    IInformationApplication* AInformationApplication, bool AAvecNomBase, int ANombreNumerosVersion,
    std::uint32_t AProduits, std::uint32_t AGenres, StringView ALibelleValider,
    TypeAffichageServeurUDP& AServeur, StringView ATitre, StringView AConsigne) {
    std::unique_ptr<TFicheRechercheServeurParUDP> fiche(
        CreerVXForm<TFicheRechercheServeurParUDP>(nullptr));
    fiche->Preparer(AParametres, ADefauts, AInformationApplication, AAvecNomBase,
                    ANombreNumerosVersion, AProduits, AGenres, ALibelleValider, ATitre, AConsigne);
    bool choisi = false;
    if (fiche->Demarrer()) {
        choisi = fiche->ShowModal() == mrOk;
        if (choisi) AServeur = fiche->ServeurChoisi();
    }
    AParametres = fiche->Parametres();
    return choisi;
}

void TFicheRechercheServeurParUDP::Preparer(const TypeParametresRechercheUDP& AParametres,
                                            const TypeParametresRechercheUDP& ADefauts,
                                            IInformationApplication* AInformationApplication,
                                            bool AAvecNomBase, int ANombreNumerosVersion,
                                            std::uint32_t AProduits, std::uint32_t AGenres,
                                            StringView ALibelleValider, StringView ATitre,
                                            StringView AConsigne) {
    FRequete = RequeteRechercheUDP(AInformationApplication);
    FCriteres = {ANombreNumerosVersion, AProduits, AGenres};
    FIdentite.Application = {};
    if (AInformationApplication) {
        FIdentite.Application.Version = AInformationApplication->GetVersion();
        FIdentite.Application.Pays = AInformationApplication->GetPaysDistribution();
    }
    FIdentite.AdressesIpv4 = plateforme::AdressesIpv4Interfaces();
    if (!ATitre.empty()) SetCaption(String(ATitre));
    if (!AConsigne.empty()) LabelConsigne->SetCaption(String(AConsigne));
    FParametres = AParametres;
    FDefauts = ADefauts;
    CreerColonnes(AAvecNomBase);
    AfficherPort();
    PreparerAdresses();
    if (!ALibelleValider.empty()) BtnValider->SetCaption(String(ALibelleValider));
    PlacerEntete();
}

void TFicheRechercheServeurParUDP::AfficherPort() {
    EditPortUDP->SetText(UtilitairesReseau::PortEnChaine(FParametres.PortUdpServeur));
}

void TFicheRechercheServeurParUDP::PreparerAdresses() {
    const TypeReseauRechercheUDP& reseau = Reseau();
    FMulticast = reseau.Multicast ? *reseau.Multicast
                                  : AdresseGroupe(FParametres.AdresseGroupeMulticast,
                                                  FParametres.PortUdpServeur);
    FBroadcast =
        reseau.Broadcast
            ? *reseau.Broadcast
            : UtilitairesWinsock::ChaineEnAdresse(
                  AF_INET,
                  Format(u"%s:%d", {String(u"255.255.255.255"),
                                    static_cast<std::int64_t>(FParametres.PortUdpServeur)}));
}

const plateforme::AdresseSocket& TFicheRechercheServeurParUDP::Destination(
    TypeDestinationRechercheUDP AGenre) const {
    return AGenre == TypeDestinationRechercheUDP::Broadcast ? FBroadcast : FMulticast;
}

bool TFicheRechercheServeurParUDP::Demarrer() {
    if (!FSocket.Ouvrir(Reseau().Liaison, [this](std::span<const Octet> ADatagramme,
                                                 const plateforme::AdresseSocket& AExpediteur) {
            TraiterDatagramme(ADatagramme, AExpediteur);
        })) {
        I_MessageSimple::AfficherInformation(FSocket.MessageEchec(), u"");
        return false;
    }
    FMulticastSansReponse = true;
    RefPtr<IMinuteriesBoucle> minuteries;
    if (const RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
        boucle && Supports(boucle.get(), minuteries))
        FMinuterie = minuteries->CreerMinuterie(kIntervalleRechercheUDP, [this] { SurTimer(); });
    if (FMinuterie) FMinuterie->SetActive(true);
    EnvoyerEtSignaler(TypeDestinationRechercheUDP::Multicast);
    return true;
}

void TFicheRechercheServeurParUDP::DoClose(TCloseAction& AAction) {
    // Nothing more is read nor sent once the window is closing.
    FMinuterie = nullptr;
    FSocket.Fermer();
    TVXSkinForm::DoClose(AAction);
}

// --- Queries

void TFicheRechercheServeurParUDP::EnvoyerRequete(TypeDestinationRechercheUDP AGenre) {
    FDerniereDestination = AGenre;
    FSocket.Envoyer(FRequete, Destination(AGenre));
}

void TFicheRechercheServeurParUDP::EnvoyerEtSignaler(TypeDestinationRechercheUDP AGenre) {
    if (!FSocket.EstOuvert()) return;
    try {
        EnvoyerRequete(AGenre);
    } catch (const Exception& e) {
        // No tick under the message: it would queue one more behind it.
        const bool actif = FMinuterie && FMinuterie->GetActive();
        if (actif) FMinuterie->SetActive(false);
        I_MessageSimple::AfficherInformation(e.Message(), u"");
        if (actif && FMinuterie) FMinuterie->SetActive(true);
    }
}

void TFicheRechercheServeurParUDP::SurTimer() {
    const std::optional<plateforme::AdresseSocket> selection = AdresseSelectionnee();
    const bool versGroupe =
        FDerniereDestination == TypeDestinationRechercheUDP::Broadcast || !FMulticastSansReponse;
    EnvoyerEtSignaler(versGroupe ? TypeDestinationRechercheUDP::Multicast
                                 : TypeDestinationRechercheUDP::Broadcast);
    PurgerEtReselectionner(selection);
}

void TFicheRechercheServeurParUDP::RelancerRecherche() {
    PreparerAdresses();
    FSelectionRetenue.reset();
    ListeServeurs->ViderSelection();
    FTable->Vider();
    ListeServeurs->SetNombreLignes(0, 0, 0);
    MettreAJourValidation();
    EnvoyerEtSignaler(TypeDestinationRechercheUDP::Multicast);
}

// --- Replies

void TFicheRechercheServeurParUDP::TraiterDatagramme(std::span<const Octet> ADatagramme,
                                                     const plateforme::AdresseSocket& AExpediteur) {
    TypeAffichageServeurUDP serveur;
    bool enveloppe = false;
    const bool lu = LireReponseRechercheUDP(ADatagramme, AExpediteur, FCriteres, FIdentite,
                                            VXTickCount::TickCount64(), serveur, &enveloppe);
    if (enveloppe && FDerniereDestination == TypeDestinationRechercheUDP::Multicast)
        FMulticastSansReponse = false;
    if (lu) TraiterReponse(serveur);
}

void TFicheRechercheServeurParUDP::AjouterServeur(const TypeAffichageServeurUDP& AServeur) {
    TraiterReponse(AServeur);
}

void TFicheRechercheServeurParUDP::TraiterReponse(const TypeAffichageServeurUDP& AServeur) {
    const std::optional<plateforme::AdresseSocket> selection = AdresseSelectionnee();
    // A full table makes room from its expired rows first; a new address
    // that still finds it full is dropped.
    if (FTable->GetNombreArticles() >= kNombreMaxServeursUDP)
        FTable->Purger(VXTickCount::TickCount64());
    FTable->AjouterOuRemplacer(AServeur);
    PurgerEtReselectionner(selection);
}

const TypeAffichageServeurUDP* TFicheRechercheServeurParUDP::LigneSelectionnee() {
    if (ListeServeurs->GetNombreSelections() != 1) return nullptr;
    return FTable->Contenu(
        FTable->NumeroDeLigne(static_cast<std::int32_t>(ListeServeurs->GetLigneSelectionnee(1))));
}

std::optional<plateforme::AdresseSocket> TFicheRechercheServeurParUDP::AdresseSelectionnee() {
    if (const TypeAffichageServeurUDP* s = LigneSelectionnee()) return s->Adresse;
    return std::nullopt;
}

void TFicheRechercheServeurParUDP::PurgerEtReselectionner(
    const std::optional<plateforme::AdresseSocket>& ASelection) {
    // The rows' ranks change as rows come and go: the selection is set
    // again by address.
    if (ASelection) FSelectionRetenue = ASelection;
    const bool rienDeSelectionne = ListeServeurs->GetNombreSelections() == 0;
    FReselectionEnCours = true;
    FTable->Purger(VXTickCount::TickCount64());
    ListeServeurs->SetNombreLignes(FTable->NombreLignes(), 0, 0);
    // With nothing selected, the server the user chose is selected again
    // when it is back.
    std::optional<plateforme::AdresseSocket> cible = ASelection;
    if (!cible && rienDeSelectionne) cible = FSelectionRetenue;
    if (cible) {
        ListeServeurs->ViderSelection();
        if (const std::uint32_t n = FTable->NumeroDeAdresse(*cible))
            ListeServeurs->SelectionnerLigne(FTable->LigneDeNumero(n));
    }
    FReselectionEnCours = false;
    ListeServeurs->Invalidate();
    MettreAJourValidation();
}

void TFicheRechercheServeurParUDP::SurSelectionUtilisateur() {
    if (!FReselectionEnCours) FSelectionRetenue = AdresseSelectionnee();
    MettreAJourValidation();
}

// --- Choosing

bool TFicheRechercheServeurParUDP::PeutValider() {
    const TypeAffichageServeurUDP* s = LigneSelectionnee();
    return s && EstNoteUtilisable(s->VersionCompatible);
}

void TFicheRechercheServeurParUDP::MettreAJourValidation() {
    BtnValider->SetEnabled(PeutValider());
}

void TFicheRechercheServeurParUDP::AjusterColonnePoste() {
    ListeServeurs->SetLargeurColonneParNom(
        kColonneNomPoste, ListeServeurs->GetLargeurColonneAjusteeParNom(kColonneNomPoste));
}

// --- Settings

void TFicheRechercheServeurParUDP::ValiderPortSaisi() {
    const String texte = Trim(EditPortUDP->Text());
    if (!texte.empty()) {
        std::uint16_t port = 0;
        String message;
        if (!UtilitairesReseau::AnalyserPortOuService(texte, true, {}, port, message,
                                                      TypeProtocolePort::ppUdp)) {
            I_MessageSimple::AfficherInformation(message, u"");
            if (EditPortUDP->CanFocus()) EditPortUDP->SetFocus();
            return;
        }
        if (port != FParametres.PortUdpServeur) {
            FParametres.PortUdpServeur = port;
            RelancerRecherche();
        }
    }
    AfficherPort();
}

void TFicheRechercheServeurParUDP::OuvrirParametrage() {
    if (!TFicheParametrageRechercheUDP::Saisir(FParametres, FDefauts)) return;
    AfficherPort();
    RelancerRecherche();
}

}  // namespace vx
