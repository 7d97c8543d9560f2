/*
 * Checks how names resolve through linked serialisation contexts, and how a registry keyed by
 * class finds, refuses and releases its objects. The context tests keep a service alive by counted
 * references and watch a child fall back on its parent. The registry tests hand in objects that
 * write their number into a vector as they are destroyed, so the vector shows which were freed and
 * in what order. Registration takes either a plain reference, which leaves the object to the test,
 * or an ObjetTenu, which passes ownership to the registry.
 */
#include <gtest/gtest.h>

#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/contexte/DictionnaireObjetParClasse.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

using essai::AttendreErreur;

// The destructor is protected, so a test cannot delete an instance itself and goes through
// Liberer, Detruire or an ObjetTenu.
class TServiceEssai : public TObjetInterfacable {
    VX_CLASSE(TServiceEssai, TObjetInterfacable)

public:
    explicit TServiceEssai(std::vector<int>* ALiberes = nullptr, int ANumero = 0)
        : TObjetInterfacable(false), FLiberes(ALiberes), FNumero(ANumero) {}

protected:
    ~TServiceEssai() override {
        // The vector is borrowed and written during destruction, so it has to outlive the object.
        if (FLiberes) FLiberes->push_back(FNumero);
    }

private:
    std::vector<int>* FLiberes;
    int FNumero;
};

// Adds no behaviour: it gives the registry a descendant class, whose key must not be confused with
// its parent's.
class TOutilEssai : public TServiceEssai {
    VX_CLASSE(TOutilEssai, TServiceEssai)

public:
    using TServiceEssai::TServiceEssai;
};

// Without an argument the context has no parent and ends the chain.
RefPtr<IContexteSerialisation> Contexte(RefPtr<IContexteSerialisation> AParent = nullptr) {
    return RefPtr<IContexteSerialisation>(Creer<TContexteSerialisation>(std::move(AParent)));
}

TEST(ContexteSerialisation, ChaineDeContextes) {
    TObject base, netBase, locale;
    auto* objetService = Creer<TServiceEssai>();
    RefPtr<IInterface> service = objetService->CommeInterface();
    RefPtr<IContexteSerialisation> parent = Contexte();
    parent->SetObjet(u"NetBase", &netBase);
    parent->SetObjet(u"BaseXi", &base);
    parent->SetInterfaceNommee(u"Service", service);
    RefPtr<IContexteSerialisation> enfant = Contexte(parent);

    // Found through the child.
    EXPECT_EQ(enfant->GetObjet(u"NetBase"), &netBase);
    EXPECT_EQ(enfant->GetInterfaceNommee(u"Service"), service);
    // The child's own value hides the parent's.
    enfant->SetObjet(u"NetBase", &locale);
    EXPECT_EQ(enfant->GetObjet(u"NetBase"), &locale);
    EXPECT_EQ(parent->GetObjet(u"NetBase"), &netBase);
    // Removing in the child removes only the child's: the parent's shows again.
    enfant->SetObjet(u"NetBase", nullptr);
    EXPECT_EQ(enfant->GetObjet(u"NetBase"), &netBase);
    enfant->SetObjet(u"BaseXi", nullptr);  // exists only in the parent
    EXPECT_EQ(enfant->GetObjet(u"BaseXi"), &base);
    enfant->SetInterfaceNommee(u"Service", nullptr);
    EXPECT_EQ(enfant->GetInterfaceNommee(u"Service"), service);

    // Names are compared exactly.
    TObject* objet = &base;
    // The variable starts non-null, so the check that follows proves that a failed search clears
    // it.
    EXPECT_FALSE(enfant->TryGetObjet(u"netbase", objet));
    EXPECT_EQ(objet, nullptr);
    RefPtr<IInterface> interface = service;
    EXPECT_FALSE(enfant->TryGetInterfaceNommee(u"service", interface));
    EXPECT_EQ(interface, nullptr);
    AttendreErreur([&] { enfant->GetObjet(u"netbase"); }, U8("Élément introuvable"));
    // NetBase is registered as an object, yet it is not found here: objects and interfaces are
    // named separately.
    AttendreErreur([&] { enfant->GetInterfaceNommee(u"NetBase"); }, U8("Élément introuvable"));

    // The child's removal above left the parent's entry alone; once the parent drops it too,
    // nothing answers to the name.
    parent->SetInterfaceNommee(u"Service", nullptr);
    EXPECT_FALSE(enfant->TryGetInterfaceNommee(u"Service", interface));
    objetService->Liberer();  // goes with the last reference
}

TEST(ContexteSerialisation, MemorisationDesJetons) {
    auto* service = Creer<TServiceEssai>();
    RefPtr<IInterface> memorisation = service->CommeInterface();
    // The constructor argument alone must make the service available under this name, with no call
    // to SetInterfaceNommee.
    RefPtr<IContexteSerialisation> contexte(
        Creer<TContexteSerialisationMemorisationJeton>(memorisation));
    EXPECT_EQ(contexte->GetInterfaceNommee(u"MemorisationJetonLogin"), memorisation);
    service->Liberer();
}

