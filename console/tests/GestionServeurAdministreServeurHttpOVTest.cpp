// The web-server entity as the console builds it before any server
// answers: its extensions and their order, its tabs (local and remote),
// the state and texts of a server without peer, its captions, the start-up
// table, the factory, and the deletion held back while the service runs.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <typeinfo>

#include "application/services/ServiceControlManager.h"
#include "console/admindistance/FrameAdministrationADistance.h"
#include "console/admindistance/GestionASAdministrationADistance.h"
#include "console/connexion/FrameParametresConnexionServeurSecondaireOV.h"
#include "console/connexion/GestionASConnexionServeur.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "console/serveurhttp/entite/ConsultationEtatPublicationClientASServeurHttp.h"
#include "console/serveurhttp/entite/GestionASPublicationServeurHttpOV.h"
#include "console/serveurhttp/entite/InstanciateurGestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/OptionsServeurHttp.h"
#include "console/serveurhttp/securite/GestionASSecuriteHttp.h"
#include "console/serveurs/GestionASInfoServeur.h"
#include "console/tests/ServeurHttpEntiteEssai.h"
#include "console/tests/SessionsConsoleEssai.h"
#include "platform/registre/Registre.h"
#include "platform/services/GestionnaireServices.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "serialisation/options/jeux/SupOptionsDebug.h"
#include "testing/DossierTemporaire.h"
#include "users/droits/Droits.h"
#include "users/securite/GestionCacheParametresSecurite.h"
#include "users/tests/OutilsSessionsUtilisateurs.h"

