// The configuration thread over a settings file in the test's own folder,
// with the machine's default proxy settings in a machine store of that
// folder. The thread's writes and re-reads are seen through the main-thread
// wake-up it gives after each; a pass of its loop is waited for with a
// treatment that ends at its second call (the pass before is then over).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <vector>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "http/configuration/ThreadConfigClientsHttp.h"
#include "platform/http/ProxyParDefaut.h"
#include "platform/registre/Registre.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/DossierTemporaire.h"
#include "testing/TickCountManuel.h"
#include "testing/TubesBruts.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
namespace pf = plateforme;

// The longest any wait of these tests lasts: a safety net, never reached
// when the thread behaves.
constexpr auto kAttenteMax = std::chrono::seconds(30);

// Counts the main-thread wake-ups; can hold the thread in its first one.
class TReveilsPrincipal {
public:
    // The hook runs on whichever thread asks for the wake-up, so it blocks the configuration
    // thread and not the test.
    TReveilsPrincipal() {
        FAncien = DefinirCrochetReveilThreadPrincipal([this](TThread*) {
            std::unique_lock verrou(FMutex);
            ++FNombre;
            // Counting and notifying come before the hold, so AttendreAuMoins can see a wake-up
            // whose thread is still blocked in it.
            FCondition.notify_all();
            // The wait gives up FMutex while it blocks, which lets the test call Nombre,
            // AttendreAuMoins and Relacher in the meantime. When FRetenir is false it returns at
            // once.
            FCondition.wait(verrou, [this] { return !FRetenir; });
        });
    }
    // A thread still held must be let go before the hook is put back, or it would stay blocked on
    // a condition variable that is being destroyed.
    ~TReveilsPrincipal() {
        Relacher();
        DefinirCrochetReveilThreadPrincipal(FAncien);
    }
    int Nombre() {
        std::lock_guard verrou(FMutex);
        return FNombre;
    }
    // ANombre is a total since construction, not a number of further wake-ups. Callers therefore
    // read Nombre() first and ask for that value plus one. The answer is False when kAttenteMax
    // runs out.
    bool AttendreAuMoins(int ANombre) {
        std::unique_lock verrou(FMutex);
        return FCondition.wait_for(verrou, kAttenteMax, [&] { return FNombre >= ANombre; });
    }
    // Takes effect at the next wake-up and keeps holding until Relacher; a wake-up that has
    // already returned is not affected.
    void Retenir() {
        std::lock_guard verrou(FMutex);
        FRetenir = true;
    }
    void Relacher() {
        std::lock_guard verrou(FMutex);
        FRetenir = false;
        FCondition.notify_all();
    }

private:
    std::mutex FMutex;
    std::condition_variable FCondition;
    int FNombre = 0;
    // Guarded by FMutex like FNombre, because the test sets it while the thread reads it inside
    // the hook.
    bool FRetenir = false;
    TCrochetReveilThreadPrincipal FAncien;
};

// A one-shot signal between the configuration thread and a waiting test. The flag stays set until
// a wait consumes it, so a wake-up that arrives before Attendre is not lost.
class TReveilEssai : public Implements<TObjetInterfacable, IReveilThread> {
public:
    void Reveiller(TThread*) override {
        std::lock_guard verrou(FMutex);
        FReveille = true;
        FCondition.notify_all();
    }
    // Returns after a wake-up or after 200 ms, without telling which. The caller has to test its
    // own condition again after each return.
    void Attendre() {
        std::unique_lock verrou(FMutex);
        FCondition.wait_for(verrou, std::chrono::milliseconds(200), [this] { return FReveille; });
        // Cleared under the same lock as the wait, so several wake-ups that came before this point
        // count as one.
        FReveille = false;
    }

private:
    std::mutex FMutex;
    std::condition_variable FCondition;
    bool FReveille = false;
};

// A treatment whose every call runs AAction (call number from 1); it ends
// when AAction answers True.
class TTraitementEssai : public TTraitementConfigClientsHttp {
public:
    using Action = std::function<bool(TypeConfigClientsHttp&, int)>;
    // AReveil may be null: TraitementSansReveilTermineEtAbandonne builds a treatment that wakes
    // nobody.
    TTraitementEssai(RefPtr<IReveilThread> AReveil, Action AAction)
        : TTraitementConfigClientsHttp(std::move(AReveil)), FAction(std::move(AAction)) {}
    void Traiter(TypeConfigClientsHttp& AConfig) override {
        // Counted even once ended: the thread must not call it then.
        const int appel = ++FAppels;
        // GetAcheve is tested first, so AAction is not run again once the treatment has ended,
        // even though FAppels still grows.
        if (!GetAcheve() && FAction(AConfig, appel)) Achever();
    }
    // Atomic because the tests read it from their own thread while the configuration thread may be
    // incrementing it.
    std::atomic<int> FAppels{0};

private:
    Action FAction;
};

