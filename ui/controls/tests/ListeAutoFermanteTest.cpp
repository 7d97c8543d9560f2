// The auto-close drop-down list: its size (rows, scroll bar, the empty
// list), where it opens near the bottom of the work area, how it closes
// (Escape, Enter, a click on an item but not on the scroll bar, the focus
// lost outside the owner, the application deactivated) and what it tells,
// its hover frame, the place it keeps, the window system's view of it (the
// refresh service waits while it shows) and the linker of the drawn
// controls' interface.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QListWidget>
#include <QScrollBar>
#include <memory>
#include <string>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/ConversionsTexte.h"
#include "testing/EvenementsQt.h"
#include "testing/TickCountManuel.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/tests/FicheEnBoucleEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Couleurs.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/saisie/FiltreClics.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

using tests::Pomper;

// The texts run from "Élément 0" to ANombre - 1, each without an object. A count of zero gives an
// empty vector.
std::vector<TTexteObjet> Elements(int ANombre) {
    std::vector<TTexteObjet> e;
    for (int i = 0; i < ANombre; ++i) e.push_back({u"Élément " + IntToStr(i), nullptr});
    return e;
}

// A shown form with an edit that plays the owner of the list. Both controls belong to the form, so
// the fixture never deletes them. The two handlers turn what the list tells into a count of
// hidings and a list of accepted indexes, which the tests compare after pumping the events.
class ListeAutoFermante : public tests::FicheEnBoucle {
protected:
    ListeAutoFermante() {
        Saisie = new TEdit(Forme.get());
        Saisie->SetParent(Forme.get());
        Saisie->SetBounds(10, 10, 40, 20);
        L = new TAutoCloseListBox(Forme.get());
        L->SetParent(Forme.get());
        L->OnHide = [this](TControl* S) {
            EXPECT_EQ(S, L);
            ++Masquages;
        };
        // The index is read at the moment of the call, so it proves that the choice is already
        // current when acceptance is told.
        L->OnCloseAccept = [this](TControl*) { Acceptations.push_back(L->ItemIndex()); };
        Forme->Show();
        Pomper();
    }

    // Dropped under the edit (the reference), AItemIndex current.
    void Derouler(int ANombre, int AItemIndex = 0) {
        // The list forgets this rectangle when it hides, so it is given again at each drop. It is
        // what lets a focus loss inside the owner be told from one elsewhere.
        L->SetComboRect(Saisie->BoundsRect());
        L->DeroulerListe({Saisie->Left(), Saisie->Top()}, Elements(ANombre), Saisie->Width(),
                         Saisie->Height(), AItemIndex);
        Pomper();
    }
    QListWidget* Natif() const { return static_cast<QListWidget*>(L->Widget()); }
    // Measured on the list's own canvas, so that the expected sizes follow the font in use instead
    // of fixed pixel counts.
    int HauteurTexte() { return L->Canvas().TextHeight(u"0"); }
    // The middle of row ARang, in the list's viewport.
    QPoint Rangee(int ARang) const {
        // ItemRect counts from the list widget, while mouse events go to its viewport, hence the
        // mapping. The row must be scrolled into view for the point to be usable.
        const TRect r = L->ItemRect(ARang);
        return Natif()->viewport()->mapFrom(Natif(), QPoint(r.Left + 10, (r.Top + r.Bottom) / 2));
    }
    void Cliquer(QWidget* AWidget, QPoint APoint) {
        // The clock moves on by 1000 before each press, so that two calls in a row are not taken
        // for a double click. From 100000, the first press is at 101000 and its release at 101010.
        tests::Souris(AWidget, QEvent::MouseButtonPress, APoint, FInstant += 1000);
        tests::Souris(AWidget, QEvent::MouseButtonRelease, APoint, FInstant += 10);
        Pomper();
    }

    TEdit* Saisie = nullptr;
    TAutoCloseListBox* L = nullptr;
    int Masquages = 0;
    std::vector<int> Acceptations;
    std::uint64_t FInstant = 100000;
};

