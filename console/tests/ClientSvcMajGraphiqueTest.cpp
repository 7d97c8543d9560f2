// The console's update prompts, offscreen: the stop the update service
// asks for (refused during an entry, a 20-s countdown that only Cancel
// refuses), the proposals' questions and what they say, the failures of
// the service, and the compatible version started or installed. The
// client talks to the test update service in the same process; the
// questions are answered through the message handler, the countdown and
// the HTML box by their own buttons.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

#include "application/identite/InformationApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "console/miseajour/ClientSvcMajGraphique.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/PompeQt.h"
#include "testing/serveur_essai/miseajour/ServiceErreursSvcMajEssai.h"
#include "testing/svcmaj_essai/ServiceMajEssai.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/dialogues/VXMessagesAvecDelai.h"
#include "ui/forms/messagesskin/FrameAfficHtml.h"
#include "ui/forms/tests/BoitesEssai.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "updates/contrat/IdentiteSvcMaj.h"
#include "updates/contrat/ParamClientSvcMaj.h"
#include "updates/erreurs/ErreursSvcMaj.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

// Only the text and the type are kept, so a test that must check a title, the buttons or a delay
// has to note more here.
struct MessageVu {
    String Texte;
    TypeMessageSimple Type;
};

// Notes every message and answers the questions with the answers given,
// in order; a question nobody expected fails the test and is answered No.
class TMessagesRepondus : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    // Both display calls end here. The message is noted first, then the hook runs, and the answer
    // is chosen last, so a test can change the service between the question being shown and the
    // work that follows the answer.
    int AfficherMessage(bool, const String& AMessage, const String&, TypeMessageSimple AType,
                        TypeBoutonsMessageSimple, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t) override {
        Vus.push_back({AMessage, AType});
        if (PendantMessage) PendantMessage(AMessage);
        // Only confirmations use up an answer. An error message gets OK and leaves the queue as it
        // was, so Reponses lists the answers to the questions alone.
        if (AType != tmsConfirmation) return kResultatOk;
        // This check must come before front(), which is undefined on an empty deque. ADD_FAILURE
        // does not stop the test, so the code under test still needs an answer, and No lets it go
        // on to its end.
        if (Reponses.empty()) {
            ADD_FAILURE() << "unexpected question: " << Utf16VersUtf8(AMessage);
            return kResultatNon;
        }
        const bool oui = Reponses.front();
        Reponses.pop_front();
        return oui ? kResultatOui : kResultatNon;
    }
    // The delay is dropped and the answer comes at once, with no waiting.
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons, bool,
                                 std::uint8_t, std::uint8_t) override {
        return AfficherMessage(true, AMessage, ATitre, AType, ABoutons, nullptr, false, true, 0, 0);
    }
    int GetIdentifiant() override { return 1; }

    std::vector<MessageVu> Vus;
    // Answers are taken from the front, one per question. One left over is not reported by itself:
    // a test that needs every question to have been asked checks that the queue is empty at the
    // end.
    std::deque<bool> Reponses;
    // Runs for every message, errors included, so a hook meant for one question must look at the
    // text. The hooks of the tests capture their locals by reference, so no message may be shown
    // once those locals are gone.
    std::function<void(const String&)> PendantMessage;
};

// The scheduler of the silent update, reduced to what the prompts change.
class TProgrammationNotee : public Implements<TObjetInterfacable, IProgrammationMajSvcMaj> {
public:
    void SetProchaineMaj(TypeProduitVelmont, TypeGenreApplicationVelmont, const TypeVersion&,
                         std::int32_t) override {
        ++Programmations;
    }
    void AnnulerMaj() override { ++Annulations; }
    // Answers that nothing is scheduled and leaves the output parameters untouched.
    bool MajProgrammee(TypeProduitVelmont&, TypeGenreApplicationVelmont&, TypeVersion&,
                       std::int32_t&, TypeNatureDelaiAvantMaj&) override {
        return false;
    }
    int Programmations = 0;
    int Annulations = 0;
};

// What the HTML box showed.
struct BoiteHtmlVue {
    String Titre, Explication, Erreur, Page;
};

// The two versions differ in the third number alone, 0 against 2, and share the fourth, 5, which
// stays below the range of the special versions.
const TypeVersion kCourante{2024, 1, 0, 5};
const TypeVersion kPlusRecente{2024, 1, 2, 5};

