// The command that opens a server's e-mail sending journal: the dialog's
// title names the server of the application information, its viewer asks
// "HIST" and "SECURITE", or every entry with Shift and Ctrl held, of an
// e-mail journal source (which, with no server connected, shows nothing).

#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "console/journal/FrameJournalDesEvenements.h"
#include "console/journal/JournalEnvoiCourrier.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/VeilleBoiteEssai.h"
#include "database/tests/ClavierTenuEssai.h"
#include "foundation/text/Utf.h"
#include "mail/journal/SourceJournalEnvoiCourrier.h"
#include "ui/controls/libelles/VXLabel.h"

namespace vx::tests {
namespace {

class JournalEnvoiCourrierTest : public TestDialogues {
protected:
    RefPtr<IInformationApplication> Information{
        Creer<TInformationApplication>(u"ORVANNE", TypeProduitVelmont(4),
                                       TypeGenreApplicationVelmont(4), TypePaysDistribution(0), 0)};
};

TEST_F(JournalEnvoiCourrierTest, LesCategoriesSelonLesTouchesTenues) {
    const TypeCategoriesJournal historique = {u"HIST", u"SECURITE"};
    // Shift alone and Ctrl alone ask the same two categories as no key at all; only both together
    // leave the list empty, and an empty list is the request for every entry.
    const struct {
        bool Shift, Controle;
        TypeCategoriesJournal Attendues;
    } cas[] = {{false, false, historique},
               {true, false, historique},
               {false, true, historique},
               {true, true, {}}};
    for (const auto& c : cas) {
        // Built before the command is asked and living for one turn of the loop, so that each row
        // is read under its own keys.
        ClavierTenuEssai clavier(c.Shift, c.Controle);
        const TypeOuvertureJournalEnvoiCourrier o =
            OuvertureJournalEnvoiCourrier(Information.get());
        EXPECT_EQ(o.Categories, c.Attendues) << "Shift " << c.Shift << ", Ctrl " << c.Controle;
        EXPECT_EQ(Utf16VersUtf8(o.Titre), "Journal d'envoi d'emails par le serveur " +
                                              Utf16VersUtf8(Information->GetNom()));
    }
}

TEST_F(JournalEnvoiCourrierTest, LeDialogueMontreLeJournalDuServeurSousSonTitre) {
    ASSERT_FALSE(Information->GetNom().empty());
    for (const bool touches : {false, true}) {
        ClavierTenuEssai clavier(touches, touches);
        String titre;
        // These starting values are ones the dialog is not expected to give: "(none)", 1 line and
        // "(none)" against an empty list or the two categories, 0 lines and an empty number. A
        // callback that did not run, or a viewer that was not found, therefore cannot pass for a
        // right answer.
        TypeCategoriesJournal categories{u"(none)"};
        bool source = false;
        std::size_t lignes = 1;
        String numero = u"(none)";
        // Set up before the dialog is opened, because the caption and the viewer are read while
        // the dialog exists; the checks below then use only the copies.
        TVeilleBoiteEssai veille([&](TVXCustomBoiteDeDialogue& ABoite) {
            titre = ABoite.Caption();
            if (auto* cadre = dynamic_cast<TFrameJournalDesEvenements*>(ABoite.Controle())) {
                categories = cadre->Pages().Categories();
                lignes = cadre->Pages().Nombre();
                numero = cadre->LabelIndex->Caption();
                source = true;
            }
        });
        AfficherJournalEnvoiCourrier(Information, nullptr, nullptr);
        EXPECT_EQ(Utf16VersUtf8(titre), "Journal d'envoi d'emails par le serveur " +
                                            Utf16VersUtf8(Information->GetNom()));
        ASSERT_TRUE(source) << "the dialog holds no journal viewer";
        // One flag stands for both keys here, so the loop covers the two outcomes: none held gives
        // the two categories, both held gives the empty list.
        const TypeCategoriesJournal attendues =
            touches ? TypeCategoriesJournal{} : TypeCategoriesJournal{u"HIST", u"SECURITE"};
        EXPECT_EQ(categories, attendues);
        EXPECT_EQ(lignes, 0u) << "no server connected: nothing to show";
        EXPECT_EQ(Utf16VersUtf8(numero), "");
    }
}

}  // namespace
}  // namespace vx::tests
