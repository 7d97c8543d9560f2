/*
 * Checks an object that puts work off to a 1 ms timer of a control's window: Relancer arms it,
 * Echeance recognises its WM_TIMER, and Solder or the destructor ends the wait early. The tests
 * compare EnAttente, the object's own view, with the period read back from the window, so a
 * disagreement between the two shows.
 */
#include <gtest/gtest.h>

#include "ui/controls/communs/RedimensionDifferee.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {
namespace {

constexpr std::uintptr_t kId = TRedimensionDifferee::kIdMinuterie;

// A shown form: a windowed control with a window, so timers can run.
struct FormeAffichee {
    TForm Forme{nullptr};
    FormeAffichee() {
        Forme.SetBounds(0, 0, 200, 100);
        Forme.Show();
        tests::Pomper();
    }
    // Gives 0 when the window has no such timer running.
    std::uint32_t Periode() { return PeriodeMinuterie(Forme.Handle(), kId); }
};

TMessage Message(std::uint32_t AMsg, WPARAM AWParam) {
    TMessage m;
    m.Msg = AMsg;
    m.WParam = AWParam;
    return m;
}

TEST(RedimensionDifferee, RelancerArmeLaMinuterieUnDeLaFenetreAUneMilliseconde) {
    FormeAffichee f;
    // Declared after the form and so destroyed before it, while the window whose timer it stops
    // still exists.
    TRedimensionDifferee r(f.Forme);
    EXPECT_FALSE(r.EnAttente());
    r.Relancer();
    EXPECT_TRUE(r.EnAttente());
    EXPECT_EQ(f.Periode(), 1u);
    r.Relancer();
    EXPECT_TRUE(r.EnAttente());
    EXPECT_EQ(f.Periode(), 1u);
}

// Both the message and the timer number must match. A message that is not the due one leaves the
// wait and the timer as they were.
TEST(RedimensionDifferee, SeulLeTopDeSaMinuterieEstUneEcheance) {
    struct Cas {
        const char* Nom;
        TMessage Recu;
        bool Echeance;
    };
    const Cas cas[] = {
        {"its own timer", Message(WM_TIMER, kId), true},
        {"another timer of the window", Message(WM_TIMER, kId + 1), false},
        {"another message naming 1", Message(WM_SIZE, kId), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FormeAffichee f;
        TRedimensionDifferee r(f.Forme);
        r.Relancer();
        EXPECT_EQ(r.Echeance(c.Recu), c.Echeance);
        EXPECT_EQ(r.EnAttente(), !c.Echeance);
        EXPECT_EQ(f.Periode(), c.Echeance ? 0u : 1u) << "the window timer stops with its due";
    }
}

// The answer tells the caller whether work was still owed, and asking also stops the timer, so the
// second call finds nothing.
TEST(RedimensionDifferee, SolderDitUneFoisQuUneAttenteEtaitLa) {
    FormeAffichee f;
    TRedimensionDifferee r(f.Forme);
    EXPECT_FALSE(r.Solder()) << "nothing pending";
    r.Relancer();
    EXPECT_TRUE(r.Solder());
    EXPECT_EQ(f.Periode(), 0u);
    EXPECT_FALSE(r.Solder());
}

TEST(RedimensionDifferee, SansFenetreRienNAttend) {
    TForm forme(nullptr);
    ASSERT_FALSE(forme.HandleAllocated());
    TRedimensionDifferee r(forme);
    r.Relancer();
    EXPECT_FALSE(r.EnAttente());
    EXPECT_FALSE(forme.HandleAllocated()) << "asking must not make the window";
}

TEST(RedimensionDifferee, SaFinArreteLaMinuterieDeLaFenetre) {
    FormeAffichee f;
    {
        // The inner block ends this object while the form lives on, so the timer can still be
        // looked up afterwards.
        TRedimensionDifferee r(f.Forme);
        r.Relancer();
        ASSERT_EQ(f.Periode(), 1u);
    }
    EXPECT_EQ(f.Periode(), 0u);
}

}  // namespace
}  // namespace vx
