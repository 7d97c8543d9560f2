// The low-level update client against a scripted service: the settings it
// reads and writes back, the guard of the service's calls, the versions'
// journey in bytes, the service's notifications and questions, and the
// checks of what the service names to be started.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>

#include "application/identite/InformationApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/core/Exception.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/DossierTemporaire.h"
#include "updates/client/ClientBasNiveauSvcMaj.h"
#include "updates/client/NotificateurMajProgrammee.h"
#include "updates/client/PolitiqueMajSilencieuse.h"
#include "updates/contrat/IdentiteSvcMaj.h"

namespace vx::essai {
namespace {

namespace fs = std::filesystem;

// Stands in for the service: the answers come from fields a test sets beforehand, and the
// arguments are kept for it to check. Ids collects the process id from the calls that carry one,
// so an empty Ids shows that none of those got through.
class TServiceSvcMajScripte : public Implements<TObjetInterfacable, IServiceSvcMaj> {
public:
    void ChangerOptionsMaj(std::uint32_t AId, const TypeOptionsSvcMaj& AOptions,
                           std::int32_t AHeure) override {
        Ids.push_back(AId);
        OptionsRecues.push_back({AOptions, AHeure});
    }
    // Gives the same version as ChercherDerniereVersionEx below, so a test does not depend on
    // which of the two the client calls.
    std::int32_t ChercherDerniereVersion(std::uint32_t AId, bool,
                                         TypeVersionV1& AVersion) override {
        Ids.push_back(AId);
        AVersion = Derniere;
        return 0;
    }
    bool VersionDisponible(std::uint32_t AId, const TypeVersionV1& AVersion) override {
        Ids.push_back(AId);
        VersionsRecues.push_back(AVersion);
        return Disponible;
    }
    // Kept twice: VersionsRecues mixes queries and downloads in call order, Telechargees holds the
    // downloads alone.
    void TelechargerVersion(std::uint32_t AId, const TypeVersionV1& AVersion) override {
        Ids.push_back(AId);
        VersionsRecues.push_back(AVersion);
        Telechargees.push_back(AVersion);
    }
    std::int32_t NombreAutresClientsDeMemeExecutable(std::uint32_t AId) override {
        Ids.push_back(AId);
        return 2;
    }
    // Left out of VersionsRecues, so a test can tell an installation from a query.
    void InstallerVersion(std::uint32_t AId, const TypeVersionV1& AVersion) override {
        Ids.push_back(AId);
        Installees.push_back(AVersion);
    }
    void ValiderParametresWinhttp() override { ++ValidationsHttp; }
    bool ServiceTelechargementAccessible() override { return true; }
    bool DroitDEcrireDans(const String& AChemin) override {
        DossiersDemandes.push_back(AChemin);
        return PeutEcrire;
    }
    String GetJournal(const std::vector<String>&, std::int32_t) override { return u"<Journal/>"; }
    // The interval is kept so that the silent policy's choice of 5 can be checked.
    bool InstallerVersionAEchoue(std::uint32_t AId, const TypeVersionV1&,
                                 std::int32_t AIntervalle) override {
        Ids.push_back(AId);
        Intervalles.push_back(AIntervalle);
        return EchecRecent;
    }
    void ChercherDerniereVersionEx(std::uint32_t AId, bool, TypeVersionV1& AVersion) override {
        Ids.push_back(AId);
        AVersion = Derniere;
    }

    // In the byte form made by VersionV1, not as a TypeVersion; empty until a test fills it.
    TypeVersionV1 Derniere;
    bool Disponible = true;
    bool PeutEcrire = true;
    bool EchecRecent = false;
    int ValidationsHttp = 0;
    std::vector<TypeVersionV1> Telechargees;
    std::vector<std::int32_t> Intervalles;
    std::vector<std::uint32_t> Ids;
    std::vector<std::pair<TypeOptionsSvcMaj, std::int32_t>> OptionsRecues;
    std::vector<TypeVersionV1> VersionsRecues;
    std::vector<TypeVersionV1> Installees;
    std::vector<String> DossiersDemandes;
};

// Both calls answer Chemin, the program the service claims to have installed. The argument fields
// hold the last call's values, not a history, so they must be read before the next call.
class TServiceMajeurScripte : public Implements<TObjetInterfacable, IServiceSvcMajMajeure> {
public:
    String LaVersionEstInstallee(const std::vector<String>& AIDs, const String& AMeilleur,
                                 const String& AComposante, const String& APays,
                                 const TypeNumerosVersionSvcMaj& AVersion) override {
        IDs = AIDs;
        Meilleur = AMeilleur;
        Composante = AComposante;
        Pays = APays;
        Version = AVersion;
        return Chemin;
    }
    // Fills NomCommercial but leaves IDs, Composante and Pays as the last LaVersionEstInstallee
    // set them.
    String InstallerVersionMajeure(std::uint32_t, const String& AMeilleur, const String& ANom,
                                   const TypeNumerosVersionSvcMaj& AVersion) override {
        Meilleur = AMeilleur;
        NomCommercial = ANom;
        Version = AVersion;
        return Chemin;
    }
    String Chemin;
    std::vector<String> IDs;
    String Meilleur, Composante, Pays, NomCommercial;
    TypeNumerosVersionSvcMaj Version;
};

// Holds the schedule in force, if there is one, in place of a real timer. A new schedule replaces
// the former.
class TProgrammationEnregistree : public Implements<TObjetInterfacable, IProgrammationMajSvcMaj> {
public:
    void SetProchaineMaj(TypeProduitVelmont, TypeGenreApplicationVelmont,
                         const TypeVersion& AVersion, std::int32_t AHeure) override {
        Programmee = std::make_pair(AVersion, AHeure);
    }
    // Counts even when nothing was scheduled, so a test must compare with the count taken before
    // its own action.
    void AnnulerMaj() override {
        Programmee.reset();
        ++Annulations;
    }
    // Tells only whether a schedule exists; the output arguments keep the caller's values.
    bool MajProgrammee(TypeProduitVelmont&, TypeGenreApplicationVelmont&, TypeVersion&,
                       std::int32_t&, TypeNatureDelaiAvantMaj&) override {
        return Programmee.has_value();
    }
    std::optional<std::pair<TypeVersion, std::int32_t>> Programmee;
    int Annulations = 0;
};

class TAbonneCompteur : public Implements<TObjetInterfacable, IAbonneClientSvcMaj> {
public:
    void SurArretPourMaj() override { ++Arrets; }
    void SurMajProgrammee(std::int32_t, std::int32_t, const std::vector<std::uint32_t>&,
                          std::int32_t, std::int32_t) override {}
    void SurMajAnnulee() override {}
    int Arrets = 0;
};

// A program that refuses to stop while something is being typed.
class TClientQuiRefuse : public TClientBasNiveauSvcMaj {
public:
    using TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj;

protected:
    // Refuses whatever the first argument says, and hands the reason out through ARaison.
    bool ConfirmerArretPourMaj(bool, String& ARaison) override {
        ARaison = u"Une saisie est en cours.";
        return false;
    }
};

class ClientBasNiveauSvcMajTest : public ::testing::Test {
protected:
    fs::path Fichier() const { return FDossier.Chemin() / "config.xcfg"; }

