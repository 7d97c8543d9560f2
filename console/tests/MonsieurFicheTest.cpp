// The console's help-sheet service: the title of a sheet (UTF-8 text read
// whole, "titre" of its JSON object), a missing sheet, what showing
// answers, and the sheets the console ships.

#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <utility>

#include "console/aide/MonsieurFiche.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/streams/RegistreRessources.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/Utf.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/forms/dialogues/PileMessagesEnAttente.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

// Registers the help-sheet service on a Qt loop and window system, then queries it for titles and
// for the result of showing a sheet. Most tests feed it text registered as an RT_HTML resource
// under one shared name; the last reads sheets that no test registers. Showing a real sheet blocks
// in a modal loop, so a chain of zero-delay timers, armed beforehand, finds the box and clicks its
// button. The fixture holds the service reference and the flag recording that click.
constexpr const char16_t* kNom = u"ESSAI_FICHE_CONSOLE";

// The service registered, the sheets the test writes removed after it.
class FichesAide : public tests::TestReglagesRestaures {
protected:
    FichesAide() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        InscrireMonsieurFiche();
        EXPECT_TRUE(TryGetExtensionMonsieurFiche(nullptr, Service));
    }
    ~FichesAide() override {
        // The reference is dropped before the service is withdrawn, so the fixture keeps no hold
        // on it past that point.
        Service = nullptr;
        RetirerMonsieurFiche();
        // Runs after every test, including those that never registered this name.
        RegistreRessources::Retirer(RT_HTML, kNom);
        tests::Pomper();
        TSingletonPileMessagesEnAttente::Finaliser();
    }

    // Called repeatedly with the same name within one test, so a later text has to take the place
    // of the earlier one.
    static void Inscrire(const std::string& AOctets) {
        RegistreRessources::Inscrire(RT_HTML, kNom, Octets(AOctets.begin(), AOctets.end()));
    }

    // Clicks ABouton of the box in front once it shows: looked for at each
    // turn of the loop the modal box runs, for at most 1000 turns.
    void CliquerQuandAffichee(TVXBDBouton ABouton) {
        // Reset at each arming; otherwise the click on one sheet would vouch for the next one in a
        // loop.
        Vue = false;
        Chercher(ABouton, 0);
    }

    RefPtr<TBoucleQt> Boucle;
    RefPtr<IMonsieurFiche> Service;
    QObject Contexte;
    bool Vue = false;

private:
    void Chercher(TVXBDBouton ABouton, int ATour) {
        // Having Contexte as the context object drops a pending search when the fixture is
        // destroyed, so the captured this is not used after it.
        QTimer::singleShot(0, &Contexte, [this, ABouton, ATour] {
            TCustomForm* devant = nullptr;
            // The cast is unchecked: it relies on the visible box on top being a
            // TVXCustomBoiteDeDialogue. A box without the wanted button counts as not found, and
            // the search goes on.
            if (GetPileMessagesEnAttente().MessageVisibleAuSommet(devant))
                if (TVXButton* bouton =
                        static_cast<TVXCustomBoiteDeDialogue*>(devant)->Bouton(ABouton)) {
                    Vue = true;
                    bouton->Click();
                    return;
                }
            if (ATour < 1000) Chercher(ABouton, ATour + 1);
        });
    }
};

TEST_F(FichesAide, LeTitreEstLeMembreTitreDuTexteUtf8) {
    struct Cas {
        const char* Nom;
        std::string Octets;
        String Titre;
    };
    // Text that is present but unusable gives an empty title, not an exception: {"titre":12}
    // yields "". The JSON escape \n decodes to a line feed, and the title comes back with CR LF.
    const Cas cas[] = {
        {"accents en UTF-8", "{\"type\":4,\"titre\":\"Sélection d'un élève\"}",
         u"Sélection d'un élève"},
        {"marque d'ordre UTF-8", "\xEF\xBB\xBF{\"titre\":\"Façade\"}", u"Façade"},
        {"lignes", "{\"titre\":\"Première\\nseconde\"}", u"Première\r\nseconde"},
        {"sans titre", "{\"type\":4,\"width\":300}", u""},
        {"titre qui n'est pas un texte", "{\"titre\":12}", u""},
        {"pas du JSON", "Aide : voir le manuel", u""},
        {"un tableau", "[\"titre\"]", u""},
        {"ressource vide", "", u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Inscrire(c.Octets);
        EXPECT_EQ(Service->GetTitre(kNom), c.Titre);
        EXPECT_EQ(Service->GetTitreTexteAide(kNom), c.Titre);
    }
}

TEST_F(FichesAide, LeTitreDUneFicheAbsenteEstUneRessourceIntrouvable) {
    EXPECT_THROW(Service->GetTitre(u"FICHE_ABSENTE"), EResNotFound);
    EXPECT_THROW(Service->GetTitreTexteAide(u"FICHE_ABSENTE"), EResNotFound);
}

// Showing or editing a missing sheet answers 0, where asking for its title throws EResNotFound.
TEST_F(FichesAide, RienAMontrerDonneZero) {
    EXPECT_EQ(Service->Afficher(u""), 0);
    EXPECT_EQ(Service->Afficher(u"FICHE_ABSENTE"), 0);
    EXPECT_EQ(Service->EditerTexteAide(u"FICHE_ABSENTE"), 0);
    Inscrire("pas du JSON");
    EXPECT_EQ(Service->Afficher(kNom), 0) << "no window built from that text";
    TCustomForm* devant = nullptr;
    EXPECT_FALSE(GetPileMessagesEnAttente().MessageVisibleAuSommet(devant));
}

TEST_F(FichesAide, LesFichesDesAdressesDesServeursDIdentiteSontLivrees) {
    for (const auto& [nom, titre] :
         {std::pair{u"MFicheUrlServeurSaml", u"Url du serveur Saml"},
          std::pair{u"MFicheUrlServeurAdfs", u"Url du serveur Ws-Federation"}}) {
        SCOPED_TRACE(Utf16VersUtf8(nom));
        EXPECT_EQ(Service->GetTitre(nom), titre);
        // Must come before Afficher, which returns only once the box is closed; the queued timer
        // then fires inside the modal loop.
        CliquerQuandAffichee(VXBFermer);
        // Clicking VXBFermer ends the box with mrOk, which tells a shown sheet from the 0 of one
        // that could not be shown.
        EXPECT_EQ(Service->Afficher(nom), mrOk);
        EXPECT_TRUE(Vue) << "the sheet was shown";
    }
}

}  // namespace
}  // namespace vx
