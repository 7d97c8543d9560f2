#include "database/reseau/CommunicationTcpServeur.h"

#include <cstring>

#include "foundation/objects/GardeSortie.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Format.h"
#include "foundation/traces/TraceSimple.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "platform/octets/PetitBoutiste.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "transport/reseau/UtilitairesReseau.h"

namespace vx {

namespace {

// A dead client is the network's doing; a read that fails is an error.
constexpr std::int32_t kStatutLigneAvertissement = 1;
constexpr std::int32_t kStatutLigneErreur = 2;

using UtilitairesReseau::PortIpv4;
using UtilitairesReseau::TexteIpv4;

constexpr std::int32_t kActiviteInitiale = 18;
constexpr std::uint32_t kPauseAvantFermetureMs = 100;

constexpr char16_t kDescriptionAvecSocket[] =
    u"{\"type\":\"tcp\",\"role\":\"server\",\"localaddress\":\"%0:s:%1:d\",\"remoteaddress\":"
    u"\"%2:s:%3:d\",\"cnxid\":\"#%4:d\"}";
constexpr char16_t kDescriptionSansSocket[] =
    u"{\"type\":\"tcp\",\"role\":\"server\",\"cnxid\":\"#%0:d\"}";

sockaddr_in AdresseDe(const TypeClientIP& AClient) {
    sockaddr_in a{};
    std::memcpy(&a, AClient.Adresse.data(), sizeof a);
    return a;
}

void FixerAdresse(TypeClientIP& AClient, const sockaddr_in& AAdresse) {
    std::memcpy(AClient.Adresse.data(), &AAdresse, sizeof AAdresse);
}

std::int64_t Reference(TSocketTcpBoucle* ASocket) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(ASocket));
}

std::uint32_t AdresseEcoute(const String& ATexte) {
    plateforme::AdresseSocket adresse{};
    int longueur = 0;
    std::string texte;
    for (char16_t c : ATexte) texte.push_back(static_cast<char>(c));
    if (!plateforme::TexteEnAdresseSocket(AF_INET, texte, adresse, longueur)) return 0;
    sockaddr_in ipv4{};
    std::memcpy(&ipv4, &adresse, sizeof ipv4);
    return ipv4.sin_addr.s_addr;
}

}  // namespace

TCommunicationTcpServeur::TCommunicationTcpServeur(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : TCommunicationTcp(AGestionnaireEvenements) {}

TCommunicationTcpServeur::~TCommunicationTcpServeur() {
    if (FActif) {
        SurChangementsClientsConnectes = nullptr;
        SurDeconnexion = nullptr;
        SurSuppressionInfosDistant = nullptr;
        TCommunicationTcp::DesactiverCommunication(MDA_Aucun);
    }
    FinaliserTable();
    FSockets.clear();
    FEcoute.reset();
}

std::uint16_t TCommunicationTcpServeur::PortEcoute() const {
    return FEcoute && FEcoute->Actif() ? FEcoute->Port() : 0;
}

// --- Rows

bool TCommunicationTcpServeur::TrouverClientConnecteDIdent(TypeIdentConnexion AIdent,
                                                           std::uint32_t& ANumero,
                                                           TypeClientIP& AClient) {
    ANumero = 0;
    return FTable && FTable->TrouverParIdent(AIdent, ANumero, AClient);
}

bool TCommunicationTcpServeur::TrouverClientConnecteDeSocket(TSocketTcpBoucle* ASocket,
                                                             std::uint32_t& ANumero,
                                                             TypeClientIP& AClient) {
    ANumero = 0;
    return FTable && ASocket && FTable->TrouverParSocket(Reference(ASocket), ANumero, AClient);
}

bool TCommunicationTcpServeur::TrouverClientConnecteAuRelais(TypeIdentConnexion AIdentServeur,
                                                             std::uint32_t& ANumero,
                                                             TypeClientIP& AClient) {
    ANumero = 0;
    return FTable && FTable->TrouverParIdentServeur(AIdentServeur, ANumero, AClient);
}

bool TCommunicationTcpServeur::TrouverParentClientConnecte(TypeIdentConnexion AIdent,
                                                           std::uint32_t& ANumero,
                                                           TypeClientIP& AClient) {
    if (!TrouverClientConnecteDIdent(AIdent, ANumero, AClient)) return false;
    if (AClient.ConnexionDirecte) return true;
    return TrouverClientConnecteDIdent(AClient.IdentConnexionParent, ANumero, AClient);
}

void TCommunicationTcpServeur::ModifierClientConnecte(std::uint32_t ANumero,
                                                      const TypeClientIP& AClient) {
    if (FTable) FTable->Modifier(ANumero, AClient);
}

TSocketTcpBoucle* TCommunicationTcpServeur::SocketDe(const TypeClientIP& AClient) const {
    if (AClient.SocketClient == 0) return nullptr;
    auto* socket =
        reinterpret_cast<TSocketTcpBoucle*>(static_cast<std::intptr_t>(AClient.SocketClient));
    return FSockets.count(socket) != 0 ? socket : nullptr;
}

void TCommunicationTcpServeur::OublierSocket(TSocketTcpBoucle* ASocket) {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end()) return;
    // The socket may be the one whose event is running: it goes once the
    // loop has left that event.
    std::shared_ptr<TSocketTcpBoucle> ancien(it->second.release());
    FSockets.erase(it);
    ancien->Detacher();
    if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale()) boucle->Poster([ancien] {});
}