    // AVersion is the version the settings are saved under, later compared with a client's
    // reference version. Each call opens the same file anew, so what one client writes is what the
    // next one reads.
    RefPtr<TPersistanceParametresApplicatif> Store(const String& AVersion = u"2024.1.0.5") {
        return TPersistanceParametresApplicatif::CreateFichier(Utf8VersUtf16(Fichier().string()),
                                                               nullptr, AVersion);
    }

    // Builds a client, or a subclass of it, over the fixture's file and scheduler. AReference is
    // the version below which stored settings are dropped; empty, it drops none in these tests.
    template <class C = TClientBasNiveauSvcMaj>
    RefPtr<C> Client(bool AModeMaj = false, const TypeVersion& AReference = {},
                     RefPtr<IPersistanceParametresApplicatif> AStore = nullptr,
                     std::function<void(TypeProcessusClientSvcMaj&)> AProcessus = nullptr) {
        if (!AStore) AStore = RefPtr<IPersistanceParametresApplicatif>(Store().get());
        TypeProcessusClientSvcMaj processus;
        // An arbitrary id that the service is expected to receive back with each call that takes
        // one.
        processus.IdProcessus = 4242;
        processus.LanceEnModeMaj = AModeMaj;
        processus.NomExecutable = Utf8VersUtf16((Installation() / "console").string());
        // Runs after the defaults are set, so a test can override one of them without filling in
        // the rest.
        if (AProcessus) AProcessus(processus);
        TypeConfianceSvcMaj confiance;
        confiance.DossierInstallation = Utf8VersUtf16(Installation().string());
        // The test's own effective user plays the service account, since the files the tests
        // create belong to that user.
        confiance.UidCompteService = ::geteuid();
        // Passing a scheduler here replaces the client's own notifier, which is used when this
        // argument is nil.
        return Creer<C>(Information(), AStore, ParamClientSvcMajParDefaut(), processus, confiance,
                        RefPtr<IProgrammationMajSvcMaj>(Programmation.get()), AReference);
    }

    // The running version 2024.1.0.5 is the bar that "newer" is measured against below, and
    // "ORVANNE" with linux64 gives the product name "ORVANNE_linux64".
    static RefPtr<IInformationApplication> Information() {
        return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
            TypePlateforme::linux64, FRANCE, 1));
    }

    fs::path Installation() const { return FDossier.Chemin() / "installation"; }

    // Connecting takes two steps in this order: the interfaces are handed over, then the service
    // says it is ready. Guarded calls are refused until the second. AMajeur False plays a service
    // that lacks major updates.
    void Connecter(TClientBasNiveauSvcMaj& AClient, bool AMajeur = true) {
        AClient.SurConnexionSvcMaj(RefPtr<IServiceSvcMaj>(Service.get()),
                                   AMajeur ? RefPtr<IServiceSvcMajMajeure>(Majeur.get()) : nullptr);
        AClient.Notifications()->PretAServir();
    }

    // The folder must exist before a test writes programs into it.
    void SetUp() override { fs::create_directories(Installation()); }

    tests::TDossierTemporaire FDossier;
    // Shared by the clients a test builds, so its records add up from one client to the next
    // unless the test puts a new service in its place.
    RefPtr<TServiceSvcMajScripte> Service = Creer<TServiceSvcMajScripte>();
    RefPtr<TServiceMajeurScripte> Majeur = Creer<TServiceMajeurScripte>();
    RefPtr<TProgrammationEnregistree> Programmation = Creer<TProgrammationEnregistree>();
};

