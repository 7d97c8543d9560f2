// The SMTP engine on its worker thread: reports replayed in order on the
// UI thread, the wake-ups, interruptions, failures before and during the
// exchange; and whole batches sent through the asynchronous method to a
// real server.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "foundation/core/Exception.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "mail/protection/ImplProtectionEnvoi.h"
#include "mail/tests/EnvoiAsynchroneEssai.h"
#include "testing/PairSmtpScripte.h"
#include "testing/ServeurSmtpReel.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using tests::BoucleEnvoi;
using tests::CourrierSimple;
using tests::TMethodeSmtpAsyncEssai;
using tests::TPairSmtpScripte;
using tests::TRappelUi;
using Etape = TPairSmtpScripte::Etape;
using Suite = TPairSmtpScripte::Suite;
using Lignes = std::vector<std::string>;

// The empty command means the server speaks first: an SMTP client must wait for the 220 greeting
// before its first command.
const Etape kAccueil{"", "220 essai.local ESMTP\r\n"};
// "250-" announces a further reply line and "250 " ends the reply. PLAIN is the one mechanism
// offered, so it has to match the command in kAuth.
const Etape kEhlo{"EHLO ", "250-essai.local\r\n250 AUTH PLAIN\r\n"};
const Etape kAuth{"AUTH PLAIN ", "235 ok\r\n"};
const Etape kQuit{"QUIT", "221 au revoir\r\n"};

tests::TServeurSmtpReel::Options Refusant(std::vector<std::string> ARefuses) {
    tests::TServeurSmtpReel::Options o;
    o.Refuses = std::move(ARefuses);
    return o;
}

// The refused mail stands between two accepted ones, so "succes m3" shows that a refusal neither
// ends the session nor shifts the reports that follow it.
TEST(EnvoiAsynchrone, TroisCourriersDontUnRefuseRapportesDansLOrdreSurLeThreadUi) {
    BoucleEnvoi b;
    tests::TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, Refusant({"b@exemple.fr"}));
    RefPtr<TMethodeSmtpAsyncEssai> m(
        Creer<TMethodeSmtpAsyncEssai>(tests::ParametresBoucleLocale(serveur.Port()), b.Attente));
    RefPtr<TRappelUi> rappel(Creer<TRappelUi>());
    rappel->AEnvoyer = {CourrierSimple(u"m1", u"a@exemple.fr"),
                        CourrierSimple(u"m2", u"b@exemple.fr"),
                        CourrierSimple(u"m3", u"c@exemple.fr")};
    m->Executer(rappel);
    EXPECT_EQ(rappel->Evenements, (Lignes{"succes m1", "echec m2", "succes m3"}));
    // The callback keeps traces in a list of their own, which is why the exact comparison above
    // holds however many of them arrive.
    EXPECT_FALSE(rappel->Traces.empty());
    EXPECT_EQ(rappel->AppelsHorsThreadUi, 0);
}

// Executer gets false for its traces and the callback has no mail to hand out, so the script goes
// straight from AUTH to QUIT and any trace that reached the callback would show.
TEST(EnvoiAsynchrone, LesTracesQuePersonneNeLitRestentSurLeThread) {
    BoucleEnvoi b;
    TPairSmtpScripte pair({kAccueil, kEhlo, kAuth, kQuit});
    RefPtr<TMethodeSmtpAsyncEssai> m(
        Creer<TMethodeSmtpAsyncEssai>(tests::ParametresBoucleLocale(pair.Port()), b.Attente));
    RefPtr<TRappelUi> rappel(Creer<TRappelUi>());
    m->Executer(rappel, false);
    // The script is judged only after Terminer; an empty Ecart then means that the session
    // followed it.
    pair.Terminer();
    EXPECT_EQ(pair.Ecart(), "");
    EXPECT_TRUE(rappel->Traces.empty());
}

// Counts the wake-ups a worker asks for.
class TReveilCompteur : public Implements<TObjetInterfacable, IReveilThread> {
public:
    // The count is atomic because a worker may ask for the wake-up from its own thread. The
    // argument is ignored: the test only needs the number of calls.
    void Reveiller(TThread*) override { ++Reveils; }
    std::atomic<int> Reveils{0};
};

