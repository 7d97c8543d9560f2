// The interface hub and the generated call stubs: ordinals, frames, the
// three methods of IInterface, and calls run on an implementation from the
// frame a stub laid out.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/text/Format.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/concentrateur/ConcentrateurDInterface.h"
#include "invocation/concentrateur/SouchesGenerees.h"
#include "invocation/tests/OutilsAppels.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::TServiceAppels;

// A hub that keeps each dispatched frame, then runs the call on an
// implementation when it has one.
class TConcentrateurBouclage : public TConcentrateurDInterface {
public:
    using TConcentrateurDInterface::TConcentrateurDInterface;

    void* Cible = nullptr;
    std::vector<std::int32_t> Indices;
    std::vector<std::uint8_t> Trame;

    std::int32_t DistribuerAppel(std::int32_t AIndice, std::uint8_t* ATrame) override {
        if (AIndice < 3) return TConcentrateurDInterface::DistribuerAppel(AIndice, ATrame);
        const std::int32_t taille = GetDescription()->GetMethode(AIndice)->TaillePile;
        Indices.push_back(AIndice);
        if (Cible) AppelerMethode(Cible, AIndice, ATrame);
        Trame.assign(ATrame, ATrame + taille + 24);
        return taille;
    }

    template <class T>
    T Lire(std::size_t AOffset) const {
        T valeur;
        std::memcpy(&valeur, Trame.data() + AOffset, sizeof valeur);
        return valeur;
    }
};

RefPtr<IInfoServiceInvocable> Description(PTypeInfo AType) {
    return Creer<TInfoServiceInvocableAuto>(AType);
}

RefPtr<IServiceAppels> Generee(TConcentrateurDInterface* AConcentrateur) {
    return Supports<IServiceAppels>(AConcentrateur->GetInterfaceGeneree());
}

TEST(Concentrateur, UnAppelArriveAvecSonOrdinalEtSaTrame) {
    RefPtr<TConcentrateurBouclage> c = Creer<TConcentrateurBouclage>();
    c->GenererSouches(Description(TypeInfo_IServiceAppels()));
    RefPtr<IServiceAppels> s = Generee(c.get());
    ASSERT_TRUE(s);
    EXPECT_EQ(c->GetDescription()->GetMethode(3)->MasqueSse, 4);

    s->Calculer(7, 2.5, 10, 20, 30, 40);
    s->Rien();
    EXPECT_EQ(c->Indices, (std::vector<std::int32_t>{3, 5}));

    s->Calculer(7, 2.5, 10, 20, 30, 40);
    EXPECT_EQ(c->Lire<std::int32_t>(32), 7);
    EXPECT_EQ(c->Lire<double>(40), 2.5);
    EXPECT_EQ(c->Lire<std::int32_t>(48), 10);
    EXPECT_EQ(c->Lire<std::int32_t>(56), 20);
    EXPECT_EQ(c->Lire<std::int32_t>(64), 30);
    EXPECT_EQ(c->Lire<std::int32_t>(72), 40);
}

// A hub whose calls run on a TServiceAppels.
struct Bouclage {
    RefPtr<TConcentrateurBouclage> C = Creer<TConcentrateurBouclage>();
    RefPtr<TServiceAppels> Implementation = Creer<TServiceAppels>();
    RefPtr<IServiceAppels> Cible = Supports<IServiceAppels>(Implementation);

    RefPtr<IServiceAppels> Service() {
        C->GenererSouches(Description(TypeInfo_IServiceAppels()));
        C->Cible = Cible.get();
        return Generee(C.get());
    }
};

TEST(Concentrateur, LeRepartiteurRendLeResultat) {
    Bouclage b;
    RefPtr<IServiceAppels> s = b.Service();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Calculer(7, 2.5, 10, 20, 30, 40), 702600);
    EXPECT_EQ(b.C->Lire<std::int32_t>(0), 702600);
}

// Every kind of parameter and result, from the stub's frame to the
// implementation and back, without bytes in between.
TEST(Concentrateur, LesValeursTraversentLaTrame) {
    Bouclage b;
    RefPtr<IServiceAppels> s = b.Service();
    ASSERT_TRUE(s);
    essai::VerifierAppels(s.get());
    EXPECT_EQ(b.Implementation->NombreRien, 1);
}