void TCommunicationTcpServeur::FermerConnexionClient(const TypeClientIP& AClient) {
    TSocketTcpBoucle* socket = SocketDe(AClient);
    if (!socket) return;
    // Closing tells the disconnection, which removes the row.
    socket->Fermer(true);
}

void TCommunicationTcpServeur::Supprimer(std::uint32_t ANumero,
                                         TypeTableauInfosConnexionsTcp& ASupprimes) {
    TypeClientIP client;
    if (!FTable->Lire(ANumero, client)) return;
    ASupprimes.push_back(TypeInfosConnexionTcp::CreateReflet(client.NomCanal, AdresseDe(client)));
    FBuffers.erase(client.IdentConnexion);
    FTable->SupprimerArticle(ANumero);
    if (Journal && client.CompteurActivite <= 0)
        Journal(kStatutLigneAvertissement,
                Format(ChargerChaineRessource(CommunicationTcpServeur_RS_ClientMort_DS),
                       {client.IdentConnexion, TexteIpv4(AdresseDe(client))}));
    for (std::uint32_t enfant : FTable->ListerEnfants(client.IdentConnexion))
        Supprimer(enfant, ASupprimes);
    if (SurSuppressionInfosDistant)
        SurSuppressionInfosDistant(client.IdentConnexion, client.IdentConnexionServeur);
}

void TCommunicationTcpServeur::ClientNumeroDeconnecte(std::uint32_t ANumero) {
    if (!FTable) return;
    TypeTableauInfosConnexionsTcp supprimes;
    // The rows gone are told even when a removal stopped half-way.
    TGardeSortie notification(
        [&] { NotifierChangementsClientsConnectes(GCTC_Suppression, supprimes); });
    Supprimer(ANumero, supprimes);
}