// The test does the posting itself, without a server. The first notification finds the queue empty
// and wakes the UI side; the next two find it occupied, so the count stays at 1. This matters to
// the reader of the queue: one wake-up can stand for several notifications, and it must take them
// all.
TEST(ThreadClientSmtp, UneNotificationDansUneFileNonVideNeReveillePersonne) {
    RefPtr<TReveilCompteur> reveil(Creer<TReveilCompteur>());
    TThreadClientSmtp thread(reveil, tests::ConfigBoucleLocale(25));
    thread.Poster(new TParamTraiterTrace(u"un"));
    thread.Poster(new TParamTraiterTrace(u"deux"));
    thread.Poster(new TParamTraiterErreur(u"trois"));
    EXPECT_EQ(reveil->Reveils, 1);

    // RecupererParam moves what is waiting into a local list, so the callbacks below run on
    // objects the worker's queue no longer holds.
    TPileObjetsEmpilables pile;
    thread.RecupererParam(pile);
    RefPtr<TRappelUi> rappel(Creer<TRappelUi>());
    TObjetEmpilable* objet = nullptr;
    while (pile.TryDepiler(objet)) {
        // The notification was created by a bare new, and the unique_ptr takes it over before the
        // callback runs, so it is freed even if the callback throws. The cast relies on the queue
        // holding nothing but TParamThreadClientSmtp objects.
        std::unique_ptr<TParamThreadClientSmtp> n(static_cast<TParamThreadClientSmtp*>(objet));
        n->InvoquerCallBack(*rappel);
    }
    // Traces come out in the order they were posted. The error lands in the other list, so its
    // place after them is not checked here.
    EXPECT_EQ(rappel->Traces, (Lignes{"un", "deux"}));
    EXPECT_EQ(rappel->Evenements, (Lignes{"erreur trois"}));
    // Emptied by the UI side, the queue wakes it again.
    thread.Poster(new TParamTraiterTrace(u"quatre"));
    // One wake-up for the first three notifications and one for the fourth, which found the queue
    // empty again.
    EXPECT_EQ(reveil->Reveils, 2);
}

// Approvisionner asks the callback for its mails, and the callback empties AEnvoyer as it hands
// them out. Mails supplied twice must add up, m3 behind m1 and m2, instead of replacing those
// still waiting.
TEST(ThreadClientSmtp, DesCourriersFournisEnDeuxFoisAttendentLeMoteurDansLOrdre) {
    RefPtr<TReveilCompteur> reveil(Creer<TReveilCompteur>());
    TThreadClientSmtp thread(reveil, tests::ConfigBoucleLocale(25));
    RefPtr<TRappelUi> rappel(Creer<TRappelUi>());
    rappel->AEnvoyer = {CourrierSimple(u"m1", u"a@exemple.fr", u"premier\r\n"),
                        CourrierSimple(u"m2", u"b@exemple.fr", u"deuxième\r\n")};
    thread.Approvisionner(*rappel);
    // Supplied again before the engine took the first ones.
    rappel->AEnvoyer = {CourrierSimple(u"m3", u"c@exemple.fr", u"troisième\r\n")};
    thread.Approvisionner(*rappel);
    thread.Approvisionner(*rappel);  // nothing more to hand out

    // Taking the unsubmitted mails also removes them: the second call further down gets an empty
    // list, so no mail can be taken twice.
    const TypeCourriersSmtp courriers = thread.RecupererCourriersNonSoumis();
    std::vector<std::pair<String, String>> vus;
    // The text is compared along with the identifier, to show that each mail kept its own content
    // on the way.
    for (const TypeCourrierSmtp& c : courriers) vus.emplace_back(c.Identifiant, c.Donnees);
    EXPECT_EQ(vus,
              (std::vector<std::pair<String, String>>{
                  {u"m1", u"premier\r\n"}, {u"m2", u"deuxième\r\n"}, {u"m3", u"troisième\r\n"}}));
    EXPECT_TRUE(thread.RecupererCourriersNonSoumis().empty());
    // Supplying goes from the UI side to the worker, so it must not wake the UI side.
    EXPECT_EQ(reveil->Reveils, 0);
}

