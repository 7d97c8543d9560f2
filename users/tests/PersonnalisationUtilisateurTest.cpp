// Per-user customisations held by class and name: found again, created and
// initialised once, refused for classes the container did not declare.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "users/personnalisation/PersonnalisationUtilisateur.h"

namespace vx {
namespace {

class TPUEssai : public TPersonnalisationUtilisateur {
    VX_CLASSE(TPUEssai, TPersonnalisationUtilisateur)

public:
    explicit TPUEssai(const String& ANom) : TPersonnalisationUtilisateur(0, 1, 0) { SetNom(ANom); }
    int Initialisations = 0;
    bool EchouerInitialisation = false;
    void Initialiser() override {
        if (EchouerInitialisation) throw Exception(String(u"échec"));
        ++Initialisations;
    }
};

// A subclass of the declared class that the container does not declare.
class TPUEssaiFille : public TPUEssai {
    VX_CLASSE(TPUEssaiFille, TPUEssai)

public:
    using TPUEssai::TPUEssai;
};

// Another customisation, without a name of its own.
class TPUAnonyme : public TPersonnalisationUtilisateur {
    VX_CLASSE(TPUAnonyme, TPersonnalisationUtilisateur)

public:
    TPUAnonyme() : TPersonnalisationUtilisateur(0, 0, 0) {}
};

class TInstanciateurPUEssai : public Implements<TObjetInterfacable, IInstanciateurPU> {
public:
    int Creations = 0;
    bool EchouerInitialisation = false;
    TPersonnalisationUtilisateur* CreerPersonnalisation(const String& ANom) override {
        ++Creations;
        TPUEssai* p = Creer<TPUEssai>(ANom);
        p->EchouerInitialisation = EchouerInitialisation;
        return p;
    }
};

class TPersonnalisationsEssai : public TPersonnalisationsUtilisateur_ {
public:
    RefPtr<TInstanciateurPUEssai> Instanciateur = Creer<TInstanciateurPUEssai>();

protected:
    void DeclarerPersonnalisations() override {
        DeclarerPUMultiple(&TPUEssai::ClasseStatique(), {u"Liste*"}, Instanciateur);
    }
};

TPUEssai* Obtenir(TPersonnalisationsEssai& C, const std::vector<String>& ANoms) {
    return static_cast<TPUEssai*>(C.GetPUMultiple(&TPUEssai::ClasseStatique(), ANoms, false, true));
}

TEST(PersonnalisationsUtilisateur, LaMemeClasseEtLeMemeNomDonnentLeMemeObjetInitialiseUneFois) {
    auto c = CreerPersonnalisations<TPersonnalisationsEssai>();
    TPUEssai* a = Obtenir(*c, {u"ListeUtilisateurs"});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetNom(), u"ListeUtilisateurs");
    EXPECT_EQ(Obtenir(*c, {u"ListeUtilisateurs"}), a);
    EXPECT_EQ(a->Initialisations, 1);
    EXPECT_EQ(c->Instanciateur->Creations, 1);
    // Names compare exactly.
    TPUEssai* minuscules = Obtenir(*c, {u"listeutilisateurs"});
    EXPECT_NE(minuscules, a);
    EXPECT_EQ(c->Instanciateur->Creations, 2);
}

TEST(PersonnalisationsUtilisateur, LesNomsSeJoignentParUneBarre) {
    auto c = CreerPersonnalisations<TPersonnalisationsEssai>();
    TPUEssai* ab = Obtenir(*c, {u"A", u"B"});
    EXPECT_EQ(ab->GetNom(), u"A/B");
    EXPECT_EQ(Obtenir(*c, {u"A/B"}), ab);
    EXPECT_EQ(Obtenir(*c, {u"A"})->GetNom(), u"A");
}

TEST(PersonnalisationsUtilisateur, UnObjetAbsentSansCreationNiPermissivite) {
    auto c = CreerPersonnalisations<TPersonnalisationsEssai>();
    tests::AttendreErreur(
        [&] {
            c->GetPUMultiple(&TPUEssai::ClasseStatique(), {u"A", u"B"}, false, false);
        },
        u"Objet de classe TPUEssai et de nom A/B introuvable");
    EXPECT_EQ(c->GetPUMultiple(&TPUEssai::ClasseStatique(), {u"A"}, true, false), nullptr);
    EXPECT_EQ(c->Instanciateur->Creations, 0);
    // An undeclared class.
    tests::AttendreErreur(
        [&] { c->GetPUMultiple(&TPUAnonyme::ClasseStatique(), {u"A"}, false, true); },
        u"Classe non recensée TPUAnonyme");
    EXPECT_EQ(c->GetPUMultiple(&TPUAnonyme::ClasseStatique(), {u"A"}, true, true), nullptr);
    EXPECT_EQ(c->GetInstanciateurPU(&TPUAnonyme::ClasseStatique()), nullptr);
    EXPECT_EQ(c->GetInstanciateurPU(&TPUEssai::ClasseStatique()),
              RefPtr<IInstanciateurPU>(c->Instanciateur));
}

TEST(PersonnalisationsUtilisateur, UneSousClasseNonDeclareeEstRefusee) {
    auto c = CreerPersonnalisations<TPersonnalisationsEssai>();
    PersonnalisationTenue fille(Creer<TPUEssaiFille>(String(u"X")));
    tests::AttendreErreur([&] { c->AjouterPUMultiple(std::move(fille)); },
                          u"Déclaration précoce obligatoire");
    EXPECT_NE(fille, nullptr) << "a refused object stays with its caller";
    // The declared class itself is taken, and found by its name.
    TPUEssai* p = Creer<TPUEssai>(String(u"Y"));
    c->AjouterPUMultiple(PersonnalisationTenue(p));
    EXPECT_EQ(Obtenir(*c, {u"Y"}), p);
    EXPECT_EQ(p->Initialisations, 0);
}

TEST(PersonnalisationsUtilisateur, UneDeuxiemeDeclarationEchoueEtLaPremiereReste) {
    auto c = CreerPersonnalisations<TPersonnalisationsEssai>();
    TPUEssai* a = Obtenir(*c, {u"A"});
    RefPtr<TInstanciateurPUEssai> autre = Creer<TInstanciateurPUEssai>();
    EXPECT_THROW(c->DeclarerPUMultiple(&TPUEssai::ClasseStatique(), {}, autre), Exception);
    EXPECT_EQ(Obtenir(*c, {u"A"}), a);
    Obtenir(*c, {u"B"});
    EXPECT_EQ(autre->Creations, 0);
    EXPECT_EQ(c->Instanciateur->Creations, 2);
}

TEST(PersonnalisationsUtilisateur, UnEchecDInitialisationNeLaisseRien) {
    auto c = CreerPersonnalisations<TPersonnalisationsEssai>();
    c->Instanciateur->EchouerInitialisation = true;
    EXPECT_THROW(Obtenir(*c, {u"A"}), Exception);
    EXPECT_EQ(c->GetPUMultiple(&TPUEssai::ClasseStatique(), {u"A"}, true, false), nullptr);
    c->Instanciateur->EchouerInitialisation = false;
    EXPECT_EQ(Obtenir(*c, {u"A"})->Initialisations, 1);
}

TEST(PersonnalisationUtilisateur, NomParDefautEtModification) {
    TPUAnonyme* p = Creer<TPUAnonyme>();
    EXPECT_EQ(p->GetNom(), u"TPUAnonyme");
    EXPECT_FALSE(p->EstModifie());
    RefPtr<INotifieurChangementPU> notifieur =
        Supports<INotifieurChangementPU>(p->CommeInterface());
    ASSERT_TRUE(notifieur);
    notifieur->NotifierChangement();
    EXPECT_TRUE(p->EstModifie());
    notifieur.reset();
    // The last release does not free it: its owner does.
    EXPECT_EQ(p->GetNom(), u"TPUAnonyme");
    p->Liberer();
}

}  // namespace
}  // namespace vx
