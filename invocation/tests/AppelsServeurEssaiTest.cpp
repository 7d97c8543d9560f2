// Calls to the test server, end to end: a client peer over a communication
// service connects to the server process, installs the channels' key,
// activates the proxies of the server's peer and calls its service through
// the compiled interface. What the server sends back, what it raises, its
// silence and its death are what a console meets with a real server.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>

#include "foundation/text/ConversionsTexte.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/callbacks/InterfacesCallback.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/communication/UtilitaireInterlocuteursDistants.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/servicesintegres/InterfacesServicesIntegres.vxd.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "invocation/tests/OutilsAttentes.h"
#include "invocation/tests/OutilsServiceCommunication.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/tubes/Tubes.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/ServicesEssai.vxd.h"
#include "transport/canaux/sockets/PointDAttacheSockets.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"

namespace vx::essai {
namespace {

using namespace std::chrono_literals;

constexpr char16_t kCanalFerme[] = u"Le canal de communication a été fermé.";

// Runs AAction at an idle moment of the main loop, once ACondition holds:
// what a test does while its own call waits.
class TActionAuRepos : public TServiceVelmontNonReentrant {
public:
    TActionAuRepos(std::function<bool()> ACondition, std::function<void()> AAction)
        : FCondition(std::move(ACondition)), FAction(std::move(AAction)) {}
    bool Executer() override {
        if (!FFait && FCondition()) {
            FFait = true;
            FAction();
        }
        return true;
    }

private:
    std::function<bool()> FCondition;
    std::function<void()> FAction;
    bool FFait = false;
};

// What the server calls back or announces, as lines.
class TRecepteurClient : public Implements<TObjetInterfacable, IRappelServeurEssai,
                                           INotificationsServeurEssai, ICallbackServiceAsynchrone> {
public:
    std::vector<std::string> Rappels, Annonces, Fins;
    void Recevoir(std::int32_t ANumero, const String& ATexte) override {
        Rappels.push_back(std::to_string(ANumero) + " " + Utf16VersUtf8(ATexte));
    }
    void Annoncer(std::int32_t ANumero, const String& ATexte) override {
        Annonces.push_back(std::to_string(ANumero) + " " + Utf16VersUtf8(ATexte));
    }
    void FinCallback(bool AInterrompu, const String&) override {
        Fins.push_back(AInterrompu ? "interrompu" : "fini");
    }
};

using Transport = TransportEssai;

std::string NomTransport(const ::testing::TestParamInfo<Transport>& AInfo) {
    return AInfo.param == Transport::Tube ? "Tube" : "Tcp";
}

// The test server, listening on its pipe and on TCP loopback, and a client
// connected to it by either, whose representation of the server's peer has
// its proxies active.
// The loop outlives the client, whose peer and connector it serves to the end.
struct AvecBoucleEssai {
    TBoucleEssai Boucle;
};

class AppelsServeurEssai : public ::testing::TestWithParam<Transport>,
                           protected AvecBoucleEssai,
                           protected TConnexionServeurEssai {
protected:
    void SetUp() override {
        Connecter(Boucle.Attente(), GetParam(), OptionsServeur(), AvecCle());
        if (HasFatalFailure()) return;
        Service = TConnexionServeurEssai::Service<IServiceEssai>();
        if (AvecCle()) {
            ASSERT_TRUE(Service) << "the test service was not handed out";
        }
    }
    void TearDown() override {
        Service = nullptr;
        Deconnecter();
    }

    // What the server is given besides its folder, pipe, key and port.
    virtual std::vector<std::string> OptionsServeur() const { return {}; }
    // Whether the server shares the channels' key with the client.
    virtual bool AvecCle() const { return true; }
    void AppelerEcho() {
        std::int64_t grand = 1;
        TypeEssaiFiche fiche;
        EXPECT_EQ(Service->Echo(u"ab", 1, 1.0, grand, fiche), u"ba");
    }

    RefPtr<IServiceEssai> Service;
};

TEST_P(AppelsServeurEssai, LesParametresEntrantsVariablesEtSortantsFontLAllerRetour) {
    struct Cas {
        String Texte;
        String Inverse;
        std::int32_t Entier;
        double Reel;
        std::int64_t Grand;
    };
    const Cas cas[] = {
        {u"aller", u"rella", 7, 0.25, 21},
        {u"", u"", 0, 0.0, 0},
        {u"é€😀x", u"x😀€é", -2147483647 - 1, -1e300, -(std::int64_t{1} << 62)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Texte));
        std::int64_t grand = c.Grand;
        TypeEssaiFiche fiche{99, u"avant", {1, 2}, 9.5};
        const String inverse = Service->Echo(c.Texte, c.Entier, c.Reel, grand, fiche);
        EXPECT_EQ(Utf16VersUtf8(inverse), Utf16VersUtf8(c.Inverse));
        EXPECT_EQ(grand, 2 * c.Grand);
        // Out: what the caller held before is replaced, not merged.
        EXPECT_EQ(fiche.Age, c.Entier);
        EXPECT_EQ(fiche.Nom, c.Texte);
        EXPECT_EQ(fiche.Notes, std::vector<std::int32_t>{c.Entier});
        EXPECT_EQ(fiche.Poids, c.Reel);
    }
}

TEST_P(AppelsServeurEssai, LesFichesEtLesTableauxOuvertsFontLAllerRetour) {
    struct Cas {
        TypeEssaiFiche Fiche;
        std::vector<std::int32_t> Liste;
    };
    std::vector<std::int32_t> longue(5000);
    for (std::size_t i = 0; i < longue.size(); ++i) longue[i] = static_cast<std::int32_t>(i) - 7;
    const Cas cas[] = {
        {{30, u"Nom", {4, 5}, 70.5}, {6}},
        {{0, u"", {}, 0.0}, {}},
        {{-1, u"long", {}, 1.0}, longue},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Liste.size());
        const TypeEssaiFiche r = Service->EchoFiche(c.Fiche, c.Liste);
        EXPECT_EQ(r.Age, c.Fiche.Age + 1);
        EXPECT_EQ(r.Nom, c.Fiche.Nom);
        std::vector<std::int32_t> notes = c.Fiche.Notes;
        notes.insert(notes.end(), c.Liste.begin(), c.Liste.end());
        EXPECT_EQ(r.Notes, notes);
        EXPECT_EQ(r.Poids, c.Fiche.Poids);
    }
}