// A file that cannot be opened gives an empty string, so the searches made in it fail instead of
// raising.
std::string LireTout(const fs::path& AChemin) {
    std::ifstream f(AChemin);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(ClientBasNiveauSvcMajTest, SansReglagesLesValeursParDefautSontEcritesDansLeFichier) {
    auto client = Client();
    // Constructing the client is what writes the file: SetParam is not called here.
    EXPECT_TRUE(client->GetParam() == ParamClientSvcMajParDefaut());
    const std::string texte = LireTout(Fichier());
    EXPECT_NE(texte.find("TypeParamClientSvcMajV1"), std::string::npos) << texte;
    // A true option is stored as "-1" and a false one as "0", as the remote disk test below also
    // relies on.
    EXPECT_NE(texte.find("MajAutomatique=\"-1\""), std::string::npos) << texte;
}

TEST_F(ClientBasNiveauSvcMajTest, LesReglagesEnregistresSontRelusSaufSousLaReference) {
    {
        // The inner scope lets go of this client and its store before another one opens the file.
        auto client = Client();
        TypeParamClientSvcMaj p{};
        p.OptionsMaj = TypeOptionsSvcMaj{osmMajAutomatique, osmMajHeureFixe};
        // The hour counts minutes from midnight: 90 is 01:30.
        p.HeureMaj = 90;
        p.MajDemarrage = false;
        client->SetParam(p);
    }
    // This client has a store of its own, so 90 can only come from the file.
    EXPECT_EQ(Client()->GetParam().HeureMaj, 90);
    // Written by 2024.1.0.5: a reference above it drops them for the defaults.
    auto client = Client(false, TypeVersion{2025});
    // 2024.1.0.5 is below 2025, so the 90 saved above is ignored although the file still holds it
    // at that moment.
    EXPECT_TRUE(client->GetParam() == ParamClientSvcMajParDefaut());
    EXPECT_EQ(Client()->GetParam().HeureMaj, 0);  // and the defaults were written back
}

// A program run from a remote disk whose folder this user may not write
// into cannot be updated by him: first-met settings leave automatic
// updating off (and written so); stored settings stay as they are.
TEST_F(ClientBasNiveauSvcMajTest, DepuisUnDisqueDistantSansDroitLaMajAutomatiqueEstCoupee) {
    // The three booleans are: run from a remote disk, right to write there, and automatic updating
    // expected. Either a local disk or the right to write is enough to keep it on.
    struct Cas {
        bool Distant;
        bool Droit;
        bool Automatique;
    };
    for (const Cas& cas :
         {Cas{true, false, false}, Cas{true, true, true}, Cas{false, false, true}}) {
        // Without this the settings saved by the former case would be read, and the rule for
        // first-met settings would not apply.
        fs::remove(Fichier());
        auto client = Client(false, {}, nullptr, [&](TypeProcessusClientSvcMaj& P) {
            P.LanceDepuisDisqueDistant = cas.Distant;
            P.DroitDEcrireDossierExecutable = cas.Droit;
        });
        const TypeParamClientSvcMaj p = client->GetParam();
        EXPECT_EQ(p.OptionsMaj.Contient(osmMajAutomatique), cas.Automatique)
            << cas.Distant << cas.Droit;
        // Updating at start is switched off along with automatic updating, not left on by itself.
        EXPECT_EQ(p.MajDemarrage, cas.Automatique);
        // The file is checked as well as the value in memory, because the adjusted defaults are
        // what a later client will read.
        const std::string texte = LireTout(Fichier());
        EXPECT_NE(texte.find(cas.Automatique ? "MajAutomatique=\"-1\"" : "MajAutomatique=\"0\""),
                  std::string::npos)
            << texte;
    }
    // Stored: read as they are.
    fs::remove(Fichier());
    // Writes the ordinary defaults and goes away at once. The next client has the same remote,
    // unwritable folder as the first case, yet keeps automatic updating because it finds them
    // stored.
    Client();
    auto client = Client(false, {}, nullptr, [](TypeProcessusClientSvcMaj& P) {
        P.LanceDepuisDisqueDistant = true;
        P.DroitDEcrireDossierExecutable = false;
    });
    EXPECT_TRUE(client->GetParam().OptionsMaj.Contient(osmMajAutomatique));
}

TEST_F(ClientBasNiveauSvcMajTest, UnAppelGardeExigeLeServicePret) {
    auto client = Client();
    // Tries the guarded calls one after the other and gives the number refused. An exception other
    // than EAbort leaves the lambda and fails the test.
    auto appels = [&] {
        // Eleven entries: the count expected below must follow when a guarded call is added or
        // removed.
        const std::function<void()> garde[] = {
            [&] { client->ChercherDerniereVersion(false); },
            [&] { client->VersionDisponible(TypeVersion{3}); },
            [&] { client->TelechargerVersion(TypeVersion{3}); },
            [&] { client->NombreAutresClientsDeMemeExecutable(); },
            [&] { client->InstallerVersion(TypeVersion{3}); },
            [&] { client->ServiceTelechargementAccessible(); },
            [&] { client->DroitDEcrireDans(u"/tmp"); },
            [&] { client->GetJournal({}, 0); },
            [&] { client->InstallerVersionAEchoue(TypeVersion{3}, 1); },
            [&] { client->LaVersionEstInstallee(TypeVersion{3}); },
            [&] { client->InstallerVersionMajeure(TypeVersion{3}); },
        };
        int refus = 0;
        for (const auto& appel : garde) {
            try {
                appel();
            } catch (const EAbort& e) {
                // The text is part of the contract, so an EAbort raised for another reason is
                // reported too.
                EXPECT_EQ(e.Message(),
                          u"La connexion avec le service de mise à jour n'est pas établie.");
                ++refus;
            }
        }
        return refus;
    };
    EXPECT_EQ(appels(), 11);
    // Connected but not yet told ready.
    client->SurConnexionSvcMaj(RefPtr<IServiceSvcMaj>(Service.get()), nullptr);
    EXPECT_EQ(appels(), 11);
    // The refusals happen in the client: the connected service saw none of these calls.
    EXPECT_TRUE(Service->Ids.empty());
    client->Notifications()->PretAServir();
    EXPECT_TRUE(client->EstConnecte());
    // The scripted service's fixed answer shows that the call now goes through.
    EXPECT_EQ(client->NombreAutresClientsDeMemeExecutable(), 2);
    client->SurDeconnexionSvcMaj();
    EXPECT_FALSE(client->EstConnecte());
    // Losing the connection also cancels the ready state, so the refusals are the same as at the
    // start.
    EXPECT_EQ(appels(), 11);
}

TEST_F(ClientBasNiveauSvcMajTest, LeServiceRecoitLIdentifiantDuProcessusEtLesVersionsEnOctets) {
    auto client = Client();
    Connecter(*client);
    client->VersionDisponible(TypeVersion{3, 0, 2, 0});
    client->TelechargerVersion(TypeVersion{2024, 0, 1});
    ASSERT_EQ(Service->VersionsRecues.size(), 2u);
    EXPECT_EQ(Service->VersionsRecues[0], (TypeVersionV1{0x03, 0x00, 0x02, 0x00}));
    // 2024 does not fit in a byte, so the long form is used: 0xFF, then four bytes per number,
    // highest first. 2024 is 0x7E8, giving 00 00 07 E8, then 0 and 1 on four bytes each: 13 bytes
    // for 2024.0.1.
    EXPECT_EQ(Service->VersionsRecues[1],
              (TypeVersionV1{0xFF, 0x00, 0x00, 0x07, 0xE8, 0, 0, 0, 0, 0, 0, 0, 0x01}));
    // The same bytes the other way round: the client must decode the long form back into 2024.0.1.
    Service->Derniere = {0xFF, 0x00, 0x00, 0x07, 0xE8, 0, 0, 0, 0, 0, 0, 0, 0x01};
    EXPECT_TRUE(client->ChercherDerniereVersion(true) == (TypeVersion{2024, 0, 1}));
    // Covers the query, the download and the search made above.
    for (std::uint32_t id : Service->Ids) EXPECT_EQ(id, 4242u);
}

TEST_F(ClientBasNiveauSvcMajTest, LInfoDuClientPorteLesReglagesEffectifs) {
    auto client = Client();
    // Value-initialised, so that the options and hour set below are the only ones that count.
    TypeParamClientSvcMaj p{};
    p.OptionsMaj = TypeOptionsSvcMaj{osmMajHeureFixe, osmDerniereVersion};
    p.HeureMaj = 90;
    client->SetParam(p);
    TypeInfoMajSvcMaj info = client->Questions()->GetInfoMaj();
    // Without osmMajAutomatique the other options have no effect, so the service is told of no
    // options and hour 0 although the settings hold 90.
    EXPECT_TRUE(info.OptionsMaj.EstVide());
    EXPECT_EQ(info.HeureMaj, 0);
    EXPECT_EQ(info.IdProcessus, 4242u);
    EXPECT_EQ(info.NomProduit, u"ORVANNE_linux64");
    EXPECT_EQ(info.NomComposant, u"adminnet");
    EXPECT_EQ(info.Version, VersionV1(TypeVersion{2024, 1, 0, 5}));
    // Adding the one option brings the stored ones and the hour back: they were masked, not
    // erased.
    p.OptionsMaj.Inclure(osmMajAutomatique);
    client->SetParam(p);
    info = client->Questions()->GetInfoMaj();
    EXPECT_TRUE(info.OptionsMaj == p.OptionsMaj);
    EXPECT_EQ(info.HeureMaj, 90);
}

TEST_F(ClientBasNiveauSvcMajTest, LeServiceNApprendQueLesChangementsDesReglagesEffectifs) {
    auto client = Client();
    Connecter(*client);
    // Starts from the defaults the client already holds, so that each SetParam differs from the
    // last by the change made here alone.
    TypeParamClientSvcMaj p = ParamClientSvcMajParDefaut();
    p.MajDemarrage = false;  // not something the service knows
    client->SetParam(p);
    EXPECT_TRUE(Service->OptionsRecues.empty());
    p.OptionsMaj.Inclure(osmMajHeureFixe);
    p.HeureMaj = 120;
    client->SetParam(p);
    // Two fields changed but they travel in one call, and the earlier change to MajDemarrage left
    // no trace.
    ASSERT_EQ(Service->OptionsRecues.size(), 1u);
    EXPECT_TRUE(Service->OptionsRecues[0].first == p.OptionsMaj);
    EXPECT_EQ(Service->OptionsRecues[0].second, 120);
    // Automatic updating off: the hour no longer matters to the service.
    p.OptionsMaj = TypeOptionsSvcMaj{osmMajHeureFixe};
    // The effective options go from a full set to an empty one, which is the second message.
    client->SetParam(p);
    p.HeureMaj = 30;
    client->SetParam(p);
    // Moving the hour from 120 to 30 sends nothing: with automatic updating off, the effective
    // settings were already empty with hour 0 and stay so.
    ASSERT_EQ(Service->OptionsRecues.size(), 2u);
    EXPECT_TRUE(Service->OptionsRecues[1].first.EstVide());
}

// An announcement takes over as best version only if it is newer and osmDerniereVersion is set. A
// version equal to the best one is marked available whatever that option says.
TEST_F(ClientBasNiveauSvcMajTest, UneVersionAnnonceeNeRemplaceLaMeilleureQueSiElleEstPlusRecente) {
    struct Cas {
        bool DerniereVersion;
        TypeVersion Annoncee;
        TypeVersion Meilleure;
        bool Disponible;
    };
    // Versions compare number by number: 2024.0.9 is older than 2024.1.0.7 because 0 is below 1 in
    // second place, whatever follows.
    const Cas cas[] = {
        {true, TypeVersion{2024, 0, 9}, TypeVersion{2024, 1, 0, 7}, false},  // older
        {false, TypeVersion{2024, 2}, TypeVersion{2024, 1, 0, 7}, false},    // newer, not followed
        {true, TypeVersion{2024, 2}, TypeVersion{2024, 2}, true},            // newer, followed
        {false, TypeVersion{2024, 1, 0, 7}, TypeVersion{2024, 1, 0, 7}, true},  // the best one
    };
    for (const Cas& c : cas) {
        auto client = Client();
        TypeParamClientSvcMaj p = ParamClientSvcMajParDefaut();
        if (c.DerniereVersion) p.OptionsMaj.Inclure(osmDerniereVersion);
        client->SetParam(p);
        // Each case starts with a new client and this same best version, so an earlier
        // announcement cannot carry over.
        client->SetMeilleureVersion(TypeVersion{2024, 1, 0, 7});
        client->Notifications()->NouvelleVersionDisponible(VersionV1(c.Annoncee));
        const std::string nom = Utf16VersUtf8(c.Annoncee.EnChaine(u"."));
        EXPECT_TRUE(client->GetMeilleureVersion() == c.Meilleure) << nom;
        EXPECT_EQ(client->MeilleureVersionDisponible(), c.Disponible) << nom;
    }
}

TEST_F(ClientBasNiveauSvcMajTest, LArretPourMajTermineLeProgrammeEtPrevientLesAbonnes) {
    for (const bool modeMaj : {false, true}) {
        // Stopping for an update ends the main loop, so each pass needs a fresh one that has not
        // yet ended.
        RefPtr<IBouclePrincipale> boucle(Creer<TBouclePrincipaleAutonome>());
        RefPtr<IBouclePrincipale> ancienne = DefinirBouclePrincipale(boucle);
        auto client = Client(modeMaj);
        RefPtr<TAbonneCompteur> abonne = Creer<TAbonneCompteur>();
        client->AjouterAbonne(RefPtr<IAbonneClientSvcMaj>(abonne.get()));
        Connecter(*client);
        // Starts at the opposite of the expected answer, so the check fails if the call leaves it
        // untouched.
        bool relancer = modeMaj;
        client->Questions()->ArretPourMaj(relancer);
        // A program started in update mode is not to be restarted afterwards; one started normally
        // is.
        EXPECT_EQ(relancer, !modeMaj);
        EXPECT_TRUE(client->EstArretePourMaj());
        // The stop also drops the connection, so guarded calls are refused from here on.
        EXPECT_FALSE(client->EstConnecte());
        EXPECT_EQ(abonne->Arrets, 1);
        EXPECT_TRUE(boucle->EstTermine());
        client->EnleverAbonne(RefPtr<IAbonneClientSvcMaj>(abonne.get()));
        // Puts the former loop back before the next pass installs another.
        DefinirBouclePrincipale(ancienne);
    }
}

TEST_F(ClientBasNiveauSvcMajTest, SansServiceMajeurLesMisesAJourMajeuresSontRefusees) {
    auto client = Client();
    // The ordinary service is connected and ready, so the refusals below come from the missing
    // major service and not from the connection guard.
    Connecter(*client, false);
    try {
        client->LaVersionEstInstallee(TypeVersion{2025});
        FAIL();
    } catch (const EAbort& e) {
        EXPECT_EQ(e.Message(),
                  u"Le service de mise à jour est obsolète et ne permet pas des mises à jour "
                  u"majeures.");
    }
    // The same guard stands before the installation, not just before the query.
    EXPECT_THROW(client->InstallerVersionMajeure(TypeVersion{2025}), EAbort);
}

TEST_F(ClientBasNiveauSvcMajTest, UnDossierOuLeServiceNePeutEcrireEmpecheLInstallation) {
    auto client = Client();
    Connecter(*client);
    Service->PeutEcrire = false;
    // This folder is both the executable's own and the declared installation folder, since
    // Client() puts "console" in it.
    const String dossier = Utf8VersUtf16(Installation().string());
    try {
        client->InstallerVersion(TypeVersion{2024, 2});
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Le service de mise à jour ne parvient pas à écrire dans le dossier " + dossier +
                      u".");
    }
    // The right to write is asked before anything is installed, so a refusal leaves the service
    // with no installation request.
    EXPECT_TRUE(Service->Installees.empty());
    // One question, about that folder alone.
    ASSERT_EQ(Service->DossiersDemandes.size(), 1u);
    EXPECT_EQ(Service->DossiersDemandes[0], dossier);
    // The right is asked again at each installation: the earlier refusal is not remembered.
    Service->PeutEcrire = true;
    client->InstallerVersion(TypeVersion{2024, 2});
    EXPECT_EQ(Service->Installees.size(), 1u);
}