TEST(EnvoiAsynchrone, UneSecondeInterruptionNeFaitRien) {
    BoucleEnvoi b;
    // The server falls silent after the first mail: the exchange waits
    // while the UI side asks for the interruption twice.
    TPairSmtpScripte pair({kAccueil,
                           kEhlo,
                           kAuth,
                           {"MAIL FROM: <de@exemple.fr>", "250 ok\r\n"},
                           {"RCPT TO: <a@exemple.fr>", "250 ok\r\n"},
                           {"DATA", "354 envoyez\r\n"},
                           {"Subject: essai", "250 pris\r\n"},
                           {"MAIL FROM: <de@exemple.fr>", "", Suite::Silence}});
    TypeParametresSmtp p = tests::ParametresBoucleLocale(pair.Port());
    // The silent server then only holds the end of the test this long.
    p.ConfigSmtp.TimeOut = 1500;
    RefPtr<TMethodeSmtpAsyncEssai> m(Creer<TMethodeSmtpAsyncEssai>(p, b.Attente));
    RefPtr<TRappelUi> rappel(Creer<TRappelUi>());
    rappel->AEnvoyer = {CourrierSimple(u"m1", u"a@exemple.fr"),
                        CourrierSimple(u"m2", u"b@exemple.fr")};
    // ApresSucces runs inside the report of m1, on the thread that called Executer, while the
    // worker is busy with m2. Both requests are therefore made before the UI side handles another
    // report.
    rappel->ApresSucces = [&] {
        m->DemanderInterruption(u"un");
        m->DemanderInterruption(u"deux");
    };
    m->Executer(rappel);
    // The next check builds a range up to begin() + 3, which would run past the end of a shorter
    // list; the ASSERT stops the test first.
    ASSERT_GE(rappel->Evenements.size(), 3u);
    // Only the first three reports are compared: the interruption is announced with the first
    // reason, then m2, which was never delivered, is reported as failed. More reports may follow.
    EXPECT_EQ(
        Lignes(rappel->Evenements.begin(), rappel->Evenements.begin() + 3),
        (Lignes{"succes m1", "erreur L'envoi de courriers électroniques a été interrompu (un)",
                "echec m2"}));
    // Looks through the whole list, including what came after the third report, so a late message
    // for the second request would be found too.
    EXPECT_TRUE(std::none_of(rappel->Evenements.begin(), rappel->Evenements.end(),
                             [](const std::string& e) { return e.find("(deux)") != e.npos; }));
    EXPECT_EQ(rappel->AppelsHorsThreadUi, 0);
}

// The server greets and then leaves EHLO without an answer, so the send can't finish by itself
// before the loop is told to end.
TEST(EnvoiAsynchrone, UnArretDeLApplicationInterromptLEnvoi) {
    BoucleEnvoi b;
    TPairSmtpScripte pair({kAccueil, {"EHLO ", "", Suite::Silence}});
    RefPtr<TMethodeSmtpAsyncEssai> m(
        Creer<TMethodeSmtpAsyncEssai>(tests::ParametresBoucleLocale(pair.Port()), b.Attente));
    RefPtr<TRappelUi> rappel(Creer<TRappelUi>());
    rappel->AEnvoyer = {CourrierSimple(u"m1", u"a@exemple.fr")};
    // The timer must be armed before Executer, which does not return until the send is over. It
    // can only fire because the wait inside Executer keeps running this same loop.
    const RefPtr<IMinuterie> arret = b.Boucle->CreerMinuterie(100, [&] { b.Boucle->Terminer(); });
    arret->SetActive(true);
    m->Executer(rappel);
    // Searched for instead of compared by position, since other reports may come before it.
    EXPECT_NE(std::find(rappel->Evenements.begin(), rappel->Evenements.end(),
                        "erreur L'envoi de courriers électroniques a été interrompu (Arrêt de "
                        "l'application en cours...)"),
              rappel->Evenements.end());
    // The last word is about the mail itself: a send cut short still has to report m1 as failed,
    // or the caller would never learn its fate.
    EXPECT_EQ(rappel->Evenements.back(), "echec m1");
}

// Everything but the server name is filled in, so that one gap must be enough. The error leaves
// Executer as an exception and is not reported through the callback.
TEST(EnvoiAsynchrone, DesReglagesIncompletsEchouentAvantToutThread) {
    BoucleEnvoi b;
    TypeParametresSmtp p = tests::ParametresBoucleLocale(1);
    p.ConfigSmtp.NomServeur.clear();
    RefPtr<TMethodeSmtpAsyncEssai> m(Creer<TMethodeSmtpAsyncEssai>(p, b.Attente));
    RefPtr<TRappelUi> rappel(Creer<TRappelUi>());
    // Serves as a witness: RecupererCourriers would empty this list, so one mail left at the end
    // proves it was not called.
    rappel->AEnvoyer = {CourrierSimple(u"m1", u"a@exemple.fr")};
    tests::AttendreErreur<Exception>([&] { m->Executer(rappel); },
                                     u"Les paramètres d'envoi des e-mails sont incomplets.");
    // Not even the first mails were asked for.
    EXPECT_EQ(rappel->AEnvoyer.size(), 1u);
}

// A worker whose exchange breaks with an exception of its own.
class TThreadQuiLeve : public TThreadClientSmtp {
public:
    using TThreadClientSmtp::TThreadClientSmtp;

protected:
    void Echanger() override {
        // Posted before the throw, to check that a failure does not drop the notifications already
        // waiting in the queue.
        Poster(new TParamTraiterTrace(u"avant la panne"));
        throw Exception(u"panne du thread");
    }
};

