/*
 * Checks the screens, launcher and request handling that manage HTTP.sys reservations, certificate
 * bindings and the product's Windows services. Fixture tests build a management object, a frame or
 * a whole form, call Configurer to carry out a request and load the lists, then compare the store,
 * the lists and the dialog texts gathered in Messages. SetUp points machine-wide state (service
 * account, certificate stores, HTTP.sys store, registry, product folder) at test values, mostly
 * inside a temporary folder. Two tests are really bodies for child processes: this same program is
 * started again with a gtest filter, and in an ordinary run they skip themselves.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "application/identite/I_InformationApplication.h"
#include "application/identite/InformationApplication.h"
#include "application/services/ParametresServicesNT.h"
#include "application/services/ServiceControlManager.h"
#include "application/services/SingletonServiceNTVelmont.h"
#include "console/application/ApplicationAdminServeur.h"
#include "console/application/ChoixApplication.h"
#include "console/application/RecensementApplicationConsole.h"
#include "console/modes/ModeConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/ApplicationConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/DialogueDroitsSddl.h"
#include "console/serveurhttp/adminwindows/FrameConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/GestionConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "console/tests/DialoguesEssai.h"
#include "foundation/core/Exception.h"
#include "foundation/securite/EditeurSddl.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Utf.h"
#include "http/configuration/ConfigClientsHttp.h"
#include "http/proxy/InfoProxyHttp.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "platform/certificats/CertificatX509.h"
#include "platform/certificats/MagasinFichiers.h"
#include "platform/registre/Registre.h"
#include "platform/securite/Sddl.h"
#include "platform/services/GestionnaireServices.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "testing/DossierTemporaire.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/window/Dpi.h"
#include "ui/window/Touches.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/controles/Onglets.h"
#include "ui/window/menus/Menus.h"

namespace vx::tests {
namespace {

namespace pf = plateforme;

// These variables carry settings into child processes that run this same program: the mode goes to
// the test service, the request and folder to the elevated copy. The launcher's test writes the
// last two names literally in its shell script, so renaming one here means changing it there too.
constexpr const char* kVariableMode = "VX_SERVICE_CAW";
constexpr const char* kVariableRequete = "VX_REQUETE_CAW";
constexpr const char* kVariableDossier = "VX_DOSSIER_CAW";

std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

// /proc/self/exe links to the running binary, whatever path or working directory it was started
// with. The result serves as the service's executable, as the copy to elevate and, cut at its last
// slash, as the product folder.
std::string Programme() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// Gives a fixed text when nothing is thrown, so a test that expects an error fails on the
// comparison instead of passing by accident. Exceptions of another type go through to gtest.
String MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(aucune erreur)";
}

// The test service: reports running, or a start refused with the code the
// test asks for, then stops on SIGTERM.
TEST(ServiceConfigAdminWindowsEssai, Corps) {
    // Initialiser fails when the process was not started as a service, which is the case when the
    // whole suite is run.
    if (!TSingletonServiceNTVelmont::Initialiser()) GTEST_SKIP() << "only run as a test service";
    const std::string mode = ::getenv(kVariableMode) ? ::getenv(kVariableMode) : "";
    // SIGTERM is blocked before the first state is reported. A stop request that comes early then
    // stays pending until sigwait takes it; unblocked, its default action would end the process
    // before SERVICE_STOP_PENDING could be reported.
    sigset_t arret;
    sigemptyset(&arret);
    sigaddset(&arret, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &arret, nullptr);
    pf::EtatService etat;
    // The start is announced with a checkpoint and a wait hint; both go back to zero once the
    // service runs, because they describe a pending operation.
    etat.Etat = pf::SERVICE_START_PENDING;
    etat.PointControle = 1;
    etat.DelaiAttente = 2000;
    TSingletonServiceNTVelmont::Signaler(etat);
    // A refused start gives its reason by number and finishes without ever reporting
    // SERVICE_RUNNING. UnDemarrageRefuseDitPourquoi sets these same three modes and checks the
    // text the user gets for each.
    if (mode == "1000" || mode == "1001" || mode == "1002") {
        TSingletonServiceNTVelmont::SetRaisonArret(
            static_cast<TypeRaisonArretServiceNT>(std::stoi(mode)));
        // The service is finalised by hand because _exit runs no destructors and no exit handlers;
        // it also keeps the child from going on to gtest's own reporting.
        TSingletonServiceNTVelmont::Finaliser();
        ::_exit(0);
    }
    etat.Etat = pf::SERVICE_RUNNING;
    // Stop is accepted just while the service runs: the control is offered here and withdrawn
    // again when the stop begins.
    etat.ControlesAcceptes = pf::SERVICE_ACCEPT_STOP;
    etat.PointControle = 0;
    etat.DelaiAttente = 0;
    TSingletonServiceNTVelmont::Signaler(etat);
    int signal = 0;
    // Returns at once if SIGTERM is already pending, otherwise sleeps until it comes. No handler
    // is installed, so the code below runs as ordinary code, free of the limits on signal
    // handlers.
    sigwait(&arret, &signal);
    etat.Etat = pf::SERVICE_STOP_PENDING;
    etat.ControlesAcceptes = 0;
    TSingletonServiceNTVelmont::Signaler(etat);
    TSingletonServiceNTVelmont::Finaliser();
    ::_exit(0);
}

// The elevated copy as the launcher's test helper starts it: the request of
// the command line carried out as an administrator, on the store of the
// folder the test gave.
TEST(EnfantConfigAdminWindowsEssai, Corps) {
    const char* requete = ::getenv(kVariableRequete);
    if (!requete) GTEST_SKIP() << "only run by the launcher's test";
    // The fixture's SetUp does not run in this process, so the service account has to be set again
    // to match what the launcher's test expects.
    DefinirCompteServiceConfigAdminWindows(u"root");
    // A file store rather than the fixture's memory store: the parent process opens the same
    // folder afterwards to see what was reserved. The lambda answers the store's question about
    // administrator rights, and the final true says the same to the management object.
    TGestionConfigAdminWindows gestion(std::make_shared<pf::MagasinConfigHttpSysFichier>(
                                           ::getenv(kVariableDossier), [] { return true; }),
                                       true);
    // The request is decoded from the very text the launcher put on the command line, so this also
    // proves that the text form survives the trip.
    gestion.Configurer(ParamConfigAdminWindowsDepuisTexte(Utf8VersUtf16(requete)), nullptr,
                       nullptr);
    ::_exit(0);
}

// Grants what the ACL editor is shown and gives it back unchanged.
class EditeurEssai : public Implements<TObjetInterfacable, IEditeurSecurite> {
public:
    // Plays the part of the system's ACL dialog: reads the current DACL, asks which rights to
    // offer, notes which would be ticked, then writes the descriptor back. Returning 0 reports
    // success.
    std::uint32_t Editer(void*, ISecurityInformation& AInformations) override {
        std::unique_ptr<pf::DescripteurSecurite> descripteur;
        AInformations.GetSecurity(pf::DACL_SECURITY_INFORMATION, descripteur, false);
        const TSiAccess* droits = nullptr;
        std::uint32_t nombre = 0, defaut = 0;
        AInformations.GetAccessRights(nullptr, 0, droits, nombre, defaut);
        for (std::uint32_t i = 0; i < nombre; ++i) {
            Droits.push_back(U8(droits[i].pszName));
            bool coche = false;
            // A right counts as ticked when a single entry holds every bit of its mask; a partial
            // overlap does not count, nor do bits spread over two entries.
            for (const pf::Ace& ace : descripteur->Dacl.Entrees)
                if ((ace.Masque & droits[i].mask) == droits[i].mask) coche = true;
            Coches.push_back(coche);
        }
        // Writing back an unchanged descriptor still runs the conversion in both directions, so
        // the caller can check that GA turned into GXGW comes back as GA.
        AInformations.SetSecurity(pf::DACL_SECURITY_INFORMATION, *descripteur);
        return 0;
    }
    // Parallel lists: Coches[i] tells whether Droits[i] was ticked.
    std::vector<std::string> Droits;
    std::vector<bool> Coches;
};

// Base of the tests that need dialogs captured and machine state redirected. The memory store is
// shared by the management objects a test creates, so one built later sees what an earlier one
// changed.
class ConfigAdminWindows : public TestDialogues {
protected:
    void SetUp() override {
        // With root as the service account the expected values are fixed: owner uid 0 for the
        // settings folder, and the SID S-1-22-1-0, whose last part is the uid, in the
        // reservations.
        ReglerVers<String>(&DefinirCompteServiceConfigAdminWindows, String(u"velmont"), u"root");
        ReglerVers<std::string>(
            [](const std::string& d) { pf::DefinirRacineMagasins(pf::PorteeMagasin::Machine, d); },
            "", (FDossier / "magasins").string());
        pf::DefinirFichierAutoritesSysteme("");
        // Tests that open pf::DossierConfigHttpSys() get this folder, and so does a form that
        // builds its own store, which lets both look at the same reservations.
        ReglerVers<std::string>(&pf::DefinirDossierConfigHttpSys, "",
                                (FDossier / "httpsys-machine").string());
        // This folder, the authorities file and the product folder are put back explicitly in
        // TearDown; a new redirection of this kind needs its counterpart there.
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale,
                                   (FDossier / "registre").string());
        // The product folder becomes the one holding this program, found by cutting the path at
        // its last slash. Requests naming Programme() as a service executable then pass the check
        // that it lies inside the product.
        TServiceControlManager::DefinirDossierProduit(
            Utf8VersUtf16(Programme().substr(0, Programme().rfind('/'))));
    }
    void TearDown() override {
        // Services a test left running, such as B in the window test, are ended here while the
        // service folder still exists to list them. SIGKILL is needed because a process could be
        // past the point where it answers SIGTERM.
        for (const std::string& nom : pf::ListerServices()) {
            pf::EtatService e;
            // The test for a positive number matters: kill with 0 would signal this program's own
            // process group, the test run included.
            if (pf::EtatDuService(nom, e) && e.Processus > 0) ::kill(e.Processus, SIGKILL);
        }
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, "");
        TServiceControlManager::DefinirDossierProduit(u"");
        pf::RetablirFichierAutoritesSysteme();
    }

    // The poster normally defers a message until the window is up; here it just counts, and the
    // test shows the message itself with AfficherMessageEnAttente. The lambda holds this fixture,
    // so the object must not outlive it.
    std::unique_ptr<TGestionConfigAdminWindows> Gestion(bool AAdministrateur) {
        auto gestion = std::make_unique<TGestionConfigAdminWindows>(FMagasin, AAdministrateur);
        gestion->DefinirPosteur([this] { ++Postes; });
        return gestion;
    }
    // Asks for both pages and gives the title the window test later reads back. Tests that need
    // one page, or none, fill a TypeParamConfigAdminWindows themselves.
    static TypeParamConfigAdminWindows Requete(const String& AUrl) {
        TypeParamConfigAdminWindows p;
        p.Affichages = ToutesLesPagesConfigAdminWindows();
        p.Titre = u"Réservation";
        p.UrlAReserver = AUrl;
        return p;
    }
    // Registers this program as a service, with a filter that selects the service body above, so
    // starting it launches a real second process. The lists show the title behind the product's
    // prefix, and the description is read back by the properties test.
    bool Installer(const String& AIdent, const String& ATitre) {
        return TServiceControlManager::InstallerServiceNT(
            AIdent, ATitre, u"Un service d'essai", Utf8VersUtf16(Programme()),
            u"--gtest_filter=ServiceConfigAdminWindowsEssai.Corps", u"", u"", {}, true, false);
    }

    // Must stay the first member: the initialiser of FServices uses it. Destruction runs in
    // reverse, so the environment variable is put back before the folder goes.
    TDossierTemporaire FDossier;
    TVariableEnvironnement FServices{"VELMONT_SERVICES", (FDossier / "services").string()};
    // No mode by default, so an installed service starts normally; a test that wants a refusal
    // declares its own variable in a narrower scope.
    TVariableEnvironnement FMode{kVariableMode, std::nullopt};
    std::shared_ptr<pf::MagasinConfigHttpSysMemoire> FMagasin =
        std::make_shared<pf::MagasinConfigHttpSysMemoire>();
    // Number of times a management object asked for its pending message to be shown later.
    int Postes = 0;
    // Passed to the calls that change a service's state, which may have to wait for the service
    // process to answer.
    RefPtr<IAttente> FAttente{Creer<TAttenteBloquante>()};
};

TEST_F(ConfigAdminWindows, UnPrefixeDemandeEstReserveAuCompteDeServiceEtSelectionne) {
    auto gestion = Gestion(true);
    ASSERT_TRUE(gestion->Configurer(Requete(u"http://+:8080/p/"), nullptr, nullptr));
    ASSERT_EQ(FMagasin->Contenu().Reservations.size(), 1u);
    // The service account (root here), not every local user.
    EXPECT_EQ(FMagasin->Contenu().Reservations[0].Sddl, "D:(A;;GX;;;S-1-22-1-0)");
    // An index into the sorted list of reservations, not into the store; with a single reservation
    // it can be nothing but 0.
    ASSERT_EQ(gestion->ReservationASelectionner(), 0);
    EXPECT_EQ(U8(gestion->DroitsReservations()[0]).find("BUILTIN"), std::string::npos);
    // Configurer posts once and shows nothing itself; the text appears when the pending message is
    // asked for.
    EXPECT_EQ(Postes, 1);
    gestion->AfficherMessageEnAttente();
    EXPECT_EQ(
        Messages->Textes,
        (std::vector<std::string>{"Le préfixe d'URL http://+:8080/p/ est maintenant réservé"}));
}

TEST_F(ConfigAdminWindows, LeDossierDeReglagesEstDonneAuSeulCompteDeService) {
    const auto dossier = FDossier / "reglages/serveur";
    TypeParamConfigAdminWindows p = Requete(u"");
    // The request carries no prefix to reserve, just a folder, so the single message expected
    // below is the one about its rights.
    p.DossierConfig = Utf8VersUtf16(dossier.string());
    auto gestion = Gestion(true);
    ASSERT_TRUE(gestion->Configurer(p, nullptr, nullptr));
    struct stat etat {};
    ASSERT_EQ(::stat(dossier.c_str(), &etat), 0);
    EXPECT_TRUE(S_ISDIR(etat.st_mode));
    // A file given to uid 0 requires the tests themselves to run with the rights of root.
    EXPECT_EQ(etat.st_uid, 0u);  // the service account of the test
    // The mask drops the file type bits, leaving the permissions: read, write and search for the
    // owner, nothing for group and others.
    EXPECT_EQ(etat.st_mode & 0777, 0700u) << "nobody else may write where the service reads";
    gestion->AfficherMessageEnAttente();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Les droits sur le dossier \"" + dossier.string() +
                                        "\" ont été modifiés avec succès"}));
}

TEST_F(ConfigAdminWindows, UnPrefixeDejaReserveEstSeulementSelectionne) {
    // The requested prefix goes in second, so index 0 below can come from sorting alone and not
    // from the order of insertion.
    FMagasin->AjouterReservation({"http://+:80/", "D:(A;;GX;;;BU)"});
    FMagasin->AjouterReservation({"https://+:8443/p/", "D:(A;;GX;;;BU)"});
    auto gestion = Gestion(true);
    ASSERT_TRUE(gestion->Configurer(Requete(u"https://+:8443/p/"), nullptr, nullptr));
    EXPECT_EQ(FMagasin->Contenu().Reservations.size(), 2u);
    ASSERT_EQ(gestion->ReservationASelectionner(), 0);  // HTTPS sorts first
    // The port offered for a new binding comes from the requested HTTPS prefix, even though
    // nothing had to be reserved.
    EXPECT_EQ(gestion->PortPropose(), u"8443");
    gestion->AfficherMessageEnAttente();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Le préfixe d'URL https://+:8443/p/ est déjà réservé."}));
}

TEST_F(ConfigAdminWindows, SansDroitsLesListesSeLisentEtLeMessageVientUneFois) {
    FMagasin->AjouterReservation({"http://+:80/", "D:(A;;GX;;;BU)"});
    // Rights are withheld at both levels, in the store and in the management object, as they would
    // be for an ordinary user.
    FMagasin->DefinirAdministrateur(false);
    auto gestion = Gestion(false);
    ASSERT_TRUE(gestion->Configurer(Requete(u"http://+:8080/p/"), nullptr, nullptr));
    EXPECT_EQ(gestion->Reservations().size(), 1u);
    // The request for port 8080 is dropped without an error: Configurer still succeeds, because
    // the lists can be read.
    EXPECT_EQ(FMagasin->Contenu().Reservations.size(), 1u);
    EXPECT_EQ(Postes, 1);
    gestion->AfficherMessageEnAttente();
    // The first call uses up the pending message, so this second one must add no text.
    gestion->AfficherMessageEnAttente();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Il faut être administrateur Windows pour modifier ces "
                                        "paramètres, vous ne pourrez que les consulter."}));
    // Nothing can be changed from the lists either.
    gestion->SupprimerReservation(0);
    EXPECT_EQ(FMagasin->Contenu().Reservations.size(), 1u);
}

TEST_F(ConfigAdminWindows, LEditeurDeDroitsMontreLesDeuxDroitsEtRendGA) {
    // The store keeps both rights as GA, while the editor needs them as two separate boxes. Going
    // in, GA becomes GXGW; coming back, GXGW becomes GA and the AR flag the editor may add is
    // dropped.
    EXPECT_EQ(U8(SddlVersEditeur(u"D:(A;;GA;;;BU)(A;;GA;;;BA)")), "D:(A;;GXGW;;;BU)(A;;GXGW;;;BA)");
    EXPECT_EQ(U8(SddlDepuisEditeur(u"D:AR(A;;GXGW;;;BU)")), "D:(A;;GA;;;BU)");

    const RefPtr<EditeurEssai> editeur(Creer<EditeurEssai>());
    // The editor is shared by the whole process, so the previous one is kept and put back after
    // the call.
    const RefPtr<IEditeurSecurite> ancien = DefinirEditeurSecurite(editeur);
    FMagasin->AjouterReservation({"http://+:80/", "D:(A;;GA;;;BU)"});
    auto gestion = Gestion(true);
    gestion->Configurer(Requete(u""), nullptr, nullptr);
    ASSERT_TRUE(gestion->EditerDroitsReservation(0, nullptr));
    DefinirEditeurSecurite(ancien);
    // The reservation holds GA, yet both boxes are ticked: the editor was handed GXGW, which
    // contains each of the two masks.
    EXPECT_EQ(editeur->Droits, (std::vector<std::string>{"Écouter", "Déléguer"}));
    EXPECT_EQ(editeur->Coches, (std::vector<bool>{true, true}));
    ASSERT_EQ(FMagasin->Contenu().Reservations.size(), 1u);
    EXPECT_EQ(FMagasin->Contenu().Reservations[0].Sddl, "D:(A;;GA;;;BU)");
}

TEST_F(ConfigAdminWindows, UnCertificatDuMagasinSeLieEtUnAutreHoteEstRefuse) {
    // A small chain is built: an authority placed in ROOT, then a server certificate signed by it
    // and placed in MY, the store that bindings look in.
    pf::DemandeCertificat autorite;
    autorite.Sujet = "CN=Autorité de test";
    autorite.Autorite = true;
    // Validity starts an hour ago, so a small clock difference cannot make the certificate not yet
    // valid, and lasts 30 days of 86400 seconds.
    autorite.Debut = std::time(nullptr) - 3600;
    autorite.Fin = autorite.Debut + 30 * 86400;
    const auto racine = pf::FabriquerCertificat(autorite, nullptr);
    ASSERT_TRUE(pf::MagasinFichiers::Ouvrir(pf::PorteeMagasin::Machine, "ROOT")
                    ->Ajouter(*racine, "", false));
    pf::DemandeCertificat demande;
    demande.Sujet = "CN=planning.exemple.fr";
    demande.NomsDns = {"planning.exemple.fr"};
    demande.OctetUsagesCle = 0xA0;
    demande.UsagesEtendus = {"serverAuth"};
    demande.Debut = autorite.Debut;
    demande.Fin = autorite.Fin;
    demande.NumeroSerie = 7;
    const auto serveur = pf::FabriquerCertificat(demande, racine.get());
    ASSERT_TRUE(pf::MagasinFichiers::Ouvrir(pf::PorteeMagasin::Machine, "MY")
                    ->Ajouter(*serveur, "", false));
    // The certificate is looked up again by its SHA-1 thumbprint instead of being used directly,
    // so the binding gets the object the machine store really hands out.
    const RefPtr<ICertificat> certificat =
        OuvrirMagasinSysteme(u"MY", true)
            ->ParEmpreinteSha1(CreerCertificat(serveur, false)->EmpreinteSha1());
    ASSERT_TRUE(certificat);

    auto gestion = Gestion(true);
    gestion->Configurer(Requete(u""), nullptr, nullptr);
    // The first call makes the default IPv4 binding on 8443. The second names the host
    // autre.exemple.fr, but the certificate covers planning.exemple.fr alone, so it is refused and
    // the list keeps one entry.
    gestion->CreerLiaisons(u"8443", false, u"", true, false, [&] { return certificat; });
    gestion->CreerLiaisons(u"9443", true, u"autre.exemple.fr", false, false,
                           [&] { return certificat; });
    EXPECT_EQ(
        Messages->Textes,
        (std::vector<std::string>{
            "Liaison créée avec succès",
            "Ce certificat ne peut pas être utilisé pour identifier l'hôte autre.exemple.fr."}));
    ASSERT_EQ(gestion->Liaisons().size(), 1u);
    EXPECT_EQ(U8(gestion->Liaisons()[0].StrHote), "Hôte par défaut pour IP v4");
    EXPECT_EQ(gestion->Liaisons()[0].StrPortTcp, u"8443");
    EXPECT_EQ(U8(gestion->Liaisons()[0].ObjetCertificat), "planning.exemple.fr");
    EXPECT_EQ(FMagasin->Contenu().LiaisonsIp[0].AppId, "{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}");
    // A binding whose certificate left the store says so when opened.
    pf::LiaisonCertificatHttpSys orpheline = FMagasin->Contenu().LiaisonsIp[0];
    // Another port makes this a separate binding, and the repeated byte gives a thumbprint that
    // matches no certificate in MY. Socket addresses hold the port in network byte order, hence
    // htons.
    reinterpret_cast<sockaddr_in&>(orpheline.Adresse).sin_port = htons(9444);
    orpheline.Empreinte.fill(0xAB);
    ASSERT_EQ(FMagasin->AjouterLiaison(pf::HttpServiceConfigSSLCertInfo, orpheline),
              pf::ERROR_SUCCESS);
    // The binding was added behind the management object's back, so its lists have to be reloaded
    // before the row can be found.
    gestion->Actualiser();
    Messages->Textes.clear();
    // The row is found by its port, so the test does not depend on how the bindings are sorted.
    for (std::size_t i = 0; i < gestion->Liaisons().size(); ++i)
        if (gestion->Liaisons()[i].StrPortTcp == u"9444")
            gestion->AfficherCertificatLiaison(i, nullptr);
    std::string empreinte;
    // A SHA-1 thumbprint has 20 bytes, so the message shows AB twenty times, 40 hexadecimal
    // digits.
    for (int i = 0; i < 20; ++i) empreinte += "AB";
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Certificat " + empreinte +
                                        " introuvable dans le magasin de certificats MY de "
                                        "l'ordinateur local"}));
}

TEST_F(ConfigAdminWindows, FermerAvecUnPrefixeHttpsSansLiaisonDemandeConfirmation) {
    auto gestion = Gestion(true);
    gestion->Configurer(Requete(u"https://+:8443/p/"), nullptr, nullptr);
    // Configurer may already have produced texts about the reservation; the count below must cover
    // the closing question alone.
    Messages->Textes.clear();
    Messages->Reponse = 7;  // No
    EXPECT_FALSE(gestion->ConfirmerFermeture());
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_EQ(
        Messages->Textes[0],
        "Aucune liaison avec un certificat n'a été définie pour le port 8443.\r\nSouhaitez-vous "
        "malgré tout fermer cette fenêtre ?");
    // After a No the user is led to what is missing: port 8443 is proposed and the bindings tab is
    // asked for.
    EXPECT_EQ(gestion->PortPropose(), u"8443");
    EXPECT_TRUE(gestion->OngletLiaisonsDemande());
    // Yes this time, and closing goes ahead although the binding is still missing.
    Messages->Reponse = 6;
    EXPECT_TRUE(gestion->ConfirmerFermeture());
}

TEST_F(ConfigAdminWindows, LesRequetesDangereusesSontRefusees) {
    // The request travels to the elevated copy as one command-line argument. A quotation mark
    // inside the URL could end that argument and start another, so it is refused.
    TypeParamConfigAdminWindows p = Requete(u"http://+:80/\" --autre");
    EXPECT_NE(U8(MessageDe([&] { ControlerParametresConfigAdminWindows(p); })).find("guillemet"),
              std::string::npos);
    p = Requete(u"");
    p.ServiceWindows.Action = GASW_Creation;
    p.ServiceWindows.Executable = u"/tmp/ailleurs/programme";
    EXPECT_NE(U8(MessageDe([&] {
                  ControlerParametresConfigAdminWindows(p);
              })).find("n'est pas dans le dossier du produit"),
              std::string::npos);
    // As plain text this path begins with the product folder, but its \"..\" parts lead out of it.
    // Comparing the start of the string is therefore not enough; the path has to be resolved
    // first.
    p.ServiceWindows.Executable =
        TServiceControlManager::DossierProduit() + u"/../../tmp/programme";
    EXPECT_NE(U8(MessageDe([&] {
                  ControlerParametresConfigAdminWindows(p);
              })).find("n'est pas dans le dossier du produit"),
              std::string::npos);
    p.ServiceWindows.Executable = Utf8VersUtf16(Programme());
    EXPECT_EQ(U8(MessageDe([&] { ControlerParametresConfigAdminWindows(p); })), "(aucune erreur)");

    // A declared service that runs something else is not ours to touch.
    pf::DeclarationService d;
    d.Nom = "Autre";
    d.Titre = "Velmont - Autre";
    d.LigneCommande = "\"/usr/bin/true\"";
    d.Arguments = {"/usr/bin/true"};
    ASSERT_TRUE(pf::DeclarerService(d));
    p.ServiceWindows.Action = GASW_Suppression;
    p.ServiceWindows.Identifiant = u"Autre";
    EXPECT_EQ(U8(MessageDe([&] { ControlerParametresConfigAdminWindows(p); })),
              "Le service Windows Autre n'est pas un service du produit.");
}

TEST_F(ConfigAdminWindows, LesActionsDeServicesSuiventLaSelection) {
    ASSERT_TRUE(Installer(u"A", u"Alpha"));
    ASSERT_TRUE(Installer(u"B", u"Beta"));
    ASSERT_TRUE(Installer(u"C", u"Gamma"));
    std::uint32_t obtenu = 0, code = 0;
    // Of the three services C alone is started, which gives the mixed selection the labels below
    // depend on. State 4 asks for running and 1 for stopped.
    ASSERT_TRUE(
        TServiceControlManager::ChangerEtatServiceNT(u"C", 4, FAttente.get(), obtenu, code));
    TypeParamConfigAdminWindows p;
    p.Affichages.Inclure(cawServices);
    auto gestion = Gestion(true);
    gestion->Configurer(p, nullptr, nullptr);
    ASSERT_EQ(gestion->Services().size(), 3u);
    const std::vector<std::size_t> tous = {0, 1, 2};
    // A label counts the services the action would affect, not those selected. Of A, B and C, two
    // are stopped (plural for start), three can be deleted (plural) and one is running (singular
    // for stop).
    EXPECT_EQ(U8(gestion->EtatActionService(4, tous).Libelle), "Lancer les services");
    EXPECT_EQ(U8(gestion->EtatActionService(0, tous).Libelle), "Supprimer les services");
    EXPECT_EQ(U8(gestion->EtatActionService(1, tous).Libelle), "Arrêter le service");
    EXPECT_TRUE(gestion->EtatActionService(1, tous).Actif);
    // A is stopped, so with A alone selected there is nothing to stop and the action is disabled.
    EXPECT_FALSE(gestion->EtatActionService(1, {0}).Actif);
    EXPECT_EQ(U8(gestion->EtatActionService(4, {0}).Libelle), "Lancer le service");
    const TypeProprietesServices un = gestion->ProprietesServices({0});
    EXPECT_EQ(U8(un.Description), "Un service d'essai");
    EXPECT_NE(U8(un.Executable).find(Programme()), std::string::npos);
    EXPECT_TRUE(un.ExecutableActif);
    // Several services share no single executable: the field shows how many are selected, the
    // description is left blank and the field cannot be used.
    const TypeProprietesServices trois = gestion->ProprietesServices(tous);
    EXPECT_EQ(U8(trois.Executable), "3 services sélectionnés");
    EXPECT_TRUE(trois.Description.empty());
    EXPECT_FALSE(trois.ExecutableActif);
    EXPECT_TRUE(gestion->ProprietesServices({}).Executable.empty());
    // Stops the service process here, so it does not have to be killed in TearDown.
    TServiceControlManager::ChangerEtatServiceNT(u"C", 1, FAttente.get(), obtenu, code);
}

TEST_F(ConfigAdminWindows, UnDemarrageRefuseDitPourquoi) {
    ASSERT_TRUE(Installer(u"A", u"Alpha"));
    auto gestion = Gestion(true);
    // Filled in by hand instead of being read from a list, so the title has no prefix and the
    // message says \"service Alpha\".
    TypeInfosServiceNT service;
    service.Ident = u"A";
    service.Titre = u"Alpha";
    // Pairs the mode handed to the service process with the text the user must see when the start
    // fails.
    struct Cas {
        const char* Mode;
        const char* Texte;
    };
    const Cas cas[] = {
        {"1000",
         "L'application associée au service Alpha est en cours de mise à jour.\r\n\r\n"
         "Veuillez patienter"},
        {"1001", "Le nombre maximum d'instances de cette application est atteint sur ce poste"},
        {"1002", "Impossible de lancer 2 serveurs avec la même ligne de commande."},
    };
    for (const Cas& c : cas) {
        // Lives for one turn of the loop: the service started in this turn inherits it, and the
        // next turn begins with the former value back.
        TVariableEnvironnement mode(kVariableMode, c.Mode);
        Messages->Textes.clear();
        EXPECT_FALSE(gestion->ChangerEtatService(service, 4)) << c.Mode;
        EXPECT_EQ(Messages->Textes, (std::vector<std::string>{c.Texte})) << c.Mode;
    }
    // A silent request says only to try again.
    TVariableEnvironnement mode(kVariableMode, "1001");
    Messages->Textes.clear();
    TypeParamGestionServiceWindows demarrage;
    demarrage.Action = GASW_Demarrage;
    demarrage.Identifiant = u"A";
    // The mode is the one that gave the message about the number of instances above, yet the
    // silent form replaces that reason with a general text.
    EXPECT_FALSE(gestion->ExecuterActionService(demarrage, true, false));
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Veuillez renouveler l'opération plus tard."}));
}

TEST_F(ConfigAdminWindows, UneCreationSansExecutableEchoueAvantToutLancement) {
    const RefPtr<IParametresServicesNT> service(Creer<TParametresServiceNTStd>(String(u"X")));
    int lancements = 0;
    // Stands in for the window and counts the openings, so the test can tell an early refusal from
    // one that comes after the launch.
    const auto ancien = DefinirAfficheurConfigAdminWindows(
        [&](TWinControl*, const TypeParamConfigAdminWindows&, const RefPtr<ISessionsClientsHttp>&,
            IAttente*) { ++lancements; });
    EXPECT_EQ(U8(MessageDe([&] {
                  ConfigAdminServicesWindows::CreerServiceWindows(service.get(), u"App", true,
                                                                  false, false);
              })),
              "Chemin de l'exécutable du service Windows non renseigné");
    EXPECT_EQ(lancements, 0);
    DefinirAfficheurConfigAdminWindows(ancien);
}

TEST_F(ConfigAdminWindows, UnAdministrateurOuvreLaFenetreDansLeProcessus) {
    // The process is declared to be an administrator, so the launcher has no reason to start an
    // elevated copy.
    ReglerEchange(&DefinirTestAdministrateurConfigAdminWindows,
                  std::function<bool()>([] { return true; }));
    // The elevation program is a path that does not exist: if the launcher tried to elevate after
    // all, it could not reach the real one.
    ReglerVers<String>(&DefinirProgrammeElevation, String(u"/usr/bin/pkexec"),
                       Utf8VersUtf16((FDossier / "absent").string()));
    std::vector<TypeParamConfigAdminWindows> vues;
    const auto ancien = DefinirAfficheurConfigAdminWindows(
        [&](TWinControl*, const TypeParamConfigAdminWindows& AParametres,
            const RefPtr<ISessionsClientsHttp>&, IAttente*) { vues.push_back(AParametres); });
    TypeParamConfigAdminWindows p;
    p.ServiceWindows.Action = GASW_Demarrage;
    LancerConfigAdminWindows(nullptr, p, nullptr);
    // Shift and Ctrl held: both pages rather than a silent action.
    const auto lecteur = DefinirLecteurModificateurs([] { return TShiftState(ssShift | ssCtrl); });
    LancerConfigAdminWindows(nullptr, p, nullptr);
    DefinirLecteurModificateurs(lecteur);
    DefinirAfficheurConfigAdminWindows(ancien);
    ASSERT_EQ(vues.size(), 2u);
    // With no page chosen, the first request is a silent action. The second is the same request,
    // opened with both pages because of the keys held down.
    EXPECT_TRUE(vues[0].Affichages.EstVide());
    EXPECT_EQ(vues[1].Affichages, ToutesLesPagesConfigAdminWindows());
}

TEST_F(ConfigAdminWindows, UnUtilisateurLanceLaCopieEleveeAvecSonVecteurEtLAttend) {
    // The opposite of the test before: without administrator rights the launcher has to go through
    // the elevation program, here a script.
    ReglerEchange(&DefinirTestAdministrateurConfigAdminWindows,
                  std::function<bool()>([] { return false; }));
    const auto argv = FDossier / "argv";
    const auto dossier = FDossier / "httpsys";
    // The helper notes what it was given, as the elevation program would
    // be, then runs the copy.
    const auto assistant = FDossier.Ecrire(
        "assistant.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + argv.string() +
                            "'\nsleep 0.3\nVX_REQUETE_CAW=\"$3\" VX_DOSSIER_CAW='" +
                            dossier.string() +
                            "' exec \"$1\" --gtest_filter=EnfantConfigAdminWindowsEssai.Corps "
                            ">/dev/null 2>&1\n");
    ::chmod(assistant.c_str(), 0755);
    ReglerVers<String>(&DefinirProgrammeElevation, String(u"/usr/bin/pkexec"),
                       Utf8VersUtf16(assistant.string()));
    ReglerVers<String>(&DefinirExecutableConfigAdminWindows, String(), Utf8VersUtf16(Programme()));
    int fenetres = 0;
    const auto ancien = DefinirAfficheurConfigAdminWindows(
        [&](TWinControl*, const TypeParamConfigAdminWindows&, const RefPtr<ISessionsClientsHttp>&,
            IAttente*) { ++fenetres; });
    const TypeParamConfigAdminWindows p = Requete(u"http://+:8080/p/");
    LancerConfigAdminWindows(nullptr, p, nullptr);
    DefinirAfficheurConfigAdminWindows(ancien);
    // The window belongs to the elevated copy; this process must not open one as well.
    EXPECT_EQ(fenetres, 0);
    std::ifstream flux(argv);
    std::stringstream lu;
    lu << flux.rdbuf();
    // The request has to arrive as one argument, unchanged: had it been split, the file would hold
    // more than three lines.
    EXPECT_EQ(lu.str(), Programme() + "\nCONFIG_ADMIN_WINDOWS\n" +
                            U8(ParamConfigAdminWindowsVersTexte(p)) + "\n");
    // The launcher returned once the copy had done its work.
    pf::MagasinConfigHttpSysFichier magasin(dossier.string());
    pf::ReservationUrlHttpSys reservation;
    EXPECT_EQ(magasin.ChercherReservation("http://+:8080/p/", reservation), pf::ERROR_SUCCESS);
}

TEST_F(ConfigAdminWindows, LaDemandeDArretFermeLaCopie) {
    TFicheConfigAdminWindows fiche(nullptr);
    TypeParamConfigAdminWindows p;
    p.Affichages.Inclure(cawServeurHttp);
    ASSERT_TRUE(fiche.Configurer(p, nullptr, nullptr));
    // Forces the window handle into being without showing the form, so that there is something for
    // the broadcast to reach.
    fiche.HandleNeeded();
    const TMessageInterProcessus arret = fiche.MessageArretDemande();
    ASSERT_NE(arret, 0u);
    // Another process of the same user asks the program's copies to stop.
    const pid_t enfant = ::fork();
    // The child reports through its exit code whether exactly one window was reached. _exit keeps
    // it from running the destructors and exit handlers copied from the parent, whose Qt and gtest
    // state is not its own.
    if (enfant == 0) ::_exit(DiffuserMessage(arret, false) == 1 ? 0 : 1);
    int statut = -1;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    // The message is handled by the event loop, so it is turned by hand. The limit of 200 turns
    // makes a lost message fail the test instead of hanging it.
    for (int i = 0; i < 200 && !Boucle->EstTermine(); ++i) Boucle->TraiterUnTour(nullptr, 10);
    EXPECT_TRUE(Boucle->EstTermine());
}

TEST_F(ConfigAdminWindows, LeFiltreMarqueLesReservationsDontLeCheminCommenceParLui) {
    // The filter looks at the path after host and port, respects case and compares plain text:
    // /planningue/ passes because it begins with /planning, while /Planning/ and /x/planning/ do
    // not.
    for (const char* prefixe : {"https://+:443/planning/", "http://+:80/", "http://+:80/Planning/",
                                "http://+:8080/planningue/", "http://hote:80/x/planning/"})
        FMagasin->AjouterReservation({prefixe, "D:(A;;GX;;;BU)"});
    TypeParamConfigAdminWindows p = Requete(u"");
    p.FiltreReservations = u"/planning";
    auto gestion = Gestion(true);
    gestion->Configurer(p, nullptr, nullptr);
    // Results are keyed by prefix, which leaves the sort order of the list out of the comparison.
    std::map<std::string, bool> filtrees;
    for (std::size_t i = 0; i < gestion->Reservations().size(); ++i)
        filtrees[U8(gestion->Reservations()[i].PrefixeUrl)] = gestion->ReservationFiltree(i);
    EXPECT_EQ(filtrees, (std::map<std::string, bool>{{"https://+:443/planning/", true},
                                                     {"http://+:80/", false},
                                                     {"http://+:80/Planning/", false},
                                                     {"http://+:8080/planningue/", true},
                                                     {"http://hote:80/x/planning/", false}}));
    // One index past the end answers false instead of reading outside the list.
    EXPECT_FALSE(gestion->ReservationFiltree(gestion->Reservations().size()));
    // Without a filter no row stands out.
    auto sans = Gestion(true);
    sans->Configurer(Requete(u""), nullptr, nullptr);
    for (std::size_t i = 0; i < sans->Reservations().size(); ++i)
        EXPECT_FALSE(sans->ReservationFiltree(i)) << U8(sans->Reservations()[i].PrefixeUrl);
}

TEST_F(ConfigAdminWindows, LOptionSddlMontreLeDescripteurSousLesDroits) {
    FMagasin->AjouterReservation({"http://+:80/", "D:(A;;GX;;;BU)"});
    // The option is global to the process, so its value is kept and put back before the checks.
    const bool avant = OptionsCommunProduits().serveurhttp.SddlListeReservationsUrl;
    auto gestion = Gestion(true);
    OptionsCommunProduits().serveurhttp.SddlListeReservationsUrl = false;
    gestion->Configurer(Requete(u""), nullptr, nullptr);
    const std::string sans = U8(gestion->DroitsReservations().at(0));
    OptionsCommunProduits().serveurhttp.SddlListeReservationsUrl = true;
    // The text of the rights is built when the lists are loaded; changing the option shows after a
    // reload.
    gestion->Actualiser();
    const std::string avec = U8(gestion->DroitsReservations().at(0));
    OptionsCommunProduits().serveurhttp.SddlListeReservationsUrl = avant;
    EXPECT_EQ(sans.find("D:(A;;GX;;;BU)"), std::string::npos) << sans;
    EXPECT_NE(avec.find("D:(A;;GX;;;BU)"), std::string::npos) << avec;
    // rfind with position 0 can match at the very start alone, so this tests that the longer text
    // begins with the shorter one.
    EXPECT_EQ(avec.rfind(sans, 0), 0u) << "the rights come first";
}

TEST_F(ConfigAdminWindows, LaCopieDeLaConfigHttpVersLeSystemeSeFaitSurDemande) {
    // The machine-wide locks are moved into the temporary folder, so the test neither waits for
    // nor blocks another program.
    TVariableEnvironnement verrous("VELMONT_VERROUS_MACHINE", (FDossier / "verrous").string());
    std::filesystem::create_directories(FDossier / "Commun");
    const RefPtr<ISessionsClientsHttp> sessions(Creer<TSessionsClientsHttp>(
        Utf8VersUtf16((FDossier / "Commun").string() + "/"), String(u"Essai/1.0")));
    // The sessions start on the program's own proxy settings, with a value the system does not
    // have yet, so a copy can be told from what was there before.
    ASSERT_TRUE(sessions->SetGenreConfigProxy(gcpConfigVelmont));
    ASSERT_TRUE(sessions->SetProxyHttpVelmont(u"own:3128"));
    TypeParamConfigAdminWindows p;
    // Asked for nothing: the system's settings stay as they were.
    Gestion(true)->Configurer(p, sessions, nullptr);
    EXPECT_EQ(U8(TypeInfoProxyHttp::GetConfigProxyParDefaut().ServeurProxy), "");
    EXPECT_EQ(sessions->GetGenreConfigProxy(), gcpConfigVelmont);
    p.ChangerConfigHttpSysteme = true;
    // Configurer returns false because no page was asked for: the work is done and there is no
    // window to show.
    EXPECT_FALSE(Gestion(true)->Configurer(p, sessions, nullptr));
    EXPECT_EQ(U8(TypeInfoProxyHttp::GetConfigProxyParDefaut().ServeurProxy), "http=own:3128");
    // The program now follows the system's settings, which are its own.
    EXPECT_EQ(sessions->GetGenreConfigProxy(), gcpConfigSysteme);
    // The system keeps the proxy by protocol, as http=own:3128; read back through the sessions,
    // the protocol part is gone again.
    EXPECT_EQ(U8(sessions->GetProxyHttpSysteme()), "own:3128");
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST(CouleurEtatService, ChaqueEtatSaCouleur) {
    // The numbers are the Windows service states: stopped and paused are red, starting and running
    // green, the other pending states share a third colour. 0 and 8 lie just outside the range and
    // fall back to the default.
    const std::pair<std::uint32_t, TColor> cas[] = {{1, clRed},
                                                    {7, clRed},
                                                    {2, clGreen},
                                                    {4, clGreen},
                                                    {3, TColor{0x0080FF}},
                                                    {5, TColor{0x0080FF}},
                                                    {6, TColor{0x0080FF}},
                                                    {0, clDefault},
                                                    {8, clDefault}};
    for (const auto& [etat, couleur] : cas) EXPECT_EQ(CouleurEtatService(etat), couleur) << etat;
}

TEST_F(ConfigAdminWindows, LeMenuDesServicesSuitLaSelectionEtAgit) {
    ASSERT_TRUE(Installer(u"A", u"Alpha"));
    ASSERT_TRUE(Installer(u"B", u"Beta"));
    ASSERT_TRUE(Installer(u"C", u"Gamma"));
    std::uint32_t obtenu = 0, code = 0;
    ASSERT_TRUE(
        TServiceControlManager::ChangerEtatServiceNT(u"C", 4, FAttente.get(), obtenu, code));
    TypeParamConfigAdminWindows p;
    p.Affichages.Inclure(cawServices);
    auto frame = std::make_unique<TFrameConfigAdminWindows>(nullptr, FMagasin, true);
    ASSERT_TRUE(frame->Configurer(p, nullptr, FAttente.get()));
    ASSERT_EQ(frame->Gestion().Services().size(), 3u);

    // The state is written in its colour.
    TVelmontListe& grille = *frame->ListeServices->Grille();
    TAbstractInfoColonne* etat = grille.GetColonneGrille(2);
    ASSERT_NE(etat, nullptr);
    EXPECT_EQ(U8(etat->Nom), "Etat");
    // Row 0 of the grid holds the titles, so row n shows service n - 1.
    for (std::uint32_t ligne = 1; ligne <= 3; ++ligne) {
        TListKlxDrawState dessin;
        TypeInfosCell infos;
        ASSERT_TRUE(etat->GetInfosCell(ligne, dessin, infos));
        EXPECT_EQ(infos.FFontColor, CouleurEtatService(frame->Gestion().Services()[ligne - 1].Etat))
            << U8(infos.FTexte);
    }
    // A cell's hint is its text.
    std::int32_t extra = 0;
    EXPECT_EQ(U8(frame->ListeServices->SurAccederHint(nullptr, 1, 3, u"Titre", extra)),
              "Velmont - Gamma");
    EXPECT_EQ(U8(frame->ListeServices->SurAccederHint(nullptr, 3, 3, u"Etat", extra)), "Démarré");
    EXPECT_EQ(U8(frame->ListeServices->SurAccederHint(nullptr, 3, 1, u"Etat", extra)), "Arrêté");
    // Three services fill rows 1 to 3; row 4 lies past the end and gives an empty hint.
    EXPECT_EQ(frame->ListeServices->SurAccederHint(nullptr, 1, 4, u"Titre", extra), u"");
    EXPECT_EQ(U8(frame->VXbsSkinButtonRefresh->Hint), "Actualiser la liste des services");

    // The context menu holds the three commands, named for the selection.
    TPopupMenu* menu = frame->ListeServices->MenuSurgissant();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Items().Count(), 3);
    for (std::int32_t ligne = 1; ligne <= 3; ++ligne)
        frame->ListeServices->SelectionnerLigne(ligne);
    ASSERT_EQ(frame->ServicesSelectionnes().size(), 3u);
    // The captions and enabled states of the menu come from the actions, which have to be
    // refreshed after a change of selection or state.
    frame->MettreAJourActionsServices();
    std::vector<std::string> libelles;
    for (int i = 0; i < menu->Items().Count(); ++i) {
        libelles.push_back(U8(menu->Items().Items(i)->Caption));
        EXPECT_TRUE(menu->Items().Items(i)->Enabled) << libelles.back();
    }
    EXPECT_EQ(libelles, (std::vector<std::string>{"Lancer les services", "Arrêter le service",
                                                  "Supprimer les services"}));
    // Stopping asks first, then stops the running one.
    Messages->Reponse = 6;
    menu->Items().Items(1)->Click();
    EXPECT_EQ(
        Messages->Textes,
        (std::vector<std::string>{"Voulez-vous vraiment arrêter le service Velmont - Gamma ?"}));
    pf::EtatService e;
    // Asks the service manager itself for the state, and then the frame's list, which must have
    // been refreshed by the command.
    ASSERT_TRUE(pf::EtatDuService("C", e));
    EXPECT_EQ(e.Etat, pf::SERVICE_STOPPED);
    EXPECT_EQ(frame->Gestion().Services()[2].Etat, 1u);
    // Nothing is left to stop: the command is greyed.
    frame->MettreAJourActionsServices();
    EXPECT_FALSE(menu->Items().Items(1)->Enabled);

    // Someone who is not an administrator gets no commands.
    auto lecteur = std::make_unique<TFrameConfigAdminWindows>(nullptr, FMagasin, false);
    lecteur->Configurer(p, nullptr, FAttente.get());
    EXPECT_EQ(lecteur->ListeServices->MenuSurgissant(), nullptr);
}

TEST_F(ConfigAdminWindows, LesListesDonnentLeurTexteAuGlisserEtRestreignentLeLecteur) {
    FMagasin->AjouterReservation({"http://+:80/", "D:(A;;GX;;;BU)"});
    pf::LiaisonCertificatHttpSys liaison;
    int longueur = 0;
    pf::TexteEnAdresseSocket(AF_INET, "0.0.0.0", liaison.Adresse, longueur);
    // The text converted above holds an address without a port, so the port is filled in
    // afterwards, in network byte order.
    reinterpret_cast<sockaddr_in&>(liaison.Adresse).sin_port = htons(443);
    liaison.Empreinte.fill(0x5A);
    liaison.AppId = "{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}";
    ASSERT_EQ(FMagasin->AjouterLiaison(pf::HttpServiceConfigSSLCertInfo, liaison),
              pf::ERROR_SUCCESS);
    auto frame = std::make_unique<TFrameConfigAdminWindows>(nullptr, FMagasin, true);
    frame->Configurer(Requete(u""), nullptr, nullptr);
    // What the grid asks when a row is dragged (out of the list, to delete
    // it).
    const std::int32_t premiere = frame->ListeReservations->Grille()->FixedRows();
    EXPECT_EQ(U8(frame->ListeReservations->DoDragTitle(TListCoord{1, premiere})), "http://+:80/");
    ASSERT_EQ(frame->Gestion().Liaisons().size(), 1u);
    // A dragged binding is described by host and port, an arrow, and the certificate's name as the
    // list shows it.
    const std::string glisse = U8(frame->ListeLiaisons->DoDragTitle(
        TListCoord{2, frame->ListeLiaisons->Grille()->FixedRows()}));
    EXPECT_EQ(glisse, "Hôte par défaut pour IP v4:443 \u2194 " +
                          U8(frame->Gestion().Liaisons()[0].ObjetCertificat));
    EXPECT_TRUE(frame->ListeLiaisons->KlxOptions().Contient(AvecSuppression));

    // Read-only: one binding at a time, to view it; nothing deleted.
    auto lecteur = std::make_unique<TFrameConfigAdminWindows>(nullptr, FMagasin, false);
    lecteur->Configurer(Requete(u""), nullptr, nullptr);
    // An empty set of options switches off deletion and multiple selection together.
    EXPECT_EQ(lecteur->ListeLiaisons->KlxOptions(), TKlxOptions{});
    EXPECT_FALSE(lecteur->ListeReservations->KlxOptions().Contient(AvecSuppression));
    EXPECT_FALSE(lecteur->ListeReservations->KlxOptions().Contient(AvecCreation));
}

TEST_F(ConfigAdminWindows, F5RechargeLesListes) {
    // A second store object on the folder the form reads plays the part of another program
    // changing the reservations.
    pf::MagasinConfigHttpSysFichier machine(pf::DossierConfigHttpSys(), [] { return true; });
    machine.AjouterReservation({"http://+:80/", "D:(A;;GX;;;BU)"});
    std::unique_ptr<TFicheConfigAdminWindowsSkinnee> fiche(
        CreerVXForm<TFicheConfigAdminWindowsSkinnee>(nullptr));
    ASSERT_TRUE(fiche->Configurer(Requete(u""), nullptr, nullptr));
    ASSERT_EQ(fiche->Frame()->Gestion().Reservations().size(), 1u);
    // Another program reserves a prefix meanwhile.
    machine.AjouterReservation({"http://+:81/", "D:(A;;GX;;;BU)"});
    // With Ctrl held, the refresh key is left for others to handle, and so is an ordinary letter.
    // The count that follows proves that neither reloaded the list.
    EXPECT_FALSE(fiche->IsShortCut(kToucheActualiserConfigAdminWindows, TShiftState(ssCtrl)));
    EXPECT_FALSE(fiche->IsShortCut('R', TShiftState()));
    EXPECT_EQ(fiche->Frame()->Gestion().Reservations().size(), 1u);
    EXPECT_TRUE(fiche->IsShortCut(kToucheActualiserConfigAdminWindows, TShiftState()));
    EXPECT_EQ(fiche->Frame()->Gestion().Reservations().size(), 2u);
    // The grid has to follow the data: two reservations below the fixed rows.
    EXPECT_EQ(fiche->Frame()->ListeReservations->Grille()->RowCount(),
              2 + fiche->Frame()->ListeReservations->Grille()->FixedRows());
}

// The elevated copy's phases, opened to the test.
class ApplicationEssai : public TApplicationConfigAdminWindows {
public:
    using TApplicationConfigAdminWindows::Initialiser;
    using TApplicationConfigAdminWindows::TApplicationConfigAdminWindows;
    using TApplicationConfigAdminWindows::Terminer;
};

// Without the fixture's services: the copy registers its own.
TEST(ConfigAdminWindowsApplication, LaCopieEleveeLitSaRequeteEnPhaseUn) {
    // Declared outside the two blocks, so the event loop outlives both applications that refer to
    // it.
    const RefPtr<TBoucleQt> Boucle = Creer<TBoucleQt>();
    {
        ApplicationEssai application(nullptr, u"", RefPtr<IBouclePrincipale>(Boucle.get()));
        application.Initialiser();
        // Without a request the copy falls back on both pages, with the program's file name, the
        // part after the last slash, as its title.
        EXPECT_EQ(application.Parametres().Affichages, ToutesLesPagesConfigAdminWindows());
        EXPECT_EQ(U8(application.Parametres().Titre),
                  Programme().substr(Programme().rfind('/') + 1));
        application.Terminer();
    }
    {
        ApplicationEssai application(nullptr, u"CAW3;pas;assez;",
                                     RefPtr<IBouclePrincipale>(Boucle.get()));
        // The text begins like a request but has too few fields. It is refused while initialising,
        // and Terminer must still be able to run after that failure.
        EXPECT_EQ(U8(MessageDe([&] { application.Initialiser(); })), "Paramètre incorrect");
        application.Terminer();
    }
}

// A request that asks for the update service to be told makes the copy
// register the update client, and only then.
TEST(ConfigAdminWindowsApplication, LaCopieEleveeCreeLeClientDeMiseAJourSurDemande) {
    tests::TDossierTemporaire dossier;
    // Data, settings and pipes are moved into the temporary folder, so the update client finds no
    // real installation to talk to.
    TVariableEnvironnement donnees("XDG_DATA_HOME", (dossier / "donnees").string());
    TVariableEnvironnement configuration("XDG_CONFIG_HOME", (dossier / "config").string());
    TVariableEnvironnement tubes("VELMONT_TUBES_MACHINE", (dossier / "tubes").string() + "/");
    const RefPtr<TBoucleQt> Boucle = Creer<TBoucleQt>();
    const RefPtr<IInformationApplication> information(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
        TypePlateforme::linux64, FRANCE, 1));
    TypeParamConfigAdminWindows p;
    p.Affichages = ToutesLesPagesConfigAdminWindows();
    p.Titre = u"Mise à jour";
    // The request without the signal comes first, so the missing client cannot be explained by an
    // earlier run having removed it.
    for (const bool signaler : {false, true}) {
        p.SignalementSvcMiseAJour = signaler;
        ApplicationEssai application(information, ParamConfigAdminWindowsVersTexte(p),
                                     RefPtr<IBouclePrincipale>(Boucle.get()));
        application.Initialiser();
        // The update client's interface, by its identifier: the console's
        // headers know it only so.
        RefPtr<IInterface> client;
        EXPECT_EQ(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGetNonType(
                      kIID_IClientSvcMaj, client),
                  signaler);
        // The test's own reference is released first, so that Terminer takes down a client nobody
        // here still holds. The lookup that follows must then fail, whichever request was made.
        client = nullptr;
        application.Terminer();
        EXPECT_FALSE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGetNonType(
            kIID_IClientSvcMaj, client));
    }
}

TEST_F(ConfigAdminWindows, LeModeEstInscritDansLaTableDeDemarrage) {
    // An entry that is already there is removed first, so finding the mode afterwards proves that
    // the call below registered it.
    RecensementApplicationConsole().Modes.erase(kModeConfigAdminWindows);
    RecenserModeConfigAdminWindows();
    ASSERT_TRUE(RecensementApplicationConsole().Modes.count(kModeConfigAdminWindows));
    // The table holds a function that builds the application for a mode; the cast checks that it
    // makes the right class.
    auto application = RecensementApplicationConsole().Modes[kModeConfigAdminWindows](nullptr, u"");
    EXPECT_NE(dynamic_cast<TApplicationConfigAdminWindows*>(application.get()), nullptr);
    // The mode table and the display function belong to the whole process and are emptied for the
    // tests that follow.
    RecensementApplicationConsole().Modes.erase(kModeConfigAdminWindows);
    DefinirAfficheurConfigAdminWindows({});
}

TEST(DialogueDroitsSddl, LesCochesDonnentLesMasques) {
    // The order sets the meaning of the ticks below: the first box of an entry is Écouter (GX),
    // the second Déléguer (GW).
    const TSiAccess droits[] = {{nullptr, kDroitEcouter, u"Écouter", SI_ACCESS_GENERAL},
                                {nullptr, kDroitDeleguer, u"Déléguer", SI_ACCESS_GENERAL}};
    struct Cas {
        const Char* Avant;
        // One inner list for each entry of the DACL, with one tick for each right offered.
        std::vector<std::vector<bool>> Coches;
        const char* Apres;
    };
    const Cas cas[] = {
        {u"D:(A;;GXGW;;;BU)", {{true, true}}, "D:(A;;GXGW;;;BU)"},
        {u"D:(A;;GXGW;;;BU)", {{true, false}}, "D:(A;;GX;;;BU)"},
        {u"D:(A;;GA;;;BU)", {{false, true}}, "D:(A;;GW;;;BU)"},
        // Rights not offered stay; an entry left with nothing goes.
        {u"D:(A;;GRGX;;;BU)(A;;GX;;;BA)", {{false, false}, {false, false}}, "D:(A;;GR;;;BU)"},
        {u"D:(D;;GX;;;WD)", {{false, true}}, "D:(D;;GW;;;WD)"},
    };
    for (const Cas& c : cas) {
        pf::DescripteurSecurite avant;
        ASSERT_EQ(pf::SddlVersDescripteur(c.Avant, avant), pf::ERROR_SUCCESS);
        const auto apres = AppliquerCochesDroits(avant, droits, 2, c.Coches);
        EXPECT_EQ(U8(pf::DescripteurVersSddl(apres, pf::DACL_SECURITY_INFORMATION)), c.Apres)
            << U8(c.Avant);
    }
}

// Runs the fixture's window test once for each DPI value given at the end.
class FenetreConfigAdminWindows : public ConfigAdminWindows,
                                  public ::testing::WithParamInterface<int> {};

TEST_P(FenetreConfigAdminWindows, LaFenetreMontreSesListes) {
    const int dpi = GetParam();
    // Set before the form is created, so that its controls are laid out at this scale from the
    // start.
    DefinirDpi(dpi);
    pf::MagasinConfigHttpSysFichier machine(pf::DossierConfigHttpSys(), [] { return true; });
    machine.AjouterReservation({"http://+:80/", "D:(A;;GX;;;BU)"});
    // Two entries in the DACL give two lines of rights, which is why this row must be twice the
    // default height.
    machine.AjouterReservation({"https://+:443/planning/", "D:(A;;GA;;;BA)(A;;GX;;;S-1-22-1-0)"});
    ASSERT_TRUE(Installer(u"A", u"Alpha"));
    ASSERT_TRUE(Installer(u"B", u"Beta"));
    std::uint32_t obtenu = 0, code = 0;
    ASSERT_TRUE(
        TServiceControlManager::ChangerEtatServiceNT(u"B", 4, FAttente.get(), obtenu, code));
    std::unique_ptr<TFicheConfigAdminWindowsSkinnee> fiche(
        CreerVXForm<TFicheConfigAdminWindowsSkinnee>(nullptr));
    // The request reserves a third prefix next to the two already stored, and its filter matches
    // the path of one of them.
    TypeParamConfigAdminWindows requete = Requete(u"http://+:8080/p/");
    requete.FiltreReservations = u"/planning";
    ASSERT_TRUE(fiche->Configurer(requete, nullptr, nullptr));
    // The offscreen screen is smaller than the window at 192 DPI: its
    // least size keeps it whole.
    TSizeConstraints taille;
    // Sizes are given for 96 DPI and scaled: at 192, 720 by 480 becomes 1440 by 960.
    taille.MinWidth = MulDiv(720, dpi, 96);
    taille.MinHeight = MulDiv(480, dpi, 96);
    fiche->SetConstraints(taille);
    fiche->Show();
    Pomper();
    const QImage image =
        Capturer(*fiche, (std::string("FenetreConfigAdminWindows") + std::to_string(dpi)).c_str());
    // The forced resolution is lifted after the capture and set again for the second one.
    DefinirDpi(0);
    EXPECT_EQ(image.width(), fiche->Width());
    EXPECT_GE(fiche->Width(), MulDiv(720, dpi, 96));
    EXPECT_EQ(U8(fiche->Caption()), "Réservation");
    EXPECT_EQ(fiche->Frame()->Gestion().Reservations().size(), 3u);
    // A reservation's row holds every line of its rights.
    const auto& reservations = fiche->Frame()->Gestion().Reservations();
    for (std::size_t i = 0; i < reservations.size(); ++i) {
        if (reservations[i].PrefixeUrl == u"https://+:443/planning/") {
            // The title row comes first, so reservation i is on row i + 1.
            EXPECT_EQ(fiche->Frame()->ListeReservations->GetRowHeight(static_cast<int>(i) + 1),
                      2 * fiche->Frame()->ListeReservations->DefaultRowHeight());
        }
    }
    // The filtered reservation is painted on light green across its row,
    // the others on the list's own background.
    TVelmontListe& grille = *fiche->Frame()->ListeReservations->Grille();
    const QImage liste = grille.Widget()->grab().toImage();
    const QColor vert(0xC0, 0xDC, 0xC0);
    int vertes = 0;
    for (std::size_t i = 0; i < reservations.size(); ++i) {
        const bool filtree = reservations[i].PrefixeUrl == u"https://+:443/planning/";
        for (std::int32_t colonne = 0; colonne < 2; ++colonne) {
            const TRect r =
                grille.CellRect(colonne, static_cast<std::int32_t>(i) + grille.FixedRows());
            // The sample is taken near the top right corner of the cell, where the background
            // shows instead of text.
            const QColor pixel = liste.pixelColor(r.Right - 4, r.Top + 3);
            EXPECT_EQ(pixel == vert, filtree) << U8(reservations[i].PrefixeUrl) << " " << colonne;
            if (pixel == vert) ++vertes;
        }
    }
    // One filtered reservation across two columns makes two green cells.
    EXPECT_EQ(vertes, 2);
    // The creation line reserves what is typed there.
    Messages->Textes.clear();
    fiche->Frame()->EdNouveauPrefixe->SetText(u"http://+:9090/q/");
    fiche->Frame()->ReserverPrefixeSaisi();
    EXPECT_EQ(fiche->Frame()->Gestion().Reservations().size(), 4u);
    EXPECT_EQ(
        Messages->Textes,
        (std::vector<std::string>{"Le préfixe d'URL http://+:9090/q/ est maintenant réservé"}));
    // The services tab: states in their colours, the stopped one selected.
    fiche->Frame()->Onglets->SetActivePageIndex(fiche->Frame()->OngletServices->PageIndex());
    // Row 1 is Alpha, which was never started: starting must be offered and stopping must not.
    fiche->Frame()->ListeServices->SelectionnerLigne(1);
    fiche->Frame()->MettreAJourActionsServices();
    Pomper();
    DefinirDpi(dpi);
    Capturer(*fiche,
             (std::string("FenetreConfigAdminWindowsServices") + std::to_string(dpi)).c_str());
    DefinirDpi(0);
    // The executable keeps its margin from the group's right edge.
    TVXEdit* executable = fiche->Frame()->EditExecutable;
    // What is left of the parent's width to the right of the field: 24 pixels at 96 DPI and 48 at
    // 192.
    EXPECT_EQ(executable->Parent()->ClientWidth() - executable->Left() - executable->Width(),
              MulDiv(24, dpi, 96));
    EXPECT_EQ(U8(fiche->Frame()->ActionLancerService->GetCaption()), "Lancer le service");
    EXPECT_TRUE(fiche->Frame()->ActionLancerService->GetEnabled());
    EXPECT_FALSE(fiche->Frame()->ActionArreterService->GetEnabled());
    fiche->Close();
}

// 96 is the normal scale and 192 twice that, so sizes that were not scaled show up in the second
// run.
INSTANTIATE_TEST_SUITE_P(Resolutions, FenetreConfigAdminWindows, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::tests
