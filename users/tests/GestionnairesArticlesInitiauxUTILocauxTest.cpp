// The initial articles on a pair of the console's instanciator, served by
// local services (ServicesLocauxBaseUtilisateurs.h): what the test
// server's double cannot show. The order of the managers' calls, a refusal
// of one chosen operation after a creation succeeded, and a base with the
// designated administration group (the double's copy has the console's
// options).

#include <gtest/gtest.h>

#include "invocation/tests/OutilsInterlocuteurs.h"
#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"
#include "users/instanciation/InstanciateurBaseUTI.h"
#include "users/tests/OutilsBaseUtilisateurs.h"
#include "users/tests/OutilsTablesUTI.h"
#include "users/tests/ServicesLocauxBaseUtilisateurs.h"

namespace vx::tests {
namespace {

class ArticlesInitiauxUTILocaux : public TestTablesUTI {
protected:
    // A pair of the product's instanciator, served by the local services.
    void Instancier(std::uint8_t AOptionsBase = 2) {
        FInstanciateur = RefPtr<IInstanciateurBase>(vx::Creer<TInstanciateurBaseUTIOVClient>(
            nullptr, nullptr, nullptr, nullptr, nullptr, AOptionsBase,
            RefPtr<IFournisseurInterlocuteur>(
                vx::Creer<TFournisseurInterlocuteur>(RefPtr<IInterlocuteur>(Fournisseur.get()))),
            kMasqueInterlocuteurAdministrationUtilisateurs));
        tests::Instancier(*FInstanciateur, 0, Paire);
        Services = std::make_unique<TServicesLocauxUTI>(*Paire.Base);
    }
    ~ArticlesInitiauxUTILocaux() override { Services.reset(); }

    // An empty base, as creating a base makes it.
    void NouvelleBase() {
        RefPtr<IResultat> r;
        Paire.NetBase->InitialiserNouvelleBase(r, nullptr, false, false);
    }

    RefPtr<TInterlocuteur> Fournisseur{essai::NouvelInterlocuteur(1024)};
    essai::Deconnexions Fin{Fournisseur.get()};
    RefPtr<IInstanciateurBase> FInstanciateur;
    TPaireBaseUTI Paire;
    std::unique_ptr<TServicesLocauxUTI> Services;
};

TEST_F(ArticlesInitiauxUTILocaux, LInstanciateurDonneLesGestionnairesDansLOrdreDesTables) {
    Instancier();
    NouvelleBase();
    // The groups go first, then the data server, then the supervisor, made
    // unable to sign in right after.
    EXPECT_EQ(Services->Journal,
              (std::vector<String>{u"Groupe.Creer", u"Groupe.Creer", u"Groupe.Creer",
                                   u"ServeurDonnees.Creer", u"Utilisateur.Creer",
                                   u"Utilisateur.GererDesactivation"}));
    EXPECT_EQ(Paire.Base->Utilisateur->GetUtilisateurInitial(),
              Paire.Base->Utilisateur->GetNumerosArticles().at(0));
}

TEST_F(ArticlesInitiauxUTILocaux, UnSuperviseurQuiNePeutEtreDesactiveEstSignale) {
    TTraceBaseUtilisateursNotee trace;
    Instancier();
    Services->Utilisateurs->Refusees.insert(u"GererDesactivation");
    NouvelleBase();
    EXPECT_EQ(Paire.Base->Utilisateur->GetNombreArticles(), 1);
    EXPECT_EQ(trace.Lignes(),
              std::vector<std::string>{"Désactivation de l'utilisateur initial « Superviseur » "
                                       "sans mot de passe refusée : refusé par le serveur"});
}

TEST_F(ArticlesInitiauxUTILocaux, LeGroupeDOrigineDesigneReprendUnGroupeDuMemeNom) {
    Instancier(kOptionBaseGroupeAdministrationDesigne);
    // The sections made (the managers declared), nothing created.
    Paire.NetBase->SetVersion(Paire.NetBase->GetVersionLogiciel(), true);
    TypeGroupeUtilisateurs g;
    Paire.Base->GroupeUtilisateurs->RemplirValeursParDefaut(g);
    g.Nom = u"Administration";
    g.Autorisations = GA_Admin;
    const std::uint32_t existant = Paire.Base->GroupeUtilisateurs->CreerArticleCS(g);
    Paire.Base->GererArticlesInitiaux(&typeid(TXiGroupeUtilisateurs), false);
    Paire.Base->GroupeUtilisateurs->LireExistant(existant, g);
    EXPECT_EQ(g.OrigineCreation, OCGU_Admin);
    EXPECT_EQ(Paire.Base->GroupeUtilisateurs->GetGroupeAdministration(), existant);
    EXPECT_TRUE(Services->Groupes->Appels.empty());
}

}  // namespace
}  // namespace vx::tests