TEST_F(ListeAutoFermante, CacheeDessineeParLeControleHorsDeLaTabulation) {
    EXPECT_FALSE(L->Visible());
    EXPECT_EQ(L->Style(), lbOwnerDrawFixed);
    EXPECT_FALSE(L->ExtendedSelect());
    EXPECT_EQ(L->DropDownCount(), 8);
    EXPECT_FALSE(L->TabStop);
    EXPECT_FALSE(SystemeFenetres()->ListeDeroulanteOuverte());
}

TEST_F(ListeAutoFermante, DouzeElementsEnMontrentHuitAvecLaBarre) {
    Derouler(12);
    ASSERT_TRUE(L->Visible());
    // A row is the text height plus 4, and the list adds 4 more around its rows. With a text 16
    // high, a row takes 20 and eight rows give a list 164 high.
    const int h = HauteurTexte() + 4;
    EXPECT_EQ(L->ItemHeight(), h);
    EXPECT_EQ(L->Height(), 8 * h + 4);
    int plusLarge = 0;
    // The twelve items are measured, not just the eight in view, so scrolling never brings up a
    // text wider than the list.
    for (int i = 0; i < 12; ++i) plusLarge = std::max(plusLarge, L->Canvas().TextWidth(L->Item(i)));
    EXPECT_EQ(L->Width(), plusLarge + GetSystemMetrics(SM_CXVSCROLL) + HauteurTexte());
    EXPECT_EQ(L->LargeurContenu(), L->Width());
    EXPECT_TRUE(Natif()->verticalScrollBar()->isVisible());
    // Eight whole rows show, not a ninth.
    EXPECT_EQ(L->ItemAtPos({10, L->ItemRect(7).Top + h / 2}), 7);
    // QRect::bottom() is the last pixel inside, while a TRect's Bottom is the first one outside.
    // The + 1 puts both on the same footing.
    EXPECT_LE(L->ItemRect(7).Bottom, Natif()->viewport()->geometry().bottom() + 1);
    EXPECT_GT(L->ItemRect(8).Bottom, Natif()->viewport()->geometry().bottom() + 1);
    // Just under the reference, in screen coordinates.
    const TPoint origine = Forme->ClientOrigin();
    EXPECT_EQ(L->BoundsRect().Left, origine.X + Saisie->Left());
    // The list leaves one pixel under the reference: the edit starts at 10 and is 20 high, so the
    // list opens 31 below the client origin.
    EXPECT_EQ(L->BoundsRect().Top, origine.Y + Saisie->Top() + Saisie->Height() + 1);
    EXPECT_EQ(L->BoundsRect(), L->RectListe());

    // Five items fit without a bar.
    L->Masquer();
    Derouler(5);
    EXPECT_EQ(L->Height(), 5 * h + 4);
    EXPECT_FALSE(Natif()->verticalScrollBar()->isVisible());
    // The last pixel of the fifth row still belongs to it, so the row is not cut.
    EXPECT_EQ(L->ItemAtPos({10, L->ItemRect(4).Bottom - 1}), 4);
}

TEST_F(ListeAutoFermante, UneListeVideFaitCinqHauteursDeTexteSurQuatrePixels) {
    struct Cas {
        int LargeurReference;
        int Largeur;
    };
    const int cinq = 5 * HauteurTexte();
    // One reference is narrower than five text heights and one is wider; the larger of the two
    // widths wins. With a text 16 high, a reference of 10 gives 80 and one of 130 gives 130. The
    // height stays at 4, as there are no rows to add.
    for (const Cas& c : {Cas{10, cinq}, Cas{cinq + 50, cinq + 50}}) {
        L->DeroulerListe({0, 0}, {}, c.LargeurReference, 20, -1);
        Pomper();
        EXPECT_EQ(L->Width(), c.Largeur) << c.LargeurReference;
        EXPECT_EQ(L->Height(), 4) << c.LargeurReference;
        L->Masquer();
    }
}

