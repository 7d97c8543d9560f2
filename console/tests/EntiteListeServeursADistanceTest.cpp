// The remote-servers node: what it answers in the console's slots (always
// reachable, no login, no lock button), its one tab, its application
// label, and the values a cell of its grid accepts.

#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "console/admindistance/ContenuServeursADistance.h"
#include "console/admindistance/EntiteListeServeursADistance.h"
#include "console/admindistance/FrameListeServeursADistance.h"
#include "console/onglets/OngletAS.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {
namespace {

class EntiteListeServeursADistance : public testing::Test {
protected:
    EntiteListeServeursADistance() {
        TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID},
                                                            Information.get());
    }
    ~EntiteListeServeursADistance() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    }

    RefPtr<TEntiteAdministrableListeServeursADistance> Entite(
        TParametresEntiteListeServeursADistance AParametres = {}) {
        return Creer<TEntiteAdministrableListeServeursADistance>(
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements),
            RefPtr<IListeServeursAdministresADistance>(Liste.get()), std::move(AParametres));
    }

    TDossierTemporaire Dossier;
    RefPtr<TPersistanceParametresApplicatif> Persistance =
        TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16((Dossier.Chemin() / "Console.xcfg").string()), nullptr, String(u"1"));
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TListeServeursAdministresADistance> Liste = Creer<TListeServeursAdministresADistance>(
        RefPtr<IPersistanceParametresApplicatif>(Persistance.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), std::vector<std::uint16_t>{21200, 21201});
    RefPtr<TVerrouillageNote> Verrou = Creer<TVerrouillageNote>();
    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE Console", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 7}),
        TypePlateforme::win64, FRANCE, 0)};
};

TEST_F(EntiteListeServeursADistance, ToujoursAccessibleSansLoginNiVerrou) {
    auto entite = Entite();
    EXPECT_EQ(entite->Nom(), u"Gestion des serveurs distants");
    EXPECT_EQ(entite->Icone(), u"IconeAjouterServeur");
    EXPECT_EQ(entite->IconeGrande(), u"IconeNet64");
    EXPECT_TRUE(entite->EstConnecte());
    EXPECT_TRUE(entite->EstAccessible());
    EXPECT_EQ(entite->GetGenreEntite(), kGenreListeServeursDistants);
    EXPECT_TRUE(entite->GetMessageErreurConnexion().empty());
    EXPECT_FALSE(entite->VerrouillagePossible()) << "no lock button for this node";

    // Locking it only stores the flag; opening it releases the console's
    // lock and needs no login.
    Verrou->Verrou = true;
    entite->SetAuthentificationNecessaire(true);
    EXPECT_TRUE(entite->AuthentificationNecessaire());
    EXPECT_TRUE(Verrou->Demandes.empty());
    EXPECT_TRUE(entite->VerifierAuthentification());
    EXPECT_EQ(Verrou->Demandes, std::vector<bool>{false});
    EXPECT_FALSE(Verrou->Verrou);
}

TEST_F(EntiteListeServeursADistance, LibelleDApplicationSuffixe) {
    auto entite = Entite();
    EXPECT_EQ(entite->InformationApplication(), Information.get());
    const String base = entite->TEntiteAdministrable::GetLibelleApplication();
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(entite->GetLibelleApplication(), base + u" - Administration à distance");
}

TEST_F(EntiteListeServeursADistance, UnSeulOngletAvecSonTitreParDefautOuDonne) {
    for (const auto& [donne, attendu] :
         {std::pair<String, String>{u"", u"Liste des serveurs"}, {u"Serveurs", u"Serveurs"}}) {
        TParametresEntiteListeServeursADistance parametres;
        parametres.TitreOnglet = donne;
        auto entite = Entite(parametres);
        TCollectionAffichage* onglets = entite->CollectionAffichage();
        ASSERT_NE(onglets, nullptr);
        ASSERT_EQ(onglets->Nombre(), 1);
        auto* onglet = dynamic_cast<TOngletAS*>(onglets->GetItemFromIndex(0));
        ASSERT_NE(onglet, nullptr);
        EXPECT_EQ(onglet->ID(), u"LISTESERVEURSADISTANCE");
        EXPECT_EQ(onglet->Libelle, attendu);
        EXPECT_NE(
            dynamic_cast<TInstanciateurFrameASListeServeursADistance*>(onglet->Instanciateur.get()),
            nullptr);
        // Opening the tab asks the entity, which never refuses.
        EXPECT_EQ(onglet->Entite(), entite.get());
    }
}

TEST(SaisieServeurADistance, ValeursAccepteesEtRefusees) {
    const std::vector<std::uint16_t> interdits{21200, 21201};
    const String cent(100, u'n');
    struct Cas {
        std::int32_t Colonne;
        String Texte;
        bool Accepte;
        String Lu;  // the field's value afterwards (the port in decimal)
    };
    const Cas cas[] = {
        {kColonnePortServeurADistance, u"8292", true, u"8292"},
        {kColonnePortServeurADistance, u" 65535 ", true, u"65535"},
        {kColonnePortServeurADistance, u"21200", false, u"1"},
        {kColonnePortServeurADistance, u"21201", false, u"1"},
        {kColonnePortServeurADistance, u"abc", false, u"1"},
        {kColonnePortServeurADistance, u"70000", false, u"1"},
        {kColonnePortServeurADistance, u"65536", false, u"1"},
        {kColonnePortServeurADistance, u"0", false, u"1"},
        {kColonnePortServeurADistance, u"-5", false, u"1"},
        {kColonnePortServeurADistance, u"", false, u"1"},
        {kColonneNomServeurADistance, u"  Lyon  ", true, u"Lyon"},
        {kColonneNomServeurADistance, cent, true, cent},
        {kColonneNomServeurADistance, cent + u"n", false, u"avant"},
        {kColonneNomServeurADistance, u"   ", false, u"avant"},
        {kColonneNomDomaineServeurADistance, u"srv.exemple.fr", true, u"srv.exemple.fr"},
        {kColonneNomDomaineServeurADistance, u"", false, u"avant"},
        {kColonneNomDomaineServeurADistance, String(256, u'd'), false, u"avant"},
        {kColonneDescriptionServeurADistance, u"", true, u""},
        {kColonneDescriptionServeurADistance, String(255, u'x'), true, String(255, u'x')},
        {kColonneDescriptionServeurADistance, String(256, u'x'), false, u"avant"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message()
                     << "column " << c.Colonne << " text \"" << Utf16VersUtf8(c.Texte) << "\"");
        TypeAffServeurADistance ligne{};
        ligne.Nom = ligne.NomDomaine = ligne.Description = u"avant";
        ligne.Port = 1;
        EXPECT_EQ(PrendreSaisieServeurADistance(c.Colonne, c.Texte, interdits, ligne), c.Accepte);
        const String lu = c.Colonne == kColonnePortServeurADistance         ? IntToStr(ligne.Port)
                          : c.Colonne == kColonneNomServeurADistance        ? ligne.Nom
                          : c.Colonne == kColonneNomDomaineServeurADistance ? ligne.NomDomaine
                                                                            : ligne.Description;
        EXPECT_EQ(lu, c.Lu);
    }
}

}  // namespace
}  // namespace vx::tests