namespace vx::tests {
namespace {

namespace pf = plateforme;

using Vue = VueOngletServeurHttp;

class ServeurHttpEntite : public TestServeurHttpEntite {};

TEST_F(ServeurHttpEntite, LesExtensionsSontInscritesDansLOrdreAuxPlacesDesEtapes) {
    // What each step finds already registered tells where it runs.
    std::vector<std::string> vus;
    const auto noter = [&vus](const char* AEtape) {
        return [&vus, AEtape](TGestionServeurAdministreServeurHttpOV& AEntite) {
            std::string v = AEtape;
            v += AEntite.GetExtension<TGestionCacheParametresSecurite>() ? " cache" : "";
            v += AEntite.GetExtension<TGestionASSecuriteHttp>() ? " securite" : "";
            v += AEntite.GetExtension<TGestionASPublicationServeurHttp>() ? " publication" : "";
            v += AEntite.GetExtension<TGestionASInformationsConnexionServeurSecondaireOV>()
                     ? " connexion"
                     : "";
            v += AEntite.GetExtension<TGestionASAdministrationADistance>() ? " distance" : "";
            v += AEntite.GetExtension<TGestionASInfoServeur>() ? " info" : "";
            vus.push_back(v);
        };
    };
    RecensementServeurHttp::DefinirEtape(EtapeServeurHttp::BaseUtilisateurs, noter("base"));
    RecensementServeurHttp::DefinirEtape(EtapeServeurHttp::PublicationEspaces, noter("espaces"));
    RecensementServeurHttp::DefinirEtape(EtapeServeurHttp::PanneauxLumineux, noter("panneaux"));
    RecensementServeurHttp::DefinirEtape(EtapeServeurHttp::Delegations, noter("delegations"));
    CreerEntite(nullptr);
    EXPECT_EQ(vus, (std::vector<std::string>{
                       "base cache", "espaces cache securite publication connexion",
                       "panneaux cache securite publication connexion",
                       "delegations cache securite publication connexion distance"}));
    // The subclass is found under the publication extension's class.
    EXPECT_NE(dynamic_cast<TGestionASPublicationServeurHttpOV*>(
                  Http->GetExtension<TGestionASPublicationServeurHttp>()),
              nullptr);
    EXPECT_EQ(Http->GetEtatPublication(), 0);
}

TEST_F(ServeurHttpEntite, LesExtensionsNeRetiennentPasLEntite) {
    CreerEntite(nullptr);
    const GardeEntiteAdministrable garde = Http->GetGarde();
    ASSERT_FALSE(garde.expired());
    Http = nullptr;
    EXPECT_TRUE(garde.expired());
}

TEST_F(ServeurHttpEntite, UnServeurDistantALInformationServeurEtSixOnglets) {
    CreerEntite(nullptr);
    ASSERT_FALSE(Http->EstLocal());
    EXPECT_NE(Http->GetExtension<TGestionASInfoServeur>(), nullptr);
    EXPECT_EQ(Onglets(),
              (std::vector<Vue>{{"PARAMETRESPUBLICATION", "Paramètres de connexion", true},
                                {"PARAMETRESCONNEXION", "Paramètres de publication", false},
                                {"DELEGUERAUTHENTIFICATION", "Déléguer l'authentification", false},
                                {"PARAMETRESSECURITE", "Paramètres de sécurité", false},
                                {"MISEAJOUR", "Mise à jour automatique", false},
                                {"JOURNALADMIN", "Journal des opérations", false}}));
}

TEST_F(ServeurHttpEntite, UnServeurLocalALOngletAdministrationADistanceSansInformationServeur) {
    CreerEntiteLocaleSansServeur();
    ASSERT_TRUE(Http->EstLocal());
    EXPECT_EQ(Http->GetExtension<TGestionASInfoServeur>(), nullptr);
    const std::vector<Vue> onglets = Onglets();
    ASSERT_EQ(onglets.size(), 7u);
    EXPECT_EQ(onglets.back(), (Vue{"ADMINISTRATIONDISTANCE", "Administration à distance", true}));
    // The publication's tab is current from the start.
    ASSERT_NE(Http->CollectionAffichage()->ObjetAffichageCourant(), nullptr);
    EXPECT_EQ(Http->CollectionAffichage()->ObjetAffichageCourant()->ID(), u"PARAMETRESCONNEXION");
}

TEST_F(ServeurHttpEntite, LesCadresRecensesDonnentLeurFabriqueALeurOngletSeulement) {
    std::vector<TGestionServeurAdministreServeurHttpOV*> entites;
    RecensementServeurHttp::DefinirCadre(
        CadreServeurHttp::ParametresSecurite, [&](TGestionServeurAdministreServeurHttpOV& AEntite) {
            entites.push_back(&AEntite);
            return RefPtr<IInstanciateurFrameAS>(
                Creer<TInstanciateurFrameAdministrationADistance>(&AEntite));
        });
    CreerEntite(nullptr);
    EXPECT_EQ(entites, std::vector<TGestionServeurAdministreServeurHttpOV*>{Http.get()});
    // The connection tab's own factory is always there.
    for (const Vue& v : Onglets())
        EXPECT_EQ(v.AvecCadre, v.Id == "PARAMETRESSECURITE" || v.Id == "PARAMETRESPUBLICATION")
            << v.Id;
}

TEST_F(ServeurHttpEntite, LOngletDeConnexionConsulteLaPublicationDeLEntite) {
    CreerEntite(nullptr);
    auto* onglet = dynamic_cast<TOngletAS*>(
        Http->CollectionAffichage()->GetItemFromID(u"PARAMETRESPUBLICATION"));
    ASSERT_TRUE(onglet && onglet->Instanciateur);
    TForm forme{nullptr};
    std::unique_ptr<TControl> cadre = onglet->Instanciateur->CreerFrame(&forme);
    auto* connexion = dynamic_cast<TFrameParametresConnexionServeurSecondaireOV*>(cadre.get());
    ASSERT_NE(connexion, nullptr);
    EXPECT_NE(dynamic_cast<TConsultationEtatPublicationClientASServeurHttp*>(
                  connexion->ConsultationPublication().get()),
              nullptr);
    EXPECT_FALSE(connexion->ConsultationPublication()->EstPublie());
}

TEST_F(ServeurHttpEntite, SansPairLEtatEstIndisponibleEtLesActionsLeDisent) {
    CreerEntiteLocaleSansServeur();
    EXPECT_EQ(Http->GetEtatPublication(), 0);
    EXPECT_EQ(Http->GetEtatActivite(), 0);
    EXPECT_EQ(Http->GetEtat(), 0);
    String diode = u"x", libelle;
    Http->GetDiodeEtLibelleEtat(diode, libelle);
    EXPECT_EQ(diode, u"");
    EXPECT_EQ(libelle, u"Indisponible");

    Http->ActionPublication().Update();
    EXPECT_EQ(Http->ActionPublication().GetCaption(), u"Publier la base");
    EXPECT_FALSE(Http->ActionPublication().GetEnabled());
    Http->ActionConnexion()->Update();
    EXPECT_EQ(Http->ActionConnexion()->GetCaption(), u"Se connecter");
    EXPECT_TRUE(Http->ActionConnexion()->GetEnabled());
    EXPECT_EQ(Http->ActionSupprimer().GetCaption(), u"Supprimer ORVANNE.net");

    EXPECT_EQ(EtatOnglet(u"PARAMETRESCONNEXION"), std::make_pair(true, false));
    EXPECT_EQ(EtatOnglet(u"PARAMETRESSECURITE"), std::make_pair(true, false));
    // Without a users base there is no article, and no user to name.
    EXPECT_EQ(Http->GetNumeroServeurSecondaire(), 0u);
    EXPECT_EQ(Http->GetLibelleApplication().find(u"connecté"), String::npos);
    // Nothing published without the extension's reading.
    TConsultationEtatPublicationClientASServeurHttp consultation(Http.get());
    EXPECT_FALSE(consultation.EstPublie());
}

TEST_F(ServeurHttpEntite, LeMessageDErreurDUnServeurLocalParleDuServiceArrete) {
    CreerEntiteLocaleSansServeur();
    EXPECT_EQ(Http->GetMessageErreurConnexion(),
              u"Le service Windows associé à cette publication ORVANNE.net est arrêté, vous "
              u"devez le redémarrer pour pouvoir le piloter.");
    CreerEntite(nullptr);
    // A remote server's page is the generic one, in HTML.
    EXPECT_NE(Http->GetMessageErreurConnexion().find(u"Le serveur est inaccessible."),
              String::npos);
}

TEST_F(ServeurHttpEntite, LesLibellesDeLActionDuServiceSontCeuxDuServeurHttp) {
    CreerEntite(nullptr);
    EXPECT_EQ(Http->GetLibelleActionServiceWindows(kActionServiceInstaller),
              u"Installer le service Windows d'ORVANNE.net");
    EXPECT_EQ(Http->GetLibelleActionServiceWindows(kActionServiceDemarrer),
              u"Démarrer le service Windows d'ORVANNE.net");
    EXPECT_EQ(Http->GetLibelleActionServiceWindows(kActionServiceArreter),
              u"Arrêter le service Windows d'ORVANNE.net");
    EXPECT_EQ(Http->GetLibelleActionServiceWindows(3), u"");
}

TEST_F(ServeurHttpEntite, LeServiceEstCeluiDuServeurSousLeCompteDuProduit) {
    CreerEntite(nullptr);
    Http->SetNom(u"Publication Lyon");
    Http->SetCheminExecutable(u"/opt/velmont/serveurhttp");
    RefPtr<IParametresServicesNT> p = Http->GetParametresServiceWindows();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetExecutable(), u"/opt/velmont/serveurhttp");
    EXPECT_NE(p->GetParametresLigneDeCommande().find(kGuidServeurHttpEssai), String::npos);
    // Never the service manager's own account.
    EXPECT_EQ(p->GetLogin().EnClair(), u"velmont");
    // Without a users base the display name carries the entity's name.
    EXPECT_NE(p->GetTitre().find(u"Publication Lyon"), String::npos);
}

TEST_F(ServeurHttpEntite, LesOptionsSontLesCinqJeuxDansLeurOrdre) {
    const auto wrappers = CreerOptionsWrappersServeurHttp();
    ASSERT_EQ(wrappers.size(), 5u);
    EXPECT_EQ(typeid(*wrappers[0]), typeid(TOptionsWrapperCommunProduitsAS));
    EXPECT_EQ(typeid(*wrappers[1]), typeid(TOptionsWrapperCommunProduitsFichiersInternetAS));
    EXPECT_EQ(typeid(*wrappers[2]), typeid(TOptionsWrapperLibrairiesAS));
    EXPECT_EQ(typeid(*wrappers[3]), typeid(TOptionsWrapperDebugAS));
    EXPECT_EQ(typeid(*wrappers[4]), typeid(TOptionsWrapperCommunProduitsServeurHttpAS));
}

TEST_F(ServeurHttpEntite, LaFabriqueDonneUnServeurHttpAvecSonGuidEtLeVerrouDeLApplication) {
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IVerrouillageAdministrationAuthentification::IID},
        static_cast<IVerrouillageAdministrationAuthentification*>(Verrou.get()));
    TypeServicesInstanciateurServeurHttp services;
    services.TraitementDiffere = RefPtr<IGestionTraitementDiffere>(Traitements);
    services.InformationConsole = InformationConsoleEssai();
    services.Attente = Attente;
    RefPtr<IInstanciateurGestionServeurAdministre> fabrique(
        Creer<TInstanciateurGestionServeurAdministreServeurHttpOV>(services));
    RefPtr<TGestionServeurAdministreSignale> serveur =
        fabrique->CreerGestionServeurAdministre(nullptr, kGuidServeurHttpEssai);
    TSingletonDictionnaireExtensions::SupprimerExtension(
        IVerrouillageAdministrationAuthentification::IID);
    ASSERT_NE(dynamic_cast<TGestionServeurAdministreServeurHttpOV*>(serveur.get()), nullptr);
    EXPECT_EQ(serveur->GuidServeur(), kGuidServeurHttpEssai);
    EXPECT_EQ(serveur->Verrouillage().get(), Verrou.get());
    EXPECT_EQ(serveur->Icone(), u"IconeNet");
    EXPECT_EQ(serveur->IconeGrande(), u"IconeNet64");
}