TEST_F(ListeAutoFermante, PresDuBasElleSOuvreVersLeHautOuRaccourcit) {
    // The work area ends at 1040; the form's client starts at (100, 50).
    struct Cas {
        int HautReference;  // screen
        int Nombre;
        int Haut, Hauteur;  // expected, screen
    };
    const int h = HauteurTexte() + 4;
    const int huit = 8 * h + 4;
    // The first case drops at 400 + 20 + 1 = 421. In the second, 1021 leaves just 19 pixels below,
    // so the list ends at 1000 instead. In the third, 80 rows fit on neither side, but the 719
    // pixels below 321 beat the 300 above.
    const Cas cas[] = {
        // Room below: it drops under the reference (20 high).
        {400, 8, 421, huit},
        // Too low, more room above: it ends at the reference's top.
        {1000, 8, 1000 - huit, huit},
        // Too high for all of it, more room below: shortened to the bottom.
        {300, 80, 321, 1040 - 321},
    };
    for (const Cas& c : cas) {
        // Raised to the number of items, so that the work area and not the row limit decides the
        // height.
        L->SetDropDownCount(c.Nombre);
        // The position is given in the form's client coordinates, which start at 50 on the screen:
        // 400 becomes 350.
        L->DeroulerListe({10, c.HautReference - 50}, Elements(c.Nombre), 100, 20, 0);
        Pomper();
        EXPECT_EQ(L->Top(), c.Haut) << c.HautReference;
        EXPECT_EQ(L->Height(), c.Hauteur) << c.HautReference;
        EXPECT_LE(L->BoundsRect().Bottom, 1040) << c.HautReference;
        L->Masquer();
    }
}

TEST_F(ListeAutoFermante, EchapMasqueSansAccepterEtEntreeAccepte) {
    Derouler(5, 1);
    ASSERT_TRUE(L->Focused());
    tests::Taper(L->Widget(), Qt::Key_Escape, QString(QChar(27)));
    Pomper();
    EXPECT_FALSE(L->Visible());
    EXPECT_EQ(Masquages, 1);
    EXPECT_TRUE(Acceptations.empty());

    // Opened on index 1, the Down key moves to 2, and that is the index Return must accept.
    Derouler(5, 1);
    tests::Taper(L->Widget(), Qt::Key_Down, QString());
    tests::Taper(L->Widget(), Qt::Key_Return, QStringLiteral("\r"));
    Pomper();
    EXPECT_FALSE(L->Visible());
    EXPECT_EQ(Acceptations, std::vector<int>{2});
    EXPECT_EQ(Masquages, 2);
}

TEST_F(ListeAutoFermante, LaBarreNAccepteRienUnClicSurUnElementAccepte) {
    Derouler(20, 0);
    QScrollBar* barre = Natif()->verticalScrollBar();
    ASSERT_TRUE(barre->isVisible());
    // Pressed low on the bar (a page down), released over the items.
    const QPoint bas(barre->width() / 2, barre->height() - barre->width() - 3);
    // The point is 3 pixels above a square as high as the bar is wide, to miss the end button that
    // some styles draw there and land in the page area.
    tests::Souris(barre, QEvent::MouseButtonPress, bas, FInstant += 1000);
    EXPECT_TRUE(L->ClicNonClient());
    tests::Souris(barre, QEvent::MouseButtonRelease, bas, FInstant += 10);
    // This release falls on an item but has no press of its own there. The list must remember that
    // the press was on the bar, or it would accept row 2.
    tests::Souris(Natif()->viewport(), QEvent::MouseButtonRelease, Rangee(2), FInstant += 10);
    Pomper();
    EXPECT_TRUE(L->Visible());
    EXPECT_TRUE(Acceptations.empty());
    EXPECT_EQ(Masquages, 0);
    // The scrolling was noted.
    EXPECT_GT(L->TopIndex(), 0);
    EXPECT_EQ(L->PremierVisible(), L->TopIndex());

    // The click filter knows a press in the list.
    bool dansListe = false;
    // The filter writes to a local variable through a reference, so it has to be removed before
    // the test returns. It answers false, and the click still reaches the list.
    const int filtre = AjouterFiltreClics([&](const TClicVu& AClic) {
        dansListe = AClic.DansListeSurgissante;
        return false;
    });
    // Rows are counted from the scrolled top, because Rangee needs one in view: the click falls on
    // the fourth row shown.
    const int visible = L->TopIndex();
    Cliquer(Natif()->viewport(), Rangee(visible + 3));
    EXPECT_FALSE(L->Visible());
    EXPECT_EQ(Acceptations, std::vector<int>{visible + 3});
    EXPECT_EQ(Masquages, 2) << "hidden by the choice, then once more by the release";
    RetirerFiltreClics(filtre);
    EXPECT_TRUE(dansListe);
}

