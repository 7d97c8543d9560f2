// The articles every users database holds, on a console's copy of the test
// server's users database: what an empty base contains, what a read only
// looks up, and what a refusal of the server leaves. The managers create
// through the server's services; the copy holds an article once the
// server's commands for it have come back.

#include <gtest/gtest.h>

#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/tests/OutilsBaseUtilisateurs.h"

namespace vx::tests {
namespace {

using essai::TCopieBaseUtilisateursEssai;

class ArticlesInitiauxUTI : public essai::TestServeurEssaiBaseUtilisateurs {
protected:
    void SetUp() override {
        TestServeurEssaiBaseUtilisateurs::SetUp();
        if (HasFatalFailure()) return;
        DeclarerGestionnaires(B());
    }

    // The managers the console's instanciator gives, declared to ABase as
    // its engine declares them (the local services' tests check that the
    // instanciator gives these).
    static void DeclarerGestionnaires(TBaseXiUTI& ABase) {
        ABase.AjouterGestionnaireArticlesInitiaux(
            &typeid(TXiServeurDonnees),
            RefPtr<IGestionnaireArticlesInitiaux>(
                vx::Creer<TGestionnaireServeursDonneesInitiauxMonoServeur>(&ABase)));
        ABase.AjouterGestionnaireArticlesInitiaux(
            &typeid(TXiUtilisateur),
            RefPtr<IGestionnaireArticlesInitiaux>(
                vx::Creer<TGestionnaireUtilisateursInitiaux>(&ABase, true)));
        ABase.AjouterGestionnaireArticlesInitiaux(
            &typeid(TXiGroupeUtilisateurs),
            RefPtr<IGestionnaireArticlesInitiaux>(
                vx::Creer<TGestionnaireGroupesUtilisateursInitiauxOV>(&ABase)));
    }