TEST_P(AppelsServeurEssai, LesOctetsFontLAllerRetourJusquA64Kio) {
    for (std::size_t taille : {std::size_t{0}, std::size_t{1}, std::size_t{65536}}) {
        SCOPED_TRACE(taille);
        TypeEssaiOctets octets(taille);
        for (std::size_t i = 0; i < taille; ++i)
            octets[i] = static_cast<std::uint8_t>((i * 131) ^ (i >> 8));
        EXPECT_EQ(Service->EchoOctets(octets), octets);
    }
}

TEST_P(AppelsServeurEssai, UneExceptionSerialisableGardeSaClasseEtSonMessage) {
    try {
        Service->LeverSerialisable(u"refusé par le serveur");
        FAIL() << "nothing raised";
    } catch (const EExceptionSerialisableAvecTitre& e) {
        EXPECT_EQ(e.Message(), u"refusé par le serveur");
        EXPECT_EQ(e.Titre(), u"Serveur d'essai");
    }
}

TEST_P(AppelsServeurEssai, UneExceptionOrdinaireArriveRendueSerialisableAvecSaClasseDOrigine) {
    try {
        Service->LeverOrdinaire(u"conversion impossible");
        FAIL() << "nothing raised";
    } catch (const EExceptionRendueSerialisable& e) {
        EXPECT_EQ(e.Message(), u"conversion impossible");
        EXPECT_EQ(e.NomClasseExceptionOrigine(), u"EConvertError");
    }
}

