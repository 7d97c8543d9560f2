#include <gtest/gtest.h>

#include <filesystem>

#include "BoitesMessagesNotees.h"
#include "application/routines/RoutinesCommunes.h"
#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/Resultat.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

class RoutinesCommunesTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        FBoites = Creer<tests::TBoitesMessagesNotees>();
        ReglerEchange(&DefinirAfficheurBoitesMessages, RefPtr<IAfficheurBoitesMessages>(FBoites));
    }
    RefPtr<tests::TBoitesMessagesNotees> FBoites;
};

// A result that shows itself when it is allowed to.
class TResultatAffichable : public Implements<TResultat, IResultatAffichable> {
public:
    bool Afficher(const String&, bool) override {
        ++Affichages;
        return true;
    }
    int Affichages = 0;
};

TEST_F(RoutinesCommunesTest, UnResultatEstMontreSelonSaReussite) {
    RefPtr<IResultat> succes(Creer<TResultat>());
    AfficherResultat(succes.get(), u"Titre", false);
    RefPtr<IResultat> echec(Creer<TErreur>(u"Échec"));
    echec->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"Première")).get());
    echec->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"Seconde")).get());
    EXPECT_EQ(AfficherResultat(echec.get(), u"Titre", false), IDOK);
    ASSERT_EQ(FBoites->Styles.size(), 2u);
    EXPECT_EQ(FBoites->Styles[0], MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(FBoites->Styles[1], MB_OK | MB_ICONSTOP);
    EXPECT_EQ(FBoites->Titres[1], u"Titre");
    EXPECT_EQ(FBoites->Textes[1], u"Échec\r\n\r\nDétail :\r\n\r\nPremière\r\nSeconde");

    // Allowed to show itself, it does and nothing else is shown.
    auto affichable = RefPtr<TResultatAffichable>(Creer<TResultatAffichable>());
    EXPECT_EQ(AfficherResultat(static_cast<IErreur*>(affichable.get()), u"T", true), 1);
    EXPECT_EQ(affichable->Affichages, 1);
    EXPECT_EQ(FBoites->Styles.size(), 2u);
    AfficherResultat(static_cast<IErreur*>(affichable.get()), u"T", false);
    EXPECT_EQ(affichable->Affichages, 1);
    EXPECT_EQ(FBoites->Styles.size(), 3u);
}

TEST_F(RoutinesCommunesTest, SansControleurChaqueVerificationLeDit) {
    EXPECT_FALSE(VerifierControleurActif());
    EXPECT_FALSE(VerifierControleurActif());
    EXPECT_EQ(FBoites->Textes, (std::vector<String>{u"Le controleur est désactivé",
                                                    u"Le controleur est désactivé"}));
    EXPECT_EQ(FBoites->Titres[0], u"Modification impossible !");
    EXPECT_EQ(FBoites->Styles[0], MB_OK | MB_ICONINFORMATION);
}

class TDernieresBases : public Implements<TObjetInterfacable, IGestionDernieresBasesOuvertes> {
public:
    std::vector<String> GetDernieresBases() override { return Bases; }
    std::vector<String> Bases;
};

TEST_F(RoutinesCommunesTest, LeCheminInitialDOuvertureDUneBase) {
    tests::TDossierTemporaire dossier;
    tests::TVariableEnvironnement home("HOME", dossier.Chemin().string());
    const String racine = Utf8VersUtf16(dossier.Chemin().string()) + u"/";
    EXPECT_EQ(CheminParDefautOuvertureBase(u".ext", u"B/", false), u"*.ext") << "no documents";
    std::filesystem::create_directories(dossier.Chemin() / "Documents" / "B");
    EXPECT_EQ(CheminParDefautOuvertureBase(u".ext", u"B/", false), racine + u"Documents/B/*.ext");
    EXPECT_EQ(CheminParDefautOuvertureBase(u".ext", u"B/", true), u"");

    auto dernieres = RefPtr<TDernieresBases>(Creer<TDernieresBases>());
    auto& dictionnaire = TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
    dictionnaire.AjouterExtension(IGestionDernieresBasesOuvertes::IID,
                                  static_cast<IGestionDernieresBasesOuvertes*>(dernieres.get()));
    const String base = racine + u"Documents/B/plannings.ext";
    dernieres->Bases = {base, u"/ailleurs/autre.ext"};
    EXPECT_EQ(CheminParDefautOuvertureBase(u".ext", u"B/", true), base)
        << "the most recent, even gone, when its extension is the one asked";
    dernieres->Bases = {racine + u"Documents/B/ancienne.old"};
    EXPECT_EQ(CheminParDefautOuvertureBase(u".EXT", u"B/", false), racine + u"Documents/B/*.EXT");
    EXPECT_EQ(CheminParDefautOuvertureBase(u".EXT", u"B/", true), u"");
    dictionnaire.SupprimerExtension(IGestionDernieresBasesOuvertes::IID);
}

TEST(TailleMinimaleFenetrePrincipale, EchelonneeDepuis96Ppp) {
    EXPECT_EQ(HauteurMinimaleFenetrePrincipale(96), 750);
    EXPECT_EQ(LargeurMinimaleFenetrePrincipale(96), 1110);
    EXPECT_EQ(HauteurMinimaleFenetrePrincipale(144), 1125);
    EXPECT_EQ(LargeurMinimaleFenetrePrincipale(144), 1665);
}

}  // namespace
}  // namespace vx
