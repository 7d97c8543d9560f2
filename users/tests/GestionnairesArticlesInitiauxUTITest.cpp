// The articles every users database holds: what an empty base contains on
// the console, what a read only looks up, and the refusals of the server.

#include <gtest/gtest.h>

#include "invocation/tests/OutilsInterlocuteurs.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"
#include "users/instanciation/InstanciateurBaseUTI.h"
#include "users/tests/OutilsBaseUtilisateurs.h"
#include "users/tests/OutilsTablesUTI.h"
#include "users/tests/ServicesLocauxBaseUtilisateurs.h"

namespace vx::tests {
namespace {

class ArticlesInitiauxUTI : public TestTablesUTI {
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
    ~ArticlesInitiauxUTI() override { Services.reset(); }

    // An empty base, as creating a base makes it.
    void NouvelleBase() {
        RefPtr<IResultat> r;
        Paire.NetBase->InitialiserNouvelleBase(r, nullptr, false, false);
    }
    // The sections made (the managers declared), nothing created.
    void Sections() { Paire.NetBase->SetVersion(Paire.NetBase->GetVersionLogiciel(), true); }

    std::uint32_t CreerGroupeLocal(const String& ANom, TypeGenreAutorisation AAutorisation) {
        TypeGroupeUtilisateurs g;
        Paire.Base->GroupeUtilisateurs->RemplirValeursParDefaut(g);
        g.Nom = ANom;
        g.Autorisations = AAutorisation;
        return Paire.Base->GroupeUtilisateurs->CreerArticleCS(g);
    }
    std::size_t AppelsDeCreation() const {
        std::size_t n = 0;
        for (const auto* s :
             {&Services->ServeursDonnees, &Services->Utilisateurs, &Services->Groupes})
            n += (*s)->Appels.size();
        return n;
    }