// Waits until the condition ends the wait (raising what it raises).
void AttendreFin(TThreadConfigClientsHttp& AThread, const RefPtr<ITraitementConfigClientsHttp>& A,
                 TReveilEssai& AReveil) {
    // The condition is given both the thread and the treatment, so the wait can also end because
    // the thread died. ThreadMortLesAttentesLevent relies on this.
    const RefPtr<IConditionFinDAttente> condition(
        vx::Creer<TConditionFinDAttenteTraitementConfigClientsHttp>(&AThread, A));
    const auto limite = std::chrono::steady_clock::now() + kAttenteMax;
    while (!condition->AttenteTerminee(false, false)) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with a failure recorded.
        ASSERT_LT(std::chrono::steady_clock::now(), limite) << "the treatment never ended";
        // This pause lasts at most 200 ms, which keeps the deadline above checked even if no
        // wake-up ever comes.
        AReveil.Attendre();
    }
}

// One whole pass of the loop after the current one.
void Synchroniser(TThreadConfigClientsHttp& AThread) {
    // Changes are made on the test's thread but written by the configuration thread, so tests call
    // this before they look at the file or count wake-ups. Call 1 signals the event and answers
    // False; call 2 answers True and ends the treatment. Work pending before call 1 has then had a
    // full pass.
    const RefPtr<TReveilEssai> reveil(vx::Creer<TReveilEssai>());
    const RefPtr<ITraitementConfigClientsHttp> t(
        vx::Creer<TTraitementEssai>(reveil, [&AThread](TypeConfigClientsHttp&, int AAppel) {
            // The signal asks for the second pass straight away, instead of leaving call 2 to
            // whatever next wakes the loop.
            if (AAppel == 1) AThread.SignalerEvenement();
            return AAppel >= 2;
        }));
    AThread.AjouterTraitement(t.get());
    AttendreFin(AThread, t, *reveil);
}

class ThreadConfigClientsHttp : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any thread starts, so default proxy settings are read and written in the
        // test's folder and not in the real machine store.
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale,
                                   (FDossier.Chemin() / "machine").string());
        fs::create_directories(Dossier());
    }
    void TearDown() override {
        // The thread is stopped first, so that it is no longer running when the machine store's
        // folder is changed.
        Arreter();
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, "");
    }
    fs::path Dossier() const { return FDossier.Chemin() / "Commun"; }
    fs::path Fichier() const { return Dossier() / "ConfigClientsHttp.xcfg"; }
    fs::path Corrompu() const { return Dossier() / "ConfigClientsHttp.corrompu.xcfg"; }

    // Returns once the thread has finished its initialisation, so the first GetCopieConfig already
    // reflects the file or the seed values. The reference is valid until Arreter destroys the
    // thread. A zero delay leaves the thread's own setting alone.
    TThreadConfigClientsHttp& Demarrer(std::int64_t ADelaiAttente = 0) {
        FThread = std::make_unique<TThreadConfigClientsHttp>(
            Utf8VersUtf16(Dossier().string() + "/"), u"Essai/1.0");
        // Done before Start, so the loop has the requested delay from its first pass.
        if (ADelaiAttente > 0) FThread->SetDelaiAttenteMs(ADelaiAttente);
        FThread->Start();
        FThread->AttendreFinInitialisation();
        return *FThread;
    }
    // Does nothing when no thread was started. Otherwise the order matters: ask for the stop, wait
    // for the thread to end, and only then destroy the object it runs on. It also works on a
    // thread that a test has already waited for.
    void Arreter() {
        if (!FThread) return;
        FThread->DemanderArret();
        FThread->WaitFor();
        FThread.reset();
    }
    // Must be called before Demarrer when the content is meant to be found at loading. The stream
    // is a temporary, so the file is flushed and closed when the statement ends.
    void EcrireFichier(const std::string& AVersion1) {
        std::ofstream(Fichier()) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"1\">"
                                 << AVersion1 << "</ROOT>";
    }
    // A file that cannot be opened gives an empty string, so a search for expected text fails as a
    // plain test failure.
    std::string LireFichier() const {
        std::ifstream f(Fichier());
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // Declared first because FVerrous builds its path from it; members are destroyed in reverse
    // order, so the folder outlives everything that uses it.
    tests::TDossierTemporaire FDossier;
    // The file's mutex in the test's own locks folder.
    tests::TVariableEnvironnement FVerrous{"VELMONT_VERROUS_MACHINE",
                                           (FDossier.Chemin() / "verrous").string()};
    // Declared before FThread so that the hook is still in place whenever the thread object is
    // destroyed.
    TReveilsPrincipal FReveils;
    std::unique_ptr<TThreadConfigClientsHttp> FThread;
};

// The setters work from the caller's copy. If that copy is older than the thread's configuration,
// the call refreshes it and drops the requested change; the caller has to call again. True means
// that the copy was altered, not that the value was accepted.
TEST_F(ThreadConfigClientsHttp, CopieEnRetardRafraichieSansChangement) {
    TThreadConfigClientsHttp& t = Demarrer();
    TypeConfigClientsHttp copie = t.GetCopieConfig();
    TypeConfigClientsHttp autre = t.GetCopieConfig();
    EXPECT_TRUE(t.SetProxyHttpVelmont(u"a:1", autre));
    EXPECT_EQ(autre.GetProxyHttpVelmont(), u"a:1");

    // copie still has the revision from before a:1, so this call brings it a:1 and does not apply
    // b:2.
    EXPECT_TRUE(t.SetProxyHttpVelmont(u"b:2", copie));
    EXPECT_EQ(copie.GetProxyHttpVelmont(), u"a:1");
    EXPECT_EQ(copie.GetRevision(), t.GetCopieConfig().GetRevision());
    // The same call now starts from the current revision, so b:2 goes in.
    EXPECT_TRUE(t.SetProxyHttpVelmont(u"b:2", copie));
    EXPECT_EQ(copie.GetProxyHttpVelmont(), u"b:2");
    // Nothing to change: the copy stays.
    EXPECT_FALSE(t.SetProxyHttpVelmont(u"b:2", copie));
}

