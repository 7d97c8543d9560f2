/*
 * Checks a progress object that turns its calls into calls on an asynchronous factory and holds
 * back those that bring nothing new or come too fast. A recording factory writes each call down as
 * text; a test acts on the progress, takes the list and compares it whole, so a superfluous call
 * fails as surely as an absent one. The time comes from a function given at creation, backed here
 * by a plain variable, which lets the pace be tested without waiting. The same recorder exists
 * with and without the ability to report interruptions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/progression/FabriqueProgression.h"
#include "foundation/progression/ProgressionFabriqueAsync.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

using Appels = std::vector<std::string>;

// A factory that writes down what it is asked, each call as "Operation arg".
// It checks that every call names a progress it instantiated and has not
// freed.
template <class IFabrique>
class TFabriqueDe : public Implements<TObjetInterfacable, IFabrique> {
public:
    // The insertion fails when the identifier is already alive, so two progresses cannot share
    // one. The options are noted as the number in their first byte, the form that Bits gives to
    // the expected texts.
    void Instancier(const TGUID& AIdentifiant, const TVXPatienceOptions& AOptions,
                    const String& ACaption) override {
        Identifiant = AIdentifiant;
        EXPECT_TRUE(FVivantes.insert(AIdentifiant).second);
        Noter("Instancier " + std::to_string(AOptions.Octets()[0]) + " " + Utf16VersUtf8(ACaption));
    }
    void Liberer(const TGUID& AIdentifiant) override {
        // Checked before the erase, which would make the check fail. After it, any further call
        // with this identifier, a second Liberer included, fails the test.
        Verifier(AIdentifiant, "Liberer");
        FVivantes.erase(AIdentifiant);
    }
    void Afficher(const TGUID& AIdentifiant) override { Verifier(AIdentifiant, "Afficher"); }
    void Masquer(const TGUID& AIdentifiant) override { Verifier(AIdentifiant, "Masquer"); }
    void SetChangeTitre(const TGUID& AIdentifiant, const String& ATexte) override {
        Verifier(AIdentifiant, "SetChangeTitre " + Utf16VersUtf8(ATexte));
    }
    void SetTexteInfo(const TGUID& AIdentifiant, const String& ATexte) override {
        Verifier(AIdentifiant, "SetTexteInfo " + Utf16VersUtf8(ATexte));
    }
    void SetValeur(const TGUID& AIdentifiant, std::int32_t AValeur) override {
        Verifier(AIdentifiant, "SetValeur " + std::to_string(AValeur));
    }
    void SetValeurMin(const TGUID& AIdentifiant, std::int32_t AValeurMin) override {
        Verifier(AIdentifiant, "SetValeurMin " + std::to_string(AValeurMin));
    }
    void SetValeurMax(const TGUID& AIdentifiant, std::int32_t AValeurMax) override {
        Verifier(AIdentifiant, "SetValeurMax " + std::to_string(AValeurMax));
    }
    void SetOptions(const TGUID& AIdentifiant, const TVXPatienceOptions& AOptions) override {
        Verifier(AIdentifiant, "SetOptions " + std::to_string(AOptions.Octets()[0]));
    }

    // Hands the list over and leaves it empty, so each comparison covers only the calls made since
    // the previous one.
    Appels Prendre() { return std::exchange(FAppels, {}); }

    TGUID Identifiant;  // the last instantiated

protected:
    void Noter(std::string AAppel) { FAppels.push_back(std::move(AAppel)); }
    // A call with an unknown identifier fails the test but is still noted, so the list shows where
    // it came.
    void Verifier(const TGUID& AIdentifiant, std::string AAppel) {
        EXPECT_TRUE(FVivantes.count(AIdentifiant)) << AAppel;
        Noter(std::move(AAppel));
    }

private:
    Appels FAppels;
    std::set<TGUID> FVivantes;
};

using TFabriqueEnregistreuse = TFabriqueDe<IFabriqueProgressionAsync>;

// The same factory, in this process: it can tell about interruptions.
class TFabriqueLocale : public TFabriqueDe<IFabriqueProgressionAsyncLocale> {
public:
    // The question itself is noted, which lets a test see that the progress did not ask.
    bool Interruption(const TGUID& AIdentifiant) override {
        Verifier(AIdentifiant, "Interruption");
        return Interrompue;
    }
    // Leaves Interrompue as it is: the answer changes only when a test sets it.
    void NettoyerInterruption(const TGUID& AIdentifiant) override {
        Verifier(AIdentifiant, "NettoyerInterruption");
    }
    TRect GetScreenRect(const TGUID& AIdentifiant) override {
        Verifier(AIdentifiant, "GetScreenRect");
        return {10, 20, 110, 70};
    }

    bool Interrompue = false;
};

std::string Bits(TVXPatienceOptions AOptions) {
    return std::to_string(AOptions.Octets()[0]);
}

template <class TFabrique>
class ProgressionTest : public ::testing::Test {
protected:
    // The creation call is dropped, so a test starts with an empty list. The clock function reads
    // Maintenant through the fixture at each call, so changing the variable is enough to move time
    // for progresses already made.
    RefPtr<IProgression> Nouvelle(TVXPatienceOptions AOptions = {}) {
        auto p =
            Creer<TProgressionFabriqueAsync>(RefPtr<IFabriqueProgressionAsync>(Fabrique.get()),
                                             AOptions, u"Calcul", [this] { return Maintenant; });
        Fabrique->Prendre();
        return p;
    }

    RefPtr<TFabrique> Fabrique = Creer<TFabrique>();
    std::int64_t Maintenant = 1000;
};

using ProgressionDistante = ProgressionTest<TFabriqueEnregistreuse>;
using ProgressionLocale = ProgressionTest<TFabriqueLocale>;

// The identifier that the progress reports is the one the factory received. When its last
// reference goes at the end of the block, the progress frees itself at the factory; the next one
// gets a different identifier.
TEST_F(ProgressionLocale, CreationEtDestructionNommentLaProgression) {
    const TVXPatienceOptions options{VXPOAvecInterruption, VXPOChiffreProgression};
    TGUID premier;
    {
        auto p = Creer<TProgressionFabriqueAsync>(RefPtr<IFabriqueProgressionAsync>(Fabrique.get()),
                                                  options, u"Copie", [] { return 0; });
        RefPtr<IProgression> ref(p);
        premier = p->Identifiant();
        EXPECT_EQ(Fabrique->Identifiant, premier);
        EXPECT_EQ(Fabrique->Prendre(), (Appels{"Instancier " + Bits(options) + " Copie"}));
        EXPECT_EQ(ref->GetOptions(), options);
        EXPECT_EQ(ref->GetValeur(), 0);
        EXPECT_EQ(ref->GetValeurMin(), 0);
        EXPECT_EQ(ref->GetValeurMax(), 100);
    }
    EXPECT_EQ(Fabrique->Prendre(), (Appels{"Liberer"}));
    auto second = Nouvelle();
    EXPECT_NE(Fabrique->Identifiant, premier);
}

TEST_F(ProgressionLocale, UneValeurToutesLes250MsSaufAuxBornes) {
    auto p = Nouvelle();
    // The first value goes out at once, at time 1000. The values at 1050 and 1100 are held, and so
    // is the one at 1249, 249 after the last sent; at 1250 the pace allows the next. Held values
    // do not restart the count.
    p->SetValeur(10);
    Maintenant += 50;
    p->SetValeur(20);
    Maintenant += 50;
    p->SetValeur(30);
    EXPECT_EQ(Fabrique->Prendre(), (Appels{"SetValeur 10"}));
    // Held back, but current.
    EXPECT_EQ(p->GetValeur(), 30);
    Maintenant = 1249;
    p->SetValeur(40);
    EXPECT_TRUE(Fabrique->Prendre().empty());
    Maintenant = 1250;
    p->SetValeur(50);
    EXPECT_EQ(Fabrique->Prendre(), (Appels{"SetValeur 50"}));
    // The bounds go out at once, and only once.
    Maintenant += 1;
    p->SetValeur(100);
    p->SetValeur(100);
    Maintenant += 1;
    p->SetValeur(0);
    EXPECT_EQ(Fabrique->Prendre(), (Appels{"SetValeur 100", "SetValeur 0"}));
    // A bound resets the pace like any value sent.
    Maintenant += 249;
    // Sent last at 1252, asked now at 1501: 249 have passed, one too few.
    p->SetValeur(60);
    EXPECT_TRUE(Fabrique->Prendre().empty());
}

TEST_F(ProgressionLocale, LesValeursRestentDansLesBornes) {
    struct Cas {
        std::int32_t Donnee, Gardee;
    };
    // The lowest value is written as a subtraction because 2147483648 does not fit in an int, and
    // the minus sign is applied only afterwards.
    const Cas cas[] = {{150, 100}, {-5, 0}, {2147483647, 100}, {-2147483647 - 1, 0}, {99, 99}};
    for (const auto& c : cas) {
        // A new progress for each case, so neither the pace nor the previous value plays a part.
        auto p = Nouvelle();
        p->SetValeur(c.Donnee);
        EXPECT_EQ(p->GetValeur(), c.Gardee) << c.Donnee;
        // A progress starts at 0, so -5 brought back to 0 changes nothing and sends nothing, while
        // 150 goes out as 100.
        const Appels attendus =
            c.Gardee == 0 ? Appels{} : Appels{"SetValeur " + std::to_string(c.Gardee)};
        EXPECT_EQ(Fabrique->Prendre(), attendus) << c.Donnee;
    }
}

TEST_F(ProgressionLocale, SansBornesAvecVXPOInfinie) {
    auto p = Nouvelle({VXPOInfinie});
    p->SetValeur(-5);
    EXPECT_EQ(p->GetValeur(), -5);
    EXPECT_EQ(p->GetValeurMin(), 0);
    EXPECT_EQ(p->GetValeurMax(), 2147483647);
    // In this mode changed bounds are not passed on, and the upper bound given here does not last:
    // it reads 100, not 10, once the option is gone.
    p->SetValeurMin(-10);
    p->SetValeurMax(10);
    EXPECT_EQ(Fabrique->Prendre(), (Appels{"SetValeur -5"}));
    // Without bounds nothing is forced: the pace holds for every value.
    p->SetValeur(1000);
    EXPECT_TRUE(Fabrique->Prendre().empty());
    // The stored bounds come back with the option gone.
    p->SetOptions({});
    EXPECT_EQ(p->GetValeurMax(), 100);
}

// A new bound moves the value but only the bound is sent, with no SetValeur for 60 or 55. Setting
// the same bound twice sends it once. Bounds may cross: with 60 below and 55 above, both are kept
// and the upper one decides the value.
TEST_F(ProgressionLocale, ChangerLesBornesRameneLaValeur) {
    auto p = Nouvelle();
    p->SetValeur(50);
    p->SetValeurMin(60);
    EXPECT_EQ(p->GetValeur(), 60);
    p->SetValeurMin(60);
    p->SetValeurMax(55);
    EXPECT_EQ(p->GetValeur(), 55);
    EXPECT_EQ(p->GetValeurMin(), 60);
    EXPECT_EQ(p->GetValeurMax(), 55);
    EXPECT_EQ(Fabrique->Prendre(), (Appels{"SetValeur 50", "SetValeurMin 60", "SetValeurMax 55"}));
}

// The steps add up even when not sent: 7 and 3 make 10, though only 7 goes out. With the
// decreasing option the step is subtracted, 10 - 4 = 6, and a huge step stops at 0, which is a
// bound and so goes out at once.
TEST_F(ProgressionLocale, AvancerDansLeSensDesOptions) {
    auto p = Nouvelle();
    p->Avancer(7);
    p->Avancer(3);
    EXPECT_EQ(p->GetValeur(), 10);
    p->SetOptions({VXPODecroissant});
    p->Avancer(4);
    EXPECT_EQ(p->GetValeur(), 6);
    p->Avancer(2147483647);
    EXPECT_EQ(p->GetValeur(), 0);
    EXPECT_EQ(Fabrique->Prendre(),
              (Appels{"SetValeur 7", "SetOptions " + Bits({VXPODecroissant}), "SetValeur 0"}));

    auto q = Nouvelle({VXPOInfinie});
    q->SetValeur(2147483640);
    Maintenant += 1000;
    // 2147483640 + 100 exceeds 32 bits; the value must stop at the largest one and not wrap to a
    // negative.
    q->Avancer(100);
    EXPECT_EQ(q->GetValeur(), 2147483647);
}

// Showing or hiding twice sends one call only, as the progress keeps its own state.
TEST_F(ProgressionLocale, AffichageEtTextes) {
    auto p = Nouvelle();
    EXPECT_FALSE(p->EstAffichee());
    p->Afficher();
    p->Afficher();
    EXPECT_TRUE(p->EstAffichee());
    p->SetTitre(u"Titre");
    p->SetTexteInfo(u"Info");
    p->Masquer();
    p->Masquer();
    EXPECT_FALSE(p->EstAffichee());
    EXPECT_EQ(Fabrique->Prendre(),
              (Appels{"Afficher", "SetChangeTitre Titre", "SetTexteInfo Info", "Masquer"}));
}

TEST_F(ProgressionLocale, InterruptionParLaFabriqueLocale) {
    auto p = Nouvelle({VXPOAvecInterruption});
    Fabrique->Interrompue = true;
    // Hidden: the factory is not even asked.
    EXPECT_FALSE(p->Interrompu());
    p->Afficher();
    EXPECT_TRUE(p->Interrompu());
    // The answer is asked anew each time and not remembered: true becomes false as soon as the
    // factory says so.
    Fabrique->Interrompue = false;
    EXPECT_FALSE(p->Interrompu());
    p->NettoyerInterruption();
    EXPECT_EQ(p->GetScreenRect(), (TRect{10, 20, 110, 70}));
    EXPECT_EQ(Fabrique->Prendre(), (Appels{"Afficher", "Interruption", "Interruption",
                                           "NettoyerInterruption", "GetScreenRect"}));
    EXPECT_TRUE(p->GetOptions().Contient(VXPOAvecInterruption));
}

// The factory cannot report interruptions, so the option is taken out before the factory hears of
// it and GetOptions no longer shows it. The questions about interruption and screen position are
// answered by the progress alone, with false and an empty rectangle, and nothing is sent.
TEST_F(ProgressionDistante, PasDInterruptionSansFabriqueLocale) {
    RefPtr<IProgression> p = Creer<TProgressionFabriqueAsync>(
        RefPtr<IFabriqueProgressionAsync>(Fabrique.get()),
        TVXPatienceOptions{VXPOAvecInterruption, VXPOInfoSecondaire}, u"Envoi",
        [this] { return Maintenant; });
    EXPECT_EQ(Fabrique->Prendre(), (Appels{"Instancier " + Bits({VXPOInfoSecondaire}) + " Envoi"}));
    EXPECT_EQ(p->GetOptions(), (TVXPatienceOptions{VXPOInfoSecondaire}));
    p->Afficher();
    EXPECT_FALSE(p->Interrompu());
    p->NettoyerInterruption();
    EXPECT_TRUE(p->GetScreenRect().EstVide());
    // Asking again for the option changes nothing.
    p->SetOptions({VXPOAvecInterruption, VXPOInfoSecondaire});
    // The option is taken out again, which leaves the set unchanged, so no SetOptions goes out
    // either.
    EXPECT_EQ(p->GetOptions(), (TVXPatienceOptions{VXPOInfoSecondaire}));
    EXPECT_EQ(Fabrique->Prendre(), (Appels{"Afficher"}));
}

// The progress made by the factory uses the clock given to that factory: 20 comes only 10 after
// the first value and is held. It is not sent at the end either; freeing follows "SetValeur 10"
// directly.
TEST_F(ProgressionDistante, LaFabriqueDeProgressionsCreeSurSaFabrique) {
    RefPtr<IFabriqueProgression> f = CreerFabriqueProgression(
        RefPtr<IFabriqueProgressionAsync>(Fabrique.get()), [this] { return Maintenant; });
    EXPECT_EQ(f->FabriqueAsync().get(), static_cast<IFabriqueProgressionAsync*>(Fabrique.get()));
    {
        RefPtr<IProgression> p = f->CreerProgression({VXPOChiffreProgression}, u"Import");
        p->SetValeur(10);
        Maintenant += 10;
        p->SetValeur(20);
    }
    EXPECT_EQ(Fabrique->Prendre(),
              (Appels{"Instancier " + Bits({VXPOChiffreProgression}) + " Import", "SetValeur 10",
                      "Liberer"}));
}

}  // namespace
}  // namespace vx