TEST_F(ListeAutoFermante, LeFocusPerduDansLeComboLaLaisseOuverteAilleursLaFerme) {
    Derouler(5);
    ASSERT_TRUE(L->Focused());
    // The press that takes the focus falls on the owner.
    const TPoint dansCombo = Forme->ClientToScreen({Saisie->Left() + 5, Saisie->Top() + 5});
    // The real cursor is moved because no press is sent here: its position is what tells the list
    // where the focus was taken from.
    QCursor::setPos(dansCombo.X, dansCombo.Y);
    Forme->Widget()->activateWindow();
    Saisie->SetFocus();
    Pomper();
    EXPECT_TRUE(L->Visible());
    EXPECT_FALSE(L->Focused());
    EXPECT_TRUE(Forme->Widget()->isActiveWindow()) << "the focus is back on the parent";
    EXPECT_EQ(Masquages, 0);

    // Elsewhere: the list goes, nothing accepted.
    L->Widget()->activateWindow();
    // The list must hold the focus again, or the second part would have no focus loss to test.
    L->EssayerDonnerFocus();
    Pomper();
    ASSERT_TRUE(L->Focused());
    // The edit ends at (50, 30) in client coordinates, so this point is well outside the owner.
    const TPoint ailleurs = Forme->ClientToScreen({300, 250});
    QCursor::setPos(ailleurs.X, ailleurs.Y);
    Forme->Widget()->activateWindow();
    Saisie->SetFocus();
    // The list hides once the focus change is over (a message it posts).
    tests::PomperJusqua([&] { return !L->Visible(); });
    EXPECT_FALSE(L->Visible());
    EXPECT_EQ(Masquages, 1);
    EXPECT_TRUE(Acceptations.empty());
    EXPECT_TRUE(L->ComboRect().EstVide()) << "forgotten once hidden";
}

TEST_F(ListeAutoFermante, UnMasquagePosteAvantUnNouveauDeroulementNeLeFermePas) {
    Derouler(5);
    const TPoint ailleurs = Forme->ClientToScreen({300, 250});
    QCursor::setPos(ailleurs.X, ailleurs.Y);
    // The focus leaves now, without a turn of the loop: the hiding it
    // posts is still waiting.
    QApplication::setActiveWindow(Forme->Widget());
    Saisie->SetFocus();
    // These two assertions pin down the state wanted: the focus has gone but the list still shows.
    // If it were already hidden, the new drop would prove nothing.
    ASSERT_FALSE(L->Focused());
    ASSERT_TRUE(L->Visible());
    // The owner drops the list again at once.
    L->DeroulerListe({Saisie->Left(), Saisie->Top()}, Elements(3), Saisie->Width(),
                     Saisie->Height(), 0);
    // Pumped twice, so that the old message has its turn even if it comes up late. It must not
    // hide the list just dropped.
    Pomper();
    Pomper();
    EXPECT_TRUE(L->Visible());
    EXPECT_EQ(Masquages, 0);
}

TEST_F(ListeAutoFermante, LApplicationDesactiveeLaFerme) {
    Derouler(5);
    // The signal is emitted by hand, which spares the test a real switch to another application.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    Pomper();
    EXPECT_FALSE(L->Visible());
    EXPECT_EQ(Masquages, 1);
    EXPECT_TRUE(Acceptations.empty());
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    Pomper();
    EXPECT_EQ(Masquages, 1) << "becoming active again does nothing";
}

