// The test server's users database and a console's copy in one process:
// a committed call goes out as one stream of commands that the copy applies
// under the same article numbers, a refused call sends nothing; and the
// double of the services applied to it directly, without a channel.

#include <gtest/gtest.h>

#include <vector>

#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServicePaysBU.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

using essai::TBaseUtilisateursEssai;

// The server's base, whose streams are noted, and a copy.
class BaseUtilisateursEssai : public TestTablesUTI {
protected:
    std::vector<Octets> Flux;
    std::unique_ptr<TBaseUtilisateursEssai> Serveur = TBaseUtilisateursEssai::Serveur(
        [this](const Octets& AFlux, const TGUID&) { Flux.push_back(AFlux); });
    std::unique_ptr<TBaseUtilisateursEssai> Copie = TBaseUtilisateursEssai::Copie();

    // The copy reads the server's enciphered records under its secret.
    BaseUtilisateursEssai() { Copie->AdopterSecret(Serveur->BlocSecret()); }

    TBaseXiUTI& S() { return Serveur->Base(); }
    TBaseXiUTI& C() { return Copie->Base(); }
    void Transmettre() {
        for (const Octets& f : Flux) Copie->AppliquerCommandes(f);
        Flux.clear();
    }
    std::uint32_t CreerPays(const String& ANom) {
        TypePaysBU p;
        S().PaysBU->RemplirValeursParDefaut(p);
        p.Nom = ANom;
        p.Code = ANom.substr(0, 2);
        p.Nationalite = ANom + u"-nat";
        return S().PaysBU->CreerArticleCS(p);
    }
};

TEST_F(BaseUtilisateursEssai, UnAppelValideEstUnFluxQueLaCopieApplique) {
    std::uint32_t france = 0, dupont = 0;
    Serveur->Executer([&] {
        france = CreerPays(u"France");
        TypeUtilisateur u;
        S().Utilisateur->RemplirValeursParDefaut(u);
        u.Nom = u"Dupont";
        u.NumeroPays = france;
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(u"jdupont");
        dupont = S().Utilisateur->CreerArticleCS(u);
    });
    ASSERT_EQ(Flux.size(), 1u) << "a call's commands go out together";
    EXPECT_EQ(C().Utilisateur->GetNombreArticles(), 0);
    Transmettre();
    ASSERT_NE(C().PaysBU->Contenu(france), nullptr);
    EXPECT_EQ(C().PaysBU->Contenu(france)->Nom, u"France");
    const TypeUtilisateur* u = C().Utilisateur->Contenu(dupont);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Nom, u"Dupont");
    EXPECT_EQ(u->NumeroPays, france);
    EXPECT_EQ(u->Ident, S().Utilisateur->Contenu(dupont)->Ident);
    EXPECT_EQ(u->SecretAuthentification.Login.EnClair(), u"jdupont");
    // The copy's login index finds it as the server's does.
    EXPECT_EQ(C().Utilisateur->GetNumeroDeLogin(TypeLoginChiffre::Create(u"JDUPONT")), dupont);

    // A change and a deletion travel too.
    const std::uint32_t italie = [&] {
        std::uint32_t n = 0;
        Serveur->Executer([&] { n = CreerPays(u"Italie"); });
        return n;
    }();
    Serveur->Executer([&] {
        TypePaysBU p = *S().PaysBU->Contenu(france);
        p.Nom = u"République française";
        S().PaysBU->ModifierArticleCS(france, p);
        S().PaysBU->SupprimerArticlesCS({&italie, 1});
    });
    Transmettre();
    EXPECT_EQ(C().PaysBU->Contenu(france)->Nom, u"République française");
    EXPECT_EQ(C().PaysBU->Contenu(italie), nullptr);
}

TEST_F(BaseUtilisateursEssai, UnAppelQuiLeveNEnvoieRienEtNeGardeRien) {
    Serveur->Executer([&] { CreerPays(u"France"); });
    Flux.clear();
    EXPECT_THROW(Serveur->Executer([&] {
        CreerPays(u"Italie");
        CreerPays(u"France");  // a duplicate: the whole call goes
    }),
                 Exception);
    EXPECT_TRUE(Flux.empty());
    EXPECT_EQ(S().PaysBU->GetNombreArticles(), 1);
}

// The implementation a serving proxy runs.
template <class I>
RefPtr<I> ServiceDe(const TListeProxiesServicesInvocables& AProxies) {
    return Supports<I>(AProxies.GetServiceDeGuid(I::IID));
}

// The double of the services on the server's base, called without a
// channel: what a remote test goes through, one step at a time.
TEST_F(BaseUtilisateursEssai, LesServicesAppliquesALaBase) {
    TListeProxiesServicesInvocables proxies;
    essai::EnregistrerServicesBaseUtilisateursEssai(proxies, *Serveur);
    std::uint32_t serveur = 0, groupe = 0, dupont = 0, affectation = 0;
    ServiceDe<IServiceServeurDonnees>(proxies)->Creer(u"Lycée", false, serveur);
    ServiceDe<IServiceGroupeUtilisateurs>(proxies)->Creer(GA_Admin, u"Administrateurs", {}, {},
                                                          groupe);
    ServiceDe<IServiceUtilisateur>(proxies)->Creer(
        u"", u"Dupont", u"", LoginEnEchange(TypeLoginChiffre::Create(u"jd")),
        // Administration takes potential
        // administrators only.
        {FU_UtilisateurBase, FU_AdminBasePotentiel}, dupont);
    ServiceDe<IServiceAffectationUtilisateur>(proxies)->AffecterUtilisateurAuGroupe(
        serveur, dupont, groupe, affectation);
    EXPECT_EQ(Flux.size(), 4u);
    Transmettre();
    EXPECT_EQ(C().AffectationUtilisateur->GetGroupeDeUtilisateur(dupont, serveur), groupe);
    EXPECT_TRUE(C().AffectationUtilisateur->EstAdministrateurSurServeur(dupont, serveur));
}

}  // namespace
}  // namespace vx::tests