String Texte(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

// Each test gets its own folder, service double and client, but the message pile and the entry
// test are registered for the whole process. The constructor puts the pile in place and the
// destructor takes both away, so that one test does not answer for the next.
class ClientSvcMajGraphiqueTest : public BoitesEssai {
protected:
    ClientSvcMajGraphiqueTest() {
        // The folder of the running version is made before the client is built, because the
        // process description below places the executable in it.
        fs::create_directories(Installation() / "2024.1");
        Service = Creer<essai::TServiceMajEssai>((FDossier.Chemin() / "tubes").string(), true);
        TypeProcessusClientSvcMaj processus;
        processus.IdProcessus = 4242;
        processus.NomExecutable = Utf8VersUtf16((Installation() / "2024.1" / "console").string());
        TypeConfianceSvcMaj confiance;
        confiance.DossierInstallation = Utf8VersUtf16(Installation().string());
        // The service double runs in this very process, so the account the client is told to
        // expect is the process's own effective user.
        confiance.UidCompteService = ::geteuid();
        // The client receives this object and the fixture keeps a reference to it, which lets the
        // tests count the cancellations the client makes.
        Programmation = Creer<TProgrammationNotee>();
        Client = Creer<TClientBasNiveauSvcMajGraphique>(
            RefPtr<IInformationApplication>(
                Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, kCourante,
                                               TypePlateforme::linux64, FRANCE, 1)),
            RefPtr<IPersistanceParametresApplicatif>(
                TPersistanceParametresApplicatif::CreateFichier(
                    Utf8VersUtf16((FDossier.Chemin() / "config.xcfg").string()), nullptr,
                    u"2024.1.0.5")),
            ParamClientSvcMajParDefaut(), processus, confiance,
            RefPtr<IProgrammationMajSvcMaj>(Programmation.get()), TypeVersion{});
        // The graphic client is built over the same low-level client the tests hold, so a
        // connection, a setting or a stop made through Client is what Graphique works with.
        Graphique = Creer<TClientSvcMajGraphique>(RefPtr<IClientBasNiveauSvcMaj>(Client.get()));
        Messages = Creer<TMessagesRepondus>();
        FPile = Creer<TPileGestionMessageSimple>(Messages.get());
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(FPile.get()));
    }
    ~ClientSvcMajGraphiqueTest() override {
        // The function set by a test may be a lambda of that test and the holder is global, so it
        // is cleared even when the test set none.
        TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr);
        // The pile is taken out of the dictionary while FPile still holds it, because members are
        // destroyed only after this body. The clients are then released, the upper one first, with
        // the service and the messages still alive.
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        Graphique = nullptr;
        Client = nullptr;
    }

    // At every turn of the loop, the box in front once shown modally (the
    // general boxes do not queue) is given to AReponse, until it is answered.
    void RepondreALaBoiteDevant(std::function<void(TVXCustomBoiteDeDialogue&)> AReponse) {
        auto* veille = new QTimer();
        // An interval of zero makes the timer fire whenever the event loop has nothing else to
        // handle, including the nested loop of a modal box, which is how the box can be answered
        // while the call that opened it is still waiting.
        veille->setInterval(0);
        QObject::connect(veille, &QTimer::timeout, [veille, AReponse, tours = 0]() mutable {
            // Every tick counts, also one that finds a box. Ticks 1 to 2000 look for a box; tick
            // 2001 records the failure and stops the timer. The caller should therefore reset
            // Veille once its box has been answered.
            if (++tours > 2000) {
                ADD_FAILURE() << "no box came to be answered";
                veille->stop();
                return;
            }
            auto* boite =
                dynamic_cast<TVXCustomBoiteDeDialogue*>(VXControlsUtils::GetFormePremierPlan());
            // The cast gives null when nothing is in front or the form is of another kind. The
            // test on mrNone keeps a box that already has its result, but is still closing, from
            // being answered a second time.
            if (boite && boite->Visible() && boite->ModalResult() == mrNone) AReponse(*boite);
        });
        // Veille takes ownership of the timer, which has no Qt parent, and drops any earlier
        // watcher before this one starts.
        Veille.reset(veille);
        veille->start();
    }

    // The client is told this is the install folder, so a program placed elsewhere under the
    // temporary folder counts as foreign.
    fs::path Installation() const { return FDossier.Chemin() / "installation"; }

    // The service's proxies, then its PretAServir, as the link hands them.
    void Connecter() {
        // One double plays both interfaces. The proxies come first because readiness is announced
        // for a service the client must already hold. A test that wants the unconnected behaviour
        // simply does not call this.
        Client->SurConnexionSvcMaj(RefPtr<IServiceSvcMaj>(Service.get()),
                                   RefPtr<IServiceSvcMajMajeure>(Service.get()));
        Client->SurPretAServir();
    }

    std::vector<String> Textes() const {
        std::vector<String> r;
        for (const MessageVu& m : Messages->Vus) r.push_back(m.Texte);
        return r;
    }

    // The program, installed where a compatible version may be started from.
    String Executable(const char* ANom) {
        // For "2023.4/console" this gives installation/2023.4/console under the temporary folder.
        // The returned text is the full path, to be compared with what the launcher receives.
        const fs::path chemin = Installation() / ANom;
        fs::create_directories(chemin.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its mode is changed. Its content does not matter, since the launcher used by the
        // tests only notes the path.
        std::ofstream(chemin) << "#!/bin/sh\n";
        ::chmod(chemin.c_str(), 0755);
        return Utf8VersUtf16(chemin.string());
    }

    // Declared first, hence destroyed last, after the service and the client that were given paths
    // inside it.
    TDossierTemporaire FDossier;
    RefPtr<essai::TServiceMajEssai> Service;
    RefPtr<TProgrammationNotee> Programmation;
    RefPtr<TClientBasNiveauSvcMajGraphique> Client;
    RefPtr<TClientSvcMajGraphique> Graphique;
    RefPtr<TMessagesRepondus> Messages;

private:
    RefPtr<TPileGestionMessageSimple> FPile;
};

