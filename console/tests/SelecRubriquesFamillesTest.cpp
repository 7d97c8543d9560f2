// The headings chooser against the test server's users database, driven
// through its dialog: the rows and their initial boxes, and what a
// validation makes of the relations for headings left mixed, ticked and
// unticked; refused calls counted and reported.

#include <gtest/gtest.h>

#include <vector>

#include "console/tests/DialogueServeurUtilisateursEssai.h"
#include "console/users/SelecRubriquesFamilles.h"
#include "testing/serveur_essai/clients/RubriquesEssai.h"
#include "users/services/ServiceFamilleBU.vxd.h"
#include "users/services/ServiceRelationFamilleBU.vxd.h"
#include "users/services/ServiceSousFamilleBU.vxd.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::essai {
namespace {

class SelecRubriquesFamilles : public AvecRubriquesEssai<TestDialogueServeurUtilisateurs> {
protected:
    void SetUp() override {
        TestDialogueServeurUtilisateurs::SetUp();
        if (HasFatalFailure()) return;
        Classes = Famille(u"Classes");
        Seconde = Rubrique(u"Seconde", Classes);
        Terminale = Rubrique(u"Terminale", Classes);
        Options = Famille(u"Options");
        Latin = Rubrique(u"Latin", Options);
        Martin = CreerUtilisateur(u"Martin");
        Durand = CreerUtilisateur(u"Durand");
        Relier(Martin, Seconde);
        Relier(Martin, Terminale);
        Relier(Durand, Terminale);
        Relier(Martin, Latin);
        Synchroniser();
        Gestion->Remplacer(&B());
    }