// A path named by the service is handed back only if the program passes the client's checks. One
// file here meets them; three others each differ from it in one respect: writable by the group, a
// symbolic link, or outside the installation folder.
TEST_F(ClientBasNiveauSvcMajTest, UnProgrammeNommeParLeServiceNEstRenduQueSIlEstSur) {
    auto client = Client();
    Connecter(*client);
    const fs::path bon = Installation() / "console2025";
    std::ofstream(bon) << "x";
    ::chmod(bon.c_str(), 0755);
    // Its mode is set to 0775 by chmod rather than left to creation, where the process's umask
    // could clear the group's write bit.
    const fs::path inscriptible = Installation() / "ouvert";
    std::ofstream(inscriptible) << "x";
    ::chmod(inscriptible.c_str(), 0775);
    // Points to the accepted program, so it is the link itself that gets refused, not what it
    // leads to.
    fs::create_symlink(bon, Installation() / "lien");
    // Same mode as the accepted program; only its place differs.
    const fs::path dehors = FDossier.Chemin() / "dehors";
    std::ofstream(dehors) << "x";
    ::chmod(dehors.c_str(), 0755);

    Majeur->Chemin = Utf8VersUtf16(bon.string());
    // An accepted path comes back unchanged.
    EXPECT_EQ(client->LaVersionEstInstallee(TypeVersion{2025, 0, 1}), Majeur->Chemin);
    EXPECT_EQ(Majeur->IDs, IdentifiantsProduitSvcMaj(PZX_OV));
    EXPECT_EQ(Majeur->Meilleur, u"ORVANNE_linux64");
    EXPECT_EQ(Majeur->Composante, u"adminnet");
    EXPECT_EQ(Majeur->Pays, String(Type_PaysDistribution::CodePays(FRANCE)));
    // The major service takes the numbers themselves, not the byte form the ordinary service gets.
    EXPECT_EQ(Majeur->Version, (TypeNumerosVersionSvcMaj{2025, 0, 1}));
    // The second major call is used here, so both ways of getting a path from the service are
    // covered.
    for (const fs::path& refuse : {inscriptible, Installation() / "lien", dehors}) {
        Majeur->Chemin = Utf8VersUtf16(refuse.string());
        try {
            client->InstallerVersionMajeure(TypeVersion{2025});
            ADD_FAILURE() << refuse;
        } catch (const Exception& e) {
            // The message must name the refused path, so that the user knows which program was
            // meant.
            EXPECT_NE(e.Message().find(Majeur->Chemin), String::npos) << refuse;
        }
    }
    // Nothing installed: an empty answer stays empty.
    Majeur->Chemin.clear();
    EXPECT_EQ(client->InstallerVersionMajeure(TypeVersion{2025}), u"");
}

