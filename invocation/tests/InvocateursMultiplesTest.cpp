// Multicast invokers: delivery order, the exception policies, broadcasts
// started from inside a delivery, suspension, and the manager's cache.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/tests/TypesMultiples.vxd.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "serialisation/tableaux/CustomArray.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

// Every subscriber writes "<name><number>" to one journal.
using Journal = std::vector<std::string>;

class TAbonne : public Implements<TObjetInterfacable, IAbonneEssai> {
public:
    TAbonne(Journal& AJournal, std::string ANom) : FJournal(AJournal), FNom(std::move(ANom)) {}

    std::function<void(std::int32_t)> Action;  // run after writing to the journal

    void Signaler(std::int32_t ANumero, const String& ATexte) override {
        FJournal.push_back(FNom + std::to_string(ANumero) + Utf16VersUtf8(ATexte));
        if (Action) Action(ANumero);
    }

private:
    Journal& FJournal;
    std::string FNom;
};

struct Abonnes {
    Journal J;
    TInvocateurMultiple<IAbonneEssai> Invocateur;
    RefPtr<TAbonne> A = Creer<TAbonne>(J, "A");
    RefPtr<TAbonne> B = Creer<TAbonne>(J, "B");
    RefPtr<TAbonne> C = Creer<TAbonne>(J, "C");

    explicit Abonnes(TypeGestionExceptionInvocationMultiple AGestion = geiAbandonner)
        : Invocateur(CreerInvocateurMultiple(TypeInfoDe<IAbonneEssai>(), AGestion)) {
        EXPECT_TRUE(Invocateur.Abonner(A.get()));
        EXPECT_TRUE(Invocateur.Abonner(B.get()));
        EXPECT_TRUE(Invocateur.Abonner(C.get(), true));
    }
    void Diffuser(std::int32_t ANumero) { Invocateur.GetDiffuseur()->Signaler(ANumero, u""); }
};

TEST(InvocateursMultiples, LaDiffusionSuitLOrdreDesAbonnes) {
    Abonnes a;
    ASSERT_TRUE(a.Invocateur.GetDiffuseur());
    a.Invocateur.GetDiffuseur()->Signaler(1, u"é");
    EXPECT_EQ(a.J, (Journal{"C1é", "A1é", "B1é"}));
    EXPECT_EQ(a.Invocateur->NombreAbonnes(), 3);

    // Subscribing again changes nothing, even at the head.
    EXPECT_FALSE(a.Invocateur.Abonner(a.B.get(), true));
    EXPECT_TRUE(a.Invocateur.Desabonner(a.A.get()));
    EXPECT_FALSE(a.Invocateur.Desabonner(a.A.get()));
    a.J.clear();
    a.Diffuser(2);
    EXPECT_EQ(a.J, (Journal{"C2", "B2"}));

    a.Invocateur->Vider();
    a.J.clear();
    a.Diffuser(3);
    EXPECT_TRUE(a.J.empty());
}

TEST(InvocateursMultiples, AbandonnerArreteLaDiffusionEtLeveLaPremiereException) {
    Abonnes a;
    a.C->Action = [](std::int32_t) { throw Exception(String(u"E")); };
    a.A->Action = [](std::int32_t) { throw Exception(String(u"F")); };
    EXPECT_EQ(tests::MessageDe([&] { a.Diffuser(1); }), "E");
    EXPECT_EQ(a.J, (Journal{"C1"}));
}

TEST(InvocateursMultiples, PoursuivreAppelleChacunEtNeLeveRien) {
    Abonnes a(geiPoursuivre);
    a.C->Action = [](std::int32_t) { throw Exception(String(u"E")); };
    a.A->Action = [](std::int32_t) { throw 42; };
    EXPECT_NO_THROW(a.Diffuser(1));
    EXPECT_EQ(a.J, (Journal{"C1", "A1", "B1"}));
}

TEST(InvocateursMultiples, UnObjetQuiNEstPasUneExceptionDevientUneErreurDeTranstypage) {
    Abonnes a;
    a.C->Action = [](std::int32_t) { throw 42; };
    EXPECT_EQ(tests::MessageDe<EInvalidCast>([&] { a.Diffuser(1); }),
              "Transtypage de classe incorrect");
    EXPECT_EQ(a.J, (Journal{"C1"}));
}

TEST(InvocateursMultiples, UneDiffusionImbriqueeFinitLaFileAvantDeRevenir) {
    Abonnes a;
    Journal apresImbriquee;
    a.C->Action = [&](std::int32_t ANumero) {
        if (ANumero != 1) return;
        a.Diffuser(2);
        apresImbriquee = a.J;
    };
    a.Diffuser(1);
    const Journal attendu{"C1", "A1", "B1", "C2", "A2", "B2"};
    EXPECT_EQ(apresImbriquee, attendu);
    EXPECT_EQ(a.J, attendu);
}