void TCommunicationTcpServeur::EnvoyerIdentConnexion(TypeIdentConnexion AIdentConnexion,
                                                     TypeIdentConnexion AIdentLocal,
                                                     TypeIdentConnexion AIdentFinal,
                                                     TypeIdentConnexion AIdentSrvDonnees,
                                                     TypeIdentConnexion AIdentSrvTiers) {
    TTraceSimple::FormatterEtTracer(FTraceFormatEchanges,
                                    u"TCommunicationTcpServeur.EnvoyerIdentConnexion (%d)",
                                    {AIdentConnexion}, 1);
    Octet valeurs[16];
    PetitBoutiste::Ecrire32(valeurs, static_cast<std::uint32_t>(AIdentLocal));
    PetitBoutiste::Ecrire32(valeurs + 4, static_cast<std::uint32_t>(AIdentFinal));
    PetitBoutiste::Ecrire32(valeurs + 8, static_cast<std::uint32_t>(AIdentSrvDonnees));
    PetitBoutiste::Ecrire32(valeurs + 12, static_cast<std::uint32_t>(AIdentSrvTiers));
    EnvoyerOrdreRecord(AIdentConnexion, CM_ENVOYER_IDENT_CONNEXION, valeurs, sizeof valeurs);
}

bool TCommunicationTcpServeur::AutoriserCreationClientConnecte(const sockaddr_in& AAdresse) {
    bool accepte = true;
    if (FGestionnaireEvenements) {
        std::array<Octet, 4> octets;
        std::memcpy(octets.data(), &AAdresse.sin_addr.s_addr, 4);
        FGestionnaireEvenements->GetDiffuseurMethode<TEvenementBlacklistageSurOuvertureCanal>()(
            octets, &accepte);
    }
    return accepte;
}

void TCommunicationTcpServeur::NotifierChangementClientsConnectes(
    TypeGenreChangementTableCommunication AGenre, const TypeInfosConnexionTcp& AInfos) {
    NotifierChangementsClientsConnectes(AGenre, TypeTableauInfosConnexionsTcp{AInfos});
}

void TCommunicationTcpServeur::NotifierChangementsClientsConnectes(
    TypeGenreChangementTableCommunication AGenre, const TypeTableauInfosConnexionsTcp& AInfos) {
    if (SurChangementsClientsConnectes) SurChangementsClientsConnectes(AGenre, AInfos);
}

// --- Table

void TCommunicationTcpServeur::FinaliserTable() {
    if (!FTable) return;
    for (auto& [socket, possede] : FSockets) socket->Fermer(false);
    while (!FSockets.empty()) OublierSocket(FSockets.begin()->first);
    FBuffers.clear();
    FTable.reset();
    NotifierChangementsClientsConnectes(GCTC_Finalisation, {});
}

void TCommunicationTcpServeur::FermerClients() {
    std::vector<TSocketTcpBoucle*> ouverts;
    ouverts.reserve(FSockets.size());
    for (const auto& [socket, possede] : FSockets) ouverts.push_back(socket);
    // A handler of one disconnection may close others: each socket is
    // looked up again before it closes.
    for (TSocketTcpBoucle* socket : ouverts)
        if (FSockets.count(socket) != 0) socket->Fermer(true);
}

void TCommunicationTcpServeur::RecreerTable() {
    FinaliserTable();
    FTable = CreerPossede<TXiClientConnecte>();
    NotifierChangementsClientsConnectes(GCTC_Initialisation, {});
}

// --- Descriptions

String TCommunicationTcpServeur::InfoConnexion(const TypeClientIP& AClient,
                                               TSocketTcpBoucle* ASocket) {
    if (!AClient.NomCanal.empty()) return AClient.NomCanal;
    if (ASocket && ASocket->Ouvert()) {
        const sockaddr_in locale = ASocket->AdresseLocale();
        const sockaddr_in distante = ASocket->AdresseDistante();
        return Format(kDescriptionAvecSocket,
                      {TexteIpv4(locale), PortIpv4(locale), TexteIpv4(distante), PortIpv4(distante),
                       AClient.IdentConnexion});
    }
    return Format(kDescriptionSansSocket, {AClient.IdentConnexion});
}

String TCommunicationTcpServeur::GetInfoConnexionDepuisIdent(TypeIdentConnexion AIdentConnexion) {
    std::uint32_t numero = 0;
    TypeClientIP client;
    if (!TrouverClientConnecteDIdent(AIdentConnexion, numero, client)) return String();
    return InfoConnexion(client, SocketDe(client));
}

