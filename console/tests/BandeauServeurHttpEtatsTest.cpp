// The web server's banner over an entity on the test server's web-server
// profile: what it shows and which action its button carries as the
// server's link to the controller and its database change, the data
// server's name through the users base, and the pictures of the states.

#include <gtest/gtest.h>

#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "console/serveurs/GestionServeurAdministreSignaleOV.h"
#include "console/tests/BandeauServeurHttpEssai.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::tests {

namespace {

// The users-base extension as the users' screens make it, over a base of
// the test's own.
class TGestionASBaseUTI : public Implements<TObjetInterfacable, IGestionBaseUtilisateurs> {
    VX_CLASSE(TGestionASBaseUTI, TObjetInterfacable)

public:
    explicit TGestionASBaseUTI(TBaseXiUTI* ABase) : FBase(ABase) {}
    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TBaseXiUTI* GetBaseUTI() override { return FBase; }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return false; }

private:
    TBaseXiUTI* FBase;
};

class BandeauServeurHttpEtats : public TestBandeauServeurHttp {};

TEST_F(BandeauServeurHttpEtats, InconnueDuControleur) {
    Demarrer();
    if (HasFatalFailure()) return;
    // No tab current: the change of state brings the publication's forward.
    TCollectionAffichage* onglets = Entite->CollectionAffichage();
    onglets->SetObjetAffichageCourant(nullptr);
    EtatConnexion(false, false, true);
    ASSERT_EQ(Relire(), 1);
    ASSERT_NE(onglets->ObjetAffichageCourant(), nullptr);
    EXPECT_EQ(Utf16VersUtf8(onglets->ObjetAffichageCourant()->ID()), "PARAMETRESCONNEXION");
    EXPECT_EQ(Texte(Bandeau->LabelNomBase), "Cette publication est inconnue du contrôleur");
    EXPECT_EQ(Texte(Bandeau->LabelEtatConnexionServeur), "");
    EXPECT_TRUE(Bandeau->ImageDiode->Visible());
    EXPECT_EQ(Utf16VersUtf8(Bandeau->DiodeAffichee()), "DiodeRouge24");
    EXPECT_NE(Bandeau->ImageDiode->Image(), nullptr);
    EXPECT_EQ(Bandeau->ActionBouton(), &Entite->ActionSupprimer());
    EXPECT_FALSE(Bandeau->BtnActnServiceWindows->Visible());

    // Searching wins over the unknown GUID: the connect action.
    EtatConnexion(true, false, true);
    ASSERT_EQ(Relire(), 3);
    EXPECT_EQ(Bandeau->ActionBouton(), Entite->ActionConnexion());
    // The connect action's caption comes from its update: the button shows
    // it (searching: stop the search) without anyone updating the action.
    EXPECT_EQ(Utf16VersUtf8(Bandeau->BtnAction->Caption()), "Interrompre");
    EXPECT_FALSE(Bandeau->BtnAction->Bouclier());
    EXPECT_EQ(Texte(Bandeau->LabelEtatConnexionServeur), "Déconnecté du serveur");
    EXPECT_EQ(Texte(Bandeau->LabelNomBase), "");
}

TEST_F(BandeauServeurHttpEtats, APublierPuisPublie) {
    Demarrer();
    if (HasFatalFailure()) return;
    EtatConnexion(false, true, false);
    BaseChargee(true);
    ASSERT_EQ(Relire(), 5);
    EXPECT_EQ(Texte(Bandeau->LabelEtat), "Web indisponible");
    EXPECT_EQ(Texte(Bandeau->LabelEtatConnexionServeur), "À publier");
    EXPECT_EQ(Utf16VersUtf8(Bandeau->DiodeAffichee()), "DiodeRouge24");
    EXPECT_EQ(Texte(Bandeau->LabelNomBase), "Planning 2025");
    ASSERT_EQ(Bandeau->ActionBouton(), &Entite->ActionPublication());
    MettreAJourActions();
    EXPECT_EQ(Utf16VersUtf8(Bandeau->BtnAction->Caption()), "Publier la base");
    EXPECT_TRUE(Bandeau->BtnAction->Enabled());
    // The diode after the state's text, the controller's line after it.
    const int apres = Bandeau->LabelEtat->Left() + Bandeau->LabelEtat->Width();
    EXPECT_EQ(Bandeau->ImageDiode->Left(), apres + Echelle(10));
    EXPECT_EQ(Bandeau->LabelEtatConnexionServeur->Left(), apres + Echelle(40));
    EXPECT_FALSE(Photographier("BandeauServeurHttp-5").isNull());

    Entite->GetExtension<TGestionASPublicationServeurHttp>()->Publier();
    ASSERT_EQ(Relire(), 6);
    EXPECT_EQ(Utf16VersUtf8(Bandeau->DiodeAffichee()), "DiodeVerte24");
    EXPECT_EQ(Texte(Bandeau->LabelNomBase), "Planning 2025");
    EXPECT_EQ(Texte(Bandeau->LabelEtat), "Web publié");
    EXPECT_EQ(Texte(Bandeau->LabelEtatConnexionServeur), "");
    MettreAJourActions();
    EXPECT_EQ(Utf16VersUtf8(Bandeau->BtnAction->Caption()), "Arrêter la publication");
    EXPECT_FALSE(Photographier("BandeauServeurHttp-6").isNull());
}

// The data server's name comes through the users base the entity carries:
// the server's secondary-server article, then its data server.
TEST_F(BandeauServeurHttpEtats, BaseNonChargeeNommeLeServeurDeDonnees) {
    TBaseUTIEssai base;
    RefPtr<TGestionASBaseUTI> extension = Creer<TGestionASBaseUTI>(base.Base.get());
    RecensementServeurHttp::DefinirEtape(
        EtapeServeurHttp::BaseUtilisateurs, [&](TGestionServeurAdministreServeurHttpOV& AEntite) {
            AEntite.AjouterExtension(&TGestionASBaseUTI::ClasseStatique(), extension.get(), false,
                                     false, false);
        });
    // Whatever happens, the entity goes before the base it reads.
    struct TFin {
        TestBandeauServeurHttp& Test;
        ~TFin() {
            Test.Liberer();
            RecensementServeurHttp::DefinirEtape(EtapeServeurHttp::BaseUtilisateurs, {});
        }
    } fin{*this};
    const std::uint32_t donnees = base.CreerServeurDonnees(u"SRV");
    Demarrer();
    if (HasFatalFailure()) return;
    EtatConnexion(false, true, false);
    BaseChargee(false);
    // No article for the server yet: nothing to name.
    ASSERT_EQ(Relire(), 4);
    EXPECT_EQ(Texte(Bandeau->LabelNomBase), "");
    EXPECT_EQ(Bandeau->ActionBouton(), &Entite->ActionPublication());
    MettreAJourActions();
    EXPECT_FALSE(Bandeau->BtnAction->Enabled());

    TypeServeurSecondaire secondaire;
    base.Base->ServeurSecondaire->RemplirValeursParDefaut(secondaire);
    secondaire.GUID = Utf8VersUtf16(kGuidBandeauServeurHttp);
    secondaire.Genre = GSS_ServeurHttp;
    secondaire.NumeroServeurDonnees = donnees;
    base.Base->ServeurSecondaire->CreerArticleCS(secondaire);
    Bandeau->ActualiserAffichage();
    EXPECT_EQ(Texte(Bandeau->LabelNomBase), "SRV n'est pas en service");
}

}  // namespace
}  // namespace vx::tests