    RefPtr<TInterlocuteur> Fournisseur{essai::NouvelInterlocuteur(1024)};
    essai::Deconnexions Fin{Fournisseur.get()};
    RefPtr<IInstanciateurBase> FInstanciateur;
    TPaireBaseUTI Paire;
    std::unique_ptr<TServicesLocauxUTI> Services;
};

TEST_F(ArticlesInitiauxUTI, UneBaseVideDeLaConsole) {
    Instancier();
    NouvelleBase();
    TBaseXiUTI& b = *Paire.Base;

    // The data server of the single-server installation, protected.
    ASSERT_EQ(b.ServeurDonnees->GetNombreArticles(), 1);
    const std::uint32_t serveur = b.ServeurDonnees->GetNumerosArticles()[0];
    TypeServeurDonnees s;
    b.ServeurDonnees->LireExistant(serveur, s);
    EXPECT_EQ(s.NomSysteme, u"MonoServeur");
    EXPECT_EQ(b.ServeurDonnees->GetNumeroServeurDonneesProtege(), serveur);

    // The supervisor: initial and protected, made unable to sign in.
    ASSERT_EQ(b.Utilisateur->GetNombreArticles(), 1);
    const std::uint32_t superviseur = b.Utilisateur->GetNumerosArticles()[0];
    TypeUtilisateur u;
    b.Utilisateur->LireExistant(superviseur, u);
    EXPECT_EQ(u.Nom, u"Superviseur");
    EXPECT_EQ(u.Prenom, u"");
    EXPECT_EQ(u.SecretAuthentification.Login.EnClair(), u"ZIR");
    EXPECT_EQ(u.FonctionsUtilisateur,
              (TypeFonctionsUtilisateur{FU_UtilisateurBase, FU_AdministrateurReseau,
                                        FU_AdminBasePotentiel, FU_SuperAdministrateur,
                                        FU_ZIRHistorique}));
    EXPECT_TRUE(u.CaracteristiquesUtilisateur.Contient(CU_ConnexionInterdite));
    EXPECT_EQ(b.Utilisateur->GetUtilisateurInitial(), superviseur);
    EXPECT_FALSE(b.Utilisateur->AutoriserSuppression(superviseur));

    // The three groups, in creation order.
    struct Attendu {
        const char16_t* Nom;
        TypeGenreAutorisation Autorisation;
        bool AutreClient;
    };
    const std::vector<Attendu> attendus{{u"Administration", GA_Admin, true},
                                        {u"Modification", GA_Modif, false},
                                        {u"Consultation", GA_Consult, false}};
    const std::vector<std::uint32_t> groupes = b.GroupeUtilisateurs->GetNumerosArticles();
    ASSERT_EQ(groupes.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        TypeGroupeUtilisateurs g;
        b.GroupeUtilisateurs->LireExistant(groupes[i], g);
        EXPECT_EQ(g.Nom, attendus[i].Nom) << i;
        EXPECT_EQ(g.Autorisations, attendus[i].Autorisation) << i;
        EXPECT_TRUE(g.ConnexionAutorisee[GCM_KLX]) << i;
        EXPECT_EQ(g.ConnexionAutorisee[GCM_ROREVAREDAZ], attendus[i].AutreClient) << i;
        EXPECT_EQ(g.Droits[GCM_KLX],
                  OctetsDepuisEnsemble(DroitsFonctionnelsParDefaut(attendus[i].Autorisation)))
            << i;
        EXPECT_TRUE(g.Droits[GCM_ROREVAREDAZ].empty()) << i;
    }
    // The groups go first, then the data server, then the supervisor.
    EXPECT_EQ(Services->Journal,
              (std::vector<String>{u"Groupe.Creer", u"Groupe.Creer", u"Groupe.Creer",
                                   u"ServeurDonnees.Creer", u"Utilisateur.Creer",
                                   u"Utilisateur.GererDesactivation"}));
}

TEST_F(ArticlesInitiauxUTI, UneLectureNeFaitQueChercher) {
    Instancier();
    Sections();
    Paire.Base->GererArticlesInitiaux(nullptr, true);
    EXPECT_EQ(AppelsDeCreation(), 0u);
    EXPECT_EQ(Paire.Base->Utilisateur->GetUtilisateurInitial(), 0u);
    EXPECT_EQ(Paire.Base->ServeurDonnees->GetNumeroServeurDonneesProtege(), 0u);
    EXPECT_EQ(Paire.Base->GroupeUtilisateurs->GetNombreArticles(), 0);

    // A data server "MonoServeur" read from the file is found and protected.
    TypeServeurDonnees s;
    Paire.Base->ServeurDonnees->RemplirValeursParDefaut(s);
    s.GUID = GuidEnTexte(NouveauGuid());
    s.NomSysteme = u"MonoServeur";
    const std::uint32_t serveur = Paire.Base->ServeurDonnees->CreerArticleCS(s);
    Paire.Base->GererArticlesInitiaux(nullptr, true);
    EXPECT_EQ(Paire.Base->ServeurDonnees->GetNumeroServeurDonneesProtege(), serveur);
    EXPECT_EQ(AppelsDeCreation(), 0u);
}

TEST_F(ArticlesInitiauxUTI, UnSuperviseurRefuseLaisseLaTableVideEtEstTrace) {
    TTraceBaseUtilisateursNotee trace;
    Instancier();
    Services->Utilisateurs->Refusees.insert(u"Creer");
    NouvelleBase();
    EXPECT_EQ(Paire.Base->Utilisateur->GetNombreArticles(), 0);
    EXPECT_EQ(Paire.Base->Utilisateur->GetUtilisateurInitial(), 0u);
    // The other tables got their articles all the same.
    EXPECT_EQ(Paire.Base->GroupeUtilisateurs->GetNombreArticles(), 3);
    EXPECT_EQ(Paire.Base->ServeurDonnees->GetNombreArticles(), 1);
    EXPECT_EQ(trace.Lignes(), std::vector<std::string>{
                                  "Création de l'article initial « Superviseur » refusée : refusé "
                                  "par le serveur"});
}

TEST_F(ArticlesInitiauxUTI, UnSuperviseurQuiNePeutEtreDesactiveEstSignale) {
    TTraceBaseUtilisateursNotee trace;
    Instancier();
    Services->Utilisateurs->Refusees.insert(u"GererDesactivation");
    NouvelleBase();
    EXPECT_EQ(Paire.Base->Utilisateur->GetNombreArticles(), 1);
    EXPECT_EQ(trace.Lignes(),
              std::vector<std::string>{"Désactivation de l'utilisateur initial « Superviseur » "
                                       "sans mot de passe refusée : refusé par le serveur"});
}

TEST_F(ArticlesInitiauxUTI, UnGroupeDuNomDeLAdministrationEstGardeTelQuel) {
    // No administration group, but one of that name: it is the answer, and
    // a table that had groups gets no others.
    Instancier();
    Sections();
    const std::uint32_t existant = CreerGroupeLocal(u"Administration", GA_Modif);
    Paire.Base->GererArticlesInitiaux(nullptr, false);
    EXPECT_EQ(Paire.Base->GroupeUtilisateurs->GetNumerosArticles(),
              std::vector<std::uint32_t>{existant});
    EXPECT_TRUE(Services->Groupes->Appels.empty());

    auto* gestionnaire = vx::Creer<TGestionnaireGroupesUtilisateursInitiauxOV>(Paire.Base.get());
    RefPtr<IGestionnaireArticlesInitiaux> tenu(gestionnaire);
    TypeDroitsGenreClientMetier droits;
    EXPECT_EQ(gestionnaire->GarantirGroupe(false, GA_Admin, u"Administration", {}, droits),
              existant);
}

TEST_F(ArticlesInitiauxUTI, LeGroupeDOrigineDesigneReprendUnGroupeDuMemeNom) {
    Instancier(kOptionBaseGroupeAdministrationDesigne);
    Sections();
    const std::uint32_t existant = CreerGroupeLocal(u"Administration", GA_Admin);
    Paire.Base->GererArticlesInitiaux(&typeid(TXiGroupeUtilisateurs), false);
    TypeGroupeUtilisateurs g;
    Paire.Base->GroupeUtilisateurs->LireExistant(existant, g);
    EXPECT_EQ(g.OrigineCreation, OCGU_Admin);
    EXPECT_EQ(Paire.Base->GroupeUtilisateurs->GetGroupeAdministration(), existant);
    EXPECT_TRUE(Services->Groupes->Appels.empty());
}

// A base of tables that is not a users database.
class TBaseAutre : public TBaseXi {
public:
    TBaseAutre() : TBaseXi(0) {}

protected:
    void DeclarerTables() override {}
};

TEST(GestionnairesArticlesInitiauxUTI, UneAutreBaseEstRefusee) {
    auto autre = CreerBaseXi<TBaseAutre>();
    EXPECT_THROW(vx::Creer<TGestionnaireUtilisateursInitiaux>(autre.get(), true), std::bad_cast);
    EXPECT_THROW(vx::Creer<TGestionnaireGroupesUtilisateursInitiauxOV>(nullptr), std::bad_cast);
}

}  // namespace
}  // namespace vx::tests
