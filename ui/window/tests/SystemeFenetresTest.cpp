/*
 * Real forms, dialogs, menus and pop-up lists are opened under a Qt loop, and the application
 * framework's view of them, SystemeFenetres(), is questioned. That view finds windows by class
 * name, reads their state and can hide or end them. Modal calls block the test, so the checks made
 * during them are queued as zero-delay timers beforehand and run from inside the modal loop. The
 * last tests cover the conversion of file filters and the start-up of the window layer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "application/fermeture/Fiche.h"
#include "testing/ReglagesRestaures.h"
#include "ui/window/ListesSurgissantes.h"
#include "ui/window/bulles/BullesControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/menus/Menus.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

// Adds nothing but a class name of its own, by which Trouver tells this form from a plain TForm.
class TFicheEssai : public TForm {
public:
    using TForm::TForm;
};

class SystemeFenetresQt : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
        // There is no main form at the start; a test that needs one declares it itself.
        Regler(&DefinirFichePrincipale, &FichePrincipale, nullptr);
    }
    // Gives the first window of that class in the list's order, or null when there is none.
    static RefPtr<IFenetre> Trouver(const std::vector<RefPtr<IFenetre>>& AFenetres,
                                    const String& AClasse) {
        for (const auto& f : AFenetres)
            if (f->GetNomClasse() == AClasse) return f;
        return nullptr;
    }

    RefPtr<TBoucleQt> Boucle;
};

TEST_F(SystemeFenetresQt, LesFichesVivantesVuesParLeCadreApplicatif) {
    TForm principale(nullptr);
    principale.SetCaption(u"Console");
    principale.Show();
    DefinirFichePrincipale(&principale);
    TFicheEssai outil(nullptr);
    outil.SetCaption(u"Outil");
    outil.PopupParent = &principale;
    outil.Show();
    TForm cachee(nullptr);  // never shown: no window yet

    auto systeme = SystemeFenetres();
    EXPECT_EQ(systeme->GetFichePrincipale(), principale.Handle());
    const auto fiches = systeme->GetFiches();
    // The two shown forms are counted. The third has no window until it is first shown, so it is
    // not listed.
    ASSERT_EQ(fiches.size(), 2u);
    auto f = Trouver(fiches, u"TFicheEssai");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->EstFiche());
    EXPECT_EQ(f->GetTitre(), u"Outil");
    EXPECT_EQ(f->GetHandle(), outil.Handle());
    // The owner comes from PopupParent, which was set before the form was shown.
    EXPECT_EQ(f->GetProprietaire(), principale.Handle());
    EXPECT_TRUE(f->EstVisible());
    EXPECT_FALSE(f->AUnParent());
    // The change goes through to the form itself: outil reports it as well as the view.
    f->SetVisibleDeclare(false);
    EXPECT_FALSE(outil.Visible());
    EXPECT_FALSE(f->EstVisible());
    EXPECT_FALSE(systeme->FenetreModaleOuverte());

    // A form gone: its window answers as nothing.
    auto p = Trouver(fiches, u"TForm");
    ASSERT_TRUE(p);
    DefinirFichePrincipale(nullptr);
    {
        auto courte = std::make_unique<TForm>(nullptr);
        courte->Show();
        auto vue = Trouver(systeme->GetFiches(), u"TForm");
        courte.reset();
        EXPECT_FALSE(vue->EstVisible());
        vue->Masquer();  // nothing to do, nothing breaks
    }
}

// Closing everything but the main form while a modal form and a menu are
// open: the modal loop ends with "cancel", the menu and the other form go.
TEST_F(SystemeFenetresQt, FermerLesFenetresTermineLaModaleEtFermeLeMenu) {
    TForm principale(nullptr);
    principale.Show();
    TForm autre(nullptr);
    autre.Show();
    TForm modale(nullptr);
    // The flags carry what the timers saw out to the checks made after ShowModal has returned.
    bool modaleVue = false, menuVu = false;
    RefPtr<TPopupMenu> menu(Creer<TPopupMenu>());
    menu->Items().Add(NouvelElementMenu(u"Ouvrir"));
    QTimer::singleShot(0, [&] {
        modaleVue = SystemeFenetres()->FenetreModaleOuverte();
        // This inner timer is queued before Popup is called, so it runs once the menu is open. The
        // outer one has already recorded that the modal form was seen.
        QTimer::singleShot(0, [&] {
            auto fenetres = SystemeFenetres()->GetFenetresThreadPrincipal();
            menuVu = Trouver(fenetres, kClasseFenetreMenu) != nullptr;
            // The handle passed is that of the window to spare, which is why principale is still
            // visible at the end while autre is not.
            Fiche::FermerFichesEtSortirSaisie(principale.Handle());
        });
        menu->Popup(10, 10);
    });
    const TModalResult resultat = modale.ShowModal();
    EXPECT_TRUE(modaleVue);
    EXPECT_TRUE(menuVu);
    EXPECT_EQ(resultat, mrCancel);
    EXPECT_FALSE(MenuOuvert());
    EXPECT_FALSE(autre.Visible());
    EXPECT_TRUE(principale.Visible());
}

TEST_F(SystemeFenetresQt, UneBoiteDeDialogueSeTermineAvecLeResultat) {
    QDialog dialogue;
    dialogue.setWindowTitle("Propriétés");
    int resultat = -1;
    QTimer::singleShot(0, [&] {
        // A plain QDialog answers with the class name that Windows gives its dialog boxes. It is
        // found among the windows of the main thread, though it is not a form.
        auto f = Trouver(SystemeFenetres()->GetFenetresThreadPrincipal(), u"#32770");
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->EstFiche());
        EXPECT_EQ(f->GetTitre(), u"Propriétés");
        EXPECT_TRUE(SystemeFenetres()->FenetreModaleOuverte());
        // The value given here becomes the return value of exec() below.
        EXPECT_TRUE(f->TerminerDialogue(7));
    });
    resultat = dialogue.exec();
    EXPECT_EQ(resultat, 7);
}

TEST_F(SystemeFenetresQt, LaSortieDeSaisieEstCelleQueLEntreeInscrit) {
    EXPECT_FALSE(SystemeFenetres()->SortirSiEnSaisie());
    int sorties = 0;
    // The handler answers true on its first call only. The two calls that follow give true then
    // false and bring sorties to 2; the call made before registration found no handler and counted
    // nothing.
    DefinirSortieSaisie([&] { return ++sorties == 1; });
    EXPECT_TRUE(SystemeFenetres()->SortirSiEnSaisie());
    EXPECT_FALSE(SystemeFenetres()->SortirSiEnSaisie());
    // The handler refers to the local counter, so it is withdrawn before the test ends.
    DefinirSortieSaisie(nullptr);
    EXPECT_EQ(sorties, 2);
}

// Both conditions are needed, registered and visible, and each is taken away in turn while the
// other holds.
TEST_F(SystemeFenetresQt, UneListeInscriteEstUneListeDeroulanteOuverteTantQuElleSeVoit) {
    QWidget liste(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    liste.resize(50, 50);
    InscrireListeSurgissante(&liste);
    EXPECT_FALSE(SystemeFenetres()->ListeDeroulanteOuverte()) << "registered, not shown";
    liste.show();
    EXPECT_TRUE(SystemeFenetres()->ListeDeroulanteOuverte());
    liste.hide();
    EXPECT_FALSE(SystemeFenetres()->ListeDeroulanteOuverte());
    liste.show();
    RetirerListeSurgissante(&liste);
    EXPECT_FALSE(SystemeFenetres()->ListeDeroulanteOuverte()) << "shown, no longer registered";
}

TEST(FiltreQt, LesPairesLibelleMotifsDeviennentLeFiltreDeQt) {
    struct Cas {
        String Filtre, Attendu;
    };
    // Labels and patterns alternate around "|". Within the patterns ";" becomes a space, and ";;"
    // joins the pairs, so "Images|*.png;*.jpg|Tous|*.*" gives two Qt filters. A label without
    // patterns gives an empty filter.
    const Cas cas[] = {
        {u"Textes|*.txt", u"Textes (*.txt)"},
        {u"Images|*.png;*.jpg|Tous|*.*", u"Images (*.png *.jpg);;Tous (*.*)"},
        {u"", u""},
        {u"Seul", u""},
    };
    for (const auto& c : cas) EXPECT_EQ(FiltreQt(c.Filtre), c.Attendu);
}

TEST(DemarrerCoucheFenetres, LaBoucleEtLeSystemeSontInscrits) {
    auto ancienneBoucle = BouclePrincipale();
    auto boucle = DemarrerCoucheFenetres();
    // The registered loop must be the very object returned, hence the comparison of addresses
    // through the interface type.
    EXPECT_EQ(BouclePrincipale().get(), static_cast<IBouclePrincipale*>(boucle.get()));
    EXPECT_NE(dynamic_cast<TBoucleQt*>(BouclePrincipale().get()), nullptr);
    TForm forme(nullptr);
    forme.Show();
    EXPECT_EQ(SystemeFenetres()->GetFiches().size(), 1u) << "the window layer's, not the empty one";
    // The registrations are global and would outlast the test, so they are withdrawn and the
    // former loop is put back.
    DesactiverBullesControles();
    DefinirSystemeFenetres(nullptr);
    DefinirChoixFichier(nullptr);
    DefinirBouclePrincipale(ancienneBoucle);
}

}  // namespace
}  // namespace vx