TEST(Concentrateur, QueryInterfaceRendLInterfaceGenereeEtCompteSurLeConteneur) {
    RefPtr<TConcentrateurBouclage> c = Creer<TConcentrateurBouclage>(false);
    RefPtr<TObjetInterfacable> conteneur = Creer<TObjetInterfacable>();
    ASSERT_TRUE(c->AffecterConteneur(conteneur->CommeInterface(), false));
    c->GenererSouches(Description(TypeInfo_IServiceAppels()));

    const std::int32_t avant = conteneur->CompteurReferences();
    RefPtr<IInterface> generee = c->GetInterfaceGeneree();
    ASSERT_TRUE(generee);
    EXPECT_EQ(conteneur->CompteurReferences(), avant + 1);

    void* obtenu = nullptr;
    ASSERT_EQ(generee->QueryInterface(IServiceAppels::IID, &obtenu), S_OK);
    EXPECT_EQ(static_cast<IInterface*>(static_cast<IServiceAppels*>(obtenu)), generee.get());
    EXPECT_EQ(conteneur->CompteurReferences(), avant + 2);
    static_cast<IServiceAppels*>(obtenu)->_Release();
    generee.reset();
    EXPECT_EQ(conteneur->CompteurReferences(), avant);
    EXPECT_TRUE(c->Indices.empty()) << "IInterface's methods are not the service's";
    // Made not to free itself: its owner destroys it.
    TConcentrateurBouclage* concentrateur = c.get();
    c.reset();
    concentrateur->Detruire();
}

TEST(Concentrateur, UneDescriptionNonConformeNaPasDInterfaceGeneree) {
    // Another interface's methods under this GUID: a peer's other version.
    RefPtr<TInfoServiceInvocableAuto> autre =
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceDispositions());
    autre->GuidService = IServiceAppels::IID;
    RefPtr<TConcentrateurBouclage> c = Creer<TConcentrateurBouclage>();
    c->GenererSouches(RefPtr<IInfoServiceInvocable>(autre.get()));
    EXPECT_FALSE(c->GetInterfaceGeneree());
    void* objet = nullptr;
    EXPECT_EQ(c->QueryInterface(IServiceAppels::IID, &objet), E_NOINTERFACE);

    RefPtr<TServiceAppels> impl = Creer<TServiceAppels>();
    std::vector<std::uint8_t> trame(256);
    tests::AttendreErreur(
        [&] { c->AppelerMethode(Supports<IServiceAppels>(impl).get(), 3, trame.data()); },
        u"L'interface IServiceDispositions n'a pas de souches d'appel conformes à sa description.");
}

TEST(Concentrateur, AppelerMethodeRefuseLesOrdinauxHorsDesMethodes) {
    RefPtr<TConcentrateurBouclage> c = Creer<TConcentrateurBouclage>();
    c->GenererSouches(Description(TypeInfo_IServiceAppels()));
    RefPtr<TServiceAppels> impl = Creer<TServiceAppels>();
    RefPtr<IServiceAppels> cible = Supports<IServiceAppels>(impl);
    std::vector<std::uint8_t> trame(256);
    const std::int32_t references = impl->CompteurReferences();
    for (std::int32_t indice : {0, 2, 14, -1}) {
        SCOPED_TRACE(indice);
        tests::AttendreErreur(
            [&] { c->AppelerMethode(cible.get(), indice, trame.data()); },
            Format(u"La méthode d'indice %d n'existe pas dans l'interface IServiceAppels.",
                   {indice}));
    }
    EXPECT_EQ(impl->CompteurReferences(), references) << "nothing was called";
}

// A stub lays a plain value as its bytes at its place, a managed one by its
// address; a managed value that the description gives a place of its own
// (Calculer's first argument, an Integer) is refused, never copied by bytes.
TEST(Concentrateur, LaTrameNeCopieParOctetsQueLesValeursSimples) {
    RefPtr<TConcentrateurBouclage> c = Creer<TConcentrateurBouclage>();
    c->GenererSouches(Description(TypeInfo_IServiceAppels()));
    const std::int32_t calculer = 3;
    TTrameAppel t(c.get(), calculer);

    t.Placer(1, std::int32_t{7});
    std::int32_t lu = 0;
    std::memcpy(&lu, t.Donnees() + kTramePlaceArguments, sizeof lu);
    EXPECT_EQ(lu, 7);
    std::int32_t repris = 0;
    t.Reprendre(1, repris);
    EXPECT_EQ(repris, 7);

    const String texte(u"ne tient pas dans une place");
    tests::AttendreErreur(
        [&] { t.Placer(1, texte); },
        u"L'interface IServiceAppels n'a pas de souches d'appel conformes à sa description.");
    String rendu;
    tests::AttendreErreur(
        [&] { t.Reprendre(1, rendu); },
        u"L'interface IServiceAppels n'a pas de souches d'appel conformes à sa description.");
}

}  // namespace
}  // namespace vx