class TMethodeThreadQuiLeve : public TMethodeSmtpAsyncEssai {
public:
    using TMethodeSmtpAsyncEssai::TMethodeSmtpAsyncEssai;

protected:
    // Replaces only the creation of the worker, so the method's real waiting and error handling
    // run around the failing exchange. Attente() is handed over as the object the worker wakes.
    std::unique_ptr<TThreadClientSmtp> CreerThread(const TypeConfigSmtp& AConfig) override {
        return std::make_unique<TThreadQuiLeve>(Attente(), AConfig);
    }
};

// The exception starts on the worker and must come out of Executer with its message intact, on the
// thread that called it. Echanger is replaced, so no server is set up.
TEST(EnvoiAsynchrone, UneExceptionEchappeeDuThreadEstLeveeSurLeThreadUi) {
    BoucleEnvoi b;
    RefPtr<TMethodeThreadQuiLeve> m(
        Creer<TMethodeThreadQuiLeve>(tests::ParametresBoucleLocale(25), b.Attente));
    RefPtr<TRappelUi> rappel(Creer<TRappelUi>());
    tests::AttendreErreur<Exception>([&] { m->Executer(rappel); }, u"panne du thread");
    // What it posted first still reached the UI side.
    EXPECT_EQ(rappel->Traces, (Lignes{"avant la panne"}));
}

// The three objects of a send, as the console's manager builds them.
TypeParametresEmail ObjetsEnvoi(const TypeParametresSmtp& AParametres,
                                const RefPtr<IAttente>& AAttente) {
    RefPtr<TGestionnaireMethodeEnvoiEMail> g(Creer<TGestionnaireMethodeEnvoiEMail>(
        Creer<TInstanciateurConvertisseurStandard>(), nullptr));
    // Registered before the method is asked for: the manager builds the method through its
    // constructors, and this is the only one added here.
    g->AjouterConstructeur(Creer<TConstructeurMethodeSmtpAsync>(AAttente));
    // ProtectionEnvoi is left unset, so a send has no guard unless the test puts one in.
    TypeParametresEmail r;
    g->GetMethodeEnvoiEMail(r.MethodeEnvoiEMail, AParametres);
    g->GetConvertisseurEMail(r.ConvertisseurEMail, AParametres);
    return r;
}

// The new mail already belongs to the batch, so filling it through the reference is enough and
// there is no separate step to add it.
void AjouterCourrier(TEnvoiCourriersHtml& ALot, const char16_t* ADestinataire) {
    TCourrierHtml& c = ALot.NouveauCourrierHtml();
    c.AjouterDestinataireDeGenre({u"", ADestinataire}, gdeDirect);
    c.SetObjet(u"Bonjour");
    c.SetContenuHtml(u"<html><body>Bonjour</body></html>");
}

// The same refusal as in the first test, now seen by the caller of a batch: 3 counts the mails
// tried, 1/3 the failed ones, and the server's own reply is kept as a sub-result. One refused
// recipient makes the whole result an error.
TEST(EnvoiAsynchrone, UnLotDontUnDestinataireEstRefuse) {
    BoucleEnvoi b;
    tests::TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, Refusant({"b@exemple.fr"}));
    const TypeParametresSmtp p = tests::ParametresBoucleLocale(serveur.Port());
    TEnvoiCourriersHtml lot(u"Produit", u"Produit 1.0", false, u"pc");
    for (const char16_t* d : {u"a@exemple.fr", u"b@exemple.fr", u"c@exemple.fr"})
        AjouterCourrier(lot, d);
    RefPtr<IResultat> r =
        lot.EnvoyerTout(ObjetsEnvoi(p, b.Attente), false, nullptr, false, nullptr);
    EXPECT_EQ(Utf16VersUtf8(r->GetMessage()),
              "Envoi d'e-mails : 3\r\n\r\nDes e-mails n'ont pas pu être envoyés : 1/3\r\n"
              "Le destinataire concerné est b@exemple.fr.");
    EXPECT_TRUE(r->EstErreur());
    ASSERT_EQ(r->NombreResultats(), 1);
    // 550 is SMTP's permanent refusal of a mailbox. Finding it shows that the server's reply
    // reached the caller and was not replaced by a general text.
    EXPECT_NE(r->GetResultats()[0]->GetMessage().find(u"550"), String::npos);
}

