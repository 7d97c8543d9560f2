#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

class ITest : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0B5E3F0C-7B1A-4C55-9A5E-2D4F7E6A1B01}");
    virtual int Valeur() = 0;
};

class IAutre : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0B5E3F0C-7B1A-4C55-9A5E-2D4F7E6A1B02}");
};

class ITestEtendu : public ITest {
public:
    using Ancetre = ITest;
    static constexpr TGUID IID = Guid("{0B5E3F0C-7B1A-4C55-9A5E-2D4F7E6A1B03}");
};

// Counts destructions so that tests can see when an object is freed.
class TSonde : public Implements<TObjetInterfacable, ITestEtendu> {
public:
    TSonde(bool ALiberer, int* ADetruits) : Implements(ALiberer), FDetruits(ADetruits) {}
    ~TSonde() override { ++*FDetruits; }
    int Valeur() override { return 42; }
    bool Construit() const { return EstConstruit(); }

private:
    int* FDetruits;
};

// Takes and drops a reference to itself inside its constructor.
class TReferenceDansConstructeur : public Implements<TObjetInterfacable, ITest> {
public:
    explicit TReferenceDansConstructeur(int* ADetruits) : FDetruits(ADetruits) {
        RefPtr<ITest> moi(this);
        Liberer();  // before construction completes: only sets the free flag
    }
    ~TReferenceDansConstructeur() override { ++*FDetruits; }
    int Valeur() override { return 1; }

private:
    int* FDetruits;
};

class TConteneur : public Implements<TObjetInterfacable, IAutre> {
public:
    explicit TConteneur(int* ADetruits) : FDetruits(ADetruits) {}
    ~TConteneur() override { ++*FDetruits; }

private:
    int* FDetruits;
};

TEST(ObjetInterfacable, ObjetNonLibereSurReleaseResteVivantPuisLibererLeDetruit) {
    int detruits = 0;
    TSonde* objet = Creer<TSonde>(false, &detruits);
    {
        RefPtr<ITest> ref(objet);
        EXPECT_EQ(objet->CompteurReferences(), 1);
    }
    EXPECT_EQ(objet->CompteurReferences(), 0);
    EXPECT_EQ(detruits, 0);
    objet->Liberer();
    EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, LibererAvecReferenceAttendLeDernierRelease) {
    int detruits = 0;
    TSonde* objet = Creer<TSonde>(true, &detruits);
    RefPtr<ITest> ref(objet);
    objet->Liberer();
    EXPECT_EQ(detruits, 0);
    EXPECT_EQ(ref->Valeur(), 42);
    ref.reset();
    EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, ReferencePriseDansLeConstructeurNeLibereRien) {
    int detruits = 0;
    auto* objet = Creer<TReferenceDansConstructeur>(&detruits);
    EXPECT_EQ(detruits, 0);
    EXPECT_EQ(objet->CompteurReferences(), 0);
    // Liberer called during construction set the flag: the next last release frees.
    RefPtr<ITest> ref(objet);
    ref.reset();
    EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, DoubleDestructionEtDestructionReferencee) {
    int detruits = 0;
    TSonde* objet = Creer<TSonde>(false, &detruits);
    RefPtr<ITest> ref(objet);
    try {
        objet->Detruire();
        FAIL() << "destruction of a referenced object accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), U8("Erreur interne : tentative de destruction d'un objet de classe "
                                  "TSonde référencé comme interface."));
    }
    EXPECT_EQ(detruits, 0);
    EXPECT_EQ(ref->Valeur(), 42);  // the object is kept whole
    try {
        objet->Detruire();
        FAIL() << "second destruction accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  U8("Erreur interne : double destruction d'un objet de classe TSonde."));
    }
    // Releases after a refused destruction never free it.
    ref.reset();
    EXPECT_EQ(detruits, 0);
}

