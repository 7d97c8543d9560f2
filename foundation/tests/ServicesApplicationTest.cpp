/*
 * Drives the static TServicesApplication registry with small fake services and reads the outcome
 * from a shared string, the active flags and the return values. Ajouter files a service under a
 * trigger and a priority, Invoquer runs one tour of a trigger's services, with Executer held
 * between Entrer and Sortir, and Enlever or Arreter takes services out. The registry is
 * process-wide, so the fixture resets it around each test. The last tests use a service that owns
 * a secondary thread and collects its result during an idle tour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "foundation/core/Exception.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/ConditionAttenteBouclePrincipale.h"
#include "foundation/services/ServiceVelmont.h"
#include "foundation/services/ServiceVelmontGestionThreadSecondaire.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/threads/Thread.h"
#include "platform/synchronisation/Evenement.h"

namespace vx {
namespace {

// A service that writes its name into a shared journal when it runs.
class TServiceEssai : public Implements<TObjetInterfacable, IServiceVelmont> {
public:
    // The journal is kept by reference and must outlive the service; the fixture's Journal does,
    // as it is a member rather than a local of the test.
    TServiceEssai(std::string ANom, std::string& AJournal, std::function<bool()> ATravail = {})
        : Nom(std::move(ANom)), FJournal(AJournal), Travail(std::move(ATravail)) {}

    bool EstActif() override { return Actif; }
    void SetActif(bool AActif) override { Actif = AActif; }
    // The name is written before the work runs, so a step that throws still leaves its trace.
    // Without a Travail the answer is true, meaning nothing is left to do.
    bool Executer() override {
        FJournal += Nom;
        return Travail ? Travail() : true;
    }
    bool Entrer() override { return PeutEntrer; }
    // Counting the exits lets a test see that Sortir is paired with a successful Entrer, even when
    // Executer throws.
    void Sortir() override { ++Sorties; }

    std::string Nom;
    bool Actif = false;
    bool PeutEntrer = true;
    int Sorties = 0;

private:
    std::string& FJournal;

public:
    std::function<bool()> Travail;
};

class ServicesApplication : public ::testing::Test {
protected:
    void SetUp() override { Reinitialiser(); }
    void TearDown() override { Reinitialiser(); }
    // Runs before and after each test because the registry and the main-loop flag are static. The
    // test that counts finalisable classes depends on it: lists left by an earlier test would make
    // its first Ajouter add nothing to the count.
    static void Reinitialiser() {
        TServicesApplication::Arreter();
        TServicesApplication::Finaliser();
        TServicesApplication::SetBouclePrincipaleApp(false);
    }

    RefPtr<TServiceEssai> Service(std::string ANom, std::function<bool()> ATravail = {}) {
        return Creer<TServiceEssai>(std::move(ANom), Journal, std::move(ATravail));
    }

    std::string Journal;
};

TEST_F(ServicesApplication, UnSecondAjouterDeplaceLeService) {
    // Needed for the two triggers to be distinct: with the flag off, a main-loop service is filed
    // as idle and the first Invoquer below would run it.
    TServicesApplication::SetBouclePrincipaleApp(true);
    auto s = Service("s");
    EXPECT_TRUE(TServicesApplication::Ajouter(s.get(), dsiIdle, psiIndifferent, true));
    // False means the service was already known, yet the new trigger still applies: the idle tour
    // leaves the journal empty and the main-loop tour writes "s".
    EXPECT_FALSE(TServicesApplication::Ajouter(s.get(), dsiBouclePrincApp, psiEnPremier, false));
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(Journal, "");
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    EXPECT_EQ(Journal, "s");
}

TEST_F(ServicesApplication, EnleverAvantToutAjouterNeCreePasLesListes) {
    // The count is taken relative to its current value, since other classes may be inscribed too.
    // It stays the same after an Enlever on an unknown service and grows by one at the first
    // Ajouter, which shows that the lists are created on demand.
    const std::size_t avant = TClasseFinalisable::NombreInscrites(cfFinalisationPrecoce);
    auto s = Service("s");
    EXPECT_FALSE(TServicesApplication::Enlever(s.get()));
    EXPECT_EQ(TClasseFinalisable::NombreInscrites(cfFinalisationPrecoce), avant);
    TServicesApplication::Ajouter(s.get(), dsiIdle, psiIndifferent, true);
    EXPECT_EQ(TClasseFinalisable::NombreInscrites(cfFinalisationPrecoce), avant + 1);
    EXPECT_TRUE(TServicesApplication::Enlever(s.get()));
    EXPECT_FALSE(TServicesApplication::Enlever(s.get()));
}

TEST_F(ServicesApplication, InvoquerSansServiceRepondFait) {
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
}

TEST_F(ServicesApplication, UnServiceQuiVeutContinuerSuffitARepondrePasFait) {
    auto a = Service("a");
    auto b = Service("b", [] { return false; });
    auto c = Service("c");
    for (auto* s : {a.get(), b.get(), c.get()})
        TServicesApplication::Ajouter(s, dsiIdle, psiIndifferent, true);
    // The answers are combined without cutting the tour short: b returns false, c still runs, so
    // the journal is "abc" and the result false. Once b is removed the same call gives true.
    EXPECT_FALSE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(Journal, "abc");
    TServicesApplication::Enlever(b.get());
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
}

TEST_F(ServicesApplication, LesPrioritesPuisLOrdreDInscription) {
    auto d = Service("D");
    auto i1 = Service("1");
    auto p = Service("P");
    auto i2 = Service("2");
    // Registered as D, 1, P, 2 so that neither plain insertion order nor its reverse gives the
    // expected result. Priority sorts first, then 1 stays before 2 within psiIndifferent, hence
    // "P12D".
    TServicesApplication::Ajouter(d.get(), dsiIdle, psiEnDernier, true);
    TServicesApplication::Ajouter(i1.get(), dsiIdle, psiIndifferent, true);
    TServicesApplication::Ajouter(p.get(), dsiIdle, psiEnPremier, true);
    TServicesApplication::Ajouter(i2.get(), dsiIdle, psiIndifferent, true);
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(Journal, "P12D");
}

TEST_F(ServicesApplication, SeulsLesServicesActifsEtLibresTournent) {
    auto inactif = Service("i");
    auto occupe = Service("o");
    auto libre = Service("l");
    // Active but refusing entry, which differs from the inactive service: this one is asked
    // through Entrer and must get neither Executer nor Sortir.
    occupe->PeutEntrer = false;
    TServicesApplication::Ajouter(inactif.get(), dsiIdle, psiIndifferent, false);
    TServicesApplication::Ajouter(occupe.get(), dsiIdle, psiIndifferent, true);
    TServicesApplication::Ajouter(libre.get(), dsiIdle, psiIndifferent, true);
    EXPECT_FALSE(inactif->Actif);
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(Journal, "l");
    // Sortir follows only a successful Entrer.
    EXPECT_EQ(occupe->Sorties, 0);
    EXPECT_EQ(libre->Sorties, 1);
}

TEST_F(ServicesApplication, UneExceptionDuSystemeEstAvaleeLesAutresRemontent) {
    // The step ends by throwing and never answers. EConvertError is swallowed by the tour, so the
    // next service still runs and the journal reads "es".
    auto enEchec = Service("e", []() -> bool { throw EConvertError(u"valeur incorrecte"); });
    auto suivant = Service("s");
    TServicesApplication::Ajouter(enEchec.get(), dsiIdle, psiIndifferent, true);
    TServicesApplication::Ajouter(suivant.get(), dsiIdle, psiIndifferent, true);
    // The failed run counts for nothing.
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(Journal, "es");
    EXPECT_EQ(enEchec->Sorties, 1);

    // An exception from outside the library's own hierarchy leaves Invoquer, but Sortir is called
    // on the way out: Sorties goes from 1 to 2. Without that, a non-reentrant service would stay
    // locked after a failure.
    enEchec->Travail = []() -> bool { throw std::runtime_error("hors du système"); };
    EXPECT_THROW(TServicesApplication::Invoquer(dsiIdle), std::runtime_error);
    EXPECT_EQ(enEchec->Sorties, 2);
}

TEST_F(ServicesApplication, LesChangementsPendantUnTourValentAuTourSuivant) {
    auto b = Service("b");
    auto c = Service("c");
    // Changes the registry while it is being walked. The current tour keeps its list, so b still
    // runs and c does not, giving "ab"; the next tour uses the changed list and gives "ac".
    auto a = Service("a", [&] {
        TServicesApplication::Enlever(b.get());
        TServicesApplication::Ajouter(c.get(), dsiIdle, psiIndifferent, true);
        return true;
    });
    TServicesApplication::Ajouter(a.get(), dsiIdle, psiIndifferent, true);
    TServicesApplication::Ajouter(b.get(), dsiIdle, psiIndifferent, true);
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(Journal, "ab");
    Journal.clear();
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(Journal, "ac");
}

TEST_F(ServicesApplication, UnServiceSEnlevantLuiMemeFinitSonTour) {
    RefPtr<TServiceEssai> a = Service("a");
    TServiceEssai* brut = a.get();
    // Captures a raw pointer, not a RefPtr: the closure is stored in the service itself, so a
    // counted reference would form a cycle and keep it alive for good.
    a->Travail = [brut] {
        TServicesApplication::Enlever(brut);
        // Still whole after its removal: the tour holds it.
        return brut->Actif;
    };
    TServicesApplication::Ajouter(a.get(), dsiIdle, psiIndifferent, true);
    a.reset();  // the registry holds the only reference
    // The first tour runs the service, which removes itself and answers true because Actif is
    // still set. The second finds nothing to run, so the journal stays at "a".
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(Journal, "a");
}

// A non-reentrant service whose step runs the idle services again, as a
// modal wait would.
class TServiceImbrique : public TServiceVelmontNonReentrant {
public:
    explicit TServiceImbrique(std::string& AJournal) : FJournal(AJournal) {}
    bool Executer() override {
        FJournal += "(";
        // Nested tour started from within a running step. This service must be skipped in it, or
        // the calls would recurse without end.
        TServicesApplication::Invoquer(dsiIdle);
        FJournal += ")";
        return true;
    }

private:
    std::string& FJournal;
};

TEST_F(ServicesApplication, UnServiceNonReentrantEstSauteParUnTourImbrique) {
    RefPtr<TServiceImbrique> imbrique(Creer<TServiceImbrique>(Journal));
    auto autre = Service("x");
    EXPECT_FALSE(imbrique->EstActif());
    TServicesApplication::Ajouter(imbrique.get(), dsiIdle, psiIndifferent, true);
    TServicesApplication::Ajouter(autre.get(), dsiIdle, psiIndifferent, true);
    TServicesApplication::Invoquer(dsiIdle);
    // The outer tour writes "(", the nested one skips this service and runs x, then ")" closes the
    // step and the outer tour runs x in its turn.
    EXPECT_EQ(Journal, "(x)x");
    // Free again once its run is over.
    Journal.clear();
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(Journal, "(x)x");
}

TEST_F(ServicesApplication, SansBouclePrincipaleLesServicesDeBoucleSontDesServicesIdle) {
    auto s = Service("s");
    // The main-loop flag is off here, so the trigger is translated at registration. Both calls to
    // Invoquer then reach the same service, which gives "ss".
    TServicesApplication::Ajouter(s.get(), dsiBouclePrincApp, psiIndifferent, true);
    TServicesApplication::Invoquer(dsiIdle);
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    EXPECT_EQ(Journal, "ss");

    // Filed as idle: a main loop that now runs its own services leaves it there.
    TServicesApplication::SetBouclePrincipaleApp(true);
    Journal.clear();
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    EXPECT_EQ(Journal, "");
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(Journal, "s");
}

TEST_F(ServicesApplication, ArreterEteintEtVideTout) {
    // Puts the two services in different lists, with different priorities, so that Arreter is
    // checked on both.
    TServicesApplication::SetBouclePrincipaleApp(true);
    auto a = Service("a");
    auto b = Service("b");
    TServicesApplication::Ajouter(a.get(), dsiIdle, psiEnDernier, true);
    TServicesApplication::Ajouter(b.get(), dsiBouclePrincApp, psiEnPremier, true);
    TServicesApplication::Arreter();
    EXPECT_FALSE(a->Actif);
    EXPECT_FALSE(b->Actif);
    // False shows that the registry no longer knows the service, beyond having cleared its active
    // flag.
    EXPECT_FALSE(TServicesApplication::Enlever(a.get()));
    EXPECT_FALSE(TServicesApplication::Enlever(b.get()));
}

// A service reached through an interface that extends IServiceVelmont.
class IServiceEtendu : public IServiceVelmont {
public:
    using Ancetre = IServiceVelmont;
    static constexpr TGUID IID = Guid("{E592ED28-75E9-4B1D-8708-70F3EA0F1F37}");
};
// Inherits IServiceVelmont twice, once through the non-reentrant base and once through
// IServiceEtendu. The overrides forward to the base so that calls through either path act on the
// same active flag and the same entry guard.
class TServiceEtendu : public Implements<TServiceVelmontNonReentrant, IServiceEtendu> {
public:
    bool Executer() override { return true; }
    bool EstActif() override { return TServiceVelmontNonReentrant::EstActif(); }
    void SetActif(bool AActif) override { TServiceVelmontNonReentrant::SetActif(AActif); }
    bool Entrer() override { return TServiceVelmontNonReentrant::Entrer(); }
    void Sortir() override { TServiceVelmontNonReentrant::Sortir(); }
};

TEST_F(ServicesApplication, UnServicePeutEtreDonneParChacunDeSesChemins) {
    RefPtr<TServiceEtendu> s(Creer<TServiceEtendu>());
    IServiceVelmont* parBase = static_cast<TServiceVelmontNonReentrant*>(s.get());
    IServiceVelmont* parExtension = static_cast<IServiceEtendu*>(s.get());
    // The two pointers differ in address although they lead to one object. The registry must
    // therefore recognise a service by its identity, not by comparing the pointers it is given.
    ASSERT_NE(static_cast<void*>(parBase), static_cast<void*>(parExtension));
    EXPECT_TRUE(TServicesApplication::Ajouter(parBase, dsiIdle, psiIndifferent, true));
    EXPECT_FALSE(TServicesApplication::Ajouter(parExtension, dsiIdle, psiIndifferent, true));
    EXPECT_TRUE(TServicesApplication::Enlever(parBase));
    EXPECT_FALSE(TServicesApplication::Enlever(parExtension));
}

TEST_F(ServicesApplication, LaConditionDeBoucleFaitTournerLesServicesDeBoucleAuRepos) {
    TServicesApplication::SetBouclePrincipaleApp(true);
    bool encore = true;
    // Answers false while encore is true, which is how a main-loop service says it has more to do.
    auto boucle = Service("b", [&] { return !encore; });
    auto idle = Service("i");
    TServicesApplication::Ajouter(boucle.get(), dsiBouclePrincApp, psiIndifferent, true);
    TServicesApplication::Ajouter(idle.get(), dsiIdle, psiIndifferent, true);
    RefPtr<IConditionFinDAttente> condition = CreerConditionAttenteBouclePrincipale();

    // The first argument tells whether a stop is under way, the second whether the loop is at
    // rest. Not at rest, the condition runs no service, so the journal stays empty.
    EXPECT_FALSE(condition->AttenteTerminee(false, false));
    EXPECT_EQ(Journal, "");
    // More work: the loop must not sleep.
    EXPECT_TRUE(condition->AttenteTerminee(false, true));
    encore = false;
    // With encore false the service reports that it is done, so the condition no longer asks for
    // another turn. The journal holds two b and no i: idle services are not run by this condition.
    EXPECT_FALSE(condition->AttenteTerminee(true, true));
    EXPECT_EQ(Journal, "bb");
}

// Long work on a secondary thread, collected at idle time.
class TTravailLong : public TThread {
public:
    explicit TTravailLong(plateforme::Evenement& AFeu) : FFeu(AFeu) {}
    // Waits here, in the most derived destructor, because Execute uses FFeu and Resultat: the
    // thread must have ended before these members are destroyed.
    ~TTravailLong() override { WaitFor(); }
    int Resultat = 0;

protected:
    void Execute() override {
        // Blocks until the test signals the event, which lets the test decide when the work counts
        // as finished.
        plateforme::AttendreObjet(FFeu, plateforme::kDelaiInfini);
        Resultat = 42;
    }

private:
    plateforme::Evenement& FFeu;
};

class TServiceTravailLong : public TServiceTraitementLongBloquantThreadSecondaire {
public:
    // The raw pointer is taken before ownership moves to the base through SetThread, so that the
    // test can still wait on the thread.
    explicit TServiceTravailLong(plateforme::Evenement& AFeu) {
        auto thread = std::make_unique<TTravailLong>(AFeu);
        Thread = thread.get();
        thread->Start();
        SetThread(std::move(thread));
    }
    // Not owned. It may be used only until the result has been collected, since the thread is
    // released at that point.
    TTravailLong* Thread;
    std::string Etapes;
    bool EchouerDansTraitement = false;

protected:
    // GetThread still returns the thread here, so its result can be read. By the time
    // ApresTraitement runs it returns null, which is why the expected trace is "T42A" and not
    // "T42A(thread)".
    void TraitementTermine() override {
        Etapes += "T" + std::to_string(static_cast<TTravailLong*>(GetThread())->Resultat);
        if (EchouerDansTraitement) throw Exception(u"résultat refusé");
    }
    void ApresTraitement() override { Etapes += GetThread() ? "A(thread)" : "A"; }
};

TEST_F(ServicesApplication, LeTravailLongEstRecueilliUneFoisFini) {
    plateforme::Evenement feu;
    ASSERT_TRUE(feu.Creer(true, false));
    RefPtr<TServiceTravailLong> s(Creer<TServiceTravailLong>(feu));
    s->Inscrire();
    EXPECT_TRUE(s->EstActif());

    // Not finished: nothing to collect yet, the service stays registered.
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(s->Etapes, "");

    feu.Signaler();
    // Without this wait the next tour could come before the thread has ended and would collect
    // nothing.
    s->Thread->WaitFor();
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
    EXPECT_EQ(s->Etapes, "T42A");
    EXPECT_FALSE(s->EstActif());
    // It left the registry by itself.
    EXPECT_FALSE(TServicesApplication::Enlever(s.get()));
}

TEST_F(ServicesApplication, LeThreadEstLibereMemeSiLeTraitementEchoue) {
    plateforme::Evenement feu;
    // The second argument makes the event start signalled, so the thread finishes without a call
    // to Signaler.
    ASSERT_TRUE(feu.Creer(true, true));
    RefPtr<TServiceTravailLong> s(Creer<TServiceTravailLong>(feu));
    s->EchouerDansTraitement = true;
    s->Inscrire();
    s->Thread->WaitFor();
    TServicesApplication::Invoquer(dsiIdle);
    // The exception thrown after "T42" is swallowed by the tour and ApresTraitement is not called,
    // hence no "A". The service must still end up inactive.
    EXPECT_EQ(s->Etapes, "T42");
    EXPECT_FALSE(s->EstActif());
}

TEST_F(ServicesApplication, ArreterAttendLeThreadDuTravailLong) {
    plateforme::Evenement feu;
    ASSERT_TRUE(feu.Creer(true, false));
    RefPtr<TServiceTravailLong> s(Creer<TServiceTravailLong>(feu));
    s->Inscrire();
    // Arreter returns only once the thread has ended, which needs this signal.
    std::thread declencheur([&] { feu.Signaler(); });
    TServicesApplication::Arreter();
    declencheur.join();
    EXPECT_FALSE(s->EstActif());
    // Switched off, not collected.
    EXPECT_EQ(s->Etapes, "");
}

}  // namespace
}  // namespace vx