TEST_F(ThreadConfigClientsHttp, GraineEtEcritureDuFichier) {
    TThreadConfigClientsHttp& t = Demarrer();
    TypeConfigClientsHttp copie = t.GetCopieConfig();
    EXPECT_EQ(copie.GetUserAgent(), u"Essai/1.0");
    EXPECT_EQ(copie.GetTabExceptionsProxiesConnues(),
              (TypeListeNoms{u"<local>", u"127.0.0.1", u"localhost"}));
    EXPECT_EQ(copie.GetTabUrlTest().size(), 2u);
    // Seed values alone do not cause a write; the file appears only after the first change.
    EXPECT_FALSE(fs::exists(Fichier()));  // nothing changed yet

    t.SetGroupeFichier("");
    t.SetProxyHttpVelmont(u"p:1", copie);
    // Without this the file could be read before the configuration thread has written p:1.
    Synchroniser(t);
    const std::string contenu = LireFichier();
    EXPECT_NE(contenu.find("<ROOT VERSION=\"1\">"), std::string::npos);
    EXPECT_NE(contenu.find("<ProxyHttpVelmont>p:1</ProxyHttpVelmont>"), std::string::npos);
    struct stat infos {};
    ASSERT_EQ(::stat(Fichier().c_str(), &infos), 0);
    // The mask removes the file type bits from st_mode. 0660 leaves reading and writing to the
    // owner and the group, and nothing to others.
    EXPECT_EQ(infos.st_mode & 0777, 0660u);
    // Narrowed again after a write by a program that does not.
    ::chmod(Fichier().c_str(), 0644);
    // The value has to differ from p:1, since an unchanged setting would cause no write and the
    // mode would stay at 0644.
    t.SetProxyHttpVelmont(u"p:2", copie);
    Synchroniser(t);
    ASSERT_EQ(::stat(Fichier().c_str(), &infos), 0);
    EXPECT_EQ(infos.st_mode & 0777, 0660u);
}

TEST_F(ThreadConfigClientsHttp, NomAvecBarreRefuseUrlsAcceptees) {
    TThreadConfigClientsHttp& t = Demarrer();
    TypeConfigClientsHttp copie = t.GetCopieConfig();
    const std::int32_t revision = copie.GetRevision();
    for (const char16_t* nom : {u"a/b"}) {
        try {
            t.AjouterProxyConnu(nom, copie);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Un nom de serveur ne doit pas contenir le caractère \"/\"");
        }
        EXPECT_THROW(t.AjouterExceptionProxiesConnue(nom, copie), Exception);
        // The new name is refused although x was never added, so the check does not depend on the
        // old name being in the list.
        EXPECT_THROW(t.RenommerProxyConnu(u"x", nom, copie), Exception);
    }
    // Gives the thread a whole pass in which a change wrongly kept would have been written; only
    // then do the unchanged revision and the absent file prove anything.
    Synchroniser(t);
    EXPECT_EQ(t.GetCopieConfig().GetRevision(), revision);
    EXPECT_FALSE(fs::exists(Fichier()));
    EXPECT_TRUE(t.AjouterUrlTest(u"https://127.0.0.1/a/b", copie));
    EXPECT_TRUE(t.AjouterUrlConfigProxiesConnue(u"http://127.0.0.1/p.pac", copie));
    EXPECT_TRUE(ListeTriee::Contient(copie.GetTabUrlTest(), u"https://127.0.0.1/a/b"));
}