TEST_P(AppelsServeurEssai, UnArbreDErreursArriveEntier) {
    try {
        Service->LeverErreur(u"échec global", 2);
        FAIL() << "nothing raised";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), u"échec global");
        const RefPtr<IResultat>& racine = e.Resultat();
        ASSERT_TRUE(racine);
        EXPECT_TRUE(racine->EstErreur());
        std::vector<String> messages;
        for (const RefPtr<IResultat>& r : racine->GetTousResultats())
            messages.push_back(r->GetMessage());
        // Depth first, each parent before its children.
        EXPECT_EQ(messages, (std::vector<String>{u"détail 1", u"détail 2", u"cause"}));
        EXPECT_EQ(racine->NombreResultats(), 2);
    }
}

TEST_P(AppelsServeurEssai, LeServeurRappelleLObjetDuClientPendantLAppelPuisLeLache) {
    RefPtr<TRecepteurClient> recepteur = Creer<TRecepteurClient>();
    Service->Rappeler(RefPtr<IRappelServeurEssai>(recepteur.get()), 3, u"été");
    // Synchronous: every call back came before the answer.
    EXPECT_EQ(recepteur->Rappels, (std::vector<std::string>{"1 été", "2 été", "3 été"}));
    // The server let its proxy go: the end reaches the client's object.
    AttendreQue([&] { return !recepteur->Fins.empty(); });
    EXPECT_EQ(recepteur->Fins, std::vector<std::string>{"fini"});
    EXPECT_TRUE(Distant->GetGestionnaireReponses()->EstVide());
}

TEST_P(AppelsServeurEssai, LesNotificationsDuServeurArriventAuxAbonnesDuClientDansLOrdre) {
    RefPtr<TRecepteurClient> recepteur = Creer<TRecepteurClient>();
    Distant->GetGestionnaireInvocateursMultiples()
        .GetInvocateurMultiple<INotificationsServeurEssai>()
        .Abonner(static_cast<INotificationsServeurEssai*>(recepteur.get()));
    Service->Notifier(3, u"annonce");
    AttendreQue([&] { return recepteur->Annonces.size() >= 3; });
    EXPECT_EQ(recepteur->Annonces,
              (std::vector<std::string>{"1 annonce", "2 annonce", "3 annonce"}));
    EXPECT_TRUE(recepteur->Rappels.empty());
}

TEST_P(AppelsServeurEssai, LaGardeTermineLAppelSansReponsePuisLeServeurRepondEncore) {
    {
        tests::TTickCountManuel horloge;
        TServiceInscrit avance(RefPtr<IServiceVelmont>(Creer<TServiceAvanceHorloge>(horloge, 100)));
        tests::AttendreErreur<EInterruptionAttenteReponse>(
            [&] { Service->Silence(); }, u"La durée d'exécution maximale est dépassée.");
    }
    // The server still waits in its silent call; its loop serves the next one.
    AppelerEcho();
}

TEST_P(AppelsServeurEssai, SansLaCleLeClientNAppellePlusEtLaRetrouve) {
    ChiffrerCanalParDefaut(Distant.get());
    tests::AttendreErreur<Exception>([&] { AppelerEcho(); }, u"Clé de chiffrement non définie.");
    ChiffrerCanal(Distant.get(), CleEssai());
    AppelerEcho();
}

TEST_P(AppelsServeurEssai, UnClientDUneAutreCleEstCoupeDuServeur) {
    ChiffrerCanal(Distant.get(), Octets{'a', 'u', 't', 'r', 'e'});
    // The server cannot read the request: it closes the channel, which
    // ends the call and withdraws its peer.
    tests::AttendreErreur<Exception>([&] { AppelerEcho(); }, kCanalFerme);
    EXPECT_FALSE(Distant->EstConnecte());
}