// The users-base extension as the users' screens will make it: found by
// its class name, it gives the base it holds; the entity owns it.
class TGestionASBaseUTI : public Implements<TObjetInterfacable, IGestionBaseUtilisateurs> {
    VX_CLASSE(TGestionASBaseUTI, TObjetInterfacable)

public:
    explicit TGestionASBaseUTI(TBaseXiUTI* ABase = nullptr) : Implements(false), FBase(ABase) {}
    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TBaseXiUTI* GetBaseUTI() override { return FBase; }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return false; }

private:
    TBaseXiUTI* FBase;
};

class TAccesseurSessionEssai
    : public Implements<TObjetInterfacable, IAccesseurLectureSessionCourante> {
public:
    RefPtr<ISessionUtilisateur> GetSessionCourante() override { return Session; }
    RefPtr<ISessionUtilisateur> Session;
};

TEST_F(ServeurHttpEntite, LaBaseDesUtilisateursDonneLArticleDuServeurEtLUtilisateurConnecte) {
    RefPtr<TAccesseurSessionEssai> accesseur = Creer<TAccesseurSessionEssai>();
    TBaseUTIEssai essai;
    essai.Base = CreerBaseXi<TBaseXiUTI>(
        5, RefPtr<IAccesseurLectureSessionCourante>(accesseur.get()), nullptr, 2);
    const PChiffreurBase chiffreur = Creer<TChiffreurBaseEssai>();
    for (std::int32_t i = 0; i < essai.Base->GetNombreTables(); ++i)
        essai.Base->GetTableParRang(i)->SetChiffreurBase(chiffreur);
    TBaseXiUTI* base = essai.Base.get();
    RecensementServeurHttp::DefinirEtape(
        EtapeServeurHttp::BaseUtilisateurs,
        [base](TGestionServeurAdministreServeurHttpOV& AEntite) {
            AEntite.AjouterExtension(Creer<TGestionASBaseUTI>(base), false, false, true);
        });
    CreerEntite(nullptr);
    const String avant = Http->GetLibelleApplication();
    EXPECT_EQ(Http->GetNumeroServeurSecondaire(), 0u);

    TypeServeurSecondaire autre;
    base->ServeurSecondaire->RemplirValeursParDefaut(autre);
    autre.GUID = u"{00000000-0000-0000-0000-0000000000AA}";
    autre.NomPublie = u"Autre";
    autre.NumeroServeurDonnees = essai.CreerServeurDonnees(u"Essai");
    base->ServeurSecondaire->CreerArticleCS(autre);
    TypeServeurSecondaire secondaire = autre;
    secondaire.GUID = kGuidServeurHttpEssai;
    secondaire.NomPublie = u"Lyon";
    const std::uint32_t numero = base->ServeurSecondaire->CreerArticleCS(secondaire);
    EXPECT_EQ(Http->GetNumeroServeurSecondaire(), numero);

    // A session of the base's user names him after the server's label.
    TSessionsConsoleEssai sessions(IdSession(1));
    sessions.Gestion->Remplacer(base);
    TypeUtilisateur utilisateur;
    base->Utilisateur->LireExistant(essai.CreerUtilisateur(u"Durand", u"jdurand"), utilisateur);
    accesseur->Session = RefPtr<ISessionUtilisateur>(sessions.Ouvrir(utilisateur).get());
    EXPECT_EQ(Http->GetLibelleApplication(), avant + u" - Durand Jean connecté");
}

