/*
 * Runs real application objects through their three phases and checks what they register, report
 * and leave behind. Small subclasses override the phase methods to note steps, raise on demand or
 * look up services while the application is running, and the tests compare those notes afterwards.
 * The fixture moves the registry, the machine data folder, the command line and the message boxes
 * away from the real system. The remaining tests cover the start checks, which refuse to start by
 * raising, and the short date format set at start and on a settings change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BoitesMessagesNotees.h"
#include "application/commune/ApplicationCommuneVelmont.h"
#include "application/commune/I_AdminJournalEvenement.h"
#include "application/commune/VerificationsDemarrage.h"
#include "application/dossiers/DossierSpecial.h"
#include "application/identite/InformationApplication.h"
#include "application/identite/InformationApplicationCommune.h"
#include "application/localisation/GestionIcu.h"
#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/journal/I_JournalEvenements.h"
#include "foundation/lignecommande/ImplContexteExecution.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/registre/I_SurchargeRepertoiresWindows.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "invocation/gestionnaire/IGestionnaireInterlocuteurs.h"
#include "invocation/multiples/GestionGlobaleEvenements.h"
#include "platform/registre/Registre.h"
#include "platform/threads/NomThread.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"
#include "transport/tcp/ConfigReseau.h"

namespace vx {
namespace {

// The names of the services, for readable expectations.
std::string NomService(const TGUID& AGuid) {
    // Only services listed here get a readable name. One missing from the table shows up in the
    // notes as its GUID text, so an unexpected registration still makes the comparison fail
    // visibly.
    const std::pair<TGUID, const char*> noms[] = {
        {IInformationApplication::IID, "IInformationApplication"},
        {IContexteExecution::IID, "IContexteExecution"},
        {ISurchargeRepertoiresWindows::IID, "ISurchargeRepertoiresWindows"},
        {IDossierSpecial::IID, "IDossierSpecial"},
        {IGestionIcu::IID, "IGestionIcu"},
        {IGestionGlobaleEvenements::IID, "IGestionGlobaleEvenements"},
        {IListePersistanceParametresApplicatif::IID, "IListePersistanceParametresApplicatif"},
        {IAttente::IID, "IAttente"},
        {IGestionnaireInterlocuteurs::IID, "IGestionnaireInterlocuteurs"},
        {IAdminJournalEvenement::IID, "IAdminJournalEvenement"},
        {IJournalEvenements::IID, "IJournalEvenements"},
    };
    for (const auto& [guid, nom] : noms)
        if (guid == AGuid) return nom;
    return Utf16VersUtf8(GuidEnTexte(AGuid));
}

// An operations journal that records nothing and returns empty results, except MarquerValeur,
// which hands its value back unchanged. It lets the journal services be registered without writing
// a file.
class TJournalOperationsEssai : public Implements<TObjetInterfacable, IAdminJournalEvenement> {
public:
    void AjouterEvenement(const TypeCategoriesJournal&, std::int32_t, const String&) override {}
    void AjouterEvenementJournal(const TypeCategoriesJournal&, std::int32_t,
                                 IEvenementJournal*) override {}
    void SetCompleteurEvenement(ICompleteurEvenementJournal*) override {}
    void SetExtracteurJournal(IExtracteurJournalEvenement*) override {}
    String GetNomFichier() override { return {}; }
    String GetJournalXml(const TypeCategoriesJournal&, std::int32_t) override { return {}; }
    String GetExtractionJournal(const String&) override { return {}; }
    RefPtr<IDOMElement> GetJournal(const TypeCategoriesJournal&, std::int32_t) override {
        return nullptr;
    }
    String MarquerValeur(const String& AValeur) override { return AValeur; }
};

class ApplicationPhasesTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        // The command line is reduced to a program path without parameters, so the test runner's
        // own switches do not reach the applications.
        ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {},
                                        std::vector<String>{u"/opt/velmont/Console"});
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (FDossier.Chemin() / "registre").string());
        DossiersConnus::DefinirDossierDonneesMachine(
            Utf8VersUtf16((FDossier.Chemin() / "commun").string()));
        FBoites = Creer<tests::TBoitesMessagesNotees>();
        // Message boxes are collected, not shown; a real one would block the run, and the tests
        // read the texts and styles from here.
        ReglerEchange(&DefinirAfficheurBoitesMessages, RefPtr<IAfficheurBoitesMessages>(FBoites));
        // Sets the format settings to their present value. The point is the restoring that goes
        // with Regler: the applications and some tests change these global settings.
        Regler(&DefinirParametresFormat, &ParametresFormat, ParametresFormat());
    }
    void TearDown() override {
        // These two folders were set directly in SetUp and not through Regler, so they have to be
        // put back by hand.
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
        DossiersConnus::DefinirDossierDonneesMachine(u"");
    }
    // The identity used by most of the registration tests. The kind matters to the Windows version
    // check, which passes over GAI_Indefini.
    RefPtr<IInformationApplication> Information(
        TypeGenreApplicationVelmont AGenre = GAI_AdminServeurHttp) {
        return RefPtr<IInformationApplication>(
            Creer<TInformationApplication>(u"ORVANNE", PZX_OV, AGenre, TypeVersion{2024, 1, 0, 5},
                                           TypePlateforme::win64, FRANCE, 0));
    }
    std::vector<String> Textes() const { return FBoites->Textes; }

    tests::TDossierTemporaire FDossier;
    RefPtr<tests::TBoitesMessagesNotees> FBoites;
};

// --- Phases -----------------------------------------------------------------

// A mode without a loop: each phase may raise, every step is noted.
class TApplicationPhases : public TApplicationVelmont {
public:
    // APhaseQuiLeve is 1, 2 or 3 for the phase that raises and 0 for none. The journal belongs to
    // the test and must outlive the application.
    TApplicationPhases(int APhaseQuiLeve, std::vector<std::string>& AJournal)
        : TApplicationVelmont(u"Essai", nullptr, nullptr),
          FPhase(APhaseQuiLeve),
          FJournal(AJournal) {}

protected:
    void Initialiser() override {
        FJournal.push_back("Initialiser");
        // The base runs before the exception is raised, so its registrations are in place and
        // Terminer has something to undo.
        TApplicationVelmont::Initialiser();
        if (FPhase == 1) throw Exception(u"un");
    }
    void Executer() override {
        FJournal.push_back("Executer");
        // A derived exception class, to show that the handler receives the class actually raised
        // and not the base name.
        if (FPhase == 2) throw EConvertError(u"deux");
    }
    void Terminer() override {
        FJournal.push_back("Terminer");
        // As in phase 1, the base does its work first, so a failure in this phase does not leave
        // its services registered.
        TApplicationVelmont::Terminer();
        if (FPhase == 3) throw Exception(u"trois");
    }
    void ErreurInitialisation(const String& AClasse, const String& AMessage) override {
        Noter("ErreurInitialisation", AClasse, AMessage);
    }
    void ErreurExecution(const String& AClasse, const String& AMessage) override {
        Noter("ErreurExecution", AClasse, AMessage);
    }
    void ErreurTerminaison(const String& AClasse, const String& AMessage) override {
        Noter("ErreurTerminaison", AClasse, AMessage);
    }

private:
    // Puts handler, class and message on one line, such as "ErreurExecution EConvertError deux",
    // so a single comparison checks all three and their place among the steps.
    void Noter(const char* AHandler, const String& AClasse, const String& AMessage) {
        FJournal.push_back(std::string(AHandler) + " " + Utf16VersUtf8(AClasse) + " " +
                           Utf16VersUtf8(AMessage));
    }
    int FPhase;
    std::vector<std::string>& FJournal;
};

TEST_F(ApplicationPhasesTest, ChaquePhaseASonTraitementEtTerminerToujoursUneFois) {
    struct Cas {
        int Phase;
        std::vector<std::string> Attendu;
    };
    // A failed first phase skips Executer but not Terminer. A failure in Terminer itself is
    // reported after it and does not run it again, so "Terminer" appears once in each of the four
    // cases.
    const Cas cas[] = {
        {0, {"Initialiser", "Executer", "Terminer"}},
        {1, {"Initialiser", "ErreurInitialisation Exception un", "Terminer"}},
        {2, {"Initialiser", "Executer", "ErreurExecution EConvertError deux", "Terminer"}},
        {3, {"Initialiser", "Executer", "Terminer", "ErreurTerminaison Exception trois"}},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> journal;
        {
            TApplicationPhases application(c.Phase, journal);
            application.Execute();
        }
        EXPECT_EQ(journal, c.Attendu) << "phase " << c.Phase;
    }
}

TEST_F(ApplicationPhasesTest, UnObjetHorsExceptionSortApresTerminer) {
    struct TApplicationHorsException : TApplicationPhases {
        using TApplicationPhases::TApplicationPhases;
        void Executer() override {
            TApplicationPhases::Executer();
            // std::runtime_error is not one of the library's Exception classes, so none of the
            // three handlers takes it. It leaves Execute, but only after Terminer has run, which
            // is why the journal holds three steps and no error line.
            throw std::runtime_error("autre");
        }
    };
    std::vector<std::string> journal;
    TApplicationHorsException application(0, journal);
    EXPECT_THROW(application.Execute(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"Initialiser", "Executer", "Terminer"}));
}

TEST_F(ApplicationPhasesTest, LaFermetureEstAnnonceeApresLeRetraitDesFichiersDeParametres) {
    // A subscriber to the closing notification sees the settings-file list
    // already gone and the events manager still there.
    struct TAbonne {
        void SurFermeture(TypeFermetureApplication) {
            RefPtr<IListePersistanceParametresApplicatif> liste;
            RefPtr<IGestionGlobaleEvenements> evenements;
            auto& dictionnaire = TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
            // Each entry reads "<list>|<events>", with a side left blank when that service is
            // gone. "|evenements" therefore means that the settings list was already removed and
            // the events manager was still registered.
            Vu.push_back(std::string(dictionnaire.TryGet(liste) ? "liste" : "") + "|" +
                         (dictionnaire.TryGet(evenements) ? "evenements" : ""));
        }
        std::vector<std::string> Vu;
    } abonne;
    struct TApplicationAbonnee : TApplicationPhases {
        TApplicationAbonnee(std::vector<std::string>& AJournal, TAbonne& AAbonne)
            : TApplicationPhases(0, AJournal), FAbonne(AAbonne) {}
        void Executer() override {
            // Subscribing waits for the run phase because the events manager is registered during
            // the first one. The subscriber is declared before the application in the test, so it
            // is still alive when the closing is announced.
            GetGestionnaireInvocateursMultiples()
                .GetInvocateurMultipleMethode<TNotifFermetureApplication>()
                ->Abonner(TypePtrMethode<TNotifFermetureApplication>::De<&TAbonne::SurFermeture>(
                    &FAbonne));
        }
        TAbonne& FAbonne;
    };
    std::vector<std::string> journal;
    TApplicationAbonnee(journal, abonne).Execute();
    EXPECT_EQ(abonne.Vu, std::vector<std::string>{"|evenements"});
}

// --- Registrations ------------------------------------------------------------

// The common application with every registration and removal noted; its
// run phase notes what is registered, then leaves silently.
class TApplicationNotee : public TApplicationCommuneVelmont {
public:
    TApplicationNotee(IInformationApplication* AInformation, IContexteExecution* AContexte)
        : TApplicationCommuneVelmont(u"Essai", AInformation, AContexte) {}
    void AjouterExtension(const TGUID& AGuid, IInterface* AExtension) override {
        // A null extension is passed on to the base without a note, so the notes list only
        // services that were really given.
        if (AExtension) Notes.push_back("+" + NomService(AGuid));
        TApplicationCommuneVelmont::AjouterExtension(AGuid, AExtension);
    }
    void SupprimerExtension(const TGUID& AGuid) override {
        // Noted before the base acts, and whether or not the service was registered.
        Notes.push_back("-" + NomService(AGuid));
        TApplicationCommuneVelmont::SupprimerExtension(AGuid);
    }
    std::vector<std::string> Notes;
    bool DossiersPendantExecution = false;
    bool ContextePendantExecution = false;

protected:
    void PreparerExecution() override {
        RefPtr<IDossierSpecial> dossiers;
        // Looked up here, in the run phase, because the folders service is removed again before
        // Execute returns.
        DossiersPendantExecution = TryGet(dossiers);
        RefPtr<IContexteExecution> contexte;
        ContextePendantExecution = TryGet(contexte);
        // EAbort ends the run phase without a message box, so the test needs no window and no
        // message loop.
        throw EAbort(u"");
    }
};

TEST_F(ApplicationPhasesTest, LesServicesSontInscritsDansLOrdreEtRetiresALEnvers) {
    // The replaced factory is kept and put back at the end of the test, since it is global and
    // later tests would otherwise receive the inert journal.
    auto ancienne = DefinirFabriqueAdminJournalEvenement([](IDossierSpecial*) {
        return RefPtr<IAdminJournalEvenement>(Creer<TJournalOperationsEssai>());
    });
    auto information = Information();
    auto contexte = CreerContexteExecution(u"instance", 0, u"essai", false, false);
    {
        // The inner block ends the application's life before the last checks, which need its
        // destructor to have run.
        TApplicationNotee application(information.get(), contexte.get());
        application.Execute();
        EXPECT_TRUE(application.DossiersPendantExecution);
        EXPECT_TRUE(application.ContextePendantExecution);
        // Eight registrations followed by the same eight removals in reverse, so a service goes
        // before those registered ahead of it. The identity and the context are absent: the base
        // constructor runs before TApplicationNotee exists, so its override cannot note what is
        // registered there.
        EXPECT_EQ(
            application.Notes,
            (std::vector<std::string>{
                "+IDossierSpecial", "+IGestionIcu", "+IGestionGlobaleEvenements",
                "+IListePersistanceParametresApplicatif", "+IAttente",
                "+IGestionnaireInterlocuteurs", "+IAdminJournalEvenement", "+IJournalEvenements",
                "-IJournalEvenements", "-IAdminJournalEvenement", "-IGestionnaireInterlocuteurs",
                "-IAttente", "-IListePersistanceParametresApplicatif", "-IGestionGlobaleEvenements",
                "-IGestionIcu", "-IDossierSpecial"}));
        // The constructor's services stay until the object goes.
        RefPtr<IInformationApplication> encore;
        EXPECT_TRUE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(encore));
    }
    RefPtr<IInformationApplication> apres;
    // The identity was still found after Execute and is gone now, which ties its removal to the
    // destructor and not to the last phase.
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(apres));
    EXPECT_TRUE(FBoites->Textes.empty());
    DefinirFabriqueAdminJournalEvenement(ancienne);
}

TEST_F(ApplicationPhasesTest, LeThreadQuiFaitLApplicationEstLeThreadPrincipal) {
    // Gives the thread another name first, so the expected one can only come from the constructor;
    // Execute is not called.
    plateforme::NommerThreadCourant("essai");
    std::vector<std::string> journal;
    // "Thread principal" has 16 characters and Linux keeps 15 for a thread name, hence the missing
    // last letter in the expectation.
    TApplicationPhases application(0, journal);
    // As much of "Thread principal" as the system keeps.
    EXPECT_EQ(plateforme::NomThreadCourant(), "Thread principa");
}

TEST_F(ApplicationPhasesTest, SansIdentiteNiDossiersNiContexte) {
    struct TSansIdentite : TApplicationPhases {
        explicit TSansIdentite(std::vector<std::string>& AJournal)
            : TApplicationPhases(0, AJournal) {}
        void Executer() override {
            RefPtr<IDossierSpecial> dossiers;
            RefPtr<IGestionIcu> icu;
            RefPtr<IListePersistanceParametresApplicatif> liste;
            RefPtr<IGestionGlobaleEvenements> evenements;
            // Without an identity there is no folders service, while the other three do not depend
            // on one and are registered all the same. The result is read in the run phase, as they
            // are gone afterwards.
            Vu = !TryGet(dossiers) && TryGet(icu) && TryGet(liste) && TryGet(evenements);
        }
        bool Vu = false;
    };
    {
        std::vector<std::string> journal;
        TSansIdentite application(journal);
        application.Execute();
        EXPECT_TRUE(application.Vu);
    }
    // A context given without an identity is not registered.
    struct TContexteSeul : TApplicationVelmontVcl {
        explicit TContexteSeul(IContexteExecution* AContexte)
            : TApplicationVelmontVcl(u"Essai", nullptr, AContexte) {}
    };
    auto contexte = CreerContexteExecution(u"instance", 0, u"essai", false, false);
    // Execute is not called: the context would be registered by the constructor, so building the
    // object is enough to see that it was not.
    TContexteSeul seul(contexte.get());
    RefPtr<IContexteExecution> lu;
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(lu));
}

TEST_F(ApplicationPhasesTest, DesDossiersInscritsAvantSontGardesPuisRetires) {
    auto information = Information();
    auto propres =
        RefPtr<IDossierSpecial>(Creer<TDossierSpecial>(information.get(), nullptr, nullptr));
    TApplicationNotee application(information.get(), nullptr);
    // The qualified name calls the base version directly and so bypasses the noting override: this
    // registration stands for one made before the run.
    application.TApplicationVelmont::AjouterExtension(IDossierSpecial::IID, propres.get());
    application.Notes.clear();
    application.Execute();
    // The first note is the ICU service, so the folders service already present was not replaced.
    // It is nevertheless the last one removed, as if the application had registered it itself.
    EXPECT_EQ(application.Notes.front(), "+IGestionIcu");
    EXPECT_EQ(application.Notes.back(), "-IDossierSpecial");
    RefPtr<IDossierSpecial> lu;
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(lu));
}

// The network settings file is read from the application's data folder
// while the application runs, and from nowhere once it is over.
TEST_F(ApplicationPhasesTest, LeFichierReseauEstLuDansLeDossierDeLApplication) {
    struct TApplicationReseau : TApplicationVelmont {
        TApplicationReseau() : TApplicationVelmont(u"Essai", nullptr, nullptr) {}
        void Executer() override { LireTaillesBuffersConfig(Reception, Emission); }
        // Errors raised in a phase go to these handlers and do not leave Execute. Turning them
        // into failures keeps a broken phase from passing unnoticed.
        void ErreurInitialisation(const String&, const String& AMessage) override {
            ADD_FAILURE() << Utf16VersUtf8(AMessage);
        }
        void ErreurExecution(const String&, const String& AMessage) override {
            ADD_FAILURE() << Utf16VersUtf8(AMessage);
        }
        void ErreurTerminaison(const String&, const String& AMessage) override {
            ADD_FAILURE() << Utf16VersUtf8(AMessage);
        }
        // Starts at -1, a value the settings file does not give, so a size that was not read
        // cannot be taken for a result.
        int Reception = -1;
        int Emission = -1;
    };
    const std::filesystem::path dossier = FDossier.Chemin() / "application";
    std::filesystem::create_directories(dossier);
    {
        // The stream lives in its own block so that it is closed, and its text written out, before
        // the application reads the file.
        std::ofstream fichier(dossier / "ConfigReseau.ini");
        fichier << "[sockets]\nrcvbuf=64\nsndbuf=8\n";
    }
    auto information = Information();
    auto dossiers =
        RefPtr<IDossierSpecial>(Creer<TDossierSpecial>(information.get(), nullptr, nullptr));
    ASSERT_TRUE(dossiers->SetDossierApplication(Utf8VersUtf16(dossier.string() + "/")));
    TApplicationReseau application;
    application.AjouterExtension(IDossierSpecial::IID, dossiers.get());
    application.Execute();
    // The file counts in units of 1024 bytes: 64 gives 65536 and 8 gives 8192.
    EXPECT_EQ(application.Reception, 65536);
    EXPECT_EQ(application.Emission, 8192);
    int reception = -1;
    int emission = -1;
    // The file is still on disk, but the folders service that led to it has been removed. Both
    // sizes come back as 0, and since they started at -1 this shows that they were written.
    LireTaillesBuffersConfig(reception, emission);
    EXPECT_EQ(reception, 0);
    EXPECT_EQ(emission, 0);
}

// --- Start checks ---------------------------------------------------------------

TEST_F(ApplicationPhasesTest, UnSystemeTropAncienArreteLeDemarrage) {
    // Reports major version 6, below the 10 that the message asks for. The real source is put back
    // before the last check, which then has to pass on the machine running the tests.
    auto ancienne = DefinirSourceVersionMajeureSysteme([] { return 6u; });
    {
        TApplicationNotee application(Information().get(), nullptr);
        application.Execute();
        EXPECT_EQ(Textes(),
                  std::vector<String>{
                      u"Ce programme nécessite au minimum Windows 10 / Windows Serveur 2016"});
        EXPECT_EQ(FBoites->Styles.front(), MB_OK | MB_ICONINFORMATION);
        // Nothing of the common class was registered; phase 3 still ran.
        EXPECT_EQ(application.Notes.back(), "-IDossierSpecial");
        // The version check stops the first phase before the common services are registered, so
        // the communication service must not appear at all.
        EXPECT_EQ(std::count(application.Notes.begin(), application.Notes.end(),
                             "+IGestionnaireInterlocuteurs"),
                  0);
    }
    // A program of no kind is not checked.
    EXPECT_NO_THROW(VerifierVersionWindows(GAI_Indefini));
    DefinirSourceVersionMajeureSysteme(ancienne);
    EXPECT_NO_THROW(VerifierVersionWindows(GAI_AdminServeurHttp));
}

TEST_F(ApplicationPhasesTest, UneDistributionIncorrecteArreteLeDemarrage) {
    // The file names Spain while the identity below is built for France; that mismatch is what
    // makes the installation incorrect.
    const auto fichier = FDossier.Ecrire("Console.distrib", "PAYSDISTRIBUTION=ESPAGNE");
    auto information = RefPtr<IInformationApplication>(Creer<TInformationApplicationCommuneVelmont>(
        PZX_OV, GAI_AdminServeurHttp, true, FRANCE, 0, Utf8VersUtf16(fichier.string()),
        TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64));
    TApplicationNotee application(information.get(), nullptr);
    application.Execute();
    EXPECT_EQ(Textes(), std::vector<String>{u"Installation incorrecte."});
}

// A document whose XPath ignores namespaces: the rest is the real DOM's.
class TDocumentSansEspaces : public Implements<TObjetInterfacable, IDOMDocument> {
public:
    // Wraps a real document and forwards the calls to it, so the probe meets a working DOM that
    // fails only in the two ways chosen here.
    TDocumentSansEspaces() : FVrai(CreerDocumentDOM()) {}
    String GetNodeName() override { return FVrai->GetNodeName(); }
    TypeNoeudDOM GetNodeType() override { return FVrai->GetNodeType(); }
    String GetNodeValue() override { return FVrai->GetNodeValue(); }
    void SetNodeValue(const String& A) override { FVrai->SetNodeValue(A); }
    RefPtr<IDOMNode> GetParentNode() override { return FVrai->GetParentNode(); }
    RefPtr<IDOMDocument> GetOwnerDocument() override { return FVrai->GetOwnerDocument(); }
    RefPtr<IDOMNode> GetFirstChild() override { return FVrai->GetFirstChild(); }
    std::vector<RefPtr<IDOMNode>> GetChildNodes() override { return FVrai->GetChildNodes(); }
    bool HasChildNodes() override { return FVrai->HasChildNodes(); }
    RefPtr<IDOMNode> AppendChild(IDOMNode* A) override { return FVrai->AppendChild(A); }
    void RemoveChild(IDOMNode* A) override { FVrai->RemoveChild(A); }
    RefPtr<IDOMNode> SelectSingleNode(const String& AXPath) override {
        // Prefixed names match nothing here.
        if (AXPath.find(u':') != String::npos) return nullptr;
        return FVrai->SelectSingleNode(AXPath);
    }
    std::vector<RefPtr<IDOMNode>> SelectNodes(const String& A) override {
        return FVrai->SelectNodes(A);
    }
    bool EstMemeNoeud(IDOMNode* A) override { return FVrai->EstMemeNoeud(A); }
    void* NoeudNatif() override { return FVrai->NoeudNatif(); }
    RefPtr<IDOMElement> GetDocumentElement() override { return FVrai->GetDocumentElement(); }
    RefPtr<IDOMElement> CreateElement(const String& A) override { return FVrai->CreateElement(A); }
    RefPtr<IDOMElement> CreateElementNS(const String& A, const String& B) override {
        return FVrai->CreateElementNS(A, B);
    }
    RefPtr<IDOMNode> CreateTextNode(const String& A) override { return FVrai->CreateTextNode(A); }
    RefPtr<IDOMNode> CreateProcessingInstruction(const String& A, const String& B) override {
        return FVrai->CreateProcessingInstruction(A, B);
    }
    String GetXml() override { return FVrai->GetXml(); }
    void LoadXML(const String& A) override { FVrai->LoadXML(A); }
    void Load(const Octets& A) override { FVrai->Load(A); }
    void LoadFile(const String& A) override { FVrai->LoadFile(A); }
    // With the flag set, returns the four bytes of an element without an XML declaration, which
    // the probe's check of the saved document must refuse.
    Octets Save() override { return FSansEntete ? Octets{'<', 'a', '/', '>'} : FVrai->Save(); }
    void SaveFile(const String& A) override { FVrai->SaveFile(A); }
    void SetProperty(const String& A, const String& B) override { FVrai->SetProperty(A, B); }
    String GetProperty(const String& A) override { return FVrai->GetProperty(A); }
    bool FSansEntete = false;

private:
    RefPtr<IDOMDocument> FVrai;
};

TEST(VerifierMsxml, LaSondePasseSurLeDomDeLaPlateformeEtDonneLeCodeDeLEtapeEnEchec) {
    // With no argument the probe uses the platform's own DOM, which has to pass before the two
    // failing documents mean anything.
    EXPECT_NO_THROW(VerifierMsxml());
    const String debut = u"Microsoft XML Core Services (MSXML) est introuvable ou trop ancien.\r\n";
    try {
        VerifierMsxml([] { return RefPtr<IDOMDocument>(Creer<TDocumentSansEspaces>()); });
        ADD_FAILURE() << "aucune exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().substr(0, debut.size()), debut);
        // The code at the end tells which step failed: 2 here, where prefixed XPath finds nothing,
        // and 1 below, where the saved text lacks its header. The start of the message is compared
        // separately, so text in between may vary.
        EXPECT_TRUE(e.Message().ends_with(u"\r\nCode = 2")) << e.what();
    }
    try {
        VerifierMsxml([] {
            // Held by its concrete type so that the flag can be set, then returned as the
            // interface the probe expects.
            auto d = RefPtr<TDocumentSansEspaces>(Creer<TDocumentSansEspaces>());
            d->FSansEntete = true;
            return RefPtr<IDOMDocument>(d);
        });
        ADD_FAILURE() << "aucune exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().ends_with(u"\r\nCode = 1")) << e.what();
    }
}

TEST(VerifierIcu, SansIcuLeDemarrageEstRefuse) {
    struct TIcuAbsente : Implements<TObjetInterfacable, IGestionIcu> {
        // The refusal rests on this answer alone; the comparator methods are there to complete the
        // interface and return null.
        bool IcuDisponible() override { return false; }
        RefPtr<IComparateurChaines> ComparateurPourLcid(int, TypeLcid) override { return nullptr; }
        RefPtr<IComparateurChaines> ComparateurPourLocale(int, const String&) override {
            return nullptr;
        }
    };
    auto icu = RefPtr<IGestionIcu>(Creer<TIcuAbsente>());
    try {
        VerifierIcu(*icu);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"La bibliothèque ICU (International Components for Unicode) n'est pas chargée.");
    }
}

// --- Date format ------------------------------------------------------------------

TEST(FormatDateCourteQuatreChiffres, LOrdreDuFormatCourantEstGarde) {
    // Only the order of day, month and year is kept; separators and digit counts are normalised,
    // so "d.M.yy" becomes "dd/mm/yyyy". An order outside the three supported ones, such as
    // "yyyy-d-M", or a format without a year, such as "d.M", falls back to month first.
    const std::pair<const Char*, const Char*> cas[] = {
        {u"d.M.yy", u"dd/mm/yyyy"},     {u"yy/MM/dd", u"yyyy/mm/dd"}, {u"M/d/yy", u"mm/dd/yyyy"},
        {u"dd/MM/yyyy", u"dd/mm/yyyy"}, {u"yyyy-d-M", u"mm/dd/yyyy"}, {u"d.M", u"mm/dd/yyyy"},
    };
    for (const auto& [courant, attendu] : cas)
        EXPECT_EQ(FormatDateCourteQuatreChiffres(courant), attendu) << Utf16VersUtf8(courant);
}

TEST_F(ApplicationPhasesTest, LaPhaseUnEtUnChangementDeReglagesFixentLeFormatDesDates) {
    TFormatSettings suisse = ParametresFormat();
    suisse.ShortDateFormat = u"d.M.yy";
    // Set before the application runs, to stand for a user whose system has two-digit years; the
    // fixture restores the settings afterwards.
    DefinirParametresFormat(suisse);
    struct TApplicationSansFenetre : TApplicationVelmontVcl {
        TApplicationSansFenetre() : TApplicationVelmontVcl(u"Essai", nullptr, nullptr) {}
        void PreparerExecution() override {
            // Read at the start of the run phase, so the value can only have been set by the first
            // phase. Asking the application to end then keeps the message loop from waiting.
            Lu = ParametresFormat().ShortDateFormat;
            TerminerApplication();
        }
        String Lu;
    } application;
    application.Execute();
    EXPECT_EQ(application.Lu, u"dd/mm/yyyy");

    suisse.ShortDateFormat = u"yy/MM/dd";
    DefinirParametresFormat(suisse);
    // The format is recomputed from the new current settings even though the result is false:
    // "yy/MM/dd" becomes "yyyy/mm/dd", year first as the user has it. The end of the session,
    // below, is the message that returns true.
    EXPECT_FALSE(application.TraiterMessageApplication(WM_SETTINGCHANGE));
    EXPECT_EQ(ParametresFormat().ShortDateFormat, u"yyyy/mm/dd");
    EXPECT_TRUE(application.TraiterMessageApplication(WM_ENDSESSION));
}

// --- Run phase --------------------------------------------------------------------------

TEST_F(ApplicationPhasesTest, UnEchecDePreparationEstAfficheSaufSilencieuxOuSansMessage) {
    struct TApplicationPreparation : TApplicationVelmontVcl {
        explicit TApplicationPreparation(int ACas)
            : TApplicationVelmontVcl(u"Essai", nullptr, nullptr), Cas(ACas) {}
        void PreparerExecution() override {
            // Carries a text on purpose: the silence must come from the class EAbort and not from
            // an empty message, which is the next case.
            if (Cas == 0) throw EAbort(u"silence");
            if (Cas == 1) throw Exception(u"");
            throw Exception(u"Pas de fenêtre");
        }
        void FinExecution() override {
            // Counts the calls to show that the end of the run phase is reached once even when the
            // preparation raised.
            ++Fins;
            TApplicationVelmontVcl::FinExecution();
        }
        int Cas;
        int Fins = 0;
    };
    for (int cas = 0; cas < 3; ++cas) {
        // The collector is shared by the three cases, so it is emptied first or a box from one
        // would count in the next.
        FBoites->Vider();
        TApplicationPreparation application(cas);
        application.Execute();
        EXPECT_EQ(application.Fins, 1) << cas;
        // Cases 0 and 1 must show nothing; case 2 must show its text once, with the stop icon.
        if (cas < 2) {
            EXPECT_TRUE(FBoites->Textes.empty()) << cas;
        } else {
            EXPECT_EQ(FBoites->Textes, std::vector<String>{u"Pas de fenêtre"});
            EXPECT_EQ(FBoites->Styles, std::vector<std::uint32_t>{MB_OK | MB_ICONSTOP});
        }
    }
}

}  // namespace
}  // namespace vx
