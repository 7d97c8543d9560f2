// A user session: fillers run at creation or wait, the checked operations
// of an invalidated session, the impersonation stack, the two dictionaries
// of extensions, and the order in which a session frees what it owns.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/traces/HorodatageTraces.h"
#include "testing/VerificationExceptions.h"
#include "users/sessionutilisateur/InformationsSessionClient.h"
#include "users/sessionutilisateur/SessionUtilisateur.h"

namespace vx::tests {
namespace {

// Different from the peer's identifier, so a getter that returned the wrong one would show. It
// also serves below as a second peer identifier and as an extension key not yet in use.
const TGUID kIdSession = Guid("{8190F25B-EA34-44F2-B656-A5CCDF0733C0}");
const TGUID kIdInterlocuteur = Guid("{977B53A2-032F-44EC-8CA3-33AFEC13D639}");

// A filler whose answers the test sets and whose calls it counts. Pret can be changed after the
// session has received the filler, which is how a test makes a waiting one ready.
class TRemplisseurEssai : public Implements<TObjetInterfacable, IRemplisseurSessionUtilisateur> {
public:
    TRemplisseurEssai(bool AConcerne, bool APret) : FConcerne(AConcerne), Pret(APret) {}
    bool Concerne(ISessionUtilisateurComplete*) override { return FConcerne; }
    bool EstPret() override {
        // Counted so that a test can prove the question was not asked, which the answer alone
        // could not show.
        ++QuestionsPret;
        return Pret;
    }
    void Remplir(ISessionUtilisateurComplete*) override { ++Remplissages; }

    bool FConcerne;
    bool Pret;
    int QuestionsPret = 0;
    int Remplissages = 0;
};

// Notes in a shared journal when it goes.
class TQuiEssai : public TQui {
public:
    explicit TQuiEssai(std::vector<std::string>* AJournal) : FJournal(AJournal) {}
    std::uint32_t GetIdentUtilisateur() override { return 7; }
    std::uint32_t GetNumeroUtilisateur() override { return 3; }
    std::uint8_t GetGenreIndividuGUC() override { return 0; }
    void ReinitialiserCache() override { ++Reinitialisations; }
    String GetLibelle(std::uint8_t) override { return u"Essai"; }
    TypeLoginChiffre GetLogin() override { return TypeLoginChiffre::Create(u""); }
    TypeMotDePasseChiffre GetEmpreinteMotDePasse() override {
        return TypeMotDePasseChiffre::Create(u"");
    }
    // Raised by ReinitialiserCache, to show that the session passes the request on to its
    // identity.
    int Reinitialisations = 0;

protected:
    ~TQuiEssai() override {
        // The journal may be null, and then nothing is noted. Otherwise it must outlive the
        // identity, since it is written to at the very end.
        if (FJournal) FJournal->push_back("qui");
    }

private:
    std::vector<std::string>* FJournal;
};

// An extension interface for these tests alone. Its IID also serves as the key under which the
// extensions are stored, so one can be found again by its type.
class IExtensionEssai : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0B5E7D21-9C3F-4A86-B1E4-5D2F8A7C6E90}");
    virtual int Valeur() = 0;
};

class TExtensionEssai : public Implements<TObjetInterfacable, IExtensionEssai> {
public:
    // The value tells apart two extensions stored under the same key, and names the one that goes
    // in the journal: 2 gives "extension 2".
    TExtensionEssai(int AValeur, std::vector<std::string>* AJournal = nullptr)
        : FValeur(AValeur), FJournal(AJournal) {}
    int Valeur() override { return FValeur; }

protected:
    ~TExtensionEssai() override {
        if (FJournal) FJournal->push_back("extension " + std::to_string(FValeur));
    }

private:
    int FValeur;
    std::vector<std::string>* FJournal;
};