// Each known list, renamed in and emptied through the thread: the change
// reaches that list alone, and only server names refuse a "/".
TEST_F(ThreadConfigClientsHttp, ListesConnuesRenommeesEtVidees) {
    using T = TThreadConfigClientsHttp;
    using C = TypeConfigClientsHttp;
    // One row for each known list, holding pointers to the thread's methods that change it and to
    // the copy's method that reads it, so one test body serves all the lists.
    struct TCas {
        const char* Liste;
        bool (T::*Ajouter)(StringView, C&);
        bool (T::*Renommer)(StringView, StringView, C&);
        bool (T::*SupprimerTab)(const TypeListeNoms&, C&);
        const TypeListeNoms& (C::*Lire)() const;
        const char16_t* Prefixe;
        // True for lists of server names, where a "/" is refused; False for lists of URLs, which
        // cannot do without one.
        bool NomDeServeur;
    };
    const TCas cas[] = {
        {"proxies", &T::AjouterProxyConnu, &T::RenommerProxyConnu, &T::SupprimerTabProxiesConnus,
         &C::GetTabProxiesConnus, u"", true},
        {"exceptions", &T::AjouterExceptionProxiesConnue, &T::RenommerExceptionProxiesConnue,
         &T::SupprimerTabExceptionsProxiesConnues, &C::GetTabExceptionsProxiesConnues, u"", true},
        {"scripts", &T::AjouterUrlConfigProxiesConnue, &T::RenommerUrlConfigProxiesConnue,
         &T::SupprimerTabUrlConfigProxiesConnues, &C::GetTabUrlConfigProxiesConnues, u"http://",
         false},
        {"tests", &T::AjouterUrlTest, &T::RenommerUrlTest, &T::SupprimerTabUrlTest,
         &C::GetTabUrlTest, u"https://", false},
    };
    // Takes the lists in the order of cas, so index j means the same list in avant, in apres and
    // in the table.
    const auto toutes = [&](const C& AConfig) {
        std::vector<TypeListeNoms> r;
        for (const TCas& c : cas) r.push_back((AConfig.*c.Lire)());
        return r;
    };
    TThreadConfigClientsHttp& t = Demarrer();
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Liste);
        const TCas& c = cas[i];
        const String alpha = String(c.Prefixe) + u"alpha.essai";
        const String beta = String(c.Prefixe) + u"beta.essai";
        const String gamma = String(c.Prefixe) + u"gamma.essai";
        TypeConfigClientsHttp copie = t.GetCopieConfig();
        ASSERT_TRUE((t.*c.Ajouter)(alpha, copie));
        ASSERT_TRUE((t.*c.Ajouter)(beta, copie));
        // Taken after both additions, so the comparison below sees the effect of the rename alone.
        std::vector<TypeListeNoms> avant = toutes(copie);

        EXPECT_TRUE((t.*c.Renommer)(alpha, gamma, copie));
        const TypeListeNoms& liste = (copie.*c.Lire)();
        EXPECT_FALSE(ListeTriee::Contient(liste, alpha));
        EXPECT_TRUE(ListeTriee::Contient(liste, beta));
        EXPECT_TRUE(ListeTriee::Contient(liste, gamma));
        std::vector<TypeListeNoms> apres = toutes(copie);
        for (std::size_t j = 0; j < std::size(cas); ++j)
            if (j != i) {
                EXPECT_EQ(apres[j], avant[j]) << cas[j].Liste;
            }
        if (c.NomDeServeur) {
            EXPECT_THROW((t.*c.Renommer)(beta, u"x/y", copie), Exception);
        }

        // A new snapshot, so that the removal is judged by itself and not together with the
        // rename.
        avant = toutes(copie);
        // Both names go in a single call. Alpha is not passed, because the rename has already
        // replaced it with gamma.
        EXPECT_TRUE((t.*c.SupprimerTab)({beta, gamma}, copie));
        EXPECT_FALSE(ListeTriee::Contient((copie.*c.Lire)(), beta));
        EXPECT_FALSE(ListeTriee::Contient((copie.*c.Lire)(), gamma));
        apres = toutes(copie);
        for (std::size_t j = 0; j < std::size(cas); ++j)
            if (j != i) {
                EXPECT_EQ(apres[j], avant[j]) << cas[j].Liste;
            }
        // Nothing left to take out: the copy stays.
        EXPECT_FALSE((t.*c.SupprimerTab)({beta, gamma}, copie));
    }
}

TEST_F(ThreadConfigClientsHttp, ProxyConnuAvecBarreRetireAuChargement) {
    EcrireFichier(
        "<Version1><ProxiesConnus><Proxy>x/y</Proxy><Proxy>z:1</Proxy></ProxiesConnus>"
        "<ExceptionsProxiesConnues><Exception>e/f</Exception></ExceptionsProxiesConnues>"
        "</Version1>");
    // Read before the thread starts, because the rewrite of the cleaned list may already happen
    // while it initialises.
    const int reveils = FReveils.Nombre();
    TThreadConfigClientsHttp& t = Demarrer();
    EXPECT_EQ(t.GetCopieConfig().GetTabProxiesConnus(), (TypeListeNoms{u"z:1"}));
    // The names with a "/" are dropped from memory at loading, and the file is then rewritten
    // without them even though no setter was called.
    Synchroniser(t);
    EXPECT_GT(FReveils.Nombre(), reveils);
    const std::string contenu = LireFichier();
    EXPECT_EQ(contenu.find("x/y"), std::string::npos);
    EXPECT_EQ(contenu.find("e/f"), std::string::npos);
    EXPECT_NE(contenu.find("<Proxy>z:1</Proxy>"), std::string::npos);
}

TEST_F(ThreadConfigClientsHttp, DeuxChangementsAvantLeReveilUneEcriture) {
    TThreadConfigClientsHttp& t = Demarrer();
    TypeConfigClientsHttp copie = t.GetCopieConfig();
    const int debut = FReveils.Nombre();
    // The thread is held in the wake-up after its first write, lock released.
    FReveils.Retenir();
    t.SetProxyHttpVelmont(u"p:1", copie);
    // This must succeed before the next changes are made; otherwise they could join the first
    // write and the count below would be one short.
    ASSERT_TRUE(FReveils.AttendreAuMoins(debut + 1));
    // Made while the thread is held in its wake-up, so neither this change nor the next can be
    // written before Relacher.
    t.SetProxyHttpsVelmont(u"q:2", copie);
    t.SetAnciennesVersionsTLS(true, copie);
    FReveils.Relacher();
    Synchroniser(t);
    // One wake-up for p:1 and one for the two later changes together; a write for each change
    // would have given debut + 3.
    EXPECT_EQ(FReveils.Nombre(), debut + 2);
    const std::string contenu = LireFichier();
    EXPECT_NE(contenu.find("<ProxyHttpsVelmont>q:2</ProxyHttpsVelmont>"), std::string::npos);
    // The setting made through SetAnciennesVersionsTLS is stored under this element name.
    EXPECT_NE(contenu.find("<UtiliserVersionsTLSDuSysteme>true<"), std::string::npos);
}

