/*
 * Drives the drag manager returned by Glisser() with fake sources and targets that write what they
 * hear to a journal. A drag starts with BeginDrag, which asks the source for an object, then
 * DragTo sends enter, move and leave to the target under the point, and EndDrag or CancelDrag
 * closes it and tells the source. Targets come either from a finder function or from widgets
 * registered with InscrireCible. The manager is shared between tests, so a drag must be over
 * before its source and targets go.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/glisser/Glisser.h"

namespace vx {
namespace {

using TJournal = std::vector<std::string>;

// Builds one journal entry, such as "B enter 50,6". With an empty AQuoi both spaces remain, hence
// the double space in "fin sur cible  60,7".
std::string Texte(const char* AQui, const char* AQuoi, int X, int Y) {
    return std::string(AQui) + " " + AQuoi + " " + std::to_string(X) + "," + std::to_string(Y);
}

// A target whose client area starts at (AGauche, 0) on the screen.
class TCibleEssai : public ICibleGlisser {
public:
    TCibleEssai(const char* ANom, int AGauche, bool AAccepte, TJournal& AJournal)
        : Accepte(AAccepte), FNom(ANom), FGauche(AGauche), FJournal(AJournal) {}
    // Only x is shifted: for a target starting at 100, the screen point 150,6 becomes 50,6.
    TPoint ScreenToClient(TPoint AEcran) override { return {AEcran.X - FGauche, AEcran.Y}; }
    void DragOver(TDragObject* ASource, int X, int Y, TDragState AEtat, bool& AAccept) override {
        // Indexed by the state value, so the order of the names must match the order of
        // TDragState.
        static const char* const kEtats[] = {"enter", "leave", "move"};
        FJournal.push_back(Texte(FNom, kEtats[AEtat], X, Y) +
                           (ASource->Cancelling ? " (annulé)" : ""));
        AAccept = Accepte;
    }
    void DragDrop(TDragObject* ASource, int X, int Y) override {
        // Noted before the exception is thrown, so a failing drop still shows in the journal.
        FJournal.push_back(Texte(FNom, "drop", X, Y) + " id " + std::to_string(ASource->DragId));
        if (Leve) throw EConvertError(u"dépôt refusé");
    }
    bool Accepte;
    bool Leve = false;

private:
    const char* FNom;
    int FGauche;
    TJournal& FJournal;
};

class TSourceEssai : public ISourceGlisser {
public:
    explicit TSourceEssai(TJournal& AJournal) : FJournal(AJournal) {}
    // Three outcomes: Refuse ends the drag from inside its own start, a non-zero Identifiant
    // supplies an object carrying that id, and otherwise AObjet is left untouched. In the last
    // case the drop reports id 0.
    void DoStartDrag(std::shared_ptr<TDragObject>& AObjet) override {
        FJournal.push_back("start");
        if (Refuse)
            Glisser().EndDrag(false);
        else if (Identifiant != 0)
            AObjet = std::make_shared<TDragControlObject>(this, Identifiant);
    }
    // The point is in the target's client coordinates when there is a target, and in screen
    // coordinates when there is none.
    void DoEndDrag(ICibleGlisser* ACible, int X, int Y) override {
        FJournal.push_back(Texte(ACible ? "fin sur cible" : "fin sans cible", "", X, Y));
    }
    void DragCanceled() override { FJournal.push_back("annulé"); }
    bool Refuse = false;
    int Identifiant = 0;

private:
    TJournal& FJournal;
};

// Two targets side by side on the screen: A from x 0 to 100 (refuses),
// B from 100 to 200 (accepts); nothing beyond.
class GlissementInterne : public ::testing::Test {
protected:
    void SetUp() override {
        // The finder captures the fixture and returns its members, so it must be removed before
        // they are destroyed.
        Glisser().DefinirRecherche([this](TPoint P) -> ICibleGlisser* {
            if (P.X >= 0 && P.X < 100) return &A;
            if (P.X >= 100 && P.X < 200) return &B;
            return nullptr;
        });
    }
    void TearDown() override {
        // A failed assertion can leave a drag running. It is cancelled while the source and the
        // targets still exist, since both are told of it.
        if (Glisser().Dragging()) Glisser().CancelDrag();
        Glisser().DefinirRecherche(nullptr);
    }
    Qt::CursorShape Curseur() const {
        // With no override cursor set by the drag, the plain arrow is reported.
        const QCursor* c = QGuiApplication::overrideCursor();
        return c ? c->shape() : Qt::ArrowCursor;
    }

    TJournal Journal;
    TCibleEssai A{"A", 0, false, Journal};
    TCibleEssai B{"B", 100, true, Journal};
    TSourceEssai Source{Journal};
};

TEST_F(GlissementInterne, DUneCibleALAutreEtDepose) {
    Source.Identifiant = kDragIdGrille;
    // An immediate start gives the target its enter and first move at once, without waiting for
    // DragTo.
    Glisser().BeginDrag(&Source, {10, 5}, true);
    ASSERT_TRUE(Glisser().Dragging());
    EXPECT_EQ(Curseur(), Qt::ForbiddenCursor) << "A refuses";
    // The old target hears its leave with the new point in its own coordinates: A starts at 0 and
    // gets 150,6, while B starts at 100 and gets 50,6.
    Glisser().DragTo({150, 6});
    EXPECT_TRUE(Glisser().Accepte());
    EXPECT_EQ(Curseur(), Qt::DragCopyCursor);
    Glisser().DragTo({160, 7});
    Glisser().EndDrag(true);
    EXPECT_FALSE(Glisser().Dragging());
    // The cursor pushed for the drag must be popped at its end, or it would stay over the whole
    // application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Journal, (TJournal{"start", "A enter 10,5", "A move 10,5", "A leave 150,6",
                                 "B enter 50,6", "B move 50,6", "B move 60,7",
                                 "B drop 60,7 id -255", "fin sur cible  60,7"}));
}

TEST_F(GlissementInterne, LeSeuilRetardeLesCiblesEtUnRefusNeDeposePas) {
    // The last argument is the threshold in pixels. The move to 14,9 is 4 away on both axes and
    // wakes no target; 16,5 is 6 away in x and starts the drag there, so the first enter has 16,5
    // and not 10,5.
    Glisser().BeginDrag(&Source, {10, 5}, false, 5);
    Glisser().DragTo({14, 9});
    EXPECT_EQ(Journal, (TJournal{"start"})) << "within the threshold";
    Glisser().DragTo({16, 5});
    // Released over A, which refuses: A hears a leave, the source ends
    // without target, at the screen point.
    Glisser().EndDrag(true);
    EXPECT_EQ(Journal, (TJournal{"start", "A enter 16,5", "A move 16,5", "A leave 16,5",
                                 "fin sans cible  16,5"}));
}

TEST_F(GlissementInterne, EchapAnnuleEtLaSourcePeutRefuser) {
    QWidget fenetre;
    Glisser().BeginDrag(&Source, {150, 5}, true);
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to a window that has no part in the drag, so the manager must catch it at
    // application level.
    QApplication::sendEvent(&fenetre, &echap);
    EXPECT_FALSE(Glisser().Dragging());
    EXPECT_EQ(Journal, (TJournal{"start", "B enter 50,5", "B move 50,5", "B leave 50,5 (annulé)",
                                 "annulé", "fin sans cible  150,5"}));

    Journal.clear();
    Source.Refuse = true;
    // The start is refused although the point lies over a willing target: that target hears
    // nothing, and the source gets neither a cancel nor an end.
    Glisser().BeginDrag(&Source, {150, 5}, true);
    EXPECT_FALSE(Glisser().Dragging());
    EXPECT_EQ(Journal, (TJournal{"start"}));
}

// The mouse goes to the drag while it runs; an exception of the drop
// reaches the loop's handler through Qt, and the source still hears the end.
TEST_F(GlissementInterne, LaSourisVaAuGlissementEtUneExceptionNeTraversePasQt) {
    RefPtr<TBoucleQt> boucle(Creer<TBoucleQt>());
    // The handler is looked up through the main loop, so this loop takes that role for the test.
    // The former one is put back before the checks, so a failure does not leave it replaced.
    auto ancienne = DefinirBouclePrincipale(RefPtr<IBouclePrincipale>(boucle.get()));
    std::vector<String> erreurs;
    boucle->DefinirTraitementException([&](const Exception& e) { erreurs.push_back(e.Message()); });
    B.Leve = true;
    QWidget fenetre;
    Glisser().BeginDrag(&Source, {10, 5}, true);
    // The local position is 0,0 on purpose: the drag must use the global one. The release at 130,9
    // becomes 30,9 for B.
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(0, 0), QPointF(120, 8), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fenetre, &deplacement);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(130, 9), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&fenetre, &relache);
    boucle->DefinirTraitementException(nullptr);
    DefinirBouclePrincipale(ancienne);
    EXPECT_FALSE(Glisser().Dragging());
    EXPECT_EQ(erreurs, (std::vector<String>{u"dépôt refusé"}));
    ASSERT_GE(Journal.size(), 2u);
    // The two last entries show the order: the drop is tried and throws, then the source is told
    // of the end with the same point.
    EXPECT_EQ(Journal[Journal.size() - 2], "B drop 30,9 id 0");
    EXPECT_EQ(Journal.back(), "fin sur cible  30,9");
}

TEST(GlisserCibles, LaCibleEstLeWidgetInscritSousLaSourisOuSonParent) {
    TJournal journal;
    TCibleEssai cible("W", 0, true, journal);
    QWidget fenetre;
    fenetre.setGeometry(300, 300, 100, 100);
    auto* enfant = new QWidget(&fenetre);
    enfant->setGeometry(10, 10, 30, 30);
    // Only the outer window is registered. The point 315,315 lies over its child, which covers 310
    // to 340, so the search has to climb to the parent. The target's origin is 0, so its entries
    // show screen coordinates.
    Glisser().InscrireCible(&fenetre, &cible);
    fenetre.show();
    TSourceEssai source(journal);
    Glisser().BeginDrag(&source, {315, 315}, true);  // over the child
    Glisser().DragTo({500, 500});                    // over nothing
    Glisser().EndDrag(true);
    EXPECT_EQ(journal, (TJournal{"start", "W enter 315,315", "W move 315,315", "W leave 500,500",
                                 "fin sans cible  500,500"}));
}

// A target freed while the drag is over it, its window still shown (a
// window whose control goes inside one of its own handlers is deleted
// later): the drag goes on without it, and neither the drag's end nor the
// finder reaches it again.
TEST(GlisserCibles, UneCibleLibereePendantLeGlisserEstOubliee) {
    // The ways to end the drag after the target has gone; Apres lists what may still be heard, and
    // only the source may speak.
    enum TFin { fDeplacerPuisDeposer, fDeposerSurPlace, fAnnuler };
    struct Cas {
        const char* Nom;
        TFin Fin;
        TJournal Apres;
    };
    const Cas cas[] = {
        {"moved on, then dropped", fDeplacerPuisDeposer, {"fin sans cible  500,500"}},
        {"dropped where it was freed", fDeposerSurPlace, {"fin sans cible  320,320"}},
        {"cancelled", fAnnuler, {"annulé", "fin sans cible  320,320"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TJournal journal;
        auto cible = std::make_unique<TCibleEssai>("W", 0, true, journal);
        QWidget fenetre;
        fenetre.setGeometry(300, 300, 100, 100);
        Glisser().InscrireCible(&fenetre, cible.get());
        fenetre.show();
        TSourceEssai source(journal);
        Glisser().BeginDrag(&source, {320, 320}, true);
        ASSERT_TRUE(Glisser().Accepte());
        // The target goes while the drag still points at it and its window is still shown. The
        // journal is then cleared, so any later "W" entry would come from a call to the freed
        // object.
        cible.reset();
        journal.clear();
        EXPECT_EQ(Glisser().DragObject()->DragTarget, nullptr);
        EXPECT_FALSE(Glisser().Accepte()) << "a drop needs a target that is there";
        switch (c.Fin) {
            case fDeplacerPuisDeposer:
                Glisser().DragTo({500, 500});
                Glisser().EndDrag(true);
                break;
            case fDeposerSurPlace:
                // Moving one pixel and back makes the manager search again over the window that is
                // still visible, which must not lead back to the freed target.
                Glisser().DragTo({321, 320});
                Glisser().DragTo({320, 320});
                Glisser().EndDrag(true);
                break;
            case fAnnuler:
                Glisser().CancelDrag();
                break;
        }
        EXPECT_FALSE(Glisser().Dragging());
        EXPECT_EQ(journal, c.Apres);
    }
}

}  // namespace
}  // namespace vx