TEST_F(ClientSvcMajGraphiqueTest, PendantUneSaisieLArretEstRefuseEtLaMajAnnulee) {
    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return true; });
    String raison;
    EXPECT_FALSE(Client->RepondreArretPossiblePourMaj(raison));
    EXPECT_EQ(raison, u"Une saisie est en cours.");
    EXPECT_EQ(Programmation->Annulations, 1) << "the schedule goes with the refusal";
    // The program's own question gets the same answer, and no box either.
    raison.clear();
    EXPECT_FALSE(Client->ArretPossiblePourMaj(raison));
    EXPECT_EQ(raison, u"Une saisie est en cours.");
    // Two checks are needed for the absence of a box: the countdown is a form of its own and would
    // not pass through the message handler, while an ordinary message would be noted in Vus.
    TCustomForm* devant = nullptr;
    EXPECT_FALSE(GetPileMessagesEnAttente().MessageVisibleAuSommet(devant));
    EXPECT_TRUE(Messages->Vus.empty());
}

TEST_F(ClientSvcMajGraphiqueTest, SansSaisieLeProgrammeSAccordeLArretSansBoite) {
    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return false; });
    // The reason starts with a text so that the check below proves it is emptied on acceptance,
    // not merely left alone.
    String raison = u"x";
    EXPECT_TRUE(Client->ArretPossiblePourMaj(raison));
    EXPECT_TRUE(raison.empty());
    EXPECT_TRUE(Messages->Vus.empty());
}