// --- Deletion ----------------------------------------------------------------------------

const String kServiceHttp = u"VxServeurHttpEssai";

// A registry that notes the servers it is asked to remove.
class TRegistreNote : public Implements<TObjetInterfacable, IGestionServeursAdministres> {
public:
    RefPtr<TAbonnesGestionServeursAdministres> GetAbonnes() override { return FAbonnes; }
    std::vector<TGestionServeurAdministreSignale*> GetServeurs() override { return Serveurs; }
    bool ServeurExiste(const String&) override { return !Serveurs.empty(); }
    TGestionServeurAdministreSignale* GetServeur(const String&) override {
        return Serveurs.empty() ? nullptr : Serveurs.front();
    }
    void Initialiser(RefPtr<TEntiteAdministrable>) override {}
    void Vider() override {}
    void SupprimerServeur(TGestionServeurAdministreSignale* AServeur, bool AConfirmer) override {
        Supprimes.emplace_back(AServeur, AConfirmer);
    }
    bool PeutAjouterServeur() override { return false; }
    void AjouterServeurLocal(const String&) override {}
    String GetTitreMenuAjoutServeur() override { return {}; }
    String GetCheminExecutableServeur() override { return {}; }
    std::uint8_t GetEtatServeur(const String&) override { return 0; }
    TEntiteAdministrable* GetEntiteInstanciateur() override { return nullptr; }