TEST_F(ThreadConfigClientsHttp, NotificationConfigSystemeUneReecriture) {
    TThreadConfigClientsHttp& t = Demarrer();
    TypeConfigClientsHttp copie = t.GetCopieConfig();
    // Keeps the revision from before p:1, so the notification is given with a copy that is out of
    // date.
    TypeConfigClientsHttp enRetard = copie;
    t.SetProxyHttpVelmont(u"p:1", copie);
    // Lets the write of p:1 finish, so that its wake-up is not counted after debut.
    Synchroniser(t);
    const int debut = FReveils.Nombre();
    EXPECT_TRUE(t.NotifierChangementConfigSystemeWin32(enRetard));
    // Even a late copy comes back at the current revision, so the caller need not notify a second
    // time.
    EXPECT_EQ(enRetard.GetRevision(), t.GetCopieConfig().GetRevision());
    Synchroniser(t);
    // Exactly one more wake-up: the notification causes a rewrite, and that rewrite does not set
    // off another.
    EXPECT_EQ(FReveils.Nombre(), debut + 1);
}

TEST_F(ThreadConfigClientsHttp, ConfigSystemeSuivieAuRepos) {
    // Installed before the thread starts, so that time moves only when the test advances it.
    tests::TTickCountManuel horloge;
    // A delay of 1 ms makes idle passes follow each other quickly, so the check comes soon after
    // the clock moves.
    TThreadConfigClientsHttp& t = Demarrer(1);
    EXPECT_EQ(t.GetCopieConfig().GetProxyHttpSysteme(), u"");
    TypeInfoProxyHttp::SetConfigProxyParDefaut(
        {WINHTTP_ACCESS_TYPE_NAMED_PROXY, u"http=sys:8080;https=sys:8443", u"<local>;intra"});
    const int debut = FReveils.Nombre();
    // The store was changed just above without telling the thread; it is this step of the clock
    // that makes the next idle pass look at it.
    horloge.Avancer(TThreadConfigClientsHttp::kIntervalleConfigSystemeMs);
    // Mirrored at an idle pass, then written.
    ASSERT_TRUE(FReveils.AttendreAuMoins(debut + 1));
    const TypeConfigClientsHttp copie = t.GetCopieConfig();
    // The single server string is split by scheme: its "http=" part gives sys:8080 and its
    // "https=" part gives sys:8443.
    EXPECT_EQ(copie.GetProxyHttpSysteme(), u"sys:8080");
    EXPECT_EQ(copie.GetProxyHttpsSysteme(), u"sys:8443");
    EXPECT_EQ(copie.GetTabExceptionsProxiesSysteme(), (TypeListeNoms{u"<local>", u"intra"}));
    // Proxies found in the system settings also join the known proxies.
    EXPECT_TRUE(ListeTriee::Contient(copie.GetTabProxiesConnus(), u"sys:8443"));
}

TEST_F(ThreadConfigClientsHttp, CopieDesProprietesVersLaConfigSysteme) {
    TThreadConfigClientsHttp& t = Demarrer();
    TypeConfigClientsHttp copie = t.GetCopieConfig();
    // Each setter leaves copie at the new revision, so the next call on the same copy is applied
    // and not just used to refresh it.
    t.SetGenreConfigProxy(gcpConfigVelmont, copie);
    t.SetProxyHttpVelmont(u"own:3128", copie);
    EXPECT_TRUE(t.CopierConfigVelmontVersConfigSysteme(copie));
    // Once its values are copied, the configuration switches to following the system settings.
    EXPECT_EQ(copie.GetGenreConfigProxy(), gcpConfigSysteme);
    EXPECT_EQ(copie.GetProxyHttpSysteme(), u"own:3128");
    // Only the http entry is written, since no https proxy was set.
    EXPECT_EQ(TypeInfoProxyHttp::GetConfigProxyParDefaut().ServeurProxy, u"http=own:3128");
}

