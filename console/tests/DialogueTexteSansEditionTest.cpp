// The read-only text and the GUID of a server: the text chosen from the
// given GUID or the users base's records, the debug option's switch form,
// the text on the clipboard and an edit that cannot be changed.

#include <gtest/gtest.h>

#include <memory>

#include "application/localisation/GestionIcu.h"
#include "console/dialogues/FicheTexteSansEdition.h"
#include "console/tests/DialoguesEssai.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/window/pressepapiers/PressePapiers.h"
#include "users/base/BaseXiUTI.h"

namespace vx::tests {
namespace {

// Checks which text is shown for a server's GUID and how the read-only dialog presents it. The
// fixture stores one data server and one secondary server attached to it, each with its own GUID,
// so the value returned tells which record was read. TexteGUIDServeur is tested directly,
// AfficherGUIDServeur through an observer that receives the dialog, and the form's edit through
// simulated typing.
const String kGuidDonnees = u"{11111111-2222-3333-4444-555555555555}";
const String kGuidSecondaire = u"{66666666-7777-8888-9999-000000000000}";

class DialogueTexteSansEdition : public TestDialogues {
protected:
    DialogueTexteSansEdition() {
        Regler([](bool v) { OptionsCommunProduits().debug = v; },
               [] { return OptionsCommunProduits().debug; }, false);
        TypeServeurDonnees d;
        // Defaults are filled in first, as they would otherwise overwrite the fields set next. The
        // data server is created before the secondary one, which needs its number.
        Base->ServeurDonnees->RemplirValeursParDefaut(d);
        d.GUID = kGuidDonnees;
        d.NomSysteme = u"MonoServeur";
        NumeroDonnees = Base->ServeurDonnees->CreerArticleCS(d);
        TypeServeurSecondaire s;
        Base->ServeurSecondaire->RemplirValeursParDefaut(s);
        s.GUID = kGuidSecondaire;
        s.NomPublie = u"Publication";
        s.NumeroServeurDonnees = NumeroDonnees;
        NumeroSecondaire = Base->ServeurSecondaire->CreerArticleCS(s);
    }

    // Declared ahead of Base, so it is built before the database and released after it.
    RefPtr<IGestionIcu> FIcu{Creer<TGestionIcu>()};
    std::unique_ptr<TBaseXiUTI> Base{CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2)};
    std::uint32_t NumeroDonnees = 0;
    std::uint32_t NumeroSecondaire = 0;
};

// The cases give the order of precedence: a GUID passed in wins over both records, then the
// secondary server wins over the data server, which is read when the secondary number is 0. Number
// 99 matches no record and yields an empty text, as does a null base.
TEST_F(DialogueTexteSansEdition, LeGUIDDonneOuLuDansLaBase) {
    struct Cas {
        const char* Nom;
        std::uint32_t Donnees;
        std::uint32_t Secondaire;
        String Guid;
        String Attendu;
    } const cas[] = {
        {"donné", NumeroDonnees, NumeroSecondaire, u"{A}", u"{A}"},
        {"secondaire", NumeroDonnees, NumeroSecondaire, u"", kGuidSecondaire},
        {"données", NumeroDonnees, 0, u"", kGuidDonnees},
        {"inconnu", 99, 0, u"", u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteGUIDServeur(Base.get(), c.Donnees, c.Secondaire, c.Guid), c.Attendu)
            << c.Nom;
    EXPECT_EQ(TexteGUIDServeur(nullptr, 1, 0, u""), u"");
}

TEST_F(DialogueTexteSansEdition, EnDebugLeGUIDEstMontreEnArgumentEtCopie) {
    OptionsCommunProduits().debug = true;
    const String attendu = u"-Serveur \"" + kGuidDonnees + u"\"";
    bool vue = false;
    ReglerEchange(&DefinirObservateurTexteSansEdition,
                  ObservateurTexteSansEdition([&](TFicheTexteSansEdition& AFiche) {
                      // Posted to the event loop, so the checks and the closing click run after
                      // the observer has returned.
                      QTimer::singleShot(0, [&] {
                          vue = true;
                          EXPECT_EQ(AFiche.Caption(), u"GUID");
                          EXPECT_EQ(AFiche.EditTexte->Text(), attendu);
                          EXPECT_TRUE(AFiche.EditTexte->ReadOnly());
                          EXPECT_EQ(AFiche.BtnAnnuler->Caption(), u"Fermer");
                          Capturer(AFiche, "TexteSansEditionGUID");
                          AFiche.BtnAnnuler->Click();
                      });
                  }));
    // A different text is put there first, so the final comparison proves that the call replaced
    // it.
    Clipboard().SetAsText(u"avant");
    AfficherGUIDServeur(Base.get(), NumeroDonnees, 0, u"");
    // Had the dialog not appeared, the expectations in the observer would have been skipped
    // silently; this flag makes that a failure.
    EXPECT_TRUE(vue);
    EXPECT_EQ(Clipboard().AsText(), attendu);
}

TEST_F(DialogueTexteSansEdition, LeTexteNePeutEtreChange) {
    std::unique_ptr<TFicheTexteSansEdition> fiche(CreerVXForm<TFicheTexteSansEdition>(nullptr));
    fiche->Preparer(u"Chemin", u"/opt/ov");
    Modal(*fiche, [&] {
        EXPECT_EQ(fiche->Caption(), u"Chemin");
        // The key goes to the edit's own widget, as real typing would, so the test covers the
        // control's refusal and not just its ReadOnly property.
        TaperTexte(fiche->EditTexte->Widget(), QStringLiteral("x"));
        EXPECT_EQ(fiche->EditTexte->Text(), u"/opt/ov");
        fiche->BtnAnnuler->Click();
    });
    EXPECT_FALSE(ResteeOuverte);
}

}  // namespace
}  // namespace vx::tests