// --- Sending

void TCommunicationTcpServeur::EnvoyerOrdreReseau(TypeIdentConnexion AIdentConnexion,
                                                  std::int32_t AAutorisations, Octets& ADonnees) {
    std::uint32_t numero = 0;
    TypeClientIP client;
    if (!TrouverClientConnecteDIdent(AIdentConnexion, numero, client)) return;
    const std::size_t taille = ADonnees.size();
    std::vector<Octets> pieces{std::move(ADonnees), OrdresTcp::SousEnTeteOrdreReseau(
                                                        AIdentConnexion, AAutorisations, taille)};
    ADonnees.clear();
    EnvoyerOrdre(AIdentConnexion, CM_ENVOYER_OrdreReseau, pieces);
}

void TCommunicationTcpServeur::EnvoyerPaquet(TypeIdentConnexion AIdentConnexion, Octets& APaquet) {
    std::uint32_t numero = 0;
    TypeClientIP parent;
    TSocketTcpBoucle* socket = nullptr;
    if (TrouverParentClientConnecte(AIdentConnexion, numero, parent)) socket = SocketDe(parent);
    // Dropping the packet would let the caller believe it left.
    if (!socket || !socket->Connecte()) throw EConnexionTcpNonEtablie();
    EcrireDonnees(*socket, APaquet);
}

// --- Orders

bool TCommunicationTcpServeur::ClientDuHostRecu(TypeIdentConnexion AIdentSocket,
                                                const TypeOrdreTcp& AOrdre, TypeClientIP& AClient) {
    const int taille = static_cast<int>(AOrdre.Parametres.size());
    if (taille < 10 || taille > 102400)
        throw EMauvaisFormatEchangeDonneesException(
            GetInfoConnexionDepuisIdent(AIdentSocket),
            Format(ChargerChaineRessource(CommunicationTcp_RS_TailleHost_D), {taille}));
    std::uint32_t numero = 0;
    return TrouverClientConnecteDIdent(AOrdre.IdentConnexion, numero, AClient);
}

bool TCommunicationTcpServeur::TraiterOrdre(const sockaddr_in& AAdresse,
                                            TypeIdentConnexion AIdentSocket,
                                            const TypeOrdreTcp& AOrdre) {
    const int taille = static_cast<int>(AOrdre.Parametres.size());
    const auto erreur = [&](const String& ARaison) {
        return EMauvaisFormatEchangeDonneesException(GetInfoConnexionDepuisIdent(AIdentSocket),
                                                     ARaison);
    };
    switch (AOrdre.OrdreId) {
        case CM_ENVOYER_HOST: {
            TypeClientIP client;
            if (!ClientDuHostRecu(AIdentSocket, AOrdre, client)) return true;
            TEnvoiHostClient host;
            if (host.Deserialiser(AOrdre.Parametres)) host.FViaRelais = !client.ConnexionDirecte;
            if (client.ConnexionDirecte)
                EnvoyerHostServeur(AOrdre.IdentConnexion, TEnvoiHostServeur::GetVersionDepuisClient(
                                                              host.FVersionDeserialisation));
            if (OnReceptionHostClient) OnReceptionHostClient(AOrdre.IdentConnexion, host, true);
            return true;
        }
        case CM_DEMANDER_IDENT_CONNEXION: {
            std::int32_t identClient = 0;
            sockaddr_in adresse{};
            String nomCanal;
            bool exact = false;
            try {
                TBytesStream flux(AOrdre.Parametres);
                TBinaryFormatter formateur(&TEncodage::UTF8(), &flux);
                identClient = formateur.ReadInteger();
                exact = flux.Read(&adresse, sizeof adresse) == sizeof adresse;
                nomCanal = formateur.ReadString();
                exact = exact && flux.GetPosition() == flux.GetSize();
            } catch (const Exception&) {
                exact = false;
            }
            if (!exact)
                throw erreur(ChargerChaineRessource(CommunicationTcpServeur_RS_FormatDemandeIdent));
            TraiterDemandeIdentConnexion(AOrdre.IdentConnexion, identClient, adresse, nomCanal);
            return true;
        }
        case CM_NOTIFDECONNEXIONCLIENTPASSERELLE: {
            if (taille != 4)
                throw erreur(Format(
                    ChargerChaineRessource(CommunicationTcpServeur_RS_TailleNotifDeconnexion_D),
                    {taille}));
            const auto ident =
                static_cast<TypeIdentConnexion>(PetitBoutiste::Lire32(AOrdre.Parametres.data()));
            std::uint32_t numero = 0;
            TypeClientIP client;
            if (TrouverClientConnecteDIdent(ident, numero, client)) ClientNumeroDeconnecte(numero);
            return true;
        }
        default:
            return TCommunicationTcp::TraiterOrdre(AAdresse, AIdentSocket, AOrdre);
    }
}