TEST(ObjetInterfacable, QueryInterfaceParGuid) {
    int detruits = 0;
    RefPtr<ITestEtendu> objet = Creer<TSonde>(true, &detruits);
    EXPECT_TRUE(Supports<ITest>(objet));  // an interface that the class's interface extends
    EXPECT_TRUE(Supports<ITestEtendu>(objet));
    EXPECT_TRUE(Supports<IAvecConteneur>(objet));
    EXPECT_FALSE(Supports<IAutre>(objet));
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(objet->QueryInterface(IAutre::IID, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    // Every path to IInterface gives the same identity.
    auto i1 = Supports<IInterface>(objet);
    auto i2 = Supports<IInterface>(Supports<IAvecConteneur>(objet));
    EXPECT_EQ(i1.get(), i2.get());
    objet.reset();
    i1.reset();
    i2.reset();
    EXPECT_EQ(detruits, 1);
}

TEST(ObjetInterfacable, AffecterConteneurTransfereLesReferences) {
    int detruitsObjet = 0, detruitsConteneur = 0;
    RefPtr<IAutre> conteneur = Creer<TConteneur>(&detruitsConteneur);
    auto* c = static_cast<TConteneur*>(conteneur.get());
    TSonde* objet = Creer<TSonde>(true, &detruitsObjet);
    std::vector<RefPtr<ITest>> refs{objet, objet, objet};
    ASSERT_EQ(objet->CompteurReferences(), 3);

    EXPECT_TRUE(objet->AffecterConteneur(c->CommeInterface(), false));
    EXPECT_EQ(objet->CompteurReferences(), 0);
    EXPECT_EQ(c->CompteurReferences(), 4);
    EXPECT_FALSE(objet->AffecterConteneur(c->CommeInterface(), true));
    EXPECT_EQ(objet->GetConteneur().get(), c->CommeInterface());

    // Without delegation the object still answers from its own interfaces.
    EXPECT_TRUE(Supports<ITest>(refs[0]));
    EXPECT_FALSE(Supports<IAutre>(refs[0]));

    refs.clear();
    EXPECT_EQ(c->CompteurReferences(), 1);
    EXPECT_EQ(detruitsObjet, 0);
    // The container's last reference goes through the aggregated object:
    // the object is freed, then the container.
    RefPtr<ITest> viaObjet(objet);
    conteneur.reset();
    EXPECT_EQ(detruitsConteneur, 0);
    viaObjet.reset();
    EXPECT_EQ(detruitsObjet, 1);
    EXPECT_EQ(detruitsConteneur, 1);
}

TEST(ObjetInterfacable, DelegationDeQueryInterfaceAuConteneur) {
    int detruitsObjet = 0, detruitsConteneur = 0;
    RefPtr<IAutre> conteneur = Creer<TConteneur>(&detruitsConteneur);
    TSonde* objet = Creer<TSonde>(false, &detruitsObjet);
    ASSERT_TRUE(objet->AffecterConteneur(
        static_cast<TConteneur*>(conteneur.get())->CommeInterface(), true));
    EXPECT_TRUE(Supports<IAutre>(objet));
    EXPECT_FALSE(Supports<ITest>(objet));  // answered by the container, which lacks it
    objet->Detruire();
    EXPECT_EQ(detruitsObjet, 1);
}

// An object whose AfterConstruction raises, in one of the ways that decide
// when it can go.
enum class EchecConstruction {
    Seul,                 // nothing references it
    AvantLeParent,        // raises before the inherited AfterConstruction
    ReferenceTemporaire,  // a reference to itself is dropped by the unwinding
    ReferenceGardee,      // a holder keeps a reference to it
    DestructionRefusee,   // it asks for its own destruction while held
};

class TEchecApresConstruction : public Implements<TObjetInterfacable, ITest> {
public:
    TEchecApresConstruction(bool ALiberer, EchecConstruction AEchec, int* ADetruits,
                            RefPtr<ITest>* ADetenteur)
        : Implements(ALiberer), FEchec(AEchec), FDetruits(ADetruits), FDetenteur(ADetenteur) {}
    ~TEchecApresConstruction() override { ++*FDetruits; }
    int Valeur() override { return 7; }

protected:
    void AfterConstruction() override {
        if (FEchec != EchecConstruction::AvantLeParent) Implements::AfterConstruction();
        RefPtr<ITest> moi;
        switch (FEchec) {
            case EchecConstruction::ReferenceTemporaire:
                moi = RefPtr<ITest>(this);
                break;
            case EchecConstruction::ReferenceGardee:
                *FDetenteur = RefPtr<ITest>(this);
                break;
            case EchecConstruction::DestructionRefusee:
                *FDetenteur = RefPtr<ITest>(this);
                Detruire();
                break;
            default:
                break;
        }
        throw Exception(u"Construction inachevée");
    }

private:
    EchecConstruction FEchec;
    int* FDetruits;
    RefPtr<ITest>* FDetenteur;
};

TEST(ObjetInterfacable, UnObjetDontLAfterConstructionEchoueEstDetruitUneFois) {
    const String refusee =
        u"Erreur interne : tentative de destruction d'un objet de classe "
        u"TEchecApresConstruction référencé comme interface.";
    struct Cas {
        const char* Nom;
        bool Liberer;  // frees itself on its last release
        EchecConstruction Echec;
        String Message;   // what reaches the caller of Creer
        int Detruits;     // once Creer has raised
        int DetruitsFin;  // once the holder, if any, let it go
    };
    const Cas cas[] = {
        {"seul", true, EchecConstruction::Seul, u"Construction inachevée", 1, 1},
        {"seul, ne se libère pas lui-même", false, EchecConstruction::Seul,
         u"Construction inachevée", 1, 1},
        {"avant l'AfterConstruction du parent", true, EchecConstruction::AvantLeParent,
         u"Construction inachevée", 1, 1},
        // Were the unwinding's release to free it, Creer would give up a freed
        // object (the address sanitizer reports it).
        {"référence temporaire", true, EchecConstruction::ReferenceTemporaire,
         u"Construction inachevée", 1, 1},
        // Never destroyed under its holder; its last release frees it.
        {"référence gardée", false, EchecConstruction::ReferenceGardee, u"Construction inachevée",
         0, 1},
        {"référence gardée, se libère lui-même", true, EchecConstruction::ReferenceGardee,
         u"Construction inachevée", 0, 1},
        // A refused destruction keeps the object whole and never frees it.
        {"destruction refusée", true, EchecConstruction::DestructionRefusee, refusee, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        int detruits = 0;
        RefPtr<ITest> detenteur;
        tests::AttendreErreur(
            [&] { Creer<TEchecApresConstruction>(c.Liberer, c.Echec, &detruits, &detenteur); },
            c.Message);
        EXPECT_EQ(detruits, c.Detruits);
        if (detenteur) {
            EXPECT_EQ(detenteur->Valeur(), 7);  // held whole
        }
        detenteur.reset();
        EXPECT_EQ(detruits, c.DetruitsFin);
    }
}

TEST(ObjetInterfacable, CompteursDepuisPlusieursThreads) {
    int detruits = 0;
    RefPtr<ITest> objet = Creer<TSonde>(true, &detruits);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) RefPtr<ITest> copie(objet);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(static_cast<TSonde*>(objet.get())->CompteurReferences(), 1);
    objet.reset();
    EXPECT_EQ(detruits, 1);
}

}  // namespace
}  // namespace vx