TEST_F(ThreadConfigClientsHttp, CredentialsSeulementParLeThread) {
    TThreadConfigClientsHttp& t = Demarrer();
    t.SetInfoAuthProxy(u"p:1", {WINHTTP_AUTH_SCHEME_BASIC, TypeLoginChiffre::Create(u"jean"),
                                TypeMotDePasseChiffre::Create(u"secret")});
    // The thread lists the proxies that have credentials, while the copies it hands out do not
    // carry them.
    EXPECT_EQ(t.GetTabProxiesAvecInfoAuth(), (TypeListeNoms{u"p:1"}));
    EXPECT_TRUE(t.GetCopieConfig().GetTabProxiesAvecInfoAuth().empty());
    std::uint32_t schema = 0;
    TypeInfoAuthHttp info;
    // Digest is preferred: the stored scheme changes, and is written.
    EXPECT_TRUE(t.TryGetInfoAuthProxy(
        u"p:1", WINHTTP_AUTH_SCHEME_DIGEST | WINHTTP_AUTH_SCHEME_BASIC, 0, schema, info));
    EXPECT_EQ(schema, WINHTTP_AUTH_SCHEME_DIGEST);
    Synchroniser(t);
    const std::string contenu = LireFichier();
    // 8 is the value of WINHTTP_AUTH_SCHEME_DIGEST, so the file holds the scheme just chosen and
    // not the Basic one first stored.
    EXPECT_NE(contenu.find("<Schema>8</Schema>"), std::string::npos);
    // The password must not appear in the file as plain text.
    EXPECT_EQ(contenu.find("secret"), std::string::npos);
    // Given in capitals on purpose: proxy names are matched without regard to case.
    t.SupprimerInfoAuthDeProxies({u"P:1"});
    EXPECT_TRUE(t.GetTabProxiesAvecInfoAuth().empty());
}

TEST_F(ThreadConfigClientsHttp, ContenuRefuseMisDeCoteThreadVivant) {
    // The first element is not a valid boolean, while the two after it are well formed; that shows
    // whether a refused file is dropped as a whole or in part.
    EcrireFichier(
        "<Version1><UtiliserVersionsTLSDuSysteme>peut-être</UtiliserVersionsTLSDuSysteme>"
        "<ProxiesConnus><Proxy>r:9</Proxy></ProxiesConnus>"
        "<ProxyHttpVelmont>p:1</ProxyHttpVelmont></Version1>");
    TThreadConfigClientsHttp& t = Demarrer();
    EXPECT_FALSE(t.Finished());
    EXPECT_TRUE(fs::exists(Corrompu()));
    // The reason for the refusal is kept in a text file beside the one set aside, on its first
    // line.
    std::ifstream texte(Corrompu().string() + ".txt");
    std::string raison;
    std::getline(texte, raison);
    EXPECT_EQ(raison, "peut-être n'est pas une valeur correcte pour un type xsd:boolean.");
    const TypeConfigClientsHttp copie = t.GetCopieConfig();
    // Nothing of the refused file, not even what came before the bad value.
    EXPECT_EQ(copie.GetProxyHttpVelmont(), u"");
    EXPECT_TRUE(copie.GetTabProxiesConnus().empty());
    EXPECT_EQ(copie.GetTabExceptionsProxiesConnues().size(), 3u);
    // It goes on working.
    TypeConfigClientsHttp c = copie;
    t.SetProxyHttpVelmont(u"q:2", c);
    // The refused file was moved away, so this write creates a new one under the usual name.
    Synchroniser(t);
    EXPECT_NE(LireFichier().find("<ProxyHttpVelmont>q:2</ProxyHttpVelmont>"), std::string::npos);
}

TEST_F(ThreadConfigClientsHttp, ModificationParUnAutreProgrammeRelue) {
    TThreadConfigClientsHttp& t = Demarrer();
    TypeConfigClientsHttp copie = t.GetCopieConfig();
    t.SetProxyHttpVelmont(u"a:1", copie);
    Synchroniser(t);
    // Read after a:1 is written, so the next wake-up can only come from the other program's
    // change.
    const int debut = FReveils.Nombre();
    {
        // Another program's store on the same file.
        const auto autre = TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16(Fichier().string()), nullptr, String(u"1"));
        // A fresh configuration that never held a:1, so any trace of a:1 in the file later would
        // have been put back by the thread.
        TypeConfigClientsHttp sienne;
        sienne.SetProxyHttpVelmont(u"autre:9");
        sienne.EcrireXml(autre->GetNodeRoot().get());
        ASSERT_TRUE(autre->EcrireFichier());
    }
    // Nothing here signals the thread: it has to notice the change to the file by itself.
    ASSERT_TRUE(FReveils.AttendreAuMoins(debut + 1));
    // Brings copie up to the configuration just read again, and answers True because the copy was
    // behind.
    EXPECT_TRUE(t.VerifierChangementConfig(copie, false));
    EXPECT_EQ(copie.GetProxyHttpVelmont(), u"autre:9");
    // One more pass shows that the thread keeps the other program's value and does not write its
    // own earlier one over it.
    Synchroniser(t);
    EXPECT_NE(LireFichier().find("<ProxyHttpVelmont>autre:9<"), std::string::npos);
    EXPECT_EQ(LireFichier().find("a:1"), std::string::npos);
}

TEST_F(ThreadConfigClientsHttp, ArretAttendLeTraitementEnCours) {
    TThreadConfigClientsHttp& t = Demarrer();
    // Shared with the treatment, which reads it on the configuration thread.
    std::atomic<bool> fini{false};
    const RefPtr<TReveilEssai> reveil(vx::Creer<TReveilEssai>());
    const RefPtr<TTraitementEssai> traitement(vx::Creer<TTraitementEssai>(
        reveil, [&](TypeConfigClientsHttp&, int) { return fini.load(); }));
    t.AjouterTraitement(traitement.get());
    const int appels = traitement->FAppels;
    t.DemanderArret();
    // The pass that saw the stop request has called the treatment.
    const auto limite = std::chrono::steady_clock::now() + kAttenteMax;
    while (traitement->FAppels <= appels && std::chrono::steady_clock::now() < limite)
        reveil->Attendre();
    // The treatment has not ended yet, so the stop request alone must not finish the thread.
    EXPECT_FALSE(t.Finished());
    // Set before the event is signalled, so that the pass it starts reads True and ends the
    // treatment.
    fini = true;
    t.SignalerEvenement();
    t.WaitFor();
    EXPECT_TRUE(traitement->GetAcheve());
}