void TCommunicationTcpServeur::TraiterDemandeIdentConnexion(
    TypeIdentConnexion AIdentRelais, TypeIdentConnexion AIdentConnexionClient,
    const sockaddr_in& AAdresse, const String& ANomCanal) {
    if (!FTable) return;
    TypeClientIP client{};
    FixerAdresse(client, AAdresse);
    client.ConnexionPrete = true;
    client.ConnexionDirecte = false;
    client.IdentConnexion = FIdentConnexion;
    client.IdentConnexionParent = AIdentRelais;
    client.IdentConnexionServeur = AIdentConnexionClient;
    client.CompteurActivite = kActiviteInitiale;
    client.NomCanal = ANomCanal;
    FTable->Ajouter(client);
    FBuffers[client.IdentConnexion] = {std::make_shared<TBufferDynamique>(512),
                                       std::make_shared<TBufferDynamique>(512)};
    TTraceSimple::FormatterEtTracer(
        FTraceFormatEchanges,
        u"TCommunicationTcpServeur.TraiterDemandeIdentConnexion () connexion #%d, formats "
        u"émission/réception initialisés",
        {client.IdentConnexion}, 1);
    const TypeIdentConnexion ident = FIdentConnexion++;
    if (SurCommunicationPrete) SurCommunicationPrete(AIdentConnexionClient, ident, 0, 0);
    NotifierChangementClientsConnectes(
        GCTC_Creation, TypeInfosConnexionTcp::CreateReflet(client.NomCanal, AAdresse));
}

// --- Activation

bool TCommunicationTcpServeur::ActiverCommunication() {
    CreerSocket();
    TTraceSimple::FormatterEtTracer(
        FTraceFormatEchanges,
        u"TCommunicationTcpServeur(%x).ActiverCommunication (port serveur = \"%d\", adresse "
        u"serveur = \"%s\") socket = %d",
        {reinterpret_cast<std::uintptr_t>(this), FPortLocal, FAdresseLocal, -1}, 2);
    RecreerTable();
    if (FEcoute->Ecouter(AdresseEcoute(FAdresseLocal), FPortLocal) != plateforme::ERROR_SUCCESS) {
        FinaliserTable();
        DetruireSocket();
        throw EActivationImpossible(FPortLocal);
    }
    TCommunicationTcp::ActiverCommunication();
    AppliquerTaillesBuffersConfig(FEcoute->Handle());
    return true;
}

bool TCommunicationTcpServeur::DesactiverCommunication(TypeModeDeconnexionApplicatif AMode) {
    TCommunicationTcp::DesactiverCommunication(AMode);
    FSocketValide = false;
    FermerClients();
    FinaliserTable();
    if (FEcoute) FEcoute->Fermer();
    return true;
}

