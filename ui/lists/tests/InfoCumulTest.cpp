/*
 * Checks how the record of a cumulative row is built and when such a row can be unfolded.
 * CreateLevel corrects the level and the maximum it is given and resets the other fields,
 * CreateLigneSeule gives the simplest unfoldable row, and EstDeployable combines the option, the
 * levels and the drawing kind.
 */
#include <gtest/gtest.h>

#include "ui/lists/InfoCumul.h"

namespace vx {
namespace {

TEST(CreateLevel, UnNiveauZeroDansUneListeANiveauxDevientLePremier) {
    struct Cas {
        std::int32_t Niveau, Max, NiveauAttendu, MaxAttendu;
    };
    // Level 0 becomes 1 when the list has levels, and the maximum is raised if it would leave
    // nothing deeper: 0 of 1 gives 1 of 2. With a maximum of 0 there are no levels and 0 stays 0;
    // a level already set, as in 2 of 3, is kept.
    const Cas cas[] = {
        {0, 3, 1, 3}, {0, 1, 1, 2}, {0, 0, 0, 0}, {2, 3, 2, 3}, {0, 5, 1, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Niveau) + " de " + std::to_string(c.Max));
        const TypeInfoCumul cumul = TypeInfoCumul::CreateLevel(false, c.Niveau, c.Max, dcLigne);
        EXPECT_EQ(cumul.FLevel, c.NiveauAttendu);
        EXPECT_EQ(cumul.FLevelMax, c.MaxAttendu);
    }
}

TEST(CreateLevel, RepartDUneLigneVideDeployable) {
    // The record is dirtied first, so that the checks show the factory's own values replacing old
    // ones.
    TypeInfoCumul sale;
    sale.Texte = u"reste";
    sale.BoutonsCumul = {bcPlus};
    sale.NumeroArticle = 7;
    sale = TypeInfoCumul::CreateLevel(true, 1, 3, dcLigneCustom);
    EXPECT_TRUE(sale.FEstDeploye);
    EXPECT_EQ(sale.DessinCumul, dcLigneCustom);
    EXPECT_EQ(sale.OptionsCumul, TypeOptionsCumul{ocDeployable});
    // -1 means that no custom column is designated, since 0 would be a valid index.
    EXPECT_EQ(sale.CustomColIndex, -1);
    EXPECT_TRUE(sale.AvecCouleurs);
    EXPECT_TRUE(sale.BoutonsCumul.empty());
    EXPECT_TRUE(sale.Texte.empty());
    EXPECT_EQ(sale.NumeroArticle, 0u);
}

TEST(CreateLigneSeule, EstLeNiveauUnSurDeux) {
    const TypeInfoCumul cumul = TypeInfoCumul::CreateLigneSeule(false, dcCellule);
    EXPECT_EQ(cumul.FLevel, 1);
    EXPECT_EQ(cumul.FLevelMax, 2);
    EXPECT_TRUE(cumul.EstDeployable());
}

TEST(EstDeployable, DemandeLOptionUnNiveauPlusProfondEtPasUnTitre) {
    EXPECT_TRUE(TypeInfoCumul::CreateLevel(false, 1, 3, dcLigne).EstDeployable());
    EXPECT_FALSE(TypeInfoCumul::CreateLevel(false, 1, 3, dcTitre).EstDeployable());
    // At 3 of 3 there is no deeper level to show, although the option is present.
    EXPECT_FALSE(TypeInfoCumul::CreateLevel(false, 3, 3, dcLigne).EstDeployable());
    EXPECT_FALSE(TypeInfoCumul::CreateLevel(false, 0, 0, dcLigne).EstDeployable());
    // Starts from a row that is unfoldable and removes the option alone, so the option is what
    // makes the answer change.
    TypeInfoCumul sansOption = TypeInfoCumul::CreateLevel(false, 1, 3, dcLigne);
    sansOption.OptionsCumul.Exclure(ocDeployable);
    EXPECT_FALSE(sansOption.EstDeployable());
}

TEST(DeclarerTypeCellule, FixeLeRoleDeLaCellule) {
    TypeInfoCumul cumul = TypeInfoCumul::CreateLevel(false, 1, 2, dcLigne);
    // The factories leave the role undefined; it has to be declared afterwards, on the record they
    // return.
    EXPECT_EQ(cumul.FCelluleCumul, ccNonDefinie);
    cumul.DeclarerTypeCellule(ccRepetition);
    EXPECT_EQ(cumul.FCelluleCumul, ccRepetition);
}

}  // namespace
}  // namespace vx