TEST_F(ClientBasNiveauSvcMajTest, LaMajSilencieuseNEstProgrammeeQueSiToutLAutorise) {
    auto client = Client();
    TypeParamClientSvcMaj p = ParamClientSvcMajParDefaut();
    // Three options are needed: automatic, at a fixed hour, and following the latest version so
    // that the announcement below is taken up.
    p.OptionsMaj = TypeOptionsSvcMaj{osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion};
    p.HeureMaj = 120;
    client->SetParam(p);
    // Makes 2024.2 both the best version and an available one, which leaves the permission as the
    // one condition unmet.
    client->Notifications()->NouvelleVersionDisponible(VersionV1(TypeVersion{2024, 2}));
    EXPECT_FALSE(Programmation->Programmee);  // not allowed yet
    client->SetMajProgrammeeAutorisee(true);
    ASSERT_TRUE(Programmation->Programmee);
    EXPECT_TRUE(Programmation->Programmee->first == (TypeVersion{2024, 2}));
    EXPECT_EQ(Programmation->Programmee->second, 120);
    // As soon as possible rather than at a fixed time: nothing scheduled.
    p.OptionsMaj.Exclure(osmMajHeureFixe);
    // Changing the settings re-examines the schedule at once: it is dropped here and made again
    // below, without a new announcement.
    client->SetParam(p);
    EXPECT_FALSE(Programmation->Programmee);
    p.OptionsMaj.Inclure(osmMajHeureFixe);
    client->SetParam(p);
    EXPECT_TRUE(Programmation->Programmee);
    // Another best version, not yet downloaded.
    client->SetMeilleureVersion(TypeVersion{2024, 3});
    client->SetMajProgrammeeAutorisee(true);
    EXPECT_FALSE(Programmation->Programmee);
}