TEST_P(AppelsServeurEssai, LaMortDuServeurTermineLAppelEnAttenteEtRetireSesPairs) {
    RefPtr<IGestionnaireReponsesServicesInvocables> reponses = Distant->GetGestionnaireReponses();
    int statut = 0;
    // Killed once the call waits for its response.
    TServiceInscrit tueur(RefPtr<IServiceVelmont>(Creer<TActionAuRepos>(
        [&] { return !reponses->EstVide(); }, [&] { statut = Serveur->Arreter(SIGKILL); })));
    tests::AttendreErreur<Exception>([&] { Service->Silence(); }, kCanalFerme);
    EXPECT_TRUE(WIFSIGNALED(statut));
    EXPECT_FALSE(Distant->EstConnecte());
    EXPECT_EQ(PairDistant(), nullptr);
    // Nothing is left to call: the proxies went with their peer.
    tests::AttendreErreur<Exception>(
        [&] {
            std::int64_t grand = 0;
            TypeEssaiFiche fiche;
            Service->Echo(u"x", 0, 0.0, grand, fiche);
        },
        kCanalFerme);
}

// The server's pipe opened to everyone (the folder and the socket), so that
// the check of the peer's user is all that stands in the way. Root makes a
// child of another user connect; a user that cannot change user starts the
// server expecting another user than itself and connects in person. The
// count is asked over TCP, which checks no user.
class RefusServeurEssai : public AppelsServeurEssai {
protected:
    static constexpr uid_t kUidAutre = 65534;
    static bool Root() { return ::geteuid() == 0; }
    std::vector<std::string> OptionsServeur() const override {
        if (Root()) return {};
        return {"--uid-clients", std::to_string(::geteuid() + 1)};
    }
    // 0 when the server closed the connection without a word; another
    // value says which step went otherwise.
    static int Essayer(const std::string& AChemin) {
        plateforme::THandle s;
        if (plateforme::ConnecterTube(AChemin, s) != 0) return 10;
        plateforme::DescripteurPossede d(static_cast<int>(s));
        ::fcntl(d.Valeur(), F_SETFL, 0);
        char c;
        const ssize_t n = ::recv(d.Valeur(), &c, 1, 0);
        d.Reinitialiser();  // errno kept
        return n == 0 || (n < 0 && errno == ECONNRESET) ? 0 : 11;
    }
    int EssayerEnAutre() {
        if (!Root()) return Essayer(Socket);
        ::chmod(Serveur->Dossier().c_str(), 0777);
        ::chmod(Socket.c_str(), 0666);
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            if (::setresgid(kUidAutre, kUidAutre, kUidAutre) != 0 ||
                ::setresuid(kUidAutre, kUidAutre, kUidAutre) != 0)
                ::_exit(90);
            ::_exit(Essayer(Socket));
        }
        int etat = 0;
        if (enfant < 0 || ::waitpid(enfant, &etat, 0) != enfant || !WIFEXITED(etat)) return -1;
        return WEXITSTATUS(etat);
    }
};

TEST_P(RefusServeurEssai, UnClientDUnAutreUtilisateurEstRefuseSansUnMotEtCompte) {
    EXPECT_EQ(Service->ClientsRefuses(), 0);
    EXPECT_EQ(EssayerEnAutre(), 0);
    EXPECT_EQ(Service->ClientsRefuses(), 1);
    // The refused client left nothing in the server's table: the TCP
    // client is still the only one it serves.
    AppelerEcho();
}

// A server that shares no key with its clients: it grants no kind of
// client, so a client gets what lets it authenticate, not the service.
class SansCleServeurEssai : public AppelsServeurEssai {
protected:
    bool AvecCle() const override { return false; }
};

TEST_P(SansCleServeurEssai, LeClientNeRecoitQueLesServicesIntegres) {
    EXPECT_FALSE(Distant->GetListeProxies().ProxyRecense(IServiceEssai::IID));
    EXPECT_TRUE(
        Distant->GetListeProxies().ProxyRecense(IServiceVerificationContraintesApplicatives::IID));
}

INSTANTIATE_TEST_SUITE_P(ParTube, SansCleServeurEssai, ::testing::Values(Transport::Tube),
                         NomTransport);

INSTANTIATE_TEST_SUITE_P(ParTcp, RefusServeurEssai, ::testing::Values(Transport::Tcp),
                         NomTransport);

INSTANTIATE_TEST_SUITE_P(ParTubeEtTcp, AppelsServeurEssai,
                         ::testing::Values(Transport::Tube, Transport::Tcp), NomTransport);

}  // namespace
}  // namespace vx::essai