// The service's request: a box counts down 20 s; the user's Cancel alone
// keeps the program running.
TEST_F(ClientSvcMajGraphiqueTest, LeCompteAReboursNeRefuseQueSurAnnuler) {
    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return false; });
    enum class Geste { Annuler, Ok, DelaiEcoule };
    struct Cas {
        Geste G;
        bool Accepte;
    };
    // The three gestures share one fixture, so what is compared in each turn is either declared
    // inside the loop or measured from a starting count.
    for (const Cas& cas :
         {Cas{Geste::Annuler, false}, Cas{Geste::Ok, true}, Cas{Geste::DelaiEcoule, true}}) {
        String texte;
        std::uint32_t delai = 0;
        TVXBDBoutons boutons;
        bool ouverteJusquAuBout = false;
        RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
            auto* boite = dynamic_cast<TVXConfirmationNCheckBoxAvecDelai*>(&B);
            // A failed ASSERT leaves this lambda only, not the test. The box then gets no answer
            // from this call.
            ASSERT_NE(boite, nullptr);
            texte = boite->GetTexteMessage();
            delai = boite->GetDelai();
            boutons = boite->Boutons();
            switch (cas.G) {
                case Geste::Annuler:
                    boite->Bouton(VXBCancel)->Click();
                    break;
                case Geste::Ok:
                    boite->Bouton(VXBOK)->Click();
                    break;
                case Geste::DelaiEcoule:
                    // The test clock is moved by hand and the delay checked explicitly. At 19,999
                    // ms the box must still have no result; one more millisecond makes 20,000 and
                    // the delay is over, which pins the limit exactly without any real waiting.
                    Horloge.Avancer(19999);
                    boite->GestionDelai().Verifier();
                    ouverteJusquAuBout = boite->ModalResult() == mrNone;
                    Horloge.Avancer(1);
                    boite->GestionDelai().Verifier();
                    break;
            }
        });
        // The counter is not reset between turns: after Annuler it already stands at 1, so Ok and
        // DelaiEcoule must be judged by the difference, which has to be 0.
        const int annulations = Programmation->Annulations;
        String raison;
        const bool accepte = Client->RepondreArretPossiblePourMaj(raison);
        Veille.reset();
        EXPECT_EQ(accepte, cas.Accepte) << static_cast<int>(cas.G);
        EXPECT_EQ(raison, cas.Accepte ? u"" : u"L'installation a été annulée par l'utilisateur.");
        EXPECT_EQ(Programmation->Annulations - annulations, cas.Accepte ? 0 : 1);
        EXPECT_EQ(texte, Texte(ImplClientBasNiveauSvcMajGraphique_RS_ArretPourMaj));
        EXPECT_EQ(delai, 20000u);
        EXPECT_EQ(boutons, (TVXBDBoutons{VXBOK, VXBCancel}));
        // Only the timed case sets this flag; for the two clicks it keeps its initial false and
        // has no meaning.
        if (cas.G == Geste::DelaiEcoule) {
            EXPECT_TRUE(ouverteJusquAuBout);
        }
    }
}

TEST_F(ClientSvcMajGraphiqueTest, UneRechercheManuelleSansVersionPlusRecenteLeDit) {
    Connecter();
    // The service offers 2024.1.0.5, the very version that runs: an equal version is not a newer
    // one.
    Service->DerniereVersion = VersionV1(kCourante);
    EXPECT_FALSE(Graphique->ProposerMiseAJour(false));
    ASSERT_EQ(Messages->Vus.size(), 1u);
    EXPECT_EQ(Messages->Vus[0].Texte, u"Vous disposez déjà de la dernière version.");
    EXPECT_EQ(Messages->Vus[0].Type, tmsErreur);
    EXPECT_TRUE(Client->GetMajProgrammeeAutorisee());
    // Nobody asked: nothing is said.
    Messages->Vus.clear();
    EXPECT_FALSE(Graphique->ProposerMiseAJour(true));
    EXPECT_TRUE(Messages->Vus.empty());
    // Nor of an older version for a server.
    EXPECT_FALSE(Graphique->ProposerMiseAJourVersVersion({2024, 1, 0, 4}, true, true));
    EXPECT_TRUE(Messages->Vus.empty());
    EXPECT_FALSE(Client->GetMajProgrammeeAutorisee());
    EXPECT_FALSE(Graphique->ProposerMiseAJourVersVersion({2024, 1, 0, 4}, true, false));
    EXPECT_EQ(Textes(), std::vector<String>{u"Vous disposez déjà de la dernière version."});
}

