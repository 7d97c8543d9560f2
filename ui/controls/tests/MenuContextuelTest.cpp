/*
 * Tests a model that fills a popup menu from source items registered with a group and a rank. The
 * fixture keeps the sources in one menu, Actions, and attaches the model to another, Popup. A test
 * registers sources, then either calls Construire directly or goes through Ouvrir, where opening
 * the popup triggers the build. Ouvrir reports what the displayed menu listed, while Construits
 * reads the items left in the popup, hidden ones included. Sources stay live after registration:
 * their caption, state and parent are consulted again at later builds, and their enabled state at
 * the click too.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/contextuels/MenuContextuel.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/Bitmap.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

using Textes = std::vector<std::string>;

// Plays the keys in the menu that opens next, noting what it shows ("-"
// for a separator).
void QuandLeMenuSOuvre(Textes& ATextes, std::vector<int> ATouches) {
    // A zero timer fires only once an event loop runs, so it must be armed before the popup opens.
    // The keys are copied into the callback, but the list is held by reference and must still
    // exist when it fires.
    QTimer::singleShot(0, [&ATextes, ATouches] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu on screen the list stays empty, which is what a caller compares with
        // Textes{}.
        if (!menu) return;
        for (QAction* action : menu->actions())
            ATextes.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        for (int touche : ATouches) {
            // sendEvent delivers at once, so each key has been handled before the next is sent:
            // Down selects the first item, then Return triggers it.
            QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
            QApplication::sendEvent(menu, &appui);
        }
        // Keys may leave the menu open, as when Return meets a disabled item. It is closed here so
        // that the call that opened it can return.
        if (QApplication::activePopupWidget()) FermerMenusOuverts();
    });
}

// The captions of the items the model built.
Textes Construits(TPopupMenu& APopup) {
    Textes textes;
    // Visible is not looked at, so hidden items are listed too. Separators appear as "-" because
    // that is their caption.
    for (int i = 0; i < APopup.Items().Count(); ++i)
        textes.push_back(Utf16VersUtf8(APopup.Items().Items(i)->Caption));
    return textes;
}

QImage Carre() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

class MenuContextuel : public ::testing::Test {
protected:
    ~MenuContextuel() override {
        // The body runs before the members are destroyed, so Popup still exists while the model
        // detaches from it. A test that destroys the model itself must set Modele to null first.
        if (Modele) Modele->Detruire();
    }

    // A source item of the screen's own menu.
    TMenuItem* Source(StringView ACaption) {
        // The handler notes its sender rather than the source, which lets a test see which item a
        // click came from.
        RefPtr<TMenuItem> item = NouvelElementMenu(
            String(ACaption), [this](TMenuItem* AEmetteur) { Clics.push_back(AEmetteur); });
        // The local reference ends on return; the bare pointer handed back relies on the menu
        // Actions to keep the item alive.
        Actions->Items().Add(item);
        return item.get();
    }

    // Opens the popup and closes it at once; what it showed.
    Textes Ouvrir(std::vector<int> ATouches = {Qt::Key_Escape}) {
        Textes textes;
        QuandLeMenuSOuvre(textes, std::move(ATouches));
        Popup->Popup(10, 10);
        return textes;
    }

    RefPtr<TPopupMenu> Actions{Creer<TPopupMenu>()};
    RefPtr<TVXPopupMenu> Popup{Creer<TVXPopupMenu>()};
    // Must stay declared after Popup, since members are initialised in declaration order and this
    // one uses Popup.get().
    TMenuContextuel* Modele = Creer<TMenuContextuel>(Popup.get());
    std::vector<TMenuItem*> Clics;
};

TEST_F(MenuContextuel, ParGroupePuisOrdreDEnregistrementAvecUnSeparateurEntreGroupes) {
    // The second argument is the group, the third the rank. Group 1 goes first although B was
    // registered second; A and C share group 2, so a single separator is enough.
    Modele->Ajouter(Source(u"A"), 2, 0);
    Modele->Ajouter(Source(u"B"), 1, 0);
    Modele->Ajouter(Source(u"C"), 2, 0);
    EXPECT_EQ(Ouvrir(), (Textes{"B", "-", "A", "C"}));
    EXPECT_EQ(Construits(*Popup), (Textes{"B", "-", "A", "C"}));
    // Built again each time, not added to what was there.
    EXPECT_EQ(Ouvrir(), (Textes{"B", "-", "A", "C"}));
}

TEST_F(MenuContextuel, MemeGroupeEtMemeRangParLibelleSansCasse) {
    Modele->Ajouter(Source(u"cerise"), 1, 5);
    Modele->Ajouter(Source(u"Banane"), 1, 5);
    Modele->Ajouter(Source(u"abricot"), 1, 5);
    // Rank 4 puts Zeste ahead of the three at rank 5, whatever its letter. Among those, a
    // comparison that minded case would place Banane before abricot.
    Modele->Ajouter(Source(u"Zeste"), 1, 4);
    Modele->Construire();
    EXPECT_EQ(Construits(*Popup), (Textes{"Zeste", "abricot", "Banane", "cerise"}));
}

TEST_F(MenuContextuel, UnLibelleChangeSeVoitALOuvertureSuivante) {
    TMenuItem* a = Source(u"Actualiser");
    Modele->Ajouter(a, 1, 0);
    EXPECT_EQ(Ouvrir(), (Textes{"Actualiser"}));
    // The source is changed without telling the model; the caption is read again when the next
    // opening rebuilds the menu.
    a->Caption = u"Actualiser tout";
    EXPECT_EQ(Ouvrir(), (Textes{"Actualiser tout"}));
    // A caption given to the element stands in for the source's.
    Modele->Items().GetElements(0)->SetCaption(u"Rafraîchir");
    EXPECT_EQ(Ouvrir(), (Textes{"Rafraîchir"}));
}

TEST_F(MenuContextuel, UneSourceCacheeOuSousUnParentInactifEstConstruiteCachee) {
    TMenuItem* cachee = Source(u"Cachée");
    cachee->Visible = false;
    RefPtr<TMenuItem> fichier = NouvelElementMenu(u"Fichier");
    // Only the parent is disabled: the item Ouvrir below it keeps its own Enabled and Visible, yet
    // must still come out hidden.
    fichier->Enabled = false;
    Actions->Items().Add(fichier);
    RefPtr<TMenuItem> ouvrir = NouvelElementMenu(u"Ouvrir");
    fichier->Add(ouvrir);
    TMenuItem* visible = Source(u"Visible");
    // A source with sub-items: they are copied with it.
    visible->Add(NouvelElementMenu(u"Sous-item"));
    Modele->Ajouter(cachee, 1, 0);
    Modele->Ajouter(ouvrir.get(), 1, 0);
    Modele->Ajouter(visible, 1, 0);

    EXPECT_EQ(Ouvrir(), (Textes{"Visible"}));
    TMenuItem& items = Popup->Items();
    // Hidden sources are built with Visible false rather than left out, so the popup holds three
    // items where the open menu listed one.
    ASSERT_EQ(items.Count(), 3);
    EXPECT_FALSE(items.Items(0)->Visible);
    EXPECT_FALSE(items.Items(1)->Visible);
    EXPECT_TRUE(items.Items(2)->Visible);
    ASSERT_EQ(items.Items(2)->Count(), 1);
    EXPECT_EQ(items.Items(2)->Items(0)->Caption, u"Sous-item");
    EXPECT_NE(items.Items(2), visible);
}

TEST_F(MenuContextuel, UneSourceInactiveAvecImageNEnMontreAucune) {
    TImageList images(16, 16);
    Modele->Items().ImageList = &images;
    TMenuItem* active = Source(u"Active");
    active->ImageIndex = 3;
    active->Bitmap = Carre();
    TMenuItem* inactive = Source(u"Inactive");
    inactive->ImageIndex = 3;
    inactive->Bitmap = Carre();
    inactive->Enabled = false;
    TMenuItem* imageDEtat = Source(u"Image d'état");
    imageDEtat->Enabled = false;
    Modele->Ajouter(active, 1, 0);
    Modele->Ajouter(inactive, 1, 0);
    // Registered with images of its own: 2 when enabled, 1 when disabled.
    Modele->Items().Ajouter(imageDEtat, 1, 9, u"", 2, 1);

    Modele->Construire();
    TMenuItem& items = Popup->Items();
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Items(0)->ImageIndex, 3);
    EXPECT_FALSE(items.Items(0)->Bitmap.isNull());
    // A disabled source loses both kinds of picture, the index (3 becomes -1) and the bitmap,
    // while the enabled one above keeps them.
    EXPECT_EQ(items.Items(1)->ImageIndex, -1);
    EXPECT_TRUE(items.Items(1)->Bitmap.isNull());
    EXPECT_FALSE(items.Items(1)->Enabled);
    EXPECT_EQ(items.Items(2)->ImageIndex, 1);
    // The choice between the two state images is made at build time, so the model is built again
    // and the item fetched afresh from the popup.
    imageDEtat->Enabled = true;
    Modele->Construire();
    EXPECT_EQ(Popup->Items().Items(2)->ImageIndex, 2);
    // The popup had no images of its own: it took the list's.
    EXPECT_EQ(Popup->Images, &images);
}

TEST_F(MenuContextuel, UnClicPasseParLaSourceTantQuElleEstActive) {
    TMenuItem* supprimer = Source(u"Supprimer");
    supprimer->Tag = 77;
    Modele->Ajouter(supprimer, 1, 0);
    EXPECT_EQ(Ouvrir({Qt::Key_Down, Qt::Key_Return}), (Textes{"Supprimer"}));
    ASSERT_EQ(Clics.size(), 1u);
    // The handler receives the built copy, not the source. The Tag of 77 was set on the source
    // before the build and is carried over to the copy.
    EXPECT_EQ(Clics[0], Popup->Items().Items(0));
    EXPECT_EQ(Clics[0]->Tag, 77);

    // Disabled once the menu was built: the copy does nothing.
    TMenuItem* copie = Popup->Items().Items(0);
    // The copy still says enabled after the source is disabled, so the click has to consult the
    // source's state, not the copy's.
    ASSERT_TRUE(copie->Enabled);
    supprimer->Enabled = false;
    copie->Click();
    EXPECT_EQ(Clics.size(), 1u);
    // Built disabled: not chosen either.
    EXPECT_EQ(Ouvrir({Qt::Key_Down, Qt::Key_Return}), (Textes{"Supprimer"}));
    EXPECT_EQ(Clics.size(), 1u);
}

TEST_F(MenuContextuel, UneSourceDontLeMenuEstDetruitEstLaissee) {
    Modele->Ajouter(Source(u"Gardée"), 1, 0);
    RefPtr<TPopupMenu> ephemere(Creer<TPopupMenu>());
    // This reference keeps the item alive after its menu is gone, so the model meets a detached
    // source, not a destroyed one.
    RefPtr<TMenuItem> orpheline = NouvelElementMenu(u"Orpheline", [](TMenuItem*) {});
    ephemere->Items().Add(orpheline);
    Modele->Ajouter(orpheline.get(), 2, 0);
    EXPECT_EQ(Ouvrir(), (Textes{"Gardée", "-", "Orpheline"}));
    ephemere.reset();
    ASSERT_TRUE(orpheline->EstDetache());
    // Group 2 has nothing left to show, so its separator goes along with the item.
    EXPECT_EQ(Ouvrir(), (Textes{"Gardée"}));
}

TEST_F(MenuContextuel, LesEvenementsEncadrentLaConstruction) {
    Modele->Ajouter(Source(u"A"), 2, 0);
    Modele->Ajouter(Source(u"B"), 1, 0);
    Textes journal;
    // A is registered first but belongs to group 2. Finding B at index 0 proves the sort is done
    // before this hook runs.
    Modele->OnInitBeforePopup = [&](TMenuContextuel* ASender) {
        EXPECT_EQ(ASender, Modele);
        // Sorted, not built yet.
        journal.push_back("avant " +
                          Utf16VersUtf8(ASender->Items().GetElements(0)->CaptionAffichee()));
        EXPECT_EQ(Popup->Items().Count(), 0);
    };
    Modele->OnApresConstruction = [&](TVXPopupMenu* ASender) {
        EXPECT_EQ(ASender, Popup.get());
        // Three items: B, the separator and A.
        journal.push_back("après " + std::to_string(ASender->Items().Count()));
    };
    Ouvrir();
    EXPECT_EQ(journal, (Textes{"avant B", "après 3"}));
}

TEST_F(MenuContextuel, LeModeleDetruitRendLePopupSansSonCrochetNiSesItems) {
    Modele->Ajouter(Source(u"A"), 1, 0);
    Ouvrir();
    ASSERT_EQ(Popup->Items().Count(), 1);
    Modele->Detruire();
    // Keeps the fixture's destructor from destroying the model a second time.
    Modele = nullptr;
    EXPECT_FALSE(Popup->OnInitBeforePopup);
    EXPECT_EQ(Popup->Items().Count(), 0);
    EXPECT_EQ(Ouvrir(), Textes{});

    // A hook another caller put since is left alone.
    TMenuContextuel* second = Creer<TMenuContextuel>(Popup.get());
    bool autre = false;
    Popup->OnInitBeforePopup = [&autre](TVXPopupMenu*) { autre = true; };
    second->Detruire();
    ASSERT_TRUE(Popup->OnInitBeforePopup);
    // Called by hand, to prove that the hook still in place is the one set above.
    Popup->OnInitBeforePopup(Popup.get());
    EXPECT_TRUE(autre);
}

// A main form that notes the messages before a context menu.
class TFichePrincipaleEssai : public TForm {
public:
    using TForm::TForm;
    int Recus = 0;
    void Dispatch(TMessage& M) override {
        // Counted on the way through; the message still goes on to the base class.
        if (M.Msg == cMessageAvantMenuContextuel) ++Recus;
        TForm::Dispatch(M);
    }
};

TEST_F(MenuContextuel, LaFichePrincipaleRecoitUnMessageAvantChaqueConstruction) {
    Modele->Ajouter(Source(u"A"), 1, 0);
    {
        // A build must also work with no main form to notify. The block ends this setting before
        // the next one is made.
        const auto sansFiche = tests::ReglageTemporaire(DefinirFichePrincipale, FichePrincipale,
                                                        static_cast<TCustomForm*>(nullptr));
        Modele->Construire();
        EXPECT_EQ(Construits(*Popup), Textes{"A"});
    }
    // Declared before the setting that points to it, so the setting is undone before the form is
    // destroyed. HandleNeeded gives it the window a posted message needs.
    TFichePrincipaleEssai fiche(nullptr);
    fiche.HandleNeeded();
    const auto principale = tests::ReglageTemporaire(DefinirFichePrincipale, FichePrincipale,
                                                     static_cast<TCustomForm*>(&fiche));
    Modele->Construire();
    // Posted: it arrives after the build.
    EXPECT_EQ(fiche.Recus, 0);
    tests::Pomper();
    EXPECT_EQ(fiche.Recus, 1);
    Ouvrir();
    tests::Pomper();
    EXPECT_EQ(fiche.Recus, 2);
}

}  // namespace
}  // namespace vx