// Builds a session with fixed values that the tests compare with, so a change here must be
// repeated in CeQueLaSessionGarde. By default it has no filler and no journal. Fillers that are
// concerned and ready have already run when it returns.
RefPtr<TSessionUtilisateur> NouvelleSession(
    const std::vector<RefPtr<IRemplisseurSessionUtilisateur>>& ARemplisseurs = {},
    std::vector<std::string>* AJournal = nullptr) {
    return RefPtr<TSessionUtilisateur>(Creer<TSessionUtilisateur>(
        gsClientHttp, kIdSession, std::vector<RefPtr<IInterface>>{}, kIdInterlocuteur,
        CreerPossede<TQuiEssai>(AJournal),
        TypeInfosConnexionSession::Create(DemandeModif, AutoriseModif, 0, 42, PL_ViaServeurHttp),
        ARemplisseurs));
}

TEST(SessionUtilisateur, UnRemplisseurPretRemplitALaCreationLesAutresAttendent) {
    // The three cases differ in the two flags: concerned and ready, concerned but not ready, ready
    // but not concerned. The variables give access to the counters while the references below keep
    // the fillers alive.
    auto a = Creer<TRemplisseurEssai>(true, true);
    auto b = Creer<TRemplisseurEssai>(true, false);
    auto autre = Creer<TRemplisseurEssai>(false, true);
    RefPtr<IRemplisseurSessionUtilisateur> ra(a), rb(b), rautre(autre);
    RefPtr<TSessionUtilisateur> s = NouvelleSession({ra, rb, rautre});
    EXPECT_EQ(a->Remplissages, 1);
    EXPECT_EQ(b->Remplissages, 0);
    // Not concerned: never asked whether it is ready, never run.
    EXPECT_EQ(autre->QuestionsPret, 0);
    EXPECT_EQ(autre->Remplissages, 0);

    // A filler that is not ready makes the whole call fail; it is not skipped in silence.
    AttendreErreur([&] { s->RemplirEnAttente(); }, u"Pas prêt encore ?");
    EXPECT_EQ(b->Remplissages, 0);
    b->Pret = true;
    s->RemplirEnAttente();
    EXPECT_EQ(b->Remplissages, 1);
    // The list is empty now, and a filler run at creation never runs again.
    s->RemplirEnAttente();
    EXPECT_EQ(b->Remplissages, 1);
    EXPECT_EQ(a->Remplissages, 1);
}

// A filler leaves the waiting list only when the whole pass succeeds, so it may run more than once
// and has to bear it. Here the first one runs in the failed pass and again in the next: its count
// goes from 1 to 2, while the second ends at 1.
TEST(SessionUtilisateur, UnePasseEchoueeGardeToutLaListe) {
    auto b1 = Creer<TRemplisseurEssai>(true, false);
    auto b2 = Creer<TRemplisseurEssai>(true, false);
    RefPtr<IRemplisseurSessionUtilisateur> r1(b1), r2(b2);
    RefPtr<TSessionUtilisateur> s = NouvelleSession({r1, r2});
    // Made ready only after the creation: had it been ready earlier, it would have run then and
    // would not be in the waiting list.
    b1->Pret = true;
    AttendreErreur([&] { s->RemplirEnAttente(); }, u"Pas prêt encore ?");
    EXPECT_EQ(b1->Remplissages, 1);
    b2->Pret = true;
    s->RemplirEnAttente();
    // The first ran again: it had not left the list.
    EXPECT_EQ(b1->Remplissages, 2);
    EXPECT_EQ(b2->Remplissages, 1);
}