// Two other copies run: they are asked about once the version is
// downloaded, before anything is installed; No leaves it downloaded only.
TEST_F(ClientSvcMajGraphiqueTest, LesAutresCopiesSontDemandeesApresLeTelechargement) {
    for (const bool accepterArret : {true, false}) {
        Service->Telechargements.clear();
        Service->Installations.clear();
        // Without this the second turn could start with the version already held, and the client
        // would then ask the other question, the one that offers no download.
        Service->VersionsDetenues.clear();
        Messages->Vus.clear();
        Connecter();
        Service->DerniereVersion = VersionV1(kPlusRecente);
        Service->AutresClients = 2;
        // The first answer accepts the download, the second decides on stopping the other copies.
        Messages->Reponses = {true, accepterArret};
        // Both start at the opposite of what is expected, so the checks fail if the second
        // question is not shown and the hook notes nothing.
        bool telechargeeAvant = false, installeeAvant = true;
        Messages->PendantMessage = [&](const String& AMessage) {
            if (AMessage.find(u"est lancé plusieurs fois") == String::npos) return;
            telechargeeAvant = Service->Telechargements.size() == 1;
            installeeAvant = !Service->Installations.empty();
        };
        EXPECT_FALSE(Graphique->ProposerMiseAJour(false));
        const String nom = Client->GetInformationApplication()->GetNom();
        EXPECT_EQ(Textes(), (std::vector<String>{
                                u"Voulez-vous télécharger et installer une version plus récente ?",
                                nom + u" est lancé plusieurs fois. Acceptez-vous l'arrêt des "
                                      u"autres processus pour mise à jour ?"}));
        EXPECT_TRUE(telechargeeAvant);
        EXPECT_FALSE(installeeAvant);
        EXPECT_EQ(Service->Telechargements, std::vector<TypeVersionV1>{VersionV1(kPlusRecente)});
        // The download is counted once in both turns, but a No to the second question leaves the
        // installations at 0. The proposal returns false even when the installation was requested.
        EXPECT_EQ(Service->Installations.size(), accepterArret ? 1u : 0u);
        EXPECT_TRUE(Messages->Reponses.empty());
    }
}

// At start-up (automatic) the question comes only with MajDemarrage; the
// version found is the best known either way.
TEST_F(ClientSvcMajGraphiqueTest, UneRechercheAutomatiqueNeDemandeQueSiLesReglagesLeVeulent) {
    Connecter();
    Service->DerniereVersion = VersionV1(kPlusRecente);
    for (const bool auDemarrage : {false, true}) {
        TypeParamClientSvcMaj p = Client->GetParam();
        p.MajDemarrage = auDemarrage;
        Client->SetParam(p);
        // The best version is wiped before each search, so finding kPlusRecente afterwards proves
        // that this turn's search recorded it, even in the turn that asks nothing.
        Client->SetMeilleureVersion({});
        Messages->Vus.clear();
        // An answer is queued only when a question is due. In the other turn a question would find
        // the queue empty and fail the test.
        if (auDemarrage) Messages->Reponses = {false};
        EXPECT_FALSE(Graphique->ProposerMiseAJour(true));
        EXPECT_EQ(Messages->Vus.size(), auDemarrage ? 1u : 0u);
        EXPECT_TRUE(Client->GetMeilleureVersion() == kPlusRecente);
        EXPECT_TRUE(Service->Installations.empty());
    }
}

TEST_F(ClientSvcMajGraphiqueTest, UneVersionDetenueEstProposeeSansTelechargement) {
    Connecter();
    Service->DerniereVersion = VersionV1(kPlusRecente);
    Service->VersionsDetenues.insert(VersionV1(kPlusRecente));
    struct Cas {
        bool Oui;
        std::size_t Installations;
    };
    // No must come before Yes: Installations is not cleared between the turns, so the expected
    // totals are 0 after the refusal and 1 after the acceptance.
    for (const Cas& cas : {Cas{false, 0}, Cas{true, 1}}) {
        Messages->Vus.clear();
        Messages->Reponses = {cas.Oui};
        EXPECT_FALSE(Graphique->ProposerMiseAJour(false));
        EXPECT_EQ(Textes(), std::vector<String>{u"Une version plus récente est disponible. "
                                                u"Voulez-vous l'installer ?"});
        EXPECT_TRUE(Service->Telechargements.empty());
        EXPECT_EQ(Service->Installations.size(), cas.Installations);
    }
}