TEST_F(ListeAutoFermante, LElementSousLaSourisEstEncadre) {
    // Row 0 is the current one, so rows 2 and 3 start with the plain background and differ by the
    // hover frame alone.
    Derouler(5, 0);
    auto survoler = [&](int ARang) {
        tests::Souris(Natif()->viewport(), QEvent::MouseMove, Rangee(ARang), FInstant += 10,
                      Qt::NoButton);
        Pomper();
    };
    auto bord = [&](const QImage& AImage, int ARang) {
        const TRect r = L->ItemRect(ARang);
        const QPoint p = Natif()->viewport()->mapFrom(Natif(), QPoint(r.Left + 20, r.Top));
        // The grab is in device pixels (a scaled screen has more).
        const qreal dpr = AImage.devicePixelRatio();
        // Reads a pixel on the row's top edge, where the frame runs. At a ratio of 2, the point
        // (20, 40) is read at (40, 80). The mask drops the alpha byte, as it does for the two
        // expected colours.
        return AImage.pixel(QPoint(int(p.x() * dpr), int(p.y() * dpr))) & 0xFFFFFF;
    };
    const QRgb surbrillance = CouleurVersQRgb(ColorToRGB(clHighlight)) & 0xFFFFFF;
    const QRgb fond =
        CouleurVersQRgb(ColorToRGB(VXJeuxCouleurs::CouleurFondSaisie(false))) & 0xFFFFFF;
    survoler(2);
    EXPECT_EQ(L->ItemSurvole(), 2);
    QImage image = Natif()->viewport()->grab().toImage();
    EXPECT_EQ(bord(image, 2), surbrillance);
    EXPECT_EQ(bord(image, 3), fond);
    survoler(3);
    image = Natif()->viewport()->grab().toImage();
    EXPECT_EQ(bord(image, 2), fond) << "the former frame is wiped";
    EXPECT_EQ(bord(image, 3), surbrillance);
}

TEST_F(ListeAutoFermante, ElleGardeSaPlaceTantQuElleSeVoit) {
    Derouler(5);
    const TRect place = L->RectListe();
    L->SetBounds(0, 0, 30, 30);
    EXPECT_EQ(L->BoundsRect(), place);
    // This goes round the control and moves the native widget itself; the list must put it back
    // once the events are handled.
    L->Widget()->setGeometry(5, 5, 40, 40);
    Pomper();
    EXPECT_EQ(L->BoundsRect(), place);
    EXPECT_EQ(L->Widget()->geometry(),
              QRect(place.Left, place.Top, place.Largeur(), place.Hauteur()));
}

TEST_F(ListeAutoFermante, DeplacerResteDansLesElements) {
    Derouler(3, 0);
    L->Deplacer(false);
    EXPECT_EQ(L->ItemIndex(), 0);
    // Three steps down from 0 among three items give 1, 2 and 2 again: the move stops at the end
    // and does not wrap.
    L->Deplacer(true);
    L->Deplacer(true);
    L->Deplacer(true);
    EXPECT_EQ(L->ItemIndex(), 2);
}

TEST_F(ListeAutoFermante, OuverteElleSuspendLActualisationPeriodique) {
    EXPECT_FALSE(SystemeFenetres()->ListeDeroulanteOuverte());
    tests::TTickCountManuel ticks;
    PossedeServiceActualisation service = CreerServiceActualisation(10);
    struct TCompteur : Implements<TObjetInterfacable, IActualisable> {
        int Passes = 0;
        void Actualiser() override { ++Passes; }
    };
    RefPtr<TCompteur> compteur = Creer<TCompteur>();
    service->AjouterActualisable(compteur.get(), false);
    service->SetActif(true);
    // The first idle call makes the first pass, so the count of 1 is the base for what follows.
    TServicesApplication::Invoquer(dsiIdle);
    ASSERT_EQ(compteur->Passes, 1);

    Derouler(5);
    EXPECT_TRUE(SystemeFenetres()->ListeDeroulanteOuverte());
    ticks.Avancer(10000);  // a refresh is due
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(compteur->Passes, 1) << "waits while the list shows";

    tests::Taper(L->Widget(), Qt::Key_Escape, QString(QChar(27)));
    Pomper();
    EXPECT_FALSE(SystemeFenetres()->ListeDeroulanteOuverte());
    // The clock has not moved since the list opened, so this pass is the one held back: it was put
    // off, not dropped.
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(compteur->Passes, 2) << "done once it is closed";
    service->EnleverActualisable(compteur.get(), false);
}

