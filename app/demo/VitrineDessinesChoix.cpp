// The section of the showcase of the drawn controls that shows the drawn
// choices in their host: check boxes (ticked, not ticked, disabled, without
// caption), a group of three radio buttons, a switch on and one off with
// both side texts, and a combo box whose list is dropped for the picture.

#include <memory>

#include "app/demo/VitrineDessines.h"
#include "ui/controls/dessines/ControleDoubleTamponHote.h"
#include "ui/controls/dessines/DrawCases.h"
#include "ui/controls/dessines/DrawCombobox.h"
#include "ui/controls/dessines/DrawInterrupteur.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/window/Messages.h"

namespace vx {
namespace {

constexpr TCursor kCurseurClic = 25;

class THoteChoix : public TVXDoubleBufferedHote {
public:
    explicit THoteChoix(TComponent* AOwner)
        : TVXDoubleBufferedHote(AOwner),
          FListe(std::make_unique<TAutoCloseListBoxAbstractLinker>(this)) {
        Case(u"Présent", true, true);
        Case(u"Absent", false, true);
        Case(u"Verrouillé", true, false);
        Case(u"", true, true);
        for (const char16_t* moment : {u"Matin", u"Après-midi", u"Soir"}) {
            auto radio = Nouveau<TDrawRadioButton>();
            radio->SetCaption(moment);
            radio->SetGroupe(1);
            FRadios.push_back(Ajouter(std::move(radio)));
        }
        // Checked once in its host: the group rule applies.
        FRadios[1]->SetChecked(true);
        for (bool actif : {true, false}) {
            auto interrupteur = Nouveau<TDrawToggleSwitch>();
            interrupteur->SetTextes(u"Non", u"Oui");
            interrupteur->SetActif(actif);
            FInterrupteurs.push_back(Ajouter(std::move(interrupteur)));
        }
        auto combo = Nouveau<TDrawCombobox>();
        combo->Items() = {{u"Lundi"}, {u"Mardi"}, {u"Mercredi"}, {u"Jeudi"}, {u"Vendredi"}};
        combo->SetItemIndex(2);
        combo->FListe = FListe.get();
        FCombo = Ajouter(std::move(combo));
    }
    ~THoteChoix() override {
        // The combo box outlives the list: the list goes hidden, told first.
        FListe->Hide();
    }

    TDrawCombobox* Combo() const { return FCombo; }

protected:
    void DrawBuffer(int AWidth, int AHeight) override {
        TVXDoubleBufferedHote::DrawBuffer(AWidth, AHeight);
        const TCtrlColors couleurs = TCtrlColors::CreateOne(clNone);
        const int pas = ScaleValue(22);
        for (std::size_t i = 0; i < FCases.size(); ++i)
            Routeur().Placer(
                FCases[i], {ScaleValue(12), ScaleValue(12) + static_cast<int>(i) * pas}, couleurs);
        for (std::size_t i = 0; i < FRadios.size(); ++i)
            Routeur().Placer(FRadios[i],
                             {ScaleValue(200), ScaleValue(12) + static_cast<int>(i) * pas},
                             couleurs);
        for (std::size_t i = 0; i < FInterrupteurs.size(); ++i)
            Routeur().Placer(FInterrupteurs[i],
                             {ScaleValue(12), ScaleValue(120) + static_cast<int>(i) * pas},
                             couleurs);
        Routeur().Placer(FCombo, {ScaleValue(200), ScaleValue(120)}, couleurs);
    }

private:
    template <class T>
    Possede<T> Nouveau() {
        return CreerPossede<T>(this, CanvasControles(), CanvasControlesAlterne(), false,
                               kCurseurClic);
    }
    template <class T>
    T* Ajouter(Possede<T> AControle) {
        return static_cast<T*>(AjouterDrawControl(Possede<TDrawControl>(AControle.release())));
    }
    void Case(const char16_t* ACaption, bool ACoche, bool AActive) {
        auto c = Nouveau<TDrawCheckbox>();
        c->SetCaption(ACaption);
        c->SetChecked(ACoche);
        c->SetEnabled(AActive);
        FCases.push_back(Ajouter(std::move(c)));
    }

    std::unique_ptr<TAutoCloseListBoxAbstractLinker> FListe;
    std::vector<TDrawCheckbox*> FCases;
    std::vector<TDrawRadioButton*> FRadios;
    std::vector<TDrawToggleSwitch*> FInterrupteurs;
    TDrawCombobox* FCombo = nullptr;
};

}  // namespace

void ConstruireSectionChoixDessines(TVitrineDessines& AVitrine, TWinControl* AZone) {
    auto* hote = new THoteChoix(&AVitrine);
    hote->SetParent(AZone);
    hote->SetAlign(alClient);
    // Pressed and let go as by the mouse: the list drops, the box shows open.
    AVitrine.AjouterPreparation([hote] {
        const TRect r = hote->Combo()->GetBoundsRect();
        const LPARAM point = MakeLParam(r.Left + 4, r.Top + r.Hauteur() / 2);
        hote->Perform(WM_LBUTTONDOWN, ssLeft, point);
        hote->Perform(WM_LBUTTONUP, 0, point);
    });
}

}  // namespace vx