    std::vector<TGestionServeurAdministreSignale*> Serveurs;
    std::vector<std::pair<TGestionServeurAdministreSignale*, bool>> Supprimes;

private:
    RefPtr<TAbonnesGestionServeursAdministres> FAbonnes =
        Creer<TAbonnesGestionServeursAdministres>();
};

class ServeurHttpSuppression : public TestServeurHttpEntite {
protected:
    ServeurHttpSuppression() {
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale,
                                   (FDossier / "registre").string());
    }
    ~ServeurHttpSuppression() override {
        Http = nullptr;
        for (const std::string& nom : pf::ListerServices()) {
            pf::EtatService e;
            if (pf::EtatDuService(nom, e) && e.Processus > 0) ::kill(e.Processus, SIGKILL);
        }
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, "");
    }

    // The test service of the signalled server's tests, by the body's name
    // ("Corps" stops on request, "Sourd" never does), installed and, with
    // ADemarrer, running.
    void DemarrerService(const char* ACorps, bool ADemarrer = true) {
        const String programme =
            Utf8VersUtf16(std::filesystem::read_symlink("/proc/self/exe").string());
        ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
            kServiceHttp, u"Serveur Http d'essai", u"", programme,
            u"--gtest_filter=ServeurSignaleServiceEssai." + Utf8VersUtf16(ACorps), u"", u"", {},
            true, false));
        Http->SetNomServiceWindows(kServiceHttp);
        if (!ADemarrer) return;
        std::uint32_t obtenu = 0, code = 0;
        ASSERT_TRUE(TServiceControlManager::ChangerEtatServiceNT(kServiceHttp, 4, Attente.get(),
                                                                 obtenu, code));
        ASSERT_TRUE(Http->ServiceWindowsDemarre());
        OuvrirSessionAvecDroitDArret();
    }
    // The administrator unlocked the server, in a session that may stop it.
    void OuvrirSessionAvecDroitDArret() {
        Http->SetAuthentificationNecessaire(false);
        Http->GestionSessions().AjouterInstanciateurQui(Creer<TInstanciateurEssai>());
        RefPtr<ISessionUtilisateurComplete> session =
            Http->GestionSessions().CreerSessionClientHttp(IdSession(1), kPair, nullptr,
                                                           DemandeModif, AutoriseModif, 0, 600,
                                                           PL_Velmont, true, u"");
        ASSERT_TRUE(session);
        session->AjouterExtensionSession(
            IDroitAdministrationServeur::IID,
            static_cast<IDroitAdministrationServeur*>(Creer<TDroitAdministrationServeur>(0b01000)));
        Http->SessionCourante().SetSessionCourante(session.get());
    }
    // The entity's removals that ran.
    std::size_t Suppressions() {
        for (int passe = 0; passe < 10 && Traitements->ExisteTraitementEnAttente(); ++passe)
            Traitements->ExecuterUnTraitement(true);
        return Registre->Supprimes.size();
    }

    TDossierTemporaire FDossier;
    TVariableEnvironnement FServices{"VELMONT_SERVICES", (FDossier / "services").string()};
    RefPtr<TRegistreNote> Registre = Creer<TRegistreNote>();
};