TEST(DictionnaireObjetParClasse, RecensementParClasseExacte) {
    TDictionnaireObjetParClasse strict;
    TObject objet;
    strict.EnregistrerReference(&TServiceEssai::ClasseStatique(), &objet);
    EXPECT_EQ(strict.Get_(&TServiceEssai::ClasseStatique()), &objet);
    // No search through ancestors or descendants.
    AttendreErreur([&] { strict.Get_(&TOutilEssai::ClasseStatique()); },
                   U8("Classe non recensée TOutilEssai"));
    // The second argument turns a missing class into a null result instead of an error.
    EXPECT_EQ(strict.Get_(&TOutilEssai::ClasseStatique(), true), nullptr);
    // Here the same tolerance is set once, at construction, and Get_ needs no extra argument.
    TDictionnaireObjetParClasseEx permissif(true);
    EXPECT_EQ(permissif.Get_(&TServiceEssai::ClasseStatique()), nullptr);

    // A class registered twice: refused, nothing changes; the object
    // offered stays with its holder.
    TObject autre;
    AttendreErreur<EListError>(
        [&] { strict.EnregistrerReference(&TServiceEssai::ClasseStatique(), &autre); },
        U8("Doublons non autorisés"));
    std::vector<int> liberes;
    // std::move is only a cast: the holder keeps its object unless the registry takes it, and a
    // refusal must come before that.
    ObjetTenu offert(Creer<TServiceEssai>(&liberes, 1));
    AttendreErreur<EListError>(
        [&] { strict.EnregistrerObjet(&TServiceEssai::ClasseStatique(), std::move(offert)); },
        U8("Doublons non autorisés"));
    EXPECT_NE(offert, nullptr);
    EXPECT_TRUE(liberes.empty());
    EXPECT_EQ(strict.Get_(&TServiceEssai::ClasseStatique()), &objet);
    strict.Vider();  // the object was not owned: left alone
    EXPECT_EQ(strict.Get_(&TServiceEssai::ClasseStatique(), true), nullptr);
}

TEST(DictionnaireObjetParClasse, ObjetsTenus) {
    std::vector<int> liberes;
    auto* premier = Creer<TServiceEssai>(&liberes, 1);
    auto* second = Creer<TOutilEssai>(&liberes, 2);
    auto* libre = Creer<TServiceEssai>(&liberes, 3);
    {
        TDictionnaireObjetParClasse dictionnaire;
        dictionnaire.EnregistrerObjet(&TServiceEssai::ClasseStatique(), ObjetTenu(premier));
        dictionnaire.EnregistrerObjet(&TOutilEssai::ClasseStatique(), ObjetTenu(second));
        // The key given counts, not the object's own class: a TServiceEssai is filed under its
        // base.
        dictionnaire.EnregistrerReference(&TObjetInterfacable::ClasseStatique(), libre);
        dictionnaire.Vider();
        // Owned objects newest first; the other one lives on.
        EXPECT_EQ(liberes, (std::vector<int>{2, 1}));
        EXPECT_EQ(dictionnaire.Get_(&TObjetInterfacable::ClasseStatique(), true), nullptr);

        // Handed back without being freed: no longer owned.
        auto* garde = Creer<TServiceEssai>(&liberes, 4);
        auto* rendu = Creer<TOutilEssai>(&liberes, 5);
        dictionnaire.EnregistrerObjet(&TServiceEssai::ClasseStatique(), ObjetTenu(garde));
        dictionnaire.EnregistrerObjet(&TOutilEssai::ClasseStatique(), ObjetTenu(rendu));
        // Ownership moves to repris, so 4 must not appear in the list.
        ObjetTenu repris = dictionnaire.RetirerObjet(&TServiceEssai::ClasseStatique());
        EXPECT_EQ(repris.get(), garde);
        // This one frees the object at once, which takes the list from {2, 1} to {2, 1, 5}.
        dictionnaire.DeEnregistrerObjet(&TOutilEssai::ClasseStatique());
        EXPECT_EQ(liberes, (std::vector<int>{2, 1, 5}));
        EXPECT_EQ(dictionnaire.Get_(&TServiceEssai::ClasseStatique(), true), nullptr);
        // release() leaves nobody owning the object, as the registry now has a mere reference;
        // hence the explicit Detruire below.
        dictionnaire.EnregistrerReference(&TServiceEssai::ClasseStatique(), repris.release());
        // There is no ownership to hand back, so the result is null. The entry goes all the same:
        // the class is registered again below without a duplicate error.
        EXPECT_EQ(dictionnaire.RetirerObjet(&TServiceEssai::ClasseStatique()), nullptr);
        garde->Detruire();
        auto* dernier = Creer<TServiceEssai>(&liberes, 6);
        dictionnaire.EnregistrerObjet(&TServiceEssai::ClasseStatique(), ObjetTenu(dernier));
    }
    // The destructor empties the registry.
    EXPECT_EQ(liberes, (std::vector<int>{2, 1, 5, 4, 6}));
    libre->Detruire();
}

}  // namespace
}  // namespace vx