TEST_F(ThreadConfigClientsHttp, TraitementSansReveilTermineEtAbandonne) {
    TThreadConfigClientsHttp& t = Demarrer();
    const RefPtr<TTraitementEssai> traitement(
        vx::Creer<TTraitementEssai>(nullptr, [](TypeConfigClientsHttp& AConfig, int) {
            // The treatment changes the configuration it is handed, with no call to the thread's
            // setters; the change must still reach later copies and the file.
            AConfig.AjouterProxyConnu(u"trouve:1");
            return true;
        }));
    t.AjouterTraitement(traitement.get());
    Synchroniser(t);
    // The first pass lets the treatment end; the second gives the thread a chance to call it again
    // if it had been kept.
    Synchroniser(t);
    EXPECT_TRUE(traitement->GetAcheve());
    EXPECT_EQ(traitement->FAppels, 1);  // dropped once ended: never called again
    EXPECT_TRUE(ListeTriee::Contient(t.GetCopieConfig().GetTabProxiesConnus(), u"trouve:1"));
    EXPECT_NE(LireFichier().find("<Proxy>trouve:1</Proxy>"), std::string::npos);
}

TEST_F(ThreadConfigClientsHttp, ThreadMortLesAttentesLevent) {
    TThreadConfigClientsHttp& t = Demarrer();
    const RefPtr<TReveilEssai> reveil(vx::Creer<TReveilEssai>());
    const RefPtr<ITraitementConfigClientsHttp> casse(vx::Creer<TTraitementEssai>(
        reveil, [](TypeConfigClientsHttp&, int) -> bool { throw Exception(String(u"boum")); }));
    t.AjouterTraitement(casse.get());
    // Returns although no stop was asked for: the exception from the treatment ends the thread.
    t.WaitFor();
    // Never given to the thread, so its wait can end only because the thread is dead.
    const RefPtr<ITraitementConfigClientsHttp> autre(
        vx::Creer<TTraitementEssai>(reveil, [](TypeConfigClientsHttp&, int) { return true; }));
    try {
        AttendreFin(t, autre, *reveil);
        ADD_FAILURE() << "the wait ended normally";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"boum");
    }
    // Once taken over, or after a plain end: "Aucun message".
    try {
        // The first wait took the thread's message with it, so a later wait still raises but has
        // only the default text.
        AttendreFin(t, autre, *reveil);
        ADD_FAILURE() << "the wait ended normally";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Aucun message");
    }
}

// --- Several programs on one file

constexpr const char* kVariableDossier = "VX_CONFIGHTTP_DOSSIER";
constexpr const char* kVariableRang = "VX_CONFIGHTTP_RANG";
constexpr int kProcessus = 8;
constexpr int kTours = 6;

// Opens its own store on the file and reads it afresh, so the answer comes from the disk and not
// from any thread's memory.
String ProxyDuFichier(const fs::path& AFichier) {
    const auto f = TPersistanceParametresApplicatif::CreateFichier(Utf8VersUtf16(AFichier.string()),
                                                                   nullptr, String(u"1"));
    TypeConfigClientsHttp c;
    c.LireXml(f->GetNodeRoot().get());
    return c.GetProxyHttpVelmont();
}

// A child of ThreadConfigClientsHttpProcessus.Huit: a few changes of its own,
// then, once its parent says all are done, waits to hold the file's last
// content. Its exit code tells.
TEST(ThreadConfigClientsHttpProcessus, Enfant) {
    // In an ordinary run of the tests these variables are not set, so this test is skipped; the
    // parent sets them before it starts the program again.
    const char* dossier = std::getenv(kVariableDossier);
    const char* rang = std::getenv(kVariableRang);
    if (!dossier || !rang) GTEST_SKIP() << "only as a child of the test Huit";
    TReveilsPrincipal reveils;
    TThreadConfigClientsHttp t(Utf8VersUtf16(dossier), u"Essai/1.0");
    t.Start();
    t.AttendreFinInitialisation();
    TypeConfigClientsHttp copie = t.GetCopieConfig();
    for (int tour = 0; tour < kTours; ++tour) {
        // Unique to a child and a round: rank 3 in round 2 gives "p3-2:80".
        const String proxy = u"p" + Utf8VersUtf16(rang) + u"-" + IntToStr(tour) + u":80";
        // Another process may have changed the file since the last call, in which case the setter
        // only refreshes copie. It is called again until the copy shows this round's value, at
        // most 100 times.
        for (int essai = 0; essai < 100 && copie.GetProxyHttpVelmont() != proxy; ++essai)
            t.SetProxyHttpVelmont(proxy, copie);
        // Gives each round a pass of its own, so that the rounds are not merged into fewer writes.
        Synchroniser(t);
    }
    // std::endl flushes; without it the word could stay in the buffer of the pipe while parent and
    // child wait for each other.
    std::cout << "fini" << std::endl;
    std::string ordre;
    // Blocks until the parent has heard from all the children. The text itself does not matter.
    std::getline(std::cin, ordre);
    const fs::path fichier = fs::path(dossier) / "ConfigClientsHttp.xcfg";
    const auto limite = std::chrono::steady_clock::now() + kAttenteMax;
    bool egal = false;
    // Compares the thread's configuration with a fresh reading of the file, and waits for another
    // wake-up while they differ. The result stays in egal, which also decides the exit code if
    // time runs out.
    while (!(egal = t.GetCopieConfig().GetProxyHttpVelmont() == ProxyDuFichier(fichier)) &&
           std::chrono::steady_clock::now() < limite)
        reveils.AttendreAuMoins(reveils.Nombre() + 1);
    t.DemanderArret();
    t.WaitFor();
    std::cout.flush();
    // Leaves at once, without static destructors or the test framework's own summary and exit
    // code. 3 means that the contents never agreed, and cannot be confused with the 127 of a
    // failed start.
    std::_Exit(egal ? 0 : 3);
}