// A server's version the console cannot connect with: the question says
// so first; without a held version an automatic proposal asks nothing
// while connections are possible.
TEST_F(ClientSvcMajGraphiqueTest, LaVersionDUnServeurEstProposeeSelonLaConnexion) {
    Connecter();
    Messages->Reponses = {true};
    // The proposal is automatic, yet the question is asked, because connecting is not possible
    // with the running version.
    EXPECT_FALSE(Graphique->ProposerMiseAJourVersVersion(kPlusRecente, false, true));
    EXPECT_EQ(Textes(), std::vector<String>{u"Cette version ne vous permet pas de vous "
                                            u"connecter.\r\nVoulez-vous télécharger et installer "
                                            u"une version plus récente ?"});
    EXPECT_EQ(Service->Installations.size(), 1u);
    EXPECT_TRUE(Client->GetMajProgrammeeAutorisee());

    Messages->Vus.clear();
    Service->Installations.clear();
    EXPECT_FALSE(Graphique->ProposerMiseAJourVersVersion({2024, 1, 3, 5}, true, true));
    EXPECT_TRUE(Messages->Vus.empty());
    EXPECT_TRUE(Service->Installations.empty());
    // A special version (fourth number above 127) is not for this one.
    EXPECT_FALSE(Graphique->ProposerMiseAJourVersVersion({2024, 1, 4, 200}, false, true));
    EXPECT_TRUE(Messages->Vus.empty());
    EXPECT_FALSE(Client->GetMajProgrammeeAutorisee());
}

TEST_F(ClientSvcMajGraphiqueTest, UnArretRefuseEstDitAvantToutePropositionEtRienNEstInstalle) {
    Connecter();
    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return true; });
    // A newer version is on offer, so the silence about it can only come from the refused stop. No
    // answer is queued either: the refusal has to be said before any question.
    Service->DerniereVersion = VersionV1(kPlusRecente);
    EXPECT_FALSE(Graphique->ProposerMiseAJour(false));
    EXPECT_EQ(Textes(), std::vector<String>{u"Une saisie est en cours."});
    EXPECT_EQ(Messages->Vus[0].Type, tmsErreur);
    EXPECT_TRUE(Service->Telechargements.empty());
    EXPECT_TRUE(Service->Installations.empty());
}

// The service got a page in place of the file: a resizable box titled
// "Mise à jour impossible" shows the explanation and the error.
TEST_F(ClientSvcMajGraphiqueTest, UneErreurDeTypeMimeOuvreLaFicheHtml) {
    Connecter();
    Service->DerniereVersion = VersionV1(kPlusRecente);
    Messages->Reponses = {true};
    // The download fails.
    Messages->PendantMessage = [&](const String&) { Service->ErreurProchainAppel = 4; };
    String attendu;
    try {
        // The expected text is taken from the same error raised directly, so the test does not
        // repeat its wording.
        essai::TServiceErreursSvcMajEssai().LeverErreurSvcMaj(4);
    } catch (const EResultat& e) {
        attendu = e.Message();
    }
    BoiteHtmlVue vue;
    // Starts with another style than the one expected, so the later check fails if no box was
    // seen.
    TFormBorderStyle bordure = bsDialog;
    RepondreALaBoiteDevant([&](TVXCustomBoiteDeDialogue& B) {
        vue.Titre = B.Caption();
        if (auto* frame = dynamic_cast<TFrameAfficHtml*>(B.Controle())) {
            vue.Explication = frame->ExplicationErreurComp()->Caption();
            vue.Erreur = frame->MessageErreurComp()->Caption();
            // The viewer gives its text through the selection, so everything is selected before it
            // is read.
            frame->HTMLViewer()->SelectAll();
            vue.Page = frame->HTMLViewer()->GetSelectedText();
        }
        bordure = B.BorderStyle;
        // The click comes last: the box must still be open while its frame and its style are read.
        B.Bouton(VXBFermer)->Click();
    });
    EXPECT_FALSE(Graphique->ProposerMiseAJour(false));
    Veille.reset();
    EXPECT_EQ(vue.Titre, u"Mise à jour impossible");
    EXPECT_EQ(vue.Explication, Texte(ImplClientSvcMajGraphique_RS_AfficHtmlExplicationErreur));
    // Without this check an empty text would let the next line pass, because find on an empty
    // string succeeds at position 0.
    EXPECT_FALSE(attendu.empty());
    EXPECT_NE(vue.Erreur.find(attendu), String::npos) << Utf16VersUtf8(vue.Erreur);
    // The page the service got in place of the file (the double's text).
    EXPECT_NE(vue.Page.find(u"FContenuReponse-é"), String::npos) << Utf16VersUtf8(vue.Page);
    EXPECT_EQ(bordure, bsSizeable);
    EXPECT_TRUE(Service->Installations.empty());
    // Only the question went through the message boxes.
    EXPECT_EQ(Messages->Vus.size(), 1u);
}

