// The drawn combo box in a double-buffered host with the real self-closing
// list, driven by the host's mouse messages.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/services/ServicesApplication.h"
#include "ui/controls/dessines/ControleDoubleTamponHote.h"
#include "ui/controls/dessines/DrawCombobox.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/tests/FicheEnBoucleEssai.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/window/Messages.h"

namespace vx {
namespace {

using tests::Pomper;

// A host of one combo box at (10, 10), with its host's list.
class THoteCombo : public TVXDoubleBufferedHote {
public:
    explicit THoteCombo(TComponent* AOwner)
        : TVXDoubleBufferedHote(AOwner),
          Liste(std::make_unique<TAutoCloseListBoxAbstractLinker>(this)) {
        auto combo = CreerPossede<TDrawCombobox>(this, CanvasControles(), nullptr, false, 25);
        combo->Items() = {{u"Lundi"}, {u"Mardi"}, {u"Mercredi"}};
        combo->FListe = Liste.get();
        Combo =
            static_cast<TDrawCombobox*>(AjouterDrawControl(Possede<TDrawControl>(combo.release())));
    }
    // The body runs while Liste, Combo and the base class are still whole, so a list that is
    // showing can still tell the combo box that it closes.
    ~THoteCombo() override { Liste->Hide(); }

    std::unique_ptr<TAutoCloseListBoxAbstractLinker> Liste;
    TDrawCombobox* Combo = nullptr;

protected:
    // The combo box gets its place when the buffer is drawn, so a mouse message sent earlier would
    // not find it at (10, 10).
    void DrawBuffer(int AWidth, int AHeight) override {
        TVXDoubleBufferedHote::DrawBuffer(AWidth, AHeight);
        Routeur().Placer(Combo, {10, 10}, TCtrlColors::CreateOne(clNone));
    }
};

class ComboDessineListe : public tests::FicheEnBoucle {
protected:
    ComboDessineListe() {
        Hote = new THoteCombo(Forme.get());
        Hote->SetBounds(0, 0, 300, 200);
        Hote->SetParent(Forme.get());
        Forme->Show();
        // Waits for that first drawing. EXPECT rather than ASSERT, because ASSERT returns from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(tests::PomperJusqua([&] { return Hote->Ready() && !Hote->BufferDirty(); }));
    }
    // Sends the message to the client point (20, 15), inside the combo box, then lets queued
    // messages run. The key state has the left button on the press and nothing on the release.
    void Souris(std::uint32_t AMessage) {
        Hote->Perform(AMessage, AMessage == WM_LBUTTONDOWN ? ssLeft : 0, MakeLParam(20, 15));
        Pomper();
    }
    TAutoCloseListBox* ListBox() const { return Hote->Liste->ListBox(); }

    THoteCombo* Hote = nullptr;
};

TEST_F(ComboDessineListe, AppuyerListeOuverteLaFermeSansLaRouvrir) {
    ASSERT_TRUE(Hote->Combo->GetVisible());
    Souris(WM_LBUTTONDOWN);
    Souris(WM_LBUTTONUP);
    ASSERT_TRUE(Hote->Liste->DroppedDown());
    EXPECT_TRUE(Hote->Combo->Ouvert());
    // Under the combo box, at least as wide.
    const TPoint origine = Hote->ClientOrigin();
    // The list's bounds are in screen coordinates, hence the host's client origin. The final 1
    // puts the list one pixel below the combo box.
    EXPECT_EQ(ListBox()->BoundsRect().Left, origine.X + 10);
    EXPECT_EQ(ListBox()->BoundsRect().Top, origine.Y + 10 + Hote->Combo->GetHeight() + 1);
    EXPECT_GE(ListBox()->Width(), Hote->Combo->GetWidth());

    // The press itself closes the list, and the release that follows must not count as a click.
    Souris(WM_LBUTTONDOWN);
    EXPECT_FALSE(Hote->Liste->DroppedDown());
    EXPECT_FALSE(Hote->Combo->Ouvert());
    Souris(WM_LBUTTONUP);
    EXPECT_FALSE(Hote->Liste->DroppedDown()) << "not opened again";

    // A choice in the list becomes the combo box's item.
    Souris(WM_LBUTTONDOWN);
    Souris(WM_LBUTTONUP);
    ASSERT_TRUE(Hote->Liste->DroppedDown());
    // -1 is no valid index, so it tells a missing event from a choice of the first item.
    int change = -1;
    Hote->Combo->FOnChange = [&](TDrawCombobox*, int AIndex) { change = AIndex; };
    ListBox()->SetItemIndex(2);
    ListBox()->Accepter();
    Pomper();
    EXPECT_EQ(change, 2);
    EXPECT_EQ(Hote->Combo->GetTexte(), u"Mercredi");
    EXPECT_FALSE(Hote->Combo->Ouvert());
}

}  // namespace
}  // namespace vx