TEST(SessionUtilisateur, ApresInvalidationLesOperationsVerifieesLevent) {
    RefPtr<TSessionUtilisateur> s = NouvelleSession();
    RefPtr<IExtensionEssai> e(Creer<TExtensionEssai>(1));
    const TGUID g = IExtensionEssai::IID;
    // Both dictionaries hold the key before the invalidation, so a failure below comes from the
    // state of the session and not from a missing extension.
    s->AjouterExtensionSession(g, e.get());
    s->AjouterExtensionCache(g, e.get());
    // Works just before Invalider and is in the list of operations that throw just after, so it is
    // the invalidation that makes the difference.
    EXPECT_EQ(s->GetIdSession(), kIdSession);
    s->Invalider();

    // Each operation goes with its name for the trace. The functions capture by reference, so they
    // must run before the end of this test. An operation that newly checks the session needs a row
    // here.
    const std::vector<std::pair<const char*, std::function<void()>>> verifiees{
        {"GetGenre", [&] { s->GetGenre(); }},
        {"GetIdSession", [&] { s->GetIdSession(); }},
        {"GetIdInterlocuteur", [&] { s->GetIdInterlocuteur(); }},
        {"SetIdInterlocuteur", [&] { s->SetIdInterlocuteur(kIdSession); }},
        {"GetHeureCreation", [&] { s->GetHeureCreation(); }},
        {"AjouterExtensionSession", [&] { s->AjouterExtensionSession(kIdSession, e.get()); }},
        {"AjouterExtensionCache", [&] { s->AjouterExtensionCache(kIdSession, e.get()); }},
        {"SupprimerExtensionCache", [&] { s->SupprimerExtensionCache(g); }},
        {"GetExtensions", [&] { s->GetExtensions(); }},
        {"GetExtensionsCache", [&] { s->GetExtensionsCache(); }},
        {"GetInfosConnexion", [&] { s->GetInfosConnexion(); }},
        {"GetInterfaces", [&] { s->GetInterfaces(); }},
        {"ConnaitExtension", [&] { s->ConnaitExtension(g); }},
        {"TryGetExtension",
         [&] {
             // Declared inside the function because the call needs an output variable; the
             // exception is expected before anything is found.
             RefPtr<IInterface> x;
             s->TryGetExtension(g, x);
         }},
    };
    for (const auto& [nom, operation] : verifiees) {
        SCOPED_TRACE(nom);
        AttendreErreur(operation, u"Session invalide");
    }

    // The identity, the stack, the cache and the fillers still answer.
    ASSERT_NE(s->GetQui(), nullptr);
    EXPECT_EQ(s->GetQui()->GetIdentUtilisateur(), 7u);
    EXPECT_EQ(s->NombreEmpiles(), 0);
    // An empty stack gives null and does not throw, even on an invalid session.
    EXPECT_EQ(s->Depiler(), nullptr);
    RefPtr<TSessionUtilisateur> autre = NouvelleSession();
    s->Empiler(autre.get());
    EXPECT_EQ(s->NombreEmpiles(), 1);
    EXPECT_NO_THROW(s->ViderCache());
    EXPECT_NO_THROW(s->ReinitialiserCacheQui());
    EXPECT_NO_THROW(s->RemplirEnAttente());
    EXPECT_EQ(s->GetModeAcces(), kModeAccesSessionNormal);
}

TEST(SessionUtilisateur, LaPileEstDernierEntrePremierSorti) {
    RefPtr<TSessionUtilisateur> s = NouvelleSession();
    RefPtr<TSessionUtilisateur> a = NouvelleSession();
    RefPtr<TSessionUtilisateur> b = NouvelleSession();
    s->Empiler(a.get());
    s->Empiler(b.get());
    EXPECT_EQ(s->NombreEmpiles(), 2);
    // The last pushed comes out first. The objects themselves are compared, and a and b keep them
    // alive once the reference returned by Depiler is gone.
    EXPECT_EQ(s->Depiler().get(), static_cast<ISessionUtilisateurComplete*>(b.get()));
    EXPECT_EQ(s->Depiler().get(), static_cast<ISessionUtilisateurComplete*>(a.get()));
    EXPECT_EQ(s->Depiler(), nullptr);
    EXPECT_EQ(s->NombreEmpiles(), 0);
}

