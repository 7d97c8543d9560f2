// The drag object of lists: the message of each action and place, the
// texts and icons of the image, the title kept when the cursor leaves the
// source, and the image itself.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {
namespace {

// A list as the drag manager sees it: both where drags start and end.
class TListeFactice : public ISourceGlisser, public ICibleGlisser {
public:
    // What DoStartDrag hands to the drag manager. It is a shared reference, so the drag object
    // lives at least until the test resets this field.
    std::shared_ptr<TDragObject> AFournir;
    void DoStartDrag(std::shared_ptr<TDragObject>& ADragObject) override { ADragObject = AFournir; }
    void DoEndDrag(ICibleGlisser*, int, int) override {}
    void DragCanceled() override {}
    // Screen and client coordinates are the same here, so the points in the tests need no
    // conversion.
    TPoint ScreenToClient(TPoint AEcran) override { return AEcran; }
    void DragOver(TDragObject*, int, int, TDragState, bool&) override {}
    void DragDrop(TDragObject*, int, int) override {}
};

// Where the cursor is, relative to the list the drag started from; Cible turns it into a target
// pointer.
enum TLieu { Nulle, Origine, Ailleurs };

// Three lists are needed because some rules tell the source from another list, and others need a
// change between two lists that are both not the source.
class DragVelmont : public ::testing::Test {
protected:
    DragVelmont() {
        // The image contains text and icons, so the fonts have to be registered before a drag
        // object draws anything.
        EXPECT_TRUE(InscrirePolicesSubstitution());
        // Fixes the scale for the pixel values below, such as the margin of 5; the destructor sets
        // it back to 0 so that the 96 does not outlive the test.
        DefinirDpi(96);
    }
    ~DragVelmont() override { DefinirDpi(0); }
    // The default branch covers Nulle: a null target means that the cursor is over no list.
    ICibleGlisser* Cible(TLieu ALieu) {
        switch (ALieu) {
            case Origine:
                return &Source;
            case Ailleurs:
                return &Autre;
            default:
                return nullptr;
        }
    }
    TListeFactice Source, Autre, Troisieme;
};

// Drops the alpha byte, so that a pixel compares equal to a TColor converted by Rgb whatever its
// opacity.
QRgb Pixel(const TBitmap& AImage, int X, int Y) {
    return AImage.Image().pixel(X, Y) & 0xFFFFFF;
}

QRgb Rgb(TColor AColor) {
    return CouleurVersQRgb(AColor) & 0xFFFFFF;
}

// Each row gives an action, a place and an acceptance, then the message number, text and cursor
// expected. Deletion gives message 1 whatever the place or acceptance. The other actions depend on
// one or both: dlaChangerPosition gives 4 or 5 over another list and 6 or 7 over the source.
// Number 0 means no message, with an empty text and the crDrag cursor, as for a move over no list.
TEST_F(DragVelmont, LeMessageSuitLActionLeLieuEtLAcceptation) {
    const struct {
        TDragAction Action;
        TLieu Lieu;
        bool Accepte;
        int Index;
        const char16_t* Texte;
        TCursor Curseur;
    } cas[] = {
        {dlaSuppression, Nulle, false, 1, u"Supprimer la sélection", 42},
        {dlaSuppression, Origine, true, 1, u"Supprimer la sélection", 42},
        {dlaSuppression, Ailleurs, false, 1, u"Supprimer la sélection", 42},
        {dlaDeplacement, Ailleurs, true, 2, u"Déplacement", 40},
        {dlaDeplacement, Origine, false, 3, u"Ce déplacement ne peut pas être effectué", 38},
        {dlaChangerPosition, Ailleurs, true, 4, u"Insérer au rang", 39},
        {dlaChangerPosition, Ailleurs, false, 5, u"L'insertion à ce rang n'est pas possible", 38},
        {dlaChangerPosition, Origine, true, 6, u"Changer de rang", 41},
        {dlaChangerPosition, Origine, false, 7, u"Ce rang est réservé", 38},
        {dlaInsererDedans, Ailleurs, true, 8, u"Déposer dedans", 31},
        {dlaInsererDedans, Ailleurs, false, 9, u"Impossible d'ajouter ici", 38},
        {dlaExtraire, Origine, true, 10, u"Retirer", 42},
        {dlaExtraire, Ailleurs, false, 11, u"Impossible de retirer", 38},
        {dlaDeplacement, Nulle, true, 0, u"", crDrag},
        {dlaAucun, Ailleurs, true, 0, u"", crDrag},
        {dlaAucun, Origine, false, 0, u"", crDrag},
    };
    for (const auto& c : cas) {
        // Built with the move as default action; the row's own action is then set over it.
        TDragControlVelmont drag(&Source, dlaDeplacement);
        // The title must not be empty, since RecreateImgDrag leaves both image and target
        // unchanged without one.
        drag.Title = u"3 lignes";
        drag.SetLookDragAction(c.Action);
        drag.SetAcceptDrag(c.Accepte);
        drag.RecreateImgDrag(Cible(c.Lieu), dsDragMove);
        // Adds the message number to a failure, which is enough to find the row except for the
        // three rows numbered 0.
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(drag.IndexMessage(), c.Index);
        EXPECT_EQ(drag.TexteAction(), c.Texte);
        EXPECT_EQ(TDragControlVelmont::CurseurMessage(drag.IndexMessage()), c.Curseur);
        // Two messages have no icon: 0, which has no text either, and 9, which shows its text
        // alone.
        EXPECT_EQ(drag.Icone().Initialized(), c.Index != 0 && c.Index != 9);
    }
}

TEST_F(DragVelmont, LeRangDependDeLaLigneDeDepot) {
    const struct {
        TDragControlVelmont::TDropLinePosition Ligne;
        const char16_t* Texte;
    } cas[] = {{TDragControlVelmont::dlpNone, u"Changer de rang"},
               {TDragControlVelmont::dlpBottom, u"Déplacer en-dessous"},
               {TDragControlVelmont::dlpTop, u"Déplacer au-dessus"},
               {TDragControlVelmont::dlpInside, u""}};
    for (const auto& c : cas) {
        // RecreateImgDrag is not called, so no target has been given; the text with dlpNone is
        // then that of an accepted move within the source.
        TDragControlVelmont drag(&Source, dlaChangerPosition);
        drag.SetLookDragAction(dlaChangerPosition);
        drag.SetAcceptDrag(true);
        // The drop line refines the rank message: below, above, or no text at all when the drop is
        // inside the line.
        drag.OverlayLine = c.Ligne;
        EXPECT_EQ(drag.TexteAction(), c.Texte);
    }
}

TEST_F(DragVelmont, UneBulleExpliciteRemplaceLeTexteEtHintParDefautLeRend) {
    TDragControlVelmont drag(&Source, dlaSuppression);
    drag.Title = u"2 lignes";
    drag.SetLookDragAction(dlaSuppression);
    drag.RecreateImgDrag(&Autre, dsDragMove);
    // Kept as a number, because the image is rebuilt by the next RecreateImgDrag.
    const int largeurMessage = drag.ImageDrag().Width();
    drag.Hint = u"Ces deux lignes seront définitivement supprimées de la liste affichée";
    drag.RecreateImgDrag(&Autre, dsDragMove);
    EXPECT_EQ(drag.TexteAction(), drag.Hint);
    EXPECT_GT(drag.ImageDrag().Width(), largeurMessage) << "the longer text widens the box";
    // The icon is still the action's.
    EXPECT_EQ(drag.Icone().CodeChar(), 0xF00D);
    // Drops the explicit hint, so the next image takes its text from the action again and returns
    // to its former width.
    drag.HintParDefaut();
    drag.RecreateImgDrag(&Autre, dsDragMove);
    EXPECT_EQ(drag.TexteAction(), u"Supprimer la sélection");
    EXPECT_EQ(drag.ImageDrag().Width(), largeurMessage);
}

TEST_F(DragVelmont, UnTitreVideGardeLImagePrecedente) {
    TDragControlVelmont drag(&Source, dlaDeplacement);
    drag.Title = u"Une ligne";
    drag.SetLookDragAction(dlaDeplacement);
    drag.SetAcceptDrag(true);
    drag.RecreateImgDrag(&Autre, dsDragMove);
    // A deep copy, so that the comparison below is made with the pixels as they were and not with
    // the drag object's own image.
    const QImage avant = drag.ImageDrag().Image().copy();
    drag.Title.clear();
    drag.SetLookDragAction(dlaSuppression);
    // Action and target both change here, but the empty title stops the rebuild before either
    // reaches the image; the counter stays at 1.
    drag.RecreateImgDrag(&Source, dsDragMove);
    EXPECT_EQ(drag.ImagesConstruites(), 1);
    EXPECT_TRUE(drag.ImageDrag().Image() == avant);
    EXPECT_TRUE(drag.SomeWhereElse()) << "not even the target changes";
}

TEST_F(DragVelmont, LImageEmpileLeTitreEtLActionDecalee) {
    TDragControlVelmont drag(&Source, dlaDeplacement);
    drag.Title = u"Trois lignes";
    // With no action there is no second box, so the height of this image is the height of the
    // title box alone.
    drag.SetLookDragAction(dlaAucun);
    drag.RecreateImgDrag(&Autre, dsDragMove);
    const TBitmap& seul = drag.ImageDrag();
    // c is half the width of a cursor, the shift of the action box to the right; m is the margin,
    // which is also the overlap of the two boxes.
    const int c = GetSystemMetrics(SM_CXCURSOR) / 2, m = 5;
    const int hauteurTitre = seul.Height();
    // Title only: its box from (0, 0), framed in silver, shadowed.
    EXPECT_EQ(Pixel(seul, 0, 0), Rgb(clSilver));
    // The last pixel at the bottom right belongs to the shadow, which is the frame colour
    // darkened.
    EXPECT_EQ(Pixel(seul, seul.Width() - 1, seul.Height() - 1),
              Rgb(AssombrirCouleur(clSilver, 50)));
    EXPECT_EQ(Pixel(seul, 2, 2), Rgb(clWhite));

    drag.SetLookDragAction(dlaDeplacement);
    drag.SetAcceptDrag(true);
    drag.RecreateImgDrag(&Autre, dsDragMove);
    const TBitmap& deux = drag.ImageDrag();
    tests::SauverPlanche(deux.Image(), "DragControlVelmont.png");
    // The total is title + action - m, so the action height is found by adding m back: for a title
    // of 30 and a total of 51, 51 - 30 + 5 = 26.
    const int hauteurAction = deux.Height() - hauteurTitre + m;
    EXPECT_GT(hauteurAction, 2 * m);
    // The action box starts c right and overlaps the title by m; left of it
    // below the title is transparent.
    EXPECT_EQ(Pixel(deux, c, hauteurTitre - m), Rgb(clGray));
    // The left edge of the action box runs down to the last row; one pixel further left, the
    // transparent colour shows.
    EXPECT_EQ(Pixel(deux, c, deux.Height() - 1), Rgb(clGray));
    EXPECT_EQ(Pixel(deux, c - 1, deux.Height() - 1), Rgb(clFuchsia));
    EXPECT_TRUE(deux.Transparent);
    EXPECT_EQ(deux.TransparentColor(), clFuchsia);
    // Negative, so the image hangs below and to the right of the cursor instead of lying under it.
    EXPECT_EQ(drag.PointChaud(), (TPoint{-m, -m}));
}

TEST_F(DragVelmont, LeTitreEstGardeEnQuittantLaSourceEtRenduEnsuite) {
    auto drag = std::make_shared<TDragControlVelmont>(&Source, dlaDeplacement);
    int notifications = 0;
    // Counts real changes of target; a repeated call with the same target must not raise it.
    drag->OnNotifyTargetChange = [&](TDragControlVelmont*) { ++notifications; };
    drag->Title = u"Depuis la source";
    drag->DefaultWidth = 300;
    // Leaving the source: saved once, the action back to its default.
    drag->SetLookDragAction(dlaAucun);
    drag->Hint = u"Explicite";
    // The test plays the drag manager here: it sets the target, and GetDragCursor then notices the
    // change, notifies and saves or restores the title and width.
    drag->DragTarget = &Autre;
    EXPECT_EQ(drag->GetDragCursor(true, 0, 0), crDefault);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(drag->DragAction(), dlaDeplacement);
    // The explicit hint belonged to the source, so it is cleared when the cursor leaves it.
    EXPECT_EQ(drag->Hint, u"");
    EXPECT_TRUE(drag->SomeWhereElse());
    // The owner of the other list changes them; the next target puts the
    // saved ones back.
    drag->Title = u"Vers une autre liste";
    drag->DefaultWidth = 120;
    drag->GetDragCursor(true, 0, 0);
    EXPECT_EQ(notifications, 1) << "same target";
    drag->DragTarget = &Troisieme;
    drag->GetDragCursor(true, 0, 0);
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(drag->Title, u"Depuis la source");
    EXPECT_EQ(drag->DefaultWidth, 300);
    // Back on the source: put back again. Leaving it a second time saves
    // nothing: what the owner set meanwhile is not what comes back.
    drag->DragTarget = &Source;
    drag->GetDragCursor(true, 0, 0);
    EXPECT_TRUE(drag->OnOrigin());
    EXPECT_EQ(drag->Title, u"Depuis la source");
    drag->Title = u"Changé sur la source";
    // Leaving for no list at all also counts as leaving the source.
    drag->DragTarget = nullptr;
    drag->GetDragCursor(true, 0, 0);
    EXPECT_TRUE(drag->NoWhere());
    drag->DragTarget = &Autre;
    drag->GetDragCursor(true, 0, 0);
    // The title from the first departure comes back, not the one set on the source since.
    EXPECT_EQ(drag->Title, u"Depuis la source");
}

TEST_F(DragVelmont, PendantLeGlisserLImageSuitLeCurseur) {
    auto drag = std::make_shared<TDragControlVelmont>(&Source, dlaSuppression);
    drag->Title = u"Deux lignes";
    Source.AFournir = drag;
    // Decides the target from the position: left of 200 it is the source, from 200 on there is
    // none. The lambda refers to the fixture, so it must be removed before the fixture goes.
    Glisser().DefinirRecherche(
        [&](TPoint AEcran) -> ICibleGlisser* { return AEcran.X < 200 ? &Source : nullptr; });
    Glisser().BeginDrag(&Source, {100, 100}, true);
    ASSERT_EQ(Glisser().DragObject(), drag.get());
    // 300 is past the limit of 200, so the target becomes null; the deletion message is shown
    // there all the same.
    Glisser().DragTo({300, 120});
    EXPECT_TRUE(drag->NoWhere());
    EXPECT_EQ(drag->TexteAction(), u"Supprimer la sélection");
    const QWidget* fenetre = drag->FenetreImage();
    ASSERT_NE(fenetre, nullptr);
    EXPECT_TRUE(fenetre->isVisible());
    // The cursor holds the image at (-m, -m): its corner is m below right.
    EXPECT_EQ(fenetre->pos(), QPoint(305, 125));
    EXPECT_EQ(fenetre->size(), QSize(drag->ImageDrag().Width(), drag->ImageDrag().Height()));
    // The drag is ended before the target search and the shared reference are taken away, as both
    // serve a drag in progress.
    Glisser().EndDrag(false);
    Glisser().DefinirRecherche(nullptr);
    Source.AFournir.reset();
}

}  // namespace
}  // namespace vx