TEST_F(ListeAutoFermante, LeLienConfieChaqueMembreALaListe) {
    auto lien = std::make_unique<TAutoCloseListBoxAbstractLinker>(Forme.get());
    // The calls go through the abstract interface and the results are read on the list itself, so
    // a member linked to the wrong one shows up.
    TAbstractAutoCloseListBox& abstraite = *lien;
    TAutoCloseListBox* liste = lien->ListBox();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Owner(), Forme.get());
    EXPECT_EQ(liste->Parent(), Forme.get());

    int accepte = 0, masque = 0, dessine = 0;
    abstraite.SetOnCloseAccept([&](TControl*) { ++accepte; });
    abstraite.SetOnHide([&](TControl*) { ++masque; });
    abstraite.SetOnDrawItem([&](TControl*, int, const TRect&, TOwnerDrawState) { ++dessine; });
    ASSERT_TRUE(liste->OnCloseAccept && liste->OnHide && liste->OnDrawItem);
    // Each handler runs twice, once through the list's own event and once through the linker's
    // getter, which explains the counts of 2 below.
    liste->OnCloseAccept(liste);
    liste->OnHide(liste);
    abstraite.GetOnCloseAccept()(liste);
    abstraite.GetOnHide()(liste);
    liste->OnDrawItem(liste, 0, {}, 0);
    abstraite.GetOnDrawItem()(liste, 0, {}, 0);
    EXPECT_EQ(accepte, 2);
    EXPECT_EQ(masque, 2);
    EXPECT_EQ(dessine, 2);
    // The addresses are compared: the linker must hand out the list's own font and canvas, not
    // copies.
    EXPECT_EQ(&abstraite.GetFont(), &liste->Font());
    EXPECT_EQ(&abstraite.GetCanvas(), &liste->Canvas());
    abstraite.SetDropDownCount(3);
    EXPECT_EQ(liste->DropDownCount(), 3);
    const TRect rect{1, 2, 30, 40};
    const TRect avant = liste->BoundsRect();
    abstraite.SetBoundsRect(rect);
    EXPECT_EQ(liste->RectListe(), rect);
    EXPECT_EQ(liste->BoundsRect(), avant) << "recorded only";
    abstraite.SetComboRect(rect);
    EXPECT_EQ(liste->ComboRect(), rect);

    EXPECT_FALSE(abstraite.DroppedDown());
    // Six items with a limit of three rows, the current one being index 4, outside the first
    // three.
    abstraite.DropDown({10, 10}, Elements(6), 80, 20, 4);
    Pomper();
    EXPECT_TRUE(abstraite.DroppedDown());
    EXPECT_TRUE(liste->Visible());
    EXPECT_EQ(liste->Count(), 6);
    EXPECT_EQ(liste->Height(), 3 * liste->ItemHeight() + 4) << "three rows at most";
    EXPECT_EQ(abstraite.GetItemIndex(), 4);
    abstraite.SetItemIndex(1);
    EXPECT_EQ(liste->ItemIndex(), 1);
    EXPECT_GT(dessine, 2) << "the rows go to the event";
    abstraite.Hide();
    EXPECT_FALSE(abstraite.DroppedDown());
    // Two calls made by hand above, then one from this hiding.
    EXPECT_EQ(masque, 3);

    // The linker frees its list.
    const int composants = Forme->ComponentCount();
    // The form owns the list, so the number of its components falls by one when the linker frees
    // it.
    lien.reset();
    EXPECT_EQ(Forme->ComponentCount(), composants - 1);
}

TEST_F(ListeAutoFermante, LeLienSurvitASaListeLibereeParSonProprietaire) {
    auto lien = std::make_unique<TAutoCloseListBoxAbstractLinker>(Forme.get());
    // Deleted behind the linker's back, as the form would do. The linker must notice and stop
    // using its pointer.
    delete lien->ListBox();
    EXPECT_EQ(lien->ListBox(), nullptr);
    EXPECT_FALSE(lien->DroppedDown());
    EXPECT_EQ(lien->GetItemIndex(), -1);
    // With no list left, dropping and hiding do nothing. GetFont has to return a reference and has
    // none to give, so it throws.
    lien->DropDown({0, 0}, Elements(2), 10, 10, 0);
    lien->Hide();
    EXPECT_THROW(lien->GetFont(), EInvalidOperation);
    lien.reset();  // nothing freed twice
}

}  // namespace
}  // namespace vx
