// The subscriber that writes the servers' run-time state, as the server
// notifies it, into the console's copy of the servers tables.

#include <gtest/gtest.h>

#include "database/base/TransactionBaseXi.h"
#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"
#include "testing/VerificationExceptions.h"
#include "users/tables/AbonneModificationEtatServeursUTI.h"
#include "users/tables/TableUTI_ServeurDonnees.h"
#include "users/tables/TableUTI_ServeurSecondaire.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class TBaseServeursEssai : public TBaseXi {
public:
    TBaseServeursEssai() : TBaseXi(1) {}
    TXiServeurDonnees* Donnees() const { return GetTable<TXiServeurDonnees>(); }
    TXiServeurSecondaire* Secondaires() const { return GetTable<TXiServeurSecondaire>(); }

protected:
    void DeclarerTables() override {
        AjouterTable(CreerPossede<TXiServeurDonnees>());
        AjouterTable(CreerPossede<TXiServeurSecondaire>(Donnees()));
    }
};

const TGUID kPair = Guid("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");

Octets Suite(std::size_t ATaille, std::uint8_t APremier = 1) {
    Octets o(ATaille);
    for (std::size_t i = 0; i < ATaille; ++i) o[i] = static_cast<std::uint8_t>(APremier + i);
    return o;
}

class AbonneEtatServeursTest : public TestTablesUTI {
protected:
    AbonneEtatServeursTest() {
        TSetupBaseXi::SetInterlocuteur(*FBase, nullptr, &FInvocateurs);
        FAbonne = Creer<TAbonneModificationEtatServeursUTI>(*FBase);

        TypeServeurDonnees d;
        FBase->Donnees()->RemplirValeursParDefaut(d);
        d.GUID = u"{D}";
        d.NomSysteme = u"MonoServeur";
        d.Etat = ES_Lance;
        d.UtilisePar = kPair;
        FDonnees = FBase->Donnees()->CreerArticleCS(d);
        TypeServeurSecondaire s;
        FBase->Secondaires()->RemplirValeursParDefaut(s);
        s.GUID = u"{S}";
        s.NumeroServeurDonnees = FDonnees;
        s.Genre = GSS_Relais;
        s.UtilisePar = kPair;
        FSecondaire = FBase->Secondaires()->CreerArticleCS(s);
    }

    RefPtr<INotifieurCSModificationDonneesRAMUTI> Diffuseur() {
        return FInvocateurs.GetDiffuseur<INotifieurCSModificationDonneesRAMUTI>();
    }
    TypeServeurDonnees Donnees() const {
        TypeServeurDonnees d;
        FBase->Donnees()->LireExistant(FDonnees, d);
        return d;
    }
    TypeServeurSecondaire Secondaire() const {
        TypeServeurSecondaire s;
        FBase->Secondaires()->LireExistant(FSecondaire, s);
        return s;
    }

    TGestionnaireInvocateursMultiplesCS FInvocateurs;
    std::unique_ptr<TBaseServeursEssai> FBase = CreerBaseXi<TBaseServeursEssai>();
    TAbonneModificationEtatServeursUTI* FAbonne = nullptr;
    std::uint32_t FDonnees = 0;
    std::uint32_t FSecondaire = 0;
};

TEST_F(AbonneEtatServeursTest, SInscritDansLeRegistreDeLaBase) {
    EXPECT_EQ(FBase->ObjetsParClasse().Get_(&TAbonneModificationEtatServeursUTI::ClasseStatique()),
              FAbonne);
}

TEST_F(AbonneEtatServeursTest, SeizeOctetsNulsEffacentLUtilisateur) {
    Diffuseur()->SurModificationEtatServeurDonnees(FDonnees, ES_EnService, Octets(16, 0));
    EXPECT_EQ(Donnees().Etat, ES_EnService);
    EXPECT_TRUE(Donnees().UtilisePar.EstNul());

    Diffuseur()->SurModificationEtatServeurSecondaire(FSecondaire, ES_Arrete, Octets(16, 0));
    EXPECT_EQ(Secondaire().Etat, ES_Arrete);
    EXPECT_TRUE(Secondaire().UtilisePar.EstNul());
}

TEST_F(AbonneEtatServeursTest, LeGuidSeLitDansLOrdreDeLaMemoire) {
    const TGUID attendu = Guid("{04030201-0605-0807-090A-0B0C0D0E0F10}");
    Diffuseur()->SurModificationEtatServeurSecondaire(FSecondaire, ES_EnService, Suite(16));
    EXPECT_EQ(Secondaire().UtilisePar, attendu);
    EXPECT_EQ(Secondaire().Etat, ES_EnService);
    // Bytes past the sixteenth are not looked at.
    Diffuseur()->SurModificationEtatServeurDonnees(FDonnees, ES_Lance, Suite(20));
    EXPECT_EQ(Donnees().UtilisePar, attendu);
    // The data server was left alone by the secondary server's notification.
    EXPECT_EQ(Secondaire().NumeroServeurDonnees, FDonnees);
}

TEST_F(AbonneEtatServeursTest, MoinsDeSeizeOctetsLaissentLArticle) {
    for (const std::size_t taille : {std::size_t{0}, std::size_t{15}}) {
        SCOPED_TRACE(taille);
        EXPECT_THROW(FAbonne->SurModificationEtatServeurDonnees(FDonnees, ES_Arrete, Suite(taille)),
                     EArgumentException);
        EXPECT_THROW(
            FAbonne->SurModificationEtatServeurSecondaire(FSecondaire, ES_Arrete, Suite(taille)),
            EArgumentException);
        EXPECT_EQ(Donnees().Etat, ES_Lance);
        EXPECT_EQ(Donnees().UtilisePar, kPair);
        EXPECT_EQ(Secondaire().UtilisePar, kPair);
    }
}

TEST_F(AbonneEtatServeursTest, UnNumeroSansServeurEstIgnore) {
    Diffuseur()->SurModificationEtatServeurDonnees(FDonnees + 1, ES_EnService, Octets(16, 0));
    Diffuseur()->SurModificationEtatServeurSecondaire(FSecondaire + 1, ES_EnService, Suite(3));
    EXPECT_EQ(FBase->Donnees()->GetNombreArticles(), 1);
    EXPECT_EQ(Donnees().Etat, ES_Lance);
    EXPECT_EQ(Secondaire().UtilisePar, kPair);
}

TEST_F(AbonneEtatServeursTest, LaBaseLibereeLAbonneSeDesabonne) {
    RefPtr<IInvocateurMultiple> invocateur =
        FInvocateurs.GetInvocateurMultiple(TypeInfoDe<INotifieurCSModificationDonneesRAMUTI>());
    EXPECT_EQ(invocateur->NombreAbonnes(), 1);
    FBase.reset();
    EXPECT_EQ(invocateur->NombreAbonnes(), 0);
    // A notification after the base is gone reaches no one.
    Diffuseur()->SurModificationEtatServeurDonnees(1, ES_Lance, Octets(16, 0));
}

}  // namespace
}  // namespace vx::tests