TEST(SessionUtilisateur, LeCacheMasqueLExtensionDurableJusquASonVidage) {
    RefPtr<TSessionUtilisateur> s = NouvelleSession();
    RefPtr<IExtensionEssai> durable(Creer<TExtensionEssai>(1));
    RefPtr<IExtensionEssai> cache(Creer<TExtensionEssai>(2));
    const TGUID g = IExtensionEssai::IID;

    RefPtr<IExtensionEssai> trouvee;
    EXPECT_FALSE(s->ConnaitExtension(g));
    // Nothing is stored yet: the search answers false without throwing, and the output stays null.
    EXPECT_FALSE(s->TryGetExtension(trouvee));
    EXPECT_EQ(trouvee, nullptr);

    s->AjouterExtensionSession(g, durable.get());
    s->AjouterExtensionCache(g, cache.get());
    // Both dictionaries hold the same key, with 1 in the durable one and 2 in the cache. The cache
    // is preferred, so 2 is found.
    ASSERT_TRUE(s->TryGetExtension(trouvee));
    EXPECT_EQ(trouvee->Valeur(), 2);

    // Takes the key out of the cache only, so the durable extension, hidden until now, is found
    // again.
    s->SupprimerExtensionCache(g);
    ASSERT_TRUE(s->TryGetExtension(trouvee));
    EXPECT_EQ(trouvee->Valeur(), 1);

    // Put back so that ViderCache has something to remove; the cache would otherwise already be
    // empty and the check would prove nothing.
    s->AjouterExtensionCache(g, cache.get());
    s->ViderCache();
    EXPECT_TRUE(s->GetExtensionsCache()->EstVide());
    ASSERT_TRUE(s->TryGetExtension(trouvee));
    EXPECT_EQ(trouvee->Valeur(), 1);
    EXPECT_TRUE(s->ConnaitExtension(g));
    EXPECT_TRUE(s->GetExtensions()->Connait(g));
}

TEST(SessionUtilisateur, CeQueLaSessionGarde) {
    // Taken before the session exists, to frame its creation time between two readings. The bounds
    // are inclusive, as two close readings may be equal.
    const TDateTime avant = HorodatageTraces::Maintenant();
    RefPtr<TSessionUtilisateur> s = NouvelleSession();
    EXPECT_EQ(s->GetGenre(), gsClientHttp);
    EXPECT_EQ(s->GetIdInterlocuteur(), kIdInterlocuteur);
    s->SetIdInterlocuteur(kIdSession);
    EXPECT_EQ(s->GetIdInterlocuteur(), kIdSession);
    // Compared by value with a second object built from the same arguments as in NouvelleSession.
    EXPECT_EQ(s->GetInfosConnexion(), TypeInfosConnexionSession::Create(DemandeModif, AutoriseModif,
                                                                        0, 42, PL_ViaServeurHttp));
    EXPECT_GE(s->GetHeureCreation(), avant);
    EXPECT_LE(s->GetHeureCreation(), HorodatageTraces::Maintenant());
    s->ReinitialiserCacheQui();
    // The cast holds because NouvelleSession gives its sessions a TQuiEssai. The count of 1 also
    // shows that the reset is passed on once, not repeated.
    EXPECT_EQ(static_cast<TQuiEssai*>(s->GetQui())->Reinitialisations, 1);
    // The narrower interface the table base uses is the same object.
    EXPECT_EQ(Supports<ISessionUtilisateur>(
                  RefPtr<IInterface>(static_cast<ISessionUtilisateur*>(s.get())))
                  .get(),
              static_cast<ISessionUtilisateur*>(s.get()));
    // The way back: the complete interface is reached from the narrower one.
    EXPECT_NE(Supports<ISessionUtilisateurComplete>(RefPtr<ISessionUtilisateur>(s)), nullptr);
}