void TCommunicationTcpServeur::CreerSocket() {
    TCommunicationTcp::CreerSocket();
    FEcoute = std::make_unique<TSocketServeurTcpBoucle>(SurveillanceBouclePrincipale());
    FEcoute->SurAcceptation = [this](plateforme::DescripteurPossede AClient) {
        Accepter(std::move(AClient));
    };
}

void TCommunicationTcpServeur::DetruireSocket() {
    if (FEcoute) FEcoute->Fermer();
    TCommunicationTcp::DetruireSocket();
}

void TCommunicationTcpServeur::Accepter(plateforme::DescripteurPossede AClient) {
    auto socket = std::make_unique<TSocketTcpBoucle>(SurveillanceBouclePrincipale());
    TSocketTcpBoucle::TypeEvenements& e = socket->Evenements;
    e.SurLecture = [this](TSocketTcpBoucle& s) { LectureSocket(s); };
    e.SurEcriture = [this](TSocketTcpBoucle& s) { EcritureSocket(s); };
    e.SurDeconnexion = [this](TSocketTcpBoucle& s) { DeconnexionSocket(s); };
    e.SurErreur = [this](TSocketTcpBoucle& s, TErrorEvent g, int& c) { ErreurSocket(s, g, c); };
    TSocketTcpBoucle* brut = socket.get();
    FSockets[brut] = std::move(socket);
    brut->Adopter(std::move(AClient));
    ConnexionSocket(*brut);
}

void TCommunicationTcpServeur::ConnexionSocket(TSocketTcpBoucle& ASocket) {
    FCodeErreur = 0;
    const sockaddr_in adresse = ASocket.AdresseDistante();
    if (!FTable || !AutoriserCreationClientConnecte(adresse)) {
        ASocket.Fermer(false);
        OublierSocket(&ASocket);
        return;
    }
    TypeClientIP client{};
    FixerAdresse(client, adresse);
    client.SocketClient = Reference(&ASocket);
    client.ConnexionPrete = true;
    client.ConnexionDirecte = true;
    client.IdentConnexion = FIdentConnexion;
    client.IdentConnexionParent = FIdentConnexion;
    client.CompteurActivite = kActiviteInitiale;
    client.NomCanal = InfoConnexion(client, &ASocket);
    FTable->Ajouter(client);
    FBuffers[client.IdentConnexion] = {std::make_shared<TBufferDynamique>(512),
                                       std::make_shared<TBufferDynamique>(512)};
    TTraceSimple::FormatterEtTracer(FTraceFormatEchanges,
                                    u"TCommunicationTcpServeur.ConnexionSocket () connexion #%d "
                                    u"socket=%d, formats émission/réception initialisés",
                                    {client.IdentConnexion, ASocket.Handle()}, 1);
    const TypeIdentConnexion ident = FIdentConnexion++;
    if (SurConnexion) SurConnexion(*this, ident, 0);
    if (SurCommunicationPrete) SurCommunicationPrete(0, ident, 0, 0);
    int reception = 0;
    int emission = 0;
    UtilitairesReseau::LireTaillesTampons(ASocket.Handle(), reception, emission);
    NotifierChangementClientsConnectes(
        GCTC_Creation,
        TypeInfosConnexionTcp::Create(client.NomCanal, adresse, reception, emission));
}

void TCommunicationTcpServeur::DeconnexionSocket(TSocketTcpBoucle& ASocket) {
    std::uint32_t numero = 0;
    TypeClientIP client;
    const bool connu = TrouverClientConnecteDeSocket(&ASocket, numero, client);
    OublierSocket(&ASocket);
    if (!connu) return;
    if (client.ConnexionPrete) {
        ClientNumeroDeconnecte(numero);
    } else {
        client.SocketClient = 0;
        ModifierClientConnecte(numero, client);
    }
    if (SurDeconnexion)
        SurDeconnexion(*this, client.IdentConnexion, client.IdentConnexionServeur, client.NomCanal);
}

// --- Reading