    // ACopie made an empty base, as creating a base makes it; then every
    // command of the server has come back (to every copy bound: they share
    // the client's peer).
    void NouvelleBase(TCopieBaseUtilisateursEssai& ACopie) {
        RefPtr<IResultat> r;
        ACopie.Moteur().InitialiserNouvelleBase(r, nullptr, false, false);
        ASSERT_TRUE(Copie->Synchroniser());
    }
    // What the server has changed so far, in streams of commands.
    std::uint32_t FluxEmis() {
        return Copie->Service<IServiceSynchroBaseUtilisateursEssai>()->NombreFluxEmis();
    }
    // A copy bound now, holding none of what the server changed before.
    std::unique_ptr<TCopieBaseUtilisateursEssai> CopieTardive() {
        return std::make_unique<TCopieBaseUtilisateursEssai>(
            Distant, [this](std::function<bool()> ATest) { AttendreQue(std::move(ATest)); });
    }
};

TEST_F(ArticlesInitiauxUTI, UneBaseVideDeLaConsole) {
    NouvelleBase(*Copie);
    TBaseXiUTI& b = B();

    // The data server of the single-server installation, protected.
    ASSERT_EQ(b.ServeurDonnees->GetNombreArticles(), 1);
    const std::uint32_t serveur = b.ServeurDonnees->GetNumerosArticles()[0];
    EXPECT_EQ(b.ServeurDonnees->Contenu(serveur)->NomSysteme, u"MonoServeur");
    EXPECT_EQ(b.ServeurDonnees->GetNumeroServeurDonneesProtege(), serveur);
    EXPECT_FALSE(b.ServeurDonnees->AutoriserSuppression(serveur));

    // The supervisor: initial and protected, and nobody signs in with it
    // before it has a password.
    ASSERT_EQ(b.Utilisateur->GetNombreArticles(), 1);
    const std::uint32_t superviseur = b.Utilisateur->GetNumerosArticles()[0];
    const TypeUtilisateur& u = *b.Utilisateur->Contenu(superviseur);
    EXPECT_EQ(u.Nom, u"Superviseur");
    EXPECT_EQ(u.Prenom, u"");
    EXPECT_EQ(u.Civilite, u"");
    EXPECT_EQ(u.SecretAuthentification.Login.EnClair(), u"ZIR");
    EXPECT_EQ(u.FonctionsUtilisateur,
              (TypeFonctionsUtilisateur{FU_UtilisateurBase, FU_AdministrateurReseau,
                                        FU_AdminBasePotentiel, FU_SuperAdministrateur,
                                        FU_ZIRHistorique}));
    EXPECT_TRUE(u.SecretAuthentification.EstUnMotDePasseVide());
    EXPECT_TRUE(TXiUtilisateur::ConnexionInterdite(u));
    EXPECT_EQ(b.Utilisateur->GetUtilisateurInitial(), superviseur);
    EXPECT_FALSE(b.Utilisateur->AutoriserSuppression(superviseur));

    // The three groups, in creation order (the server's numbers).
    struct Attendu {
        const char16_t* Nom;
        TypeGenreAutorisation Autorisation;
        bool AutreClient;
    };
    const std::vector<Attendu> attendus{{u"Administration", GA_Admin, true},
                                        {u"Modification", GA_Modif, false},
                                        {u"Consultation", GA_Consult, false}};
    std::vector<std::uint32_t> groupes = b.GroupeUtilisateurs->GetNumerosArticles();
    std::sort(groupes.begin(), groupes.end());
    ASSERT_EQ(groupes.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        const TypeGroupeUtilisateurs& g = *b.GroupeUtilisateurs->Contenu(groupes[i]);
        EXPECT_EQ(g.Nom, attendus[i].Nom) << i;
        EXPECT_EQ(g.Autorisations, attendus[i].Autorisation) << i;
        EXPECT_TRUE(g.ConnexionAutorisee[GCM_KLX]) << i;
        EXPECT_EQ(g.ConnexionAutorisee[GCM_ROREVAREDAZ], attendus[i].AutreClient) << i;
        EXPECT_EQ(g.Droits[GCM_KLX],
                  OctetsDepuisEnsemble(DroitsFonctionnelsParDefaut(attendus[i].Autorisation)))
            << i;
        EXPECT_TRUE(g.Droits[GCM_ROREVAREDAZ].empty()) << i;
    }
    // Nothing else: the other tables stay empty.
    EXPECT_EQ(b.AffectationUtilisateur->GetNombreArticles(), 0);
    EXPECT_EQ(b.ServeurSecondaire->GetNombreArticles(), 0);
}

TEST_F(ArticlesInitiauxUTI, UneLectureNeFaitQueChercher) {
    // An initial user the tables no longer hold is forgotten.
    B().Utilisateur->DefinirUtilisateurInitial(7);
    B().GererArticlesInitiaux(nullptr, true);
    EXPECT_EQ(FluxEmis(), 0u);
    EXPECT_EQ(B().Utilisateur->GetUtilisateurInitial(), 0u);
    EXPECT_EQ(B().ServeurDonnees->GetNumeroServeurDonneesProtege(), 0u);
    EXPECT_EQ(B().GroupeUtilisateurs->GetNombreArticles(), 0);

    // A data server "MonoServeur" the base holds is found and protected;
    // so is a supervisor, whatever its name.
    std::uint32_t serveur = 0, superviseur = 0;
    Copie->Service<IServiceServeurDonnees>()->Creer(u"MonoServeur", false, serveur);
    Copie->Service<IServiceUtilisateur>()->Creer(
        u"", u"Admin", u"", LoginEnEchange(TypeLoginChiffre::Create(u"adm")),
        {FU_UtilisateurBase, FU_ZIRHistorique}, superviseur);
    ASSERT_TRUE(Copie->Synchroniser());
    const std::uint32_t emis = FluxEmis();
    B().GererArticlesInitiaux(nullptr, true);
    EXPECT_EQ(B().ServeurDonnees->GetNumeroServeurDonneesProtege(), serveur);
    EXPECT_EQ(B().Utilisateur->GetUtilisateurInitial(), superviseur);
    EXPECT_EQ(FluxEmis(), emis);
    EXPECT_EQ(B().GroupeUtilisateurs->GetNombreArticles(), 0);
}

TEST_F(ArticlesInitiauxUTI, UnSuperviseurRefuseLaisseLaTableVideEtEstTrace) {
    // The server already holds the login "ZIR", another user's; a copy made
    // after it does not know that user, and the server refuses a second one.
    std::uint32_t autre = 0;
    Copie->Service<IServiceUtilisateur>()->Creer(u"M.", u"Martin", u"Paul",
                                                 LoginEnEchange(TypeLoginChiffre::Create(u"zir")),
                                                 {FU_UtilisateurBase}, autre);
    ASSERT_TRUE(Copie->Synchroniser());
    std::unique_ptr<TCopieBaseUtilisateursEssai> tardive = CopieTardive();
    DeclarerGestionnaires(tardive->Base());

    TTraceBaseUtilisateursNotee trace;
    NouvelleBase(*tardive);
    EXPECT_EQ(tardive->Base().Utilisateur->GetNombreArticles(), 0);
    EXPECT_EQ(tardive->Base().Utilisateur->GetUtilisateurInitial(), 0u);
    // The other tables got their articles all the same.
    EXPECT_EQ(tardive->Base().GroupeUtilisateurs->GetNombreArticles(), 3);
    EXPECT_EQ(tardive->Base().ServeurDonnees->GetNombreArticles(), 1);
    // The server kept its one user.
    EXPECT_EQ(B().Utilisateur->GetNumerosArticles(), std::vector<std::uint32_t>{autre});
    // The refusal is traced with the server's reason.
    EXPECT_EQ(trace.Lignes(), std::vector<std::string>{
                                  "Création de l'article initial « Superviseur » refusée : Cet "
                                  "article existe déjà"});
}

TEST_F(ArticlesInitiauxUTI, UnGroupeDuNomDeLAdministrationEstGardeTelQuel) {
    // No administration group, but one of that name: it is the answer, and
    // a table that had groups gets no others.
    std::uint32_t existant = 0;
    Copie->Service<IServiceGroupeUtilisateurs>()->Creer(GA_Modif, u"Administration", {true, false},
                                                        {}, existant);
    ASSERT_TRUE(Copie->Synchroniser());
    const std::uint32_t emis = FluxEmis();
    B().GererArticlesInitiaux(&typeid(TXiGroupeUtilisateurs), false);
    EXPECT_EQ(B().GroupeUtilisateurs->GetNumerosArticles(), std::vector<std::uint32_t>{existant});
    EXPECT_EQ(FluxEmis(), emis);

    auto* gestionnaire = vx::Creer<TGestionnaireGroupesUtilisateursInitiauxOV>(&B());
    RefPtr<IGestionnaireArticlesInitiaux> tenu(gestionnaire);
    TypeDroitsGenreClientMetier droits;
    EXPECT_EQ(gestionnaire->GarantirGroupe(false, GA_Admin, u"Administration", {}, droits),
              existant);
    EXPECT_EQ(FluxEmis(), emis);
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
