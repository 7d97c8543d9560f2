#include <gtest/gtest.h>

#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class BaseUtilisateursEssai : public TestTablesUTI {};

TEST_F(BaseUtilisateursEssai, Essai) {
    std::vector<Octets> flux;
    auto serveur = essai::TBaseUtilisateursEssai::Serveur(
        [&](const Octets& f, const TGUID&) { flux.push_back(f); });
    auto copie = essai::TBaseUtilisateursEssai::Copie();
    std::uint32_t n = 0;
    serveur->Executer([&] {
        TypePaysBU p;
        serveur->Base().PaysBU->RemplirValeursParDefaut(p);
        p.Nom = u"France";
        n = serveur->Base().PaysBU->CreerArticleCS(p);
    });
    ASSERT_EQ(flux.size(), 1u);
    copie->AppliquerCommandes(flux[0]);
    ASSERT_NE(copie->Base().PaysBU->Contenu(n), nullptr);
    EXPECT_EQ(copie->Base().PaysBU->Contenu(n)->Nom, u"France");
    serveur->Executer([&] {
        TypeUtilisateur u;
        serveur->Base().Utilisateur->RemplirValeursParDefaut(u);
        u.Nom = u"Dupont";
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(u"jd");
        n = serveur->Base().Utilisateur->CreerArticleCS(u);
    });
    ASSERT_EQ(flux.size(), 2u);
    copie->AppliquerCommandes(flux[1]);
    ASSERT_NE(copie->Base().Utilisateur->Contenu(n), nullptr);
    EXPECT_EQ(copie->Base().Utilisateur->Contenu(n)->SecretAuthentification.Login.EnClair(), u"jd");
}

}  // namespace
}  // namespace vx::tests