bool TCommunicationTcpServeur::GetBuffer(TSocketTcpBoucle& ASocket, int ANumero,
                                         TypeBuffersCommunication& ABuffer,
                                         TypeIdentConnexion& AIdentConnexion) {
    std::uint32_t numero = 0;
    TypeClientIP client;
    if (ANumero < 0 || ANumero > 1 || !TrouverClientConnecteDeSocket(&ASocket, numero, client))
        return false;
    auto it = FBuffers.find(client.IdentConnexion);
    if (it == FBuffers.end()) return false;
    ABuffer = it->second[static_cast<std::size_t>(ANumero)];
    AIdentConnexion = client.IdentConnexion;
    if (ANumero == kBufferReception && client.CompteurActivite != kActiviteInitiale) {
        client.CompteurActivite = kActiviteInitiale;
        ModifierClientConnecte(numero, client);
    }
    return true;
}

bool TCommunicationTcpServeur::AutoriserLecture(TypeIdentConnexion AIdentConnexion) {
    if (!FGestionnaireEvenements) return true;
    bool accepte = true;
    std::int32_t duree = 0;
    FGestionnaireEvenements->GetDiffuseurMethode<TEvenementBlacklistageSurLectureDonnees>()(
        GetInfoConnexionDepuisIdent(AIdentConnexion), &accepte, &duree);
    if (accepte) return true;
    std::uint32_t numero = 0;
    TypeClientIP client;
    if (!TrouverClientConnecteDIdent(AIdentConnexion, numero, client)) return false;
    if (TSocketTcpBoucle* socket = SocketDe(client)) socket->SuspendreLecture();
    FGestionnaireEvenements->GetDiffuseurMethode<TEvenementDeconnecteClient>()(
        client.IdentConnexion, client.IdentConnexionServeur, MDA_AdresseIpBlacklistee, duree);
    // The notice gets a moment to leave before the connection closes.
    RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    RefPtr<IMinuteriesBoucle> minuteries;
    if (boucle && Supports(boucle.get(), minuteries)) {
        const TypeIdentConnexion ident = client.IdentConnexion;
        RefPtr<IMinuterie> minuterie;
        minuterie = minuteries->CreerMinuterie(kPauseAvantFermetureMs, [this, ident] {
            std::uint32_t n = 0;
            TypeClientIP c;
            if (TrouverClientConnecteDIdent(ident, n, c)) FermerConnexionClient(c);
        });
        minuterie->SetActive(true);
        FFermeturesDifferees.push_back(minuterie);
    } else {
        FermerConnexionClient(client);
    }
    return false;
}

void TCommunicationTcpServeur::TraiterExceptionLecture(TSocketTcpBoucle& ASocket,
                                                       const std::exception& AErreur) {
    TCommunicationTcp::TraiterExceptionLecture(ASocket, AErreur);
    if (!Journal) return;
    const auto* e = dynamic_cast<const Exception*>(&AErreur);
    const String classe = dynamic_cast<const EMauvaisFormatEchangeDonneesException*>(&AErreur)
                              ? String(u"EMauvaisFormatEchangeDonneesException")
                              : String(u"Exception");
    Journal(kStatutLigneErreur,
            Format(ChargerChaineRessource(CommunicationTcpServeur_RS_JournalException_SS),
                   {classe, e ? e->Message() : String()}));
}

void TCommunicationTcpServeur::SignalerMauvaisFormat(TSocketTcpBoucle* ASocket,
                                                     const String& ANomCanal,
                                                     const String& ARaison) {
    if (ASocket) FermerSocket(*ASocket);
    TCommunicationTcp::SignalerMauvaisFormat(ASocket, ANomCanal, ARaison);
}

void TCommunicationTcpServeur::FermerSocket(TSocketTcpBoucle& ASocket) {
    std::uint32_t numero = 0;
    TypeClientIP client;
    if (TrouverClientConnecteDeSocket(&ASocket, numero, client)) FermerConnexionClient(client);
}

}  // namespace vx