TEST_F(ServeurHttpSuppression, SansServiceLeServeurEstRetireDuRegistreAvecConfirmation) {
    CreerEntiteLocaleSansServeur();
    Registre->Serveurs = {Http.get()};
    Http->SetRegistreServeurs(Registre.get());
    Http->ActionSupprimer().Execute();
    ASSERT_EQ(Suppressions(), 1u);
    EXPECT_EQ(Registre->Supprimes[0],
              std::make_pair(static_cast<TGestionServeurAdministreSignale*>(Http.get()), true));
}

TEST_F(ServeurHttpSuppression, UnServiceArreteDAbordPuisLeServeurEstRetire) {
    CreerEntiteLocaleSansServeur();
    Registre->Serveurs = {Http.get()};
    Http->SetRegistreServeurs(Registre.get());
    DemarrerService("Corps");
    if (HasFatalFailure()) return;
    Http->ActionSupprimer().Execute();
    EXPECT_FALSE(Http->ServiceWindowsDemarre());
    EXPECT_EQ(Suppressions(), 1u);
}

TEST_F(ServeurHttpSuppression, UnServiceQuiTourneEncoreNeLaissePasSupprimer) {
    CreerEntiteLocaleSansServeur();
    Registre->Serveurs = {Http.get()};
    Http->SetRegistreServeurs(Registre.get());
    DemarrerService("Sourd");
    if (HasFatalFailure()) return;
    Http->ActionSupprimer().Execute();
    EXPECT_TRUE(Http->ServiceWindowsDemarre());
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{
                                    "Impossible d'arrêter le service Windows VxServeurHttpEssai."});
    EXPECT_EQ(Suppressions(), 0u);
}

TEST_F(ServeurHttpSuppression, SansPairLaDiodeDitSiLeServiceTourne) {
    CreerEntiteLocaleSansServeur();
    String diode, libelle;
    DemarrerService("Corps", false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Http->GetEtatActivite(), 1);
    Http->GetDiodeEtLibelleEtat(diode, libelle);
    EXPECT_EQ(diode, u"DiodeGris");
    EXPECT_EQ(libelle, u"Indisponible");
    std::uint32_t obtenu = 0, code = 0;
    ASSERT_TRUE(
        TServiceControlManager::ChangerEtatServiceNT(kServiceHttp, 4, Attente.get(), obtenu, code));
    EXPECT_EQ(Http->GetEtatActivite(), 1);
    Http->GetDiodeEtLibelleEtat(diode, libelle);
    EXPECT_EQ(diode, u"DiodeRouge");
    EXPECT_EQ(libelle, u"Indisponible");
}

}  // namespace
}  // namespace vx::tests