TEST(InvocateursMultiples, ChaqueDiffusionImbriqueeLeveSaPropreException) {
    Abonnes a;
    std::string vueParC;
    a.C->Action = [&](std::int32_t ANumero) {
        if (ANumero == 1) vueParC = tests::MessageDe([&] { a.Diffuser(2); });
    };
    a.B->Action = [](std::int32_t ANumero) {
        throw Exception(String(ANumero == 1 ? u"externe" : u"interne"));
    };
    // B1 raises inside the inner drain: the outer broadcast's slot gets it.
    EXPECT_EQ(tests::MessageDe([&] { a.Diffuser(1); }), "externe");
    EXPECT_EQ(vueParC, "interne");
    EXPECT_EQ(a.J, (Journal{"C1", "A1", "B1", "C2", "A2", "B2"}));
}

TEST(InvocateursMultiples, SuspendreDeuxFoisEtReprendreUneFoisIgnoreEncore) {
    Abonnes a;
    a.Invocateur->Suspendre();
    a.Invocateur->Suspendre();
    a.Invocateur->Reprendre();
    a.Diffuser(1);
    EXPECT_TRUE(a.J.empty());
    a.Invocateur->Reprendre();
    a.Diffuser(2);
    EXPECT_EQ(a.J.size(), 3u);
}

TEST(InvocateursMultiples, UneFilePartageeSertLesDiffusionsDansLOrdreDArrivee) {
    TPileInvocationsMultiples pile;
    Journal j;
    RefPtr<TAbonne> a = Creer<TAbonne>(j, "A");
    RefPtr<TAbonne> b = Creer<TAbonne>(j, "B");
    TInvocateurMultiple<IAbonneEssai> premier(
        CreerInvocateurMultiple(TypeInfoDe<IAbonneEssai>(), geiPoursuivre, &pile));
    TInvocateurMultiple<IAbonneEssai> second(
        CreerInvocateurMultiple(TypeInfoDe<IAbonneEssai>(), geiPoursuivre, &pile));
    premier.Abonner(a.get());
    premier.Abonner(b.get());
    second.Abonner(b.get());
    a->Action = [&](std::int32_t ANumero) {
        if (ANumero == 1) second.GetDiffuseur()->Signaler(2, u"");
    };
    premier.GetDiffuseur()->Signaler(1, u"");
    EXPECT_EQ(j, (Journal{"A1", "B1", "B2"}));
    EXPECT_TRUE(pile.EstVide());
}

struct TEcouteurSimple {
    Journal* J;
    void SurEvenement(std::int32_t ANumero, const String& ATexte) {
        J->push_back(std::to_string(ANumero) + Utf16VersUtf8(ATexte));
    }
};

// A queue that tells when it goes.
class TPileSonde : public TPileInvocationsMultiples {
public:
    explicit TPileSonde(bool& ALiberee) : FLiberee(ALiberee) {}
    ~TPileSonde() override { FLiberee = true; }

private:
    bool& FLiberee;
};

TEST(InvocateursMultiples, UneFileConfieeSertLInvocateurEtPartAvecLui) {
    Journal j;
    RefPtr<TAbonne> a = Creer<TAbonne>(j, "A");
    bool liberee = false;
    auto pile = std::make_unique<TPileSonde>(liberee);
    TPileSonde* vue = pile.get();
    {
        TInvocateurMultiple<IAbonneEssai> invocateur(
            CreerInvocateurMultiple(TypeInfoDe<IAbonneEssai>(), geiPoursuivre, std::move(pile)));
        ASSERT_TRUE(invocateur);
        invocateur.Abonner(a.get());
        invocateur.GetDiffuseur()->Signaler(1, u"");
        EXPECT_EQ(j, (Journal{"A1"}));
        EXPECT_TRUE(vue->EstVide());
        EXPECT_FALSE(liberee) << "the queue lives as long as its invoker";
    }
    EXPECT_TRUE(liberee);

    // Refused for a type that is no interface: the queue handed over goes too.
    bool refusee = false;
    EXPECT_FALSE(CreerInvocateurMultiple(TypeInfoInteger(), geiPoursuivre,
                                         std::make_unique<TPileSonde>(refusee)));
    EXPECT_TRUE(refusee);

    // A borrowed queue outlives the invoker.
    bool empruntee = false;
    {
        TPileSonde locale(empruntee);
        {
            TInvocateurMultiple<IAbonneEssai> invocateur(
                CreerInvocateurMultiple(TypeInfoDe<IAbonneEssai>(), geiPoursuivre, &locale));
        }
        EXPECT_FALSE(empruntee);
    }
    EXPECT_TRUE(empruntee);
}

TEST(InvocateursMultiples, UneFileConfieeALInvocateurDeSignaturePartAvecLui) {
    using Signature = void(std::int32_t, const String&);
    using Ptr = TypePtrMethode<Signature>;
    Journal j;
    TEcouteurSimple b{&j};
    bool liberee = false;
    {
        RefPtr<TObjInvocateurMultiplePtrMethode<Signature>> invocateur =
            Creer<TObjInvocateurMultiplePtrMethode<Signature>>(
                geiPoursuivre, std::make_unique<TPileSonde>(liberee));
        EXPECT_TRUE(invocateur->Abonner(Ptr::De<&TEcouteurSimple::SurEvenement>(&b)));
        invocateur->GetDiffuseur()(4, u"y");
        EXPECT_EQ(j, (Journal{"4y"}));
        EXPECT_FALSE(liberee);
    }
    EXPECT_TRUE(liberee);
}