TEST_F(ClientSvcMajGraphiqueTest, UneAutreErreurDuServiceEstDiteAvecSonMessage) {
    Connecter();
    Service->DerniereVersion = VersionV1(kPlusRecente);
    Messages->Reponses = {true};
    Messages->PendantMessage = [&](const String& AMessage) {
        // The error message itself also runs this hook. The filter keeps it from setting a second
        // error that nothing in this test would use up.
        if (AMessage.find(u"Voulez-vous") != String::npos) Service->ErreurProchainAppel = 6;
    };
    String attendu;
    try {
        essai::TServiceErreursSvcMajEssai().LeverErreurSvcMaj(6);
    } catch (const EResultat& e) {
        attendu = e.Message();
    }
    EXPECT_FALSE(Graphique->ProposerMiseAJour(false));
    // A fatal check, because the lines below index the second message: the question is first, the
    // error second.
    ASSERT_EQ(Messages->Vus.size(), 2u);
    EXPECT_EQ(Messages->Vus[1].Texte, attendu);
    EXPECT_EQ(Messages->Vus[1].Type, tmsErreur);
    EXPECT_TRUE(Service->Installations.empty());
}

// Not connected: the search itself raises the silent abort, and a
// proposal for a server's version ends without a word.
TEST_F(ClientSvcMajGraphiqueTest, NonConnecteLesPropositionsSeTaisent) {
    // Both kinds of search throw EAbort out of the call, so a caller must let it pass or catch it.
    // The proposals for a given version return false instead, whether or not connecting is
    // possible.
    EXPECT_THROW(Graphique->ProposerMiseAJour(false), EAbort);
    EXPECT_THROW(Graphique->ProposerMiseAJour(true), EAbort);
    EXPECT_FALSE(Graphique->ProposerMiseAJourVersVersion(kPlusRecente, false, false));
    EXPECT_FALSE(Graphique->ProposerMiseAJourVersVersion(kPlusRecente, true, false));
    EXPECT_TRUE(Messages->Vus.empty());
}

TEST_F(ClientSvcMajGraphiqueTest, UnProgrammeQuiSArretePourMajNeDemandeNiNeDitPlusRien) {
    Connecter();
    bool relancer = true;
    Client->RepondreArretPourMaj(relancer);
    ASSERT_TRUE(Client->EstArretePourMaj());
    // A Yes is held ready on purpose: if the question reached the handler, Demander would return
    // true and the check would fail.
    Messages->Reponses = {true};
    EXPECT_FALSE(Graphique->Demander(u"Continuer ?")) << "every question counts as No";
    Graphique->Dire(u"Erreur");
    EXPECT_TRUE(Messages->Vus.empty());
    Messages->Reponses.clear();
}

// Wraps the secondary client with a launcher that notes the paths in place of starting anything.
// The lambda keeps this object's address, so the object must stay where it was built, and nothing
// may be launched before Lances is constructed, since it is declared after Client.
class TSecondaireEssai {
public:
    explicit TSecondaireEssai(RefPtr<IClientBasNiveauSvcMaj> AClient)
        : Client(Creer<TClientSvcMajGraphiqueSecondaire>(
              std::move(AClient), [this](const String& AChemin) { Lances.push_back(AChemin); })) {}
    RefPtr<TClientSvcMajGraphiqueSecondaire> Client;
    std::vector<String> Lances;
};

TEST_F(ClientSvcMajGraphiqueTest, LaVersionCompatibleInstalleeEstLancee) {
    Connecter();
    TSecondaireEssai secondaire(RefPtr<IClientBasNiveauSvcMaj>(Client.get()));
    // The path is known before the call, which stands for a version already installed: the user is
    // told, not asked, so no answer is queued.
    Service->CheminInstalle = Executable("2023.4/console");
    EXPECT_TRUE(secondaire.Client->InstallerVersionCompatible({2023, 4, 0, 1}));
    EXPECT_EQ(secondaire.Lances, std::vector<String>{Service->CheminInstalle});
    EXPECT_EQ(Textes(), std::vector<String>{u"Cette version ne vous permet pas de vous "
                                            u"connecter.\r\nLa version compatible étant déjà "
                                            u"installée, elle va être lancée."});
    EXPECT_EQ(Service->VersionMajeureDemandee, (TypeNumerosVersionSvcMaj{2023, 4, 0, 1}));
}