// Reads from the child until its line AMot has come (or its output ended).
bool AttendreLigne(int ADescripteur, const std::string& AMot) {
    // The child's output also carries the test framework's lines, so each complete line is
    // compared and dropped until one is exactly AMot.
    std::string lu;
    char c = 0;
    // A closed pipe gives 0 and an error gives -1; both end the loop, so a child that dies early
    // gives False and does not block the parent.
    while (::read(ADescripteur, &c, 1) == 1) {
        lu += c;
        if (c == '\n') {
            if (lu == AMot + "\n") return true;
            lu.clear();
        }
    }
    return false;
}

TEST(ThreadConfigClientsHttpProcessus, Huit) {
    tests::TDossierTemporaire dossier;
    // The children inherit it: one locks folder for all, the test's own.
    const tests::TVariableEnvironnement verrous{"VELMONT_VERROUS_MACHINE",
                                                (dossier.Chemin() / "verrous").string()};
    const std::string commun = (dossier.Chemin() / "Commun").string();
    fs::create_directories(commun);
    // The parent's view of one child: its process and a pipe for each direction.
    struct Enfant {
        pid_t Pid = -1;
        tests::TubeBrut VersEnfant;
        tests::TubeBrut DeLEnfant;
    };
    std::vector<Enfant> enfants(kProcessus);
    for (int i = 0; i < kProcessus; ++i) {
        Enfant& e = enfants[i];
        ASSERT_EQ(tests::CreerTubeBrut(e.VersEnfant), 0);
        ASSERT_EQ(tests::CreerTubeBrut(e.DeLEnfant), 0);
        e.Pid = ::fork();
        ASSERT_GE(e.Pid, 0);
        // The child puts the pipes on its standard input and output, passes folder and rank
        // through the environment and runs this same program again with only the Enfant test. If
        // that start fails it exits with 127, so it never goes on with the parent's code.
        if (e.Pid == 0) {
            ::dup2(e.VersEnfant.Lecture.Valeur(), 0);
            ::dup2(e.DeLEnfant.Ecriture.Valeur(), 1);
            ::setenv(kVariableDossier, (commun + "/").c_str(), 1);
            ::setenv(kVariableRang, std::to_string(i).c_str(), 1);
            ::execl("/proc/self/exe", "http_tests",
                    "--gtest_filter=ThreadConfigClientsHttpProcessus.Enfant", nullptr);
            ::_exit(127);
        }
        (void)e.VersEnfant.Lecture.Fermer();
        (void)e.DeLEnfant.Ecriture.Fermer();
    }
    // Every child's changes are made before any is asked to converge.
    for (Enfant& e : enfants) EXPECT_TRUE(AttendreLigne(e.DeLEnfant.Lecture.Valeur(), "fini"));
    for (Enfant& e : enfants) {
        // Two bytes, the newline included, which is what the child's getline waits for.
        EXPECT_EQ(::write(e.VersEnfant.Ecriture.Valeur(), "q\n", 2), 2);
        (void)e.VersEnfant.Ecriture.Fermer();
    }
    for (const Enfant& e : enfants) {
        int statut = 0;
        ASSERT_EQ(::waitpid(e.Pid, &statut, 0), e.Pid);
        // The exit code means something only after a normal exit, so WIFEXITED is tested first; a
        // child killed by a signal fails here too.
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "child status " << statut;
    }
    // A file set aside would mean that some process had read content it could not accept while the
    // others were writing.
    EXPECT_FALSE(fs::exists(fs::path(commun) / "ConfigClientsHttp.corrompu.xcfg"));
    const String dernier = ProxyDuFichier(fs::path(commun) / "ConfigClientsHttp.xcfg");
    // One child's change, whole: "p<rank>-<round>:80".
    EXPECT_TRUE(dernier.size() > 5 && dernier[0] == u'p' && FinitPar(dernier, u":80"))
        << Utf16VersUtf8(dernier);
}

}  // namespace
}  // namespace vx
