#pragma once
// TDrawCombobox: a drawn combo box, its chosen item in bold beside a button
// with a down arrow; a click drops its items in the host's self-closing
// list (TAbstractAutoCloseListBox, one per host, shared by all its combo
// boxes and not owned by them). A choice made there becomes the current
// item and is told to FOnChange.
//
// A press on the combo box while its list shows closes the list and goes
// no further: the release does not open it again.
//
// The list's handlers hold the combo box weakly, so a combo box may go
// first (it closes the list it dropped). The list must not: the host
// hides it before letting it go, while its combo boxes live.
//
//   auto combo = CreerPossede<TDrawCombobox>(hote, tampon, ecran, false, 25);
//   combo->Items() = {{u"Lundi"}, {u"Mardi"}};
//   combo->FListe = listeDeLHote;  // a TAutoCloseListBoxAbstractLinker
//   combo->FOnChange = [](TDrawCombobox*, int AIndex) { ... };

#include <functional>
#include <memory>
#include <vector>

#include "ui/controls/dessines/DrawControls.h"
#include "ui/controls/dessines/I_EtatControleDessine.h"
#include "ui/controls/dessines/ListeDeroulanteAbstraite.h"

namespace vx {

class TDrawCombobox;
using TDrawComboChange = std::function<void(TDrawCombobox* ASender, int AIndex)>;
// ADansListe: False for the closed box (on its canvas), True for a row of
// the dropped list (on the list's canvas).
using TDrawComboDrawItem = std::function<void(TDrawCombobox* ASender, bool ADansListe,
                                              TCanvas* ACanvas, int AIndex, const TRect& ARect)>;
// Turns the control's position into the list's parent's coordinates.
using TDrawComboPositionListe = std::function<void(TDrawControl* AControl, TPoint& APos)>;

class TDrawCombobox : public Implements<TDrawControl, IEtatControleDessine> {
public:
    using Implements::Implements;

    // Set by the host.
    TAbstractAutoCloseListBox* FListe = nullptr;
    TDrawComboPositionListe FOnPositionListe;
    TDrawComboChange FOnChange;
    TDrawComboDrawItem FOnDrawItem;

    std::vector<TTexteObjet>& Items() { return FItems; }
    int GetItemIndex() const { return FItemIndex; }
    // Repaints; an index outside the items shows nothing.
    void SetItemIndex(int AIndex);
    // The width of the text part, in widths of "0" (at least 2 count).
    int GetNbCaracteres() const { return FNbCaracteres; }
    void SetNbCaracteres(int AValue) { FNbCaracteres = AValue; }
    // The list is dropped for this combo box.
    bool Ouvert() const { return FOuvert; }

    // The item at FItemIndex, empty when the index is out of the items.
    String GetTexte();
    // Drops the list under the combo box (nothing without a list).
    void Ouvrir();

    // The text is bold.
    void CalculerTailleTexte() override;
    // "0" high, with a margin above and below.
    int GetHeight() override;
    int MesurerLargeurNaturelle() override;
    void Dessiner() override;
    // The explicit hint, followed on a new line by the text when it was cut.
    String MesurerBulle(int X, int Y) override;
    // While the list shows: closes it, and the press ends here.
    void MouseDown(TShiftState AShift, int X, int Y) override;
    void Click() override;

    // IEtatControleDessine.
    TypeGenre Genre() override { return gcdListeDeroulante; }
    bool EstCoche() override { return false; }
    std::vector<String> CaptionsBoutonsEnfonces() override { return {}; }
    String TexteAffiche() override { return GetTexte(); }

protected:
    void Initialiser() override;
    // A list still showing for this combo box is closed.
    void Finaliser() override;

private:
    bool IndexValide() const;
    void DessinerBouton(TCanvas& ACanvas, const TRect& ABouton);

    int FItemIndex = 0;
    int FNbCaracteres = 0;
    std::vector<TTexteObjet> FItems;
    bool FOuvert = false;
    // The list's handlers outlive the combo box that set them: they hold
    // this only weakly.
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace vx