TEST_F(ClientSvcMajGraphiqueTest, LaVersionCompatibleEstProposeePuisLanceeUneFoisInstallee) {
    Connecter();
    TSecondaireEssai secondaire(RefPtr<IClientBasNiveauSvcMaj>(Client.get()));
    const String nom = Client->GetInformationApplication()->GetLibelleDeVersion({2023, 4, 0, 1}, 4,
                                                                                kLibelleAvecGenre);
    const String question =
        u"Cette version ne vous permet pas de vous connecter.\r\n\r\n"
        u"Voulez-vous installer la version compatible " +
        nom + u" ?";
    // Refused: nothing installed nor started.
    Messages->Reponses = {false};
    Messages->PendantMessage = [&](const String&) { Service->CheminInstalle = u""; };
    EXPECT_FALSE(secondaire.Client->InstallerVersionCompatible({2023, 4, 0, 1}));
    EXPECT_EQ(Textes(), std::vector<String>{question});
    EXPECT_TRUE(secondaire.Lances.empty());
    // Accepted: the service installs it and names the program.
    Messages->Vus.clear();
    Messages->Reponses = {true};
    const String installe = Executable("2023.4/console");
    // The path appears only once the question is shown. Known earlier, it would lead to the
    // message of the previous test and to no question at all; now it is there when Yes triggers
    // the installation.
    Messages->PendantMessage = [&](const String&) { Service->CheminInstalle = installe; };
    EXPECT_TRUE(secondaire.Client->InstallerVersionCompatible({2023, 4, 0, 1}));
    EXPECT_EQ(Textes(), std::vector<String>{question});
    EXPECT_EQ(secondaire.Lances, std::vector<String>{installe});
}

TEST_F(ClientSvcMajGraphiqueTest, UnProgrammeHorsDeLInstallationNEstJamaisLance) {
    Connecter();
    TSecondaireEssai secondaire(RefPtr<IClientBasNiveauSvcMaj>(Client.get()));
    // A sibling of the install folder, with a real file that can be executed, so that its place is
    // the only reason left to refuse it.
    const fs::path ailleurs = FDossier.Chemin() / "ailleurs";
    fs::create_directories(ailleurs);
    std::ofstream(ailleurs / "console") << "#!/bin/sh\n";
    ::chmod((ailleurs / "console").c_str(), 0755);
    Service->CheminInstalle = Utf8VersUtf16((ailleurs / "console").string());
    // A try block rather than EXPECT_THROW, because the message must also be checked: it has to
    // name the refused path.
    try {
        secondaire.Client->InstallerVersionCompatible({2023, 4, 0, 1});
        ADD_FAILURE() << "a program outside the install folder was accepted";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(Service->CheminInstalle), String::npos)
            << Utf16VersUtf8(e.Message());
    }
    EXPECT_TRUE(secondaire.Lances.empty());
}

// The HTTP client's settings changed: the ready service reads them again;
// a client gone is no longer told.
TEST_F(ClientSvcMajGraphiqueTest, UnChangementDesReglagesHttpEstTransmisAuService) {
    TEnvironnementSessionsHttp environnement;
    RefPtr<ISessionsClientsHttp> sessions(
        Creer<TSessionsClientsHttp>(environnement.DossierCommun(), String(u"Essai/1.0")));
    Client->SuivreConfigHttp(RefPtr<IConfigClientsHttp>(sessions.get()));
    // Each step flips the current value, so every call is a real change; writing the same value
    // again might not count as one.
    bool tls = sessions->GetAnciennesVersionsTLS();
    // Not ready yet: the service is not there to be told.
    ASSERT_TRUE(sessions->SetAnciennesVersionsTLS(tls = !tls));
    EXPECT_EQ(Service->ValidationsWinhttp, 0);
    Connecter();
    ASSERT_TRUE(sessions->SetAnciennesVersionsTLS(tls = !tls));
    // The total is 1, not 2: the change made before the connection is not made up for once the
    // service is ready.
    EXPECT_EQ(Service->ValidationsWinhttp, 1);
    // The client gone, the sessions hold no subscriber that reaches it.
    Graphique = nullptr;
    Client = nullptr;
    ASSERT_TRUE(sessions->SetAnciennesVersionsTLS(tls = !tls));
    EXPECT_EQ(Service->ValidationsWinhttp, 1);
}

}  // namespace
}  // namespace vx::tests