    // The relation of the user under the heading in the copy, 0 for none.
    std::uint32_t Relation(std::uint32_t AUtilisateur, std::uint32_t AFamille,
                           std::uint32_t ARubrique) {
        return B().RelationFamilleBU->GetNumeroRelation(GFBU_Utilisateur, AUtilisateur, AFamille,
                                                        ARubrique);
    }
    std::uint32_t NumeroRubrique(const String& ANom) {
        for (const std::uint32_t f : {Classes, Options})
            for (const std::uint32_t r : B().SousFamilleBU->GetNumerosDeFamille(f))
                if (B().SousFamilleBU->Contenu(r)->Nom == ANom) return r;
        return 0;
    }
    static TContenuSelecCP_Familles& Contenu(TVXSelec& D) {
        return *dynamic_cast<TContenuSelecCP_Familles*>(D.FListe->GetContenu());
    }
    // Clicks on the row's box until it shows AEtat (three at most).
    void Mettre(TVXSelec& D, const String& ARubrique, TypeEtatCoche AEtat) {
        for (int i = 0; i < 3; ++i) {
            const TypeEnsemble<std::uint32_t> cochees = Contenu(D).GetRubriquesCochees(D.FListe);
            const TypeEnsemble<std::uint32_t> mixtes = Contenu(D).GetRubriquesMixtes(D.FListe);
            const std::uint32_t r = NumeroRubrique(ARubrique);
            const TypeEtatCoche etat = cochees.Contains(r)  ? cEtatCoche
                                       : mixtes.Contains(r) ? cEtatMixte
                                                            : cEtatDecoche;
            if (etat == AEtat) return;
            TVelmontListe* g = D.FListe->GetMoteurListe();
            const TRect rect =
                g->CellRect(0, D.FListe->GetLigneGrille(Ligne(D, ARubrique, 0)), true);
            const QPoint p{(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
            tests::Souris(g->Widget(), QEvent::MouseButtonPress, p, FInstant);
            tests::Souris(g->Widget(), QEvent::MouseButtonRelease, p, FInstant + 10);
            FInstant += 2000;
            tests::Pomper();
        }
        ADD_FAILURE() << "the box of " << Utf16VersUtf8(ARubrique) << " never reached " << AEtat;
    }
    bool Choisir(std::vector<std::uint32_t> AElements, std::uint32_t AFamille, bool AToutes) {
        return Executer([&] {
            return SaisirRubriquesFamilles(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()),
                                           AElements, GFBU_Utilisateur, AFamille, AToutes);
        });
    }

    RefPtr<tests::TGestionBaseEssai> Gestion = Creer<tests::TGestionBaseEssai>(nullptr);
    std::uint32_t Classes = 0, Seconde = 0, Terminale = 0, Options = 0, Latin = 0;
    std::uint32_t Martin = 0, Durand = 0;
    std::uint64_t FInstant = 300000;
};

TEST_F(SelecRubriquesFamilles, LesBoitesDisentQuiEstClasseOu) {
    std::vector<String> lignes;
    String titre, colonne;
    TypeEnsemble<std::uint32_t> cochees, mixtes;
    Puis([&](TVXSelec& d) {
        titre = d.Caption();
        colonne = Contenu(d).GetTitreColonne(d.FListe, 0, 0);
        lignes = Textes(d, 0);
        cochees = Contenu(d).GetRubriquesCochees(d.FListe);
        mixtes = Contenu(d).GetRubriquesMixtes(d.FListe);
        d.BoutonFermer->Click();
    });
    EXPECT_FALSE(Choisir({Martin, Durand}, Classes, true));
    EXPECT_FALSE(ResteOuvert);
    EXPECT_EQ(titre, u"Familles d'utilisateurs");
    EXPECT_EQ(colonne, u"Familles");
    // Only the given family starts unfolded.
    EXPECT_EQ(lignes, (std::vector<String>{u"Classes", u"Seconde", u"Terminale", u"Options"}));
    EXPECT_EQ(cochees.Items(), std::vector<std::uint32_t>{Terminale});
    // Latin too, in the folded family: Martin has it, Durand not.
    EXPECT_EQ(mixtes.Items(), (std::vector<std::uint32_t>{Seconde, Latin}));
}

TEST_F(SelecRubriquesFamilles, UneRubriqueMixteLaisseeNeChangeRien) {
    const std::uint32_t avant = Relation(Martin, Classes, Seconde);
    Puis([](TVXSelec& d) { d.BoutonValider->Click(); });
    EXPECT_TRUE(Choisir({Martin, Durand}, Classes, true));
    Synchroniser();
    EXPECT_EQ(Relation(Martin, Classes, Seconde), avant);
    EXPECT_EQ(Relation(Durand, Classes, Seconde), 0u);
    EXPECT_NE(Relation(Durand, Classes, Terminale), 0u);
    EXPECT_NE(Relation(Martin, Options, Latin), 0u);
    EXPECT_TRUE(Boites->Boites.empty());
}

TEST_F(SelecRubriquesFamilles, CocherRecreeEtCreeDecocherSupprime) {
    const std::uint32_t flux = Copie->FluxRecus();
    Puis([&](TVXSelec& d) {
        Mettre(d, u"Seconde", cEtatCoche);
        Mettre(d, u"Terminale", cEtatDecoche);
        d.BoutonValider->Click();
    });
    EXPECT_TRUE(Choisir({Martin, Durand}, Classes, true));
    EXPECT_FALSE(ResteOuvert);
    Synchroniser();
    // Ticked: the first user's relation deleted and made again, the
    // second's created; unticked: two deletions. One change each, and
    // Latin, left mixed, sent nothing.
    EXPECT_EQ(Copie->FluxRecus() - flux, 5u);
    EXPECT_NE(Relation(Martin, Classes, Seconde), 0u);
    EXPECT_NE(Relation(Durand, Classes, Seconde), 0u);
    EXPECT_NE(Relation(Martin, Options, Latin), 0u);
    // Unticked: both gone.
    EXPECT_EQ(Relation(Martin, Classes, Terminale), 0u);
    EXPECT_EQ(Relation(Durand, Classes, Terminale), 0u);
    EXPECT_EQ(B().RelationFamilleBU->GetNumerosDElement(Classes, Martin, GFBU_Utilisateur).size(),
              1u);
}

TEST_F(SelecRubriquesFamilles, UneFamilleSeuleSansCategorieNeToucheQuElle) {
    std::vector<String> lignes;
    String titre, colonne;
    Puis([&](TVXSelec& d) {
        titre = d.Caption();
        colonne = Contenu(d).GetTitreColonne(d.FListe, 0, 0);
        lignes = Textes(d, 0);
        Mettre(d, u"Latin", cEtatDecoche);
        d.BoutonValider->Click();
    });
    EXPECT_TRUE(Choisir({Martin}, Options, false));
    Synchroniser();
    EXPECT_EQ(titre, u"Options");
    EXPECT_EQ(colonne, u"Options");
    EXPECT_EQ(lignes, std::vector<String>{u"Latin"});
    EXPECT_EQ(Relation(Martin, Options, Latin), 0u);
    EXPECT_NE(Relation(Martin, Classes, Seconde), 0u);
    EXPECT_NE(Relation(Martin, Classes, Terminale), 0u);
}

TEST_F(SelecRubriquesFamilles, SansElementRienNEstCocheNiEnvoye) {
    const std::uint32_t flux = Copie->FluxRecus();
    String titre;
    TypeEnsemble<std::uint32_t> cochees, mixtes;
    Puis([&](TVXSelec& d) {
        titre = d.Caption();
        cochees = Contenu(d).GetRubriquesCochees(d.FListe);
        mixtes = Contenu(d).GetRubriquesMixtes(d.FListe);
        d.BoutonValider->Click();
    });
    EXPECT_TRUE(Choisir({}, Classes, true));
    Synchroniser();
    EXPECT_EQ(titre, u"Familles");
    EXPECT_EQ(cochees.Count(), 0);
    EXPECT_EQ(mixtes.Count(), 0);
    EXPECT_EQ(Copie->FluxRecus(), flux);
}

// A heading deleted by another administrator while the dialog is open: the
// server refuses the relations to it, and the users concerned are counted.
TEST_F(SelecRubriquesFamilles, LesAppelsRefusesSontComptes) {
    Puis([&](TVXSelec& d) {
        Mettre(d, u"Seconde", cEtatCoche);
        S<IServiceSousFamilleBU>()->Supprimer(Seconde);
        d.BoutonValider->Click();
    });
    EXPECT_TRUE(Choisir({Martin, Durand}, Classes, true));
    Synchroniser();
    EXPECT_EQ(Relation(Durand, Classes, Seconde), 0u);
    // The other changes went through.
    EXPECT_NE(Relation(Durand, Classes, Terminale), 0u);
    ASSERT_EQ(Boites->Boites.size(), 1u);
    EXPECT_EQ(Boites->Boites[0].Titre, "Modification impossible !");
    EXPECT_EQ(Boites->Boites[0].Texte, "2/2 utilisateurs n'ont pas pu être modifiés");
}

}  // namespace
}  // namespace vx::essai