// The debug option: the schedule is tried with no version held.
TEST_F(ClientBasNiveauSvcMajTest, SimulerMajDisponibleProgrammeSansVersionDetenue) {
    // The option is shared by the whole process. The destructor puts it back even when an ASSERT
    // leaves the test early.
    struct Restauration {
        bool Avant = OptionsCommunProduits().SimulerMajDisponible;
        ~Restauration() { OptionsCommunProduits().SimulerMajDisponible = Avant; }
    } restauration;
    auto client = Client();
    TypeParamClientSvcMaj p = ParamClientSvcMajParDefaut();
    p.OptionsMaj = TypeOptionsSvcMaj{osmMajAutomatique, osmMajHeureFixe};
    p.HeureMaj = 90;
    client->SetParam(p);
    client->SetMajProgrammeeAutorisee(true);
    EXPECT_FALSE(Programmation->Programmee) << "no version held";
    OptionsCommunProduits().SimulerMajDisponible = true;
    // Called again with the same value on purpose: changing the option notifies nobody, and this
    // call makes the client look at its conditions once more.
    client->SetMajProgrammeeAutorisee(true);
    ASSERT_TRUE(Programmation->Programmee);
    // The hour still comes from the settings; the option replaces only the need for an available
    // version.
    EXPECT_EQ(Programmation->Programmee->second, 90);
    // The other conditions still hold.
    client->SetMajProgrammeeAutorisee(false);
    EXPECT_FALSE(Programmation->Programmee);
}

