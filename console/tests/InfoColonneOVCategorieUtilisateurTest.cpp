// The rights-category column of the profiles screen: how many categories
// each kind of profile lists, what each row reads, and the kind going back
// to modification with every new column.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "console/users/InfoColonneOVCategorieUtilisateur.h"

namespace vx {
namespace {

class InfoColonneOVCategorieUtilisateur : public ::testing::Test {
protected:
    ~InfoColonneOVCategorieUtilisateur() override {
        TInfoColonneOVCategorieUtilisateur::SetCategorie(TUC_Modif);
    }
    static std::vector<String> Textes() {
        std::vector<String> t;
        for (std::int32_t i = -1; i <= TInfoColonneOVCategorieUtilisateur::GetNbElement(); ++i)
            t.push_back(TInfoColonneOVCategorieUtilisateur::TexteCategorie(i));
        return t;
    }
};

TEST_F(InfoColonneOVCategorieUtilisateur, ChaqueGenreASesCategories) {
    const std::vector<String> completes = {u"",
                                           u"Groupes de travail",
                                           u"Administration",
                                           u"Import / Export",
                                           u"Matières",
                                           u"Enseignants / Personnels",
                                           u"Promotions / TD / Options",
                                           u"Étudiants / Parents",
                                           u"Salles",
                                           u"Cours et services",
                                           u"Autres données",
                                           u"Gestion horaire",
                                           u"Notation",
                                           u"Compétences",
                                           u"Assiduité",
                                           u"Communication",
                                           u""};
    const std::vector<String> consultation = {u"",
                                              u"Groupes de travail",
                                              u"Import / Export",
                                              u"Enseignants",
                                              u"Étudiants",
                                              u"Salles",
                                              u"Cours",
                                              u"Gestion horaire",
                                              u"Notation",
                                              u"Compétences",
                                              u"Communication",
                                              u""};
    const struct {
        TypeUtilisateurCategorie Categorie;
        std::int32_t Nombre;
        const std::vector<String>* Textes;
    } cas[] = {
        {TUC_Admin, 15, &completes}, {TUC_Modif, 15, &completes}, {TUC_Consult, 10, &consultation}};
    for (const auto& c : cas) {
        TInfoColonneOVCategorieUtilisateur::SetCategorie(c.Categorie);
        EXPECT_EQ(TInfoColonneOVCategorieUtilisateur::GetNbElement(), c.Nombre) << c.Categorie;
        // Rows -1 and one past the list read empty.
        EXPECT_EQ(Textes(), *c.Textes) << c.Categorie;
    }
}

TEST_F(InfoColonneOVCategorieUtilisateur, UneNouvelleColonneRevientALaModification) {
    TInfoColonneOVCategorieUtilisateur::SetCategorie(TUC_Consult);
    ASSERT_EQ(TInfoColonneOVCategorieUtilisateur::GetNbElement(), 10);
    auto colonne = std::make_unique<TInfoColonneOVCategorieUtilisateur>(180);
    EXPECT_EQ(TInfoColonneOVCategorieUtilisateur::GetCategorie(), TUC_Modif);
    EXPECT_EQ(TInfoColonneOVCategorieUtilisateur::GetNbElement(), 15);
    EXPECT_EQ(colonne->TexteCellule(13), u"Assiduité");
    EXPECT_EQ(colonne->TexteTitre(), u"Catégorie");
    EXPECT_EQ(colonne->Nom, u"0");
    EXPECT_FALSE(colonne->GetEditable());
    // The kind is the program's, not the column's: another column sees it.
    TInfoColonneOVCategorieUtilisateur::SetCategorie(TUC_Consult);
    EXPECT_EQ(colonne->TexteCellule(2), u"Enseignants");
}

}  // namespace
}  // namespace vx