// Counts the journal entries whose recipient list is exactly this address. The closing bracket is
// part of the search, so a delivery to two recipients is not counted.
int NombreLivraisonsA(const tests::TServeurSmtpReel& AServeur, const std::string& AAdresse) {
    const Lignes journal = AServeur.Journal();
    return static_cast<int>(
        std::count_if(journal.begin(), journal.end(), [&](const std::string& l) {
            return l.find("\"a\": [\"" + AAdresse + "\"]") != std::string::npos;
        }));
}

TEST(EnvoiAsynchrone, LesCopiesConserveesPartentEtSontComptees) {
    BoucleEnvoi b;
    tests::TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, {});
    TypeParametresSmtp p = tests::ParametresBoucleLocale(serveur.Port());
    TypeInfoExpediteurSmtp info = p.GetInfoExpediteur();
    info.ConserverUneCopie = true;
    info.AdresseDesCopies = u"copies@exemple.fr";
    // Added under an address that is already present. The test needs this later entry, with its
    // copy settings, to be the one the send uses.
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    TEnvoiCourriersHtml lot(u"Produit", u"Produit 1.0", false, u"pc");
    AjouterCourrier(lot, u"a@exemple.fr");
    AjouterCourrier(lot, u"b@exemple.fr");
    RefPtr<IResultat> r =
        lot.EnvoyerTout(ObjetsEnvoi(p, b.Attente), false, nullptr, false, nullptr);
    EXPECT_EQ(Utf16VersUtf8(r->GetMessage()),
              "Envoi d'e-mails : 4 (dont 2 copies pour conservation)\r\n\r\nL'envoi s'est bien "
              "déroulé.");
    // Two mails with one copy each make the 4 in the message. The copies travel as deliveries of
    // their own, addressed to the copy address alone, and the originals still leave once.
    EXPECT_EQ(NombreLivraisonsA(serveur, "copies@exemple.fr"), 2);
    EXPECT_EQ(NombreLivraisonsA(serveur, "a@exemple.fr"), 1);
}

// With true as its second argument EnvoyerTout accepts a batch without mails, which makes it a
// check of the connection and the login: the session runs from the greeting to QUIT and no mail is
// begun.
TEST(EnvoiAsynchrone, UnLotDEssaiVideSeConnecteSAuthentifieEtDitQuit) {
    BoucleEnvoi b;
    TPairSmtpScripte pair({kAccueil, kEhlo, kAuth, kQuit});
    TEnvoiCourriersHtml lot(u"Produit", u"Produit 1.0", false, u"pc");
    RefPtr<IResultat> r =
        lot.EnvoyerTout(ObjetsEnvoi(tests::ParametresBoucleLocale(pair.Port()), b.Attente), true,
                        nullptr, false, nullptr);
    pair.Terminer();
    EXPECT_EQ(pair.Ecart(), "");
    const Lignes commandes = pair.Commandes();
    // rfind with position 0 can only match at the start, so this tests for a prefix.
    EXPECT_TRUE(std::none_of(commandes.begin(), commandes.end(),
                             [](const std::string& c) { return c.rfind("MAIL FROM", 0) == 0; }));
    EXPECT_EQ(Utf16VersUtf8(r->GetMessage()),
              "Envoi d'e-mails : 0\r\n\r\nL'envoi s'est bien déroulé.");
}

// The guard is asked before the exchange. One of the two addresses is outside the permitted
// domain, and that holds back the other mail as well.
TEST(EnvoiAsynchrone, UnRefusDuGardienNeLaissePartirAucunCourrier) {
    BoucleEnvoi b;
    TPairSmtpScripte pair({kAccueil, kEhlo, kAuth, kQuit});
    TypeParametresEmail objets = ObjetsEnvoi(tests::ParametresBoucleLocale(pair.Port()), b.Attente);
    objets.ProtectionEnvoi = Creer<TProtectionEnvoi>(true, std::vector<String>{u"exemple.fr"});
    TEnvoiCourriersHtml lot(u"Produit", u"Produit 1.0", false, u"pc");
    AjouterCourrier(lot, u"a@exemple.fr");
    AjouterCourrier(lot, u"b@ailleurs.org");
    RefPtr<IResultat> r = lot.EnvoyerTout(objets, false, nullptr, false, nullptr);
    EXPECT_EQ(Utf16VersUtf8(r->GetMessage()),
              "L'envoi de courriers électroniques à des adresses hors Velmont a été annulé.");
    EXPECT_TRUE(r->EstErreur());
    // The peer has a full session ready, so an empty list of reads means the client sent nothing,
    // not even EHLO.
    EXPECT_TRUE(pair.Lectures().empty()) << "the exchange began";
}

}  // namespace
}  // namespace vx