TEST(InvocateursMultiples, UnAbonneSansLInterfaceEstRefuse) {
    RefPtr<TObjetInterfacable> autre = Creer<TObjetInterfacable>();
    Abonnes a;
    EXPECT_EQ(tests::MessageDe<EIntfCastError>(
                  [&] { a.Invocateur->Abonner(autre->CommeInterface(), false); }),
              "L'abonné n'implémente pas l'interface IAbonneEssai.");
    EXPECT_FALSE(a.Invocateur->Desabonner(autre->CommeInterface()));
}

// Event signatures: the same order, policy and queue, with arguments copied
// for each subscriber.
struct TEcouteur {
    Journal* J;
    std::string Nom;
    void SurEvenement(std::int32_t ANumero, const String& ATexte) {
        J->push_back(Nom + std::to_string(ANumero) + Utf16VersUtf8(ATexte));
        if (Nom == "A" && ANumero == 0) throw Exception(String(u"E"));
    }
};

TEST(InvocateursMultiples, LesSignaturesDiffusentAuxMethodesAbonnees) {
    using Signature = void(std::int32_t, const String&);
    using Ptr = TypePtrMethode<Signature>;
    Journal j;
    TEcouteur a{&j, "A"}, b{&j, "B"}, c{&j, "C"};
    TGestionnaireInvocateursMultiples gestionnaire(geiAbandonner);
    auto invocateur = gestionnaire.GetInvocateurMultipleMethode<Signature>();
    EXPECT_EQ(invocateur, gestionnaire.GetInvocateurMultipleMethode<Signature>());
    EXPECT_TRUE(invocateur->Abonner(Ptr::De<&TEcouteur::SurEvenement>(&a)));
    EXPECT_TRUE(invocateur->Abonner(Ptr::De<&TEcouteur::SurEvenement>(&b)));
    EXPECT_TRUE(invocateur->Abonner(Ptr::De<&TEcouteur::SurEvenement>(&c), true));
    EXPECT_FALSE(invocateur->Abonner(Ptr::De<&TEcouteur::SurEvenement>(&a), true));

    auto diffuser = gestionnaire.GetDiffuseurMethode<Signature>();
    diffuser(1, u"x");
    EXPECT_EQ(j, (Journal{"C1x", "A1x", "B1x"}));

    j.clear();
    EXPECT_EQ(tests::MessageDe([&] { diffuser(0, u""); }), "E");
    EXPECT_EQ(j, (Journal{"C0", "A0"}));

    EXPECT_TRUE(invocateur->Desabonner(Ptr::De<&TEcouteur::SurEvenement>(&c)));
    invocateur->Suspendre();
    j.clear();
    diffuser(2, u"");
    EXPECT_TRUE(j.empty());
    invocateur->Reprendre();
    diffuser(2, u"");
    EXPECT_EQ(j, (Journal{"A2", "B2"}));
}

TEST(InvocateursMultiples, LeGestionnaireGardeUnInvocateurParType) {
    TGestionnaireInvocateursMultiples gestionnaire(geiPoursuivre);
    auto premier = gestionnaire.GetInvocateurMultiple(TypeInfoDe<IAbonneEssai>());
    ASSERT_TRUE(premier);
    EXPECT_EQ(premier, gestionnaire.GetInvocateurMultiple(TypeInfoDe<IAbonneEssai>()));
    EXPECT_FALSE(gestionnaire.GetInvocateurMultiple(TypeInfoInteger()));
    EXPECT_FALSE(CreerInvocateurMultiple(TypeInfoInteger(), geiPoursuivre));

    // An invoker made for a service description serves the interface of
    // the same GUID.
    RefPtr<IInfoServiceInvocable> description =
        Creer<TInfoServiceInvocableAuto>(TypeInfoDe<IAbonneMuet>());
    auto deService = gestionnaire.GetInvocateurMultipleDeService(description);
    EXPECT_EQ(deService, gestionnaire.GetInvocateurMultiple(TypeInfoDe<IAbonneMuet>()));
    EXPECT_NE(deService, premier);

    // The manager's policy: subscriber exceptions are lost.
    Journal j;
    RefPtr<TAbonne> a = Creer<TAbonne>(j, "A");
    a->Action = [](std::int32_t) { throw Exception(String(u"E")); };
    auto invocateur = gestionnaire.GetInvocateurMultiple<IAbonneEssai>();
    invocateur.Abonner(a.get());
    EXPECT_NO_THROW(gestionnaire.GetDiffuseur<IAbonneEssai>()->Signaler(4, u""));
    EXPECT_EQ(j, (Journal{"A4"}));
}

}  // namespace
}  // namespace vx
