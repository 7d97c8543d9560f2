/*
 * Starts real child processes and checks what arguments they received, which folder they ran in,
 * how they ended and what the caller is told. The fixture puts shell scripts in place of the
 * programs that open documents and talk to the desktop; each script writes its arguments to a file
 * of a temporary folder. A test therefore launches something, waits for the exit code and only
 * then reads the file. Waiting is checked twice: through the complete launch-and-wait call, with
 * or without a waiter object, and through the end-of-process condition alone, asked by hand.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SupportThreads.h"
#include "foundation/core/Exception.h"
#include "foundation/processus/ProcessusExterne.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/processus/ProcessusEnfant.h"
#include "platform/shell/OuvertureBureau.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// An absent or unreadable file gives an empty string, not an error. The tests then fail on the
// comparison of the content, and EtatProcessus relies on it to recognise a process that is gone.
std::string Lire(const fs::path& AChemin) {
    std::ifstream f(AChemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The state letter of /proc/<pid>/stat ('Z' for a zombie) of the process
// whose id is written in APid (a line as the shell's "echo $$" writes it);
// 0 once the process is gone. The state is the first word after the last
// ')', the name before it may hold blanks.
char EtatProcessus(const std::string& APid) {
    // With an empty id the path would become "/proc//stat", the statistics of the whole system. It
    // holds no ')' and would pass for a process that is gone, so the helper fails the test and
    // answers '?' instead of 0.
    EXPECT_FALSE(APid.empty());
    if (APid.empty()) return '?';
    const std::string stat = Lire("/proc/" + APid.substr(0, APid.find('\n')) + "/stat");
    const std::size_t fin = stat.rfind(')');
    // In "12 (my prog) S 1" the letter stands two places after the last ')', behind one blank. The
    // size check keeps the index inside the text when the line is empty or cut short.
    return fin == std::string::npos || fin + 2 >= stat.size() ? 0 : stat[fin + 2];
}

String U(const fs::path& AChemin) {
    return Utf8VersUtf16(AChemin.string());
}

// A waiter that asks the condition once, telling it the application stops,
// and keeps what was done to the windows.
class TAttenteArret : public Implements<TObjetInterfacable, IAttente> {
public:
    void Reveiller(TThread*) override {}
    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override {
        // The delay is only noted, never slept, so a test using this waiter does not depend on
        // real time.
        FPas = ADelai;
        FRepondu = ACondition->AttenteTerminee(true, false);
    }
    bool AttenteEnCours() override { return false; }
    // The address of a member serves as the token. ReactiverFenetres can then tell whether the
    // caller handed back the very pointer it got here.
    void* DesactiverFenetres() override {
        ++FDesactivations;
        return &FJeton;
    }
    void ReactiverFenetres(void* AFenetres) override {
        FReactiveAvecJeton = AFenetres == &FJeton;
        ++FReactivations;
    }
    int FJeton = 0, FDesactivations = 0, FReactivations = 0;
    bool FReactiveAvecJeton = false, FRepondu = false;
    std::uint64_t FPas = 0;
};

class LancementExterne : public tests::TestReglagesRestaures {
protected:
    // Both programs are replaced before each test, so opening a document runs a script and no
    // desktop program. The scripts write one argument per line, and their output file exists only
    // once they have run, which lets a test prove that nothing was opened.
    void SetUp() override {
        Regler(&plateforme::DefinirProgrammeOuverture, &plateforme::ProgrammeOuverture,
               Script("ouvreur", "printf '%s\\n' \"$@\" > ouvreur.args"));
        Regler(&plateforme::DefinirProgrammeMessagesBureau, &plateforme::ProgrammeMessagesBureau,
               Script("messages", "printf '%s\\n' \"$@\" > messages.args"));
    }
    // An executable script of the test's folder, run in that folder.
    std::string Script(const std::string& ANom, const std::string& ACorps) {
        // The script changes to the test's folder first, so a relative name such as "prog.args"
        // lands there whatever working folder the launch gave. The single quotes keep a path with
        // blanks in one piece.
        const fs::path p = FDossier.Ecrire(
            ANom, "#!/bin/sh\ncd '" + FDossier.Chemin().string() + "'\n" + ACorps + "\n");
        // The script is started by its own path, so it needs the right to execute; a plain written
        // file would not have it.
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    }
    // Waits without limit for the child of a holder and gives its exit code.
    static std::uint32_t CodeFinal(IHandle* AHandle) {
        // The wait comes before the exit code is read, since the code is final only once the child
        // has ended. It may also be called on a child that ended earlier.
        plateforme::ProcessusAttendable p(AHandle->GetHandle());
        EXPECT_EQ(plateforme::AttendreObjet(p, plateforme::kDelaiInfini), 0);
        std::uint32_t code = 0;
        EXPECT_TRUE(plateforme::CodeSortieProcessus(AHandle->GetHandle(), code));
        return code;
    }

    // Built with the fixture, hence anew for each test: a file left by one test cannot satisfy
    // another.
    tests::TDossierTemporaire FDossier;
};

// The parameter line is split into words and quotes are removed, but no shell expands it: "$HOME"
// stays as written and ";x" is an ordinary word. The script puts brackets around each argument, so
// "b c" is seen to arrive as one.
TEST_F(LancementExterne, UnProgrammeRecoitSesParametresMotAMot) {
    const String prog = Utf8VersUtf16(Script("prog", "printf '[%s]' \"$@\" > prog.args; exit 7"));
    // The holder starts with the invalid value, so the later check proves that the launch stored a
    // handle in it.
    const RefPtr<IHandle> h = CreerHandle(INVALID_HANDLE_VALUE);
    ASSERT_TRUE(ProcessusExterne::Executer(prog, u"-a 'b c' \"$HOME\" ;x", u"", u"open", true,
                                           SW_SHOWNORMAL, false, h.get()));
    ASSERT_NE(h->GetHandle(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(CodeFinal(h.get()), 7u);
    EXPECT_EQ(Lire(FDossier / "prog.args"), "[-a][b c][$HOME][;x]");
}

// "$#" is the number of arguments the script got. It is 0 although "-a b" was given, because the
// flag after the verb is false.
TEST_F(LancementExterne, SansAAvecParametresLesParametresNeSontPasPasses) {
    const String prog = Utf8VersUtf16(Script("prog", "echo $# > prog.args"));
    const RefPtr<IHandle> h = CreerHandle(INVALID_HANDLE_VALUE);
    ASSERT_TRUE(
        ProcessusExterne::Executer(prog, u"-a b", u"", u"", false, SW_SHOW, false, h.get()));
    EXPECT_EQ(CodeFinal(h.get()), 0u);
    EXPECT_EQ(Lire(FDossier / "prog.args"), "0\n");
}

// The file name is relative and its content is the output of pwd, so both the place where it
// appears and what it says prove the working folder.
TEST_F(LancementExterne, LeDossierDeTravailEstCeluiDonne) {
    const fs::path sous = FDossier.Dossier("travail");
    const RefPtr<IHandle> h = CreerHandle(INVALID_HANDLE_VALUE);
    ASSERT_TRUE(ProcessusExterne::ExecuterArguments(u"/bin/sh", {u"-c", u"pwd > ici.txt"}, U(sous),
                                                    u"", SW_HIDE, false, h.get()));
    EXPECT_EQ(CodeFinal(h.get()), 0u);
    EXPECT_EQ(Lire(sous / "ici.txt"), sous.string() + "\n");
}

// A file that is not a program is handed to the opener, with its path as the sole argument: the
// word "ignore" is dropped even though parameters are allowed. The holder then follows the opener
// script, whose exit code is 0.
TEST_F(LancementExterne, UnDocumentVaALOuvreur) {
    const fs::path doc = FDossier.Ecrire("rapport.pdf");
    const RefPtr<IHandle> h = CreerHandle(INVALID_HANDLE_VALUE);
    ASSERT_TRUE(
        ProcessusExterne::Executer(U(doc), u"ignore", u"", u"open", true, SW_SHOW, false, h.get()));
    EXPECT_EQ(CodeFinal(h.get()), 0u);
    EXPECT_EQ(Lire(FDossier / "ouvreur.args"), doc.string() + "\n");
    // Without a holder, the opener's answer is awaited before returning.
    fs::remove(FDossier / "ouvreur.args");
    // Nothing here waits for the script, so the read below succeeds only if the call returned
    // after the opener had finished. The earlier output was removed first, otherwise it would hide
    // a launch that did nothing.
    ASSERT_TRUE(ProcessusExterne::Executer(U(doc), u"", u"", u"", false, SW_SHOW, true));
    EXPECT_EQ(Lire(FDossier / "ouvreur.args"), doc.string() + "\n");
}

// Each case is launched twice, differing only in the last argument. With false the call returns
// false and leaves the code as the last error; with true it throws an exception whose message
// holds the file, the code and its text.
TEST_F(LancementExterne, EchecsDeLancement) {
    struct Cas {
        String Fichier, Parametres, Verbe;
        plateforme::CodeErreur Code;
    };
    // The cases are a path that does not exist, a quote that is never closed, a verb other than
    // opening, and an address whose scheme is refused.
    const Cas cas[] = {
        {U(FDossier / "absent"), u"", u"open", plateforme::ERROR_FILE_NOT_FOUND},
        {u"/bin/sh", u"-c 'exit 0", u"open", plateforme::ERROR_INVALID_PARAMETER},
        {u"/bin/sh", u"", u"print", plateforme::ERROR_NOT_SUPPORTED},
        {u"javascript:alert(1)", u"", u"open", plateforme::ERROR_ACCESS_DENIED},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Fichier));
        EXPECT_FALSE(ProcessusExterne::Executer(c.Fichier, c.Parametres, u"", c.Verbe, true,
                                                SW_SHOW, false));
        // Read directly after the failed call, because a later system call may replace the last
        // error.
        EXPECT_EQ(plateforme::DerniereErreur(), c.Code);
        try {
            ProcessusExterne::Executer(c.Fichier, c.Parametres, u"", c.Verbe, true, SW_SHOW, true);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Format(u"Impossible de lancer %0:s (%1:d - %2:s).",
                                          {c.Fichier, static_cast<std::int32_t>(c.Code),
                                           plateforme::TexteErreur(c.Code)}));
        }
    }
    // None of the failures fell back on the opener, not even the refused address.
    EXPECT_FALSE(fs::exists(FDossier / "ouvreur.args"));
}

TEST_F(LancementExterne, AttendreSansAttenteDonneLeCodeDeSortie) {
    // The starting value 99 is neither expected code, so a variable left untouched cannot pass.
    // The short sleep keeps the child alive long enough for the call to have something to wait
    // for.
    std::uint32_t code = 99;
    // Delay 0: no limit.
    EXPECT_TRUE(ProcessusExterne::ExecuterEtAttendre(u"/bin/sh", u"-c 'sleep 0.2; exit 4'", u"",
                                                     u"", true, SW_HIDE, false, code, nullptr, 0));
    EXPECT_EQ(code, 4u);
    EXPECT_TRUE(ProcessusExterne::ExecuterEtAttendre(u"/bin/sh", u"-c 'exit 0'", u"", u"", true,
                                                     SW_HIDE, false, code, nullptr, 60000));
    EXPECT_EQ(code, 0u);
}

// A launch that fails resets the code from 99 to 0. The windows are disabled before the launch is
// tried, so they must be enabled again on this path too, exactly once.
TEST_F(LancementExterne, UnLancementManqueNAttendRien) {
    std::uint32_t code = 99;
    TAttenteArret* attente = Creer<TAttenteArret>();
    // The test reads the counters through the plain pointer after the call, so it keeps a
    // reference of its own for as long as it needs the waiter.
    RefPtr<IAttente> garde(attente);
    EXPECT_FALSE(ProcessusExterne::ExecuterEtAttendre(U(FDossier / "absent"), u"", u"", u"", true,
                                                      SW_HIDE, false, code, attente, 0));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(attente->FDesactivations, 1);
    EXPECT_EQ(attente->FReactivations, 1);
}

// The child writes its process id, then sleeps longer than the test lasts;
// the wait gives up, ends it and reports 1460.
TEST_F(LancementExterne, UnEnfantQuiDepasseLeDelaiEstTermineAvec1460) {
    // exec replaces the shell with sleep under the same process id. Without it sleep would be a
    // second process, and the id in pid.txt would be that of the shell only.
    const String prog = Utf8VersUtf16(Script("long", "echo $$ > pid.txt; exec sleep 600"));
    std::uint32_t code = 0;
    EXPECT_FALSE(ProcessusExterne::ExecuterEtAttendre(prog, u"", u"", u"", false, SW_HIDE, false,
                                                      code, nullptr, 300));
    EXPECT_EQ(code, 1460u);
    // Killed and collected before the wait returned: no zombie is left.
    EXPECT_EQ(EtatProcessus(Lire(FDossier / "pid.txt")), 0);
}

// Whichever way the wait ends, the child is collected before it returns.
TEST_F(LancementExterne, AucunZombieNeResteApresLAttente) {
    // The cases cross the two ways of waiting, with and without a waiter, with the two ways of
    // ending: by the child itself or by the limit. A Delai of 0 means no limit.
    struct Cas {
        const char* Nom;
        const char* Corps;
        bool AvecAttente;
        std::uint64_t Delai;
        bool Resultat;
        std::uint32_t Code;
    };
    const Cas cas[] = {
        {"sans attente", "echo $$ > pid.txt; exit 6", false, 0, true, 6u},
        {"attente bloquante", "echo $$ > pid.txt; exit 7", true, 0, true, 7u},
        {"delai depasse", "echo $$ > pid.txt; exec sleep 600", false, 300, false, 1460u},
        {"delai depasse avec attente", "echo $$ > pid.txt; exec sleep 600", true, 300, false,
         1460u},
    };
    const RefPtr<IAttente> attente = Creer<TAttenteBloquante>();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Otherwise a child that failed to write its id would be judged by that of the previous
        // case.
        fs::remove(FDossier / "pid.txt");
        const String prog = Utf8VersUtf16(Script("enfant", c.Corps));
        std::uint32_t code = 99;
        EXPECT_EQ(
            ProcessusExterne::ExecuterEtAttendre(prog, u"", u"", u"", false, SW_HIDE, false, code,
                                                 c.AvecAttente ? attente.get() : nullptr, c.Delai),
            c.Resultat);
        EXPECT_EQ(code, c.Code);
        // A zombie keeps its entry in /proc with the letter 'Z', so 0 shows that the child was
        // collected and not merely ended.
        EXPECT_EQ(EtatProcessus(Lire(FDossier / "pid.txt")), 0);
    }
}

TEST_F(LancementExterne, AvecUneAttenteBloquante) {
    const RefPtr<IAttente> attente = Creer<TAttenteBloquante>();
    std::uint32_t code = 0;
    EXPECT_TRUE(ProcessusExterne::ExecuterEtAttendre(u"/bin/sh", u"-c 'exit 5'", u"", u"", true,
                                                     SW_HIDE, false, code, attente.get(), 0));
    EXPECT_EQ(code, 5u);
}

// The waiter reports the stop on its single question, so the call must end the child at once
// instead of waiting out the 600 seconds. It leaves by EAbort, and the windows must still be
// enabled with the token received.
TEST_F(LancementExterne, LArretDeLApplicationTermineLEnfantEtAbandonne) {
    TAttenteArret* attente = Creer<TAttenteArret>();
    RefPtr<IAttente> garde(attente);
    std::uint32_t code = 99;
    EXPECT_THROW(ProcessusExterne::ExecuterEtAttendre(u"/bin/sleep", u"600", u"", u"", true,
                                                      SW_HIDE, false, code, attente, 0),
                 EAbort);
    EXPECT_TRUE(attente->FRepondu);
    // The waiter is given a step of 1000 even though the limit is 0, that is, none.
    EXPECT_EQ(attente->FPas, 1000u);
    EXPECT_EQ(attente->FDesactivations, 1);
    EXPECT_EQ(attente->FReactivations, 1);
    EXPECT_TRUE(attente->FReactiveAvecJeton);
}

// Asks the condition directly, with no waiter between, so each test chooses when it is asked and
// what it is told.
class ConditionAttenteFinProcessus : public LancementExterne {
protected:
    // The child sleeps longer than the test lasts, so it ends only because the condition or the
    // test ended it.
    RefPtr<IHandle> LancerLong() {
        const RefPtr<IHandle> h = CreerHandle(INVALID_HANDLE_VALUE);
        EXPECT_TRUE(ProcessusExterne::ExecuterArguments(u"/bin/sleep", {u"600"}, u"", u"", SW_HIDE,
                                                        true, h.get()));
        return h;
    }
    struct Resultat {
        std::uint32_t Code = 0;
        bool Delai = false, Arret = false;
    };
    // Gathers the three output values in one result. Inside the tests of this fixture the name
    // hides the Lire that reads a file.
    static Resultat Lire(IConditionAttenteFinProcessus* ACondition) {
        Resultat r;
        ACondition->ResultatProcessus(r.Code, r.Delai, r.Arret);
        return r;
    }
};

TEST_F(ConditionAttenteFinProcessus, LEcheanceTermineLEnfantAvec1460) {
    // Created before the condition, so that its deadline is counted on the manual clock. With a
    // limit of 5000 the condition is not met at 0 nor at exactly 5000, and is met at 5001.
    test::TTickCountManuel horloge;
    const RefPtr<IHandle> h = LancerLong();
    const RefPtr<TConditionAttenteFinProcessus> c = Creer<TConditionAttenteFinProcessus>(h, 5000);
    EXPECT_FALSE(c->AttenteTerminee(false, false));
    horloge.Avancer(5000);
    EXPECT_FALSE(c->AttenteTerminee(false, true));  // not earlier than now yet
    horloge.Avancer(1);
    EXPECT_TRUE(c->AttenteTerminee(false, false));
    const Resultat r = Lire(c.get());
    EXPECT_EQ(r.Code, 1460u);
    EXPECT_TRUE(r.Delai);
    EXPECT_FALSE(r.Arret);
    // 1460 does not fit in the eight bits of a Unix exit status, so the handle has to report the
    // code given when the child was ended.
    EXPECT_EQ(CodeFinal(h.get()), 1460u);
    EXPECT_TRUE(c->AttenteTerminee(false, false));  // stays met
}

TEST_F(ConditionAttenteFinProcessus, SansDelaiPasDEcheance) {
    test::TTickCountManuel horloge;
    const RefPtr<IHandle> h = LancerLong();
    const RefPtr<TConditionAttenteFinProcessus> c = Creer<TConditionAttenteFinProcessus>(h, 0);
    // Half of the 64-bit range is far beyond any real limit, yet leaves room to add it to the
    // current tick without overflow.
    horloge.Avancer(INT64_MAX / 2);
    EXPECT_FALSE(c->AttenteTerminee(false, false));
    ASSERT_TRUE(plateforme::TerminerProcessus(h->GetHandle(), 9));
    // Waits until the child has really ended; asked earlier, the condition could still find it
    // running.
    EXPECT_EQ(CodeFinal(h.get()), 9u);
    EXPECT_TRUE(c->AttenteTerminee(false, false));
    EXPECT_EQ(Lire(c.get()).Code, 9u);
    EXPECT_FALSE(Lire(c.get()).Delai);
}

// A stop ends the child with code 0 and is reported as a stop, not as a passed limit.
TEST_F(ConditionAttenteFinProcessus, LArretTermineLEnfantAvecZero) {
    const RefPtr<IHandle> h = LancerLong();
    const RefPtr<TConditionAttenteFinProcessus> c = Creer<TConditionAttenteFinProcessus>(h, 0);
    EXPECT_TRUE(c->AttenteTerminee(true, false));
    const Resultat r = Lire(c.get());
    EXPECT_TRUE(r.Arret);
    EXPECT_FALSE(r.Delai);
    EXPECT_EQ(CodeFinal(h.get()), 0u);
}

TEST_F(ConditionAttenteFinProcessus, UnEnfantFiniNEstPlusTermine) {
    const RefPtr<IHandle> h = CreerHandle(INVALID_HANDLE_VALUE);
    ASSERT_TRUE(ProcessusExterne::ExecuterArguments(u"/bin/sh", {u"-c", u"exit 3"}, u"", u"",
                                                    SW_HIDE, true, h.get()));
    // The child's end is awaited before the condition exists, so its first question meets a
    // finished process. The child's own end takes precedence over the stop: the code stays 3 and
    // no stop is reported.
    EXPECT_EQ(CodeFinal(h.get()), 3u);
    const RefPtr<TConditionAttenteFinProcessus> c = Creer<TConditionAttenteFinProcessus>(h, 1);
    // The application stops, but the child had already ended by itself.
    EXPECT_TRUE(c->AttenteTerminee(true, false));
    const Resultat r = Lire(c.get());
    EXPECT_EQ(r.Code, 3u);
    EXPECT_FALSE(r.Arret);
}

// A file goes to the desktop messages program as a URI, searched for within the arguments because
// others surround it. A folder written with a final "/" goes to the opener, with that "/" kept. A
// path that does not exist throws.
TEST_F(LancementExterne, AfficherUnFichierOuUnDossier) {
    const fs::path doc = FDossier.Ecrire("sous/doc.txt");
    AfficherDansExplorateur(U(doc));
    EXPECT_NE(Lire(FDossier / "messages.args")
                  .find("array:string:" + plateforme::UriFichier(doc.string())),
              std::string::npos);
    EXPECT_FALSE(fs::exists(FDossier / "ouvreur.args"));
    AfficherDansExplorateur(U(FDossier / "sous") + u"/");
    EXPECT_EQ(Lire(FDossier / "ouvreur.args"), (FDossier / "sous").string() + "/\n");
    EXPECT_THROW(AfficherDansExplorateur(U(FDossier / "absent.txt")), Exception);
}

}  // namespace
}  // namespace vx