TEST_F(ClientBasNiveauSvcMajTest, UnArretRefuseAuServiceAnnuleLaMajProgrammee) {
    auto client = Client<TClientQuiRefuse>();
    Connecter(*client);
    // Taken after the connection, since building or connecting the client may already have
    // cancelled once or more.
    const int avant = Programmation->Annulations;
    String raison;
    // Asked through the service's interface, a refusal means that the update cannot go ahead, so
    // the schedule is cancelled too.
    EXPECT_FALSE(client->Questions()->ArretPossiblePourMaj(raison));
    EXPECT_EQ(raison, u"Une saisie est en cours.");
    EXPECT_EQ(Programmation->Annulations, avant + 1);
    // The program asking itself cancels nothing.
    EXPECT_FALSE(client->ArretPossiblePourMaj(raison));
    EXPECT_EQ(Programmation->Annulations, avant + 1);
}

TEST_F(ClientBasNiveauSvcMajTest, LesServicesPubliesSurviventAuClient) {
    RefPtr<INotifClientSvcMaj> notifications;
    RefPtr<IServiceClientSvcMaj> questions;
    {
        // The client ends with this block while its two published interfaces are still held, as a
        // connection might hold them.
        auto client = Client();
        notifications = client->Notifications();
        questions = client->Questions();
    }
    // With no client behind it, the notification must simply have no effect.
    notifications->PretAServir();
    String raison;
    // A client that is gone does not agree to stop.
    EXPECT_FALSE(questions->ArretPossiblePourMaj(raison));
    // Set to True so that the False checked below must have been written by the call.
    bool relancer = true;
    questions->ArretPourMaj(relancer);
    EXPECT_FALSE(relancer);
}

TEST_F(ClientBasNiveauSvcMajTest, UnChangementDeConfigurationHttpEstSignaleAuServicePret) {
    auto client = Client();
    // Before the connection there is nobody to tell, and the change is not kept for later: the
    // count at the end is 1, not 2.
    client->SurChangementConfigHttp();
    Connecter(*client);
    client->SurChangementConfigHttp();
    EXPECT_EQ(Service->ValidationsHttp, 1);
}

// Without a scheduler of its own choosing, the client's notifier tells its
// subscribers.
class TAbonneProgrammation : public Implements<TObjetInterfacable, IAbonneClientSvcMaj> {
public:
    void SurArretPourMaj() override {}
    // Keeps the version alone; the times and delays are not looked at.
    void SurMajProgrammee(std::int32_t, std::int32_t, const std::vector<std::uint32_t>& AVersion,
                          std::int32_t, std::int32_t) override {
        Versions.push_back(AVersion);
    }
    void SurMajAnnulee() override {}
    std::vector<std::vector<std::uint32_t>> Versions;
};

TEST_F(ClientBasNiveauSvcMajTest, SonPropreNotificateurPrevientLesAbonnes) {
    TypeProcessusClientSvcMaj processus;
    // Built by hand because Client() passes the recording scheduler. The nil given here makes the
    // client use its own notifier, which reports to subscribers.
    RefPtr<TClientBasNiveauSvcMaj> client(Creer<TClientBasNiveauSvcMaj>(
        Information(), RefPtr<IPersistanceParametresApplicatif>(Store().get()),
        ParamClientSvcMajParDefaut(), processus, TypeConfianceSvcMaj{}, nullptr, TypeVersion{}));
    RefPtr<TAbonneProgrammation> abonne = Creer<TAbonneProgrammation>();
    client->AjouterAbonne(RefPtr<IAbonneClientSvcMaj>(abonne.get()));
    TypeParamClientSvcMaj p = ParamClientSvcMajParDefaut();
    // Automatic updating is already in the defaults, so the fixed hour is all that is missing.
    p.OptionsMaj.Inclure(osmMajHeureFixe);
    // One minute from now, whatever the time of day (or a whole day ahead
    // right at midnight, which then notifies nothing: the check is skipped).
    const std::int64_t maintenant = TNotificateurMajProgrammee::HeureLocaleSysteme();
    // Milliseconds since local midnight become minutes. At 14:02:11 that is 842, so the hour
    // becomes 843, or 14:03. At 23:59 it would be 1440, which is past the last minute of the day.
    if (maintenant / 60000 + 1 >= 1440) GTEST_SKIP() << "too close to midnight";
    p.HeureMaj = static_cast<std::int32_t>(maintenant / 60000 + 1);
    client->SetParam(p);
    // The defaults do not follow the latest version, so 2024.2 must already be the best one for
    // the announcement below to make it available.
    client->SetMeilleureVersion(TypeVersion{2024, 2});
    client->Notifications()->NouvelleVersionDisponible(VersionV1(TypeVersion{2024, 2}));
    client->SetMajProgrammeeAutorisee(true);
    // The subscribers are told during an idle pass, which is run by hand since no main loop turns
    // here.
    TServicesApplication::Invoquer(dsiIdle);
    ASSERT_EQ(abonne->Versions.size(), 1u);
    // As plain numbers, with no zeros added to fill four places.
    EXPECT_EQ(abonne->Versions[0], (std::vector<std::uint32_t>{2024, 2}));
}

