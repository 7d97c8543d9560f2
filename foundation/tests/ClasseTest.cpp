#include <gtest/gtest.h>

#include <memory>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

class IEssai : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0B5E3F0C-7B1A-4C55-9A5E-2D4F7E6A1B20}");
};

class TMere : public Implements<TObjetInterfacable, IEssai> {
    VX_CLASSE(TMere, TObjetInterfacable)

public:
    using Implements::Implements;
};

class TFille : public TMere {
    VX_CLASSE(TFille, TMere)

public:
    using TMere::TMere;
};

// Derives without declaring itself.
class TNonDeclaree : public TFille {};

class TAbstraite : public TObjetInterfacable {
    VX_CLASSE(TAbstraite, TObjetInterfacable)

public:
    virtual void Faire() = 0;
};

// Class-level methods: TAvecMethodes defines its own, THeritiere inherits
// them, TSurchargeante overrides them.
class TMethodesEssai : public TMethodesClasse {
public:
    virtual String Decrire() const { return u"base"; }
};
class TMethodesSurchargees : public TMethodesEssai {
public:
    String Decrire() const override { return u"surchargée"; }
};

class TAvecMethodes : public TObjetInterfacable {
    VX_CLASSE(TAvecMethodes, TObjetInterfacable)

public:
    static const TMethodesClasse* MethodesDeClasse() {
        static const TMethodesEssai m;
        return &m;
    }
};
class THeritiere : public TAvecMethodes {
    VX_CLASSE(THeritiere, TAvecMethodes)
};
class TSurchargeante : public THeritiere {
    VX_CLASSE(TSurchargeante, THeritiere)

public:
    static const TMethodesClasse* MethodesDeClasse() {
        static const TMethodesSurchargees m;
        return &m;
    }
};

String DecrireClasse(const TClasse& AClasse) {
    const auto* m = dynamic_cast<const TMethodesEssai*>(AClasse.Methodes());
    return m ? m->Decrire() : u"aucune";
}

TEST(Classe, MethodesDeClasseHeritees) {
    EXPECT_EQ(DecrireClasse(TObject::ClasseStatique()), u"aucune");
    EXPECT_EQ(DecrireClasse(TMere::ClasseStatique()), u"aucune");
    EXPECT_EQ(DecrireClasse(TAvecMethodes::ClasseStatique()), u"base");
    EXPECT_EQ(DecrireClasse(THeritiere::ClasseStatique()), u"base");
    EXPECT_EQ(DecrireClasse(TSurchargeante::ClasseStatique()), U8("surchargée"));
}

TEST(Classe, ReferencesEtAscendance) {
    const TClasse& fille = TFille::ClasseStatique();
    EXPECT_EQ(fille.Nom, u"TFille");
    EXPECT_EQ(fille.Parent, &TMere::ClasseStatique());
    EXPECT_EQ(fille.Parent->Parent, &TObjetInterfacable::ClasseStatique());
    EXPECT_EQ(fille.Parent->Parent->Parent, &TObject::ClasseStatique());
    EXPECT_EQ(TObject::ClasseStatique().Parent, nullptr);
    EXPECT_TRUE(fille.HeriteDe(TMere::ClasseStatique()));
    EXPECT_FALSE(TMere::ClasseStatique().HeriteDe(fille));
    EXPECT_EQ(TAbstraite::ClasseStatique().Creer, nullptr);
}

TEST(Classe, ConstructeurVirtuel) {
    TObject* o = TFille::ClasseStatique().Creer(false);
    auto* fille = dynamic_cast<TFille*>(o);
    ASSERT_NE(fille, nullptr);
    EXPECT_EQ(&fille->ClassType(), &TFille::ClasseStatique());
    { RefPtr<IEssai> ref(fille); }
    // Created with False: alive at count 0 until its owner frees it.
    EXPECT_EQ(&fille->ClasseVerifiee(), &TFille::ClasseStatique());
    fille->Liberer();
}

// Interfaced objects hide their destructor: still made by their class.
class TDestructeurCache : public TObjetInterfacable {
    VX_CLASSE(TDestructeurCache, TObjetInterfacable)

public:
    using TObjetInterfacable::TObjetInterfacable;

protected:
    ~TDestructeurCache() override = default;
};

TEST(Classe, ConstructeurVirtuelMalgreUnDestructeurCache) {
    ASSERT_NE(TDestructeurCache::ClasseStatique().Creer, nullptr);
    auto* objet =
        static_cast<TObjetInterfacable*>(TDestructeurCache::ClasseStatique().Creer(false));
    { RefPtr<IAvecConteneur> reference(objet); }
    // The flag reached the constructor: the object outlived its last release.
    EXPECT_EQ(objet->CompteurReferences(), 0);
    objet->Detruire();
}

TEST(Classe, ClasseNonDeclareeRefusee) {
    RefPtr<IEssai> objet = Creer<TNonDeclaree>();
    auto* o = static_cast<TNonDeclaree*>(objet.get());
    EXPECT_EQ(&o->ClassType(), &TFille::ClasseStatique());  // the nearest declared ancestor
    try {
        o->ClasseVerifiee();
        FAIL() << "an undeclared class passed for its ancestor";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), U8("La classe TNonDeclaree n'est pas déclarée."));
    }
}

}  // namespace
}  // namespace vx