TEST(SessionUtilisateur, LaSessionLibereSesExtensionsAvantSonIdentite) {
    // Declared outside the block so that it still exists when the session and what it owns write
    // to it at the closing brace.
    std::vector<std::string> journal;
    {
        RefPtr<TSessionUtilisateur> s = NouvelleSession({}, &journal);
        const TGUID g = IExtensionEssai::IID;
        // No local reference is kept, so the session alone decides when the extension goes. A
        // variable holding it here would delay its entry in the journal.
        s->AjouterExtensionSession(
            g, static_cast<IExtensionEssai*>(Creer<TExtensionEssai>(1, &journal)));
        s->AjouterExtensionCache(
            g, static_cast<IExtensionEssai*>(Creer<TExtensionEssai>(2, &journal)));
    }
    // The cache is freed first, then the durable extensions, then the identity, which is thus
    // still there while the extensions are destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"extension 2", "extension 1", "qui"}));
}

// Factories asked in order: the first that accepts builds the identity.
class TInstanciateurEssai : public Implements<TObjetInterfacable, IInstanciateurQui> {
public:
    // Accepts a single genre of user, which lets a test choose which factory of a list will
    // answer.
    explicit TInstanciateurEssai(std::uint8_t AGenreAccepte) : FGenreAccepte(AGenreAccepte) {}
    bool Accepte(TypeGenreSession, const TGUID&, IInterface*, std::uint8_t AGenreUtilisateur,
                 std::uint32_t) override {
        ++Questions;
        return AGenreUtilisateur == FGenreAccepte;
    }
    Possede<TQui> Creer(TypeGenreSession, const TGUID&, IInterface*, std::uint8_t,
                        std::uint32_t AIdent) override {
        // The accepted genre is added to the identifier so that the result tells which kind of
        // factory built it: 10 with genre 1 gives 11.
        return CreerPossede<TQuiAdminServeur>(AIdent + FGenreAccepte);
    }
    int Questions = 0;

private:
    std::uint8_t FGenreAccepte;
};

TEST(SessionUtilisateur, LePremierInstanciateurQuiAccepteFaitLIdentite) {
    auto i0 = Creer<TInstanciateurEssai>(0);
    auto i1 = Creer<TInstanciateurEssai>(1);
    // Accepts the same genre as i1 and would build the same identifier, so only its count of
    // questions can show that it was not used.
    auto i1bis = Creer<TInstanciateurEssai>(1);
    const std::vector<RefPtr<IInstanciateurQui>> liste{RefPtr<IInstanciateurQui>(i0),
                                                       RefPtr<IInstanciateurQui>(i1),
                                                       RefPtr<IInstanciateurQui>(i1bis)};
    Possede<TQui> qui = CreerQuiSession(liste, gsClientExecutable, kIdSession, nullptr, 1, 10);
    EXPECT_EQ(qui->GetIdentUtilisateur(), 11u);
    // Has to be checked before the next call, whose genre 2 is refused by the first two factories,
    // so that the search goes on to this one.
    EXPECT_EQ(i1bis->Questions, 0);
    // When no factory accepts, the call throws instead of returning an empty identity.
    AttendreErreur([&] { CreerQuiSession(liste, gsClientExecutable, kIdSession, nullptr, 2, 10); },
                   u"Aucun Qui trouvé pour cette session !");
}

// Each object gives back the value it was built with, read through its interface and not through
// its class.
TEST(SessionUtilisateur, InformationsDesSessionsApiEtWeb) {
    RefPtr<IInformationsSessionApi> api(Creer<TInformationsSessionApi>(TypeProduitVelmont(3)));
    EXPECT_EQ(api->GetGenreProduit(), TypeProduitVelmont(3));
    RefPtr<IInformationsSessionClientHttp> web(Creer<TInformationsSessionClientHttp>(u"Espace"));
    EXPECT_EQ(web->GetNomEspace(), u"Espace");
}

}  // namespace
}  // namespace vx::tests