// The silent policy, on the client above (the running version is 2024.1.0.5).
TEST_F(ClientBasNiveauSvcMajTest, LaPolitiqueSilencieuseInstalleCeQuiEstPlusRecent) {
    // The first four booleans set the scene: automatic call, updating at start, recent failed
    // installation, version already held. The last two are what the service should then have been
    // asked to do.
    struct Cas {
        const char* Nom;
        bool Automatique, Demarrage, EchecRecent, Detenue;
        bool Installee, Telechargee;
    };
    // A manual call goes ahead despite a recent failure and downloads what is not held. An
    // automatic one needs updating at start and no recent failure: the fourth row fails on the
    // first condition, the fifth on the second.
    const Cas cas[] = {
        {"manuel, detenue", false, false, true, true, true, false},
        {"manuel, a telecharger", false, false, false, false, true, true},
        {"auto, proposee au demarrage", true, true, false, true, true, false},
        {"auto, pas au demarrage", true, false, false, true, false, false},
        {"auto, echec recent", true, true, true, true, false, false},
    };
    for (const Cas& c : cas) {
        auto client = Client();
        // A new service for each row, so that the counts start from zero. It is replaced before
        // Connecter, which hands the client whatever the fixture holds then.
        Service = Creer<TServiceSvcMajScripte>();
        Connecter(*client);
        TypeParamClientSvcMaj p = ParamClientSvcMajParDefaut();
        p.MajDemarrage = c.Demarrage;
        client->SetParam(p);
        Service->Derniere = VersionV1(TypeVersion{2024, 2});
        Service->EchecRecent = c.EchecRecent;
        Service->Disponible = c.Detenue;
        // The result is False in each row, including those that install, so it does not tell
        // whether an installation was asked for.
        EXPECT_FALSE(ProposerMiseAJourSilencieuse(*client, c.Automatique)) << c.Nom;
        EXPECT_EQ(Service->Installees.size(), c.Installee ? 1u : 0u) << c.Nom;
        EXPECT_EQ(Service->Telechargees.size(), c.Telechargee ? 1u : 0u) << c.Nom;
        // Holds in the rows that install nothing too: the version found is still remembered and
        // its schedule allowed.
        EXPECT_TRUE(client->GetMeilleureVersion() == (TypeVersion{2024, 2})) << c.Nom;
        EXPECT_TRUE(client->GetMajProgrammeeAutorisee()) << c.Nom;
        // Rows that never ask about a recent failure leave this list empty, and the loop then
        // checks nothing.
        for (std::int32_t i : Service->Intervalles) EXPECT_EQ(i, 5) << c.Nom;
    }
    // Nothing newer: nothing installed.
    auto client = Client();
    Service = Creer<TServiceSvcMajScripte>();
    Connecter(*client);
    // Equal to the running version, which is not enough: it must be higher.
    Service->Derniere = VersionV1(TypeVersion{2024, 1, 0, 5});
    EXPECT_FALSE(ProposerMiseAJourSilencieuse(*client, false));
    EXPECT_TRUE(Service->Installees.empty());
}

TEST_F(ClientBasNiveauSvcMajTest, UnArretRefuseLeveSaRaisonSaufEnAutomatique) {
    auto client = Client<TClientQuiRefuse>();
    Connecter(*client);
    Service->Derniere = VersionV1(TypeVersion{2024, 2});
    // The version is newer, so the refusal to stop is the one thing that prevents the
    // installation.
    try {
        ProposerMiseAJourSilencieuse(*client, false);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Une saisie est en cours.");
    }
    // The same refusal in an automatic call ends quietly, as nobody is there to read the reason.
    EXPECT_FALSE(ProposerMiseAJourSilencieuse(*client, true));
    EXPECT_TRUE(Service->Installees.empty());
    // Not connected: a manual proposal says so, an automatic one says nothing.
    client->SurDeconnexionSvcMaj();
    // This EAbort comes from the connection guard; the automatic call below gets the same refusal
    // and swallows it.
    EXPECT_THROW(ProposerMiseAJourSilencieuse(*client, false), EAbort);
    EXPECT_FALSE(ProposerMiseAJourSilencieuse(*client, true));
}

TEST_F(ClientBasNiveauSvcMajTest, UneVersionDonneeNEstProposeeQueDuMemeGenre) {
    auto client = Client();
    Connecter(*client);
    // A fourth number of 200 is a special version: not for a client at 5.
    EXPECT_FALSE(ProposerMiseAJourVersVersionSilencieuse(*client, TypeVersion{2024, 1, 0, 200},
                                                         true, false));
    // The version is turned down before the service is asked whether it holds it.
    EXPECT_TRUE(Service->VersionsRecues.empty());
    EXPECT_FALSE(client->GetMajProgrammeeAutorisee());
    // It is recorded as best version even though it was not proposed, while the schedule stays
    // forbidden.
    EXPECT_TRUE(client->GetMeilleureVersion() == (TypeVersion{2024, 1, 0, 200}));
    // Older: not proposed either.
    EXPECT_FALSE(ProposerMiseAJourVersVersionSilencieuse(*client, TypeVersion{2024}, true, false));
    // The second version, 2024, comes before 2024.1.0.5 and so leads to no installation either.
    EXPECT_TRUE(Service->Installees.empty());

    // Automatic, not held: only when it cannot be downloaded now anyway.
    Service->Disponible = false;
    // 2024.1.0.6 is newer than the running version and of its kind. The two calls differ in the
    // third argument alone: with True nothing is installed but the schedule is allowed, with False
    // the installation goes ahead.
    EXPECT_FALSE(
        ProposerMiseAJourVersVersionSilencieuse(*client, TypeVersion{2024, 1, 0, 6}, true, true));
    EXPECT_TRUE(Service->Installees.empty());
    EXPECT_TRUE(client->GetMajProgrammeeAutorisee());
    EXPECT_FALSE(
        ProposerMiseAJourVersVersionSilencieuse(*client, TypeVersion{2024, 1, 0, 6}, false, true));
    // Counted over both calls: the version is downloaded once.
    EXPECT_EQ(Service->Telechargees.size(), 1u);
    ASSERT_EQ(Service->Installees.size(), 1u);
    EXPECT_EQ(Service->Installees[0], VersionV1(TypeVersion{2024, 1, 0, 6}));
}

}  // namespace
}  // namespace vx::essai
