#pragma once
// TVXListBoxForm: the drop-down of a smart search. A skinned panel shown
// as a borderless tool window above everything, without taking the
// activation, holding the items searched, their normalised copies, the
// results of the last search and the owner-drawn list of the best ones.
//
// Created hidden by its TVXSmartSearch (its owner), which it reads for
// every setting (depth, MaxResults, MinSearchLength, AcceptDropDown, ...).
//
// Selection messages (posted, so that they run after the key or the search
// that asked for them):
//   WM_SELECTION_LISTE (to the panel): WParam 1 to take the item over,
//   LParam the index; -2 leaves no item selected. When it changes the
//   list's selection (or is -2) it goes on to the edit as
//   WM_SELECTION_EDITION with the same parameters.
//
// Highlighting: each row paints, under its text, the characters the search
// matched in $E6D8AD, by position in the stored item (the normalised item
// has the same length).
//
// It closes on deactivation of the application and when the focus goes to
// a window that is neither the panel, its list nor the edit.

#include <cstdint>
#include <memory>

#include "foundation/core/Types.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/recherche/ClassementRecherche.h"
#include "ui/controls/recherche/ResultatsRecherche.h"
#include "ui/window/controles/DessinLignes.h"

namespace vx {

class TVXListBox;
class TVXSmartSearch;

inline constexpr std::uint32_t WM_SELECTION_LISTE = 0x1401;
inline constexpr std::uint32_t WM_LANCER_RECHERCHE = 0x1402;
inline constexpr std::uint32_t WM_SELECTION_EDITION = 0x1403;
inline constexpr std::uint32_t WM_FOCUS_EDITION_PERDU = 0x1404;

// The highlight painted under the matched characters.
inline constexpr TColor kCouleurSurlignage{0xE6D8AD};

class TVXListBoxForm : public TVXSkinPanel {
public:
    TVXListBoxForm(TVXSmartSearch* ASmartSearch, TComparateurResultats AComparateur);
    ~TVXListBoxForm() override;

    TVXListBox* ListBox() const { return FListBox; }
    TElementsRecherche& Items() { return FItems; }
    const TSearchResults& Results() const { return FResults; }
    TSearchResults& Results() { return FResults; }
    const String& TexteRecherche() const { return FTexteRecherche; }
    bool SourisDansListe() const { return FSourisDansListe; }
    void SetSourisDansListe(bool A) { FSourisDansListe = A; }

    // Searches AText and fills the list (see ClassementRecherche.h).
    void Rechercher(const String& AText);
    void AfficherListe();
    void MasquerListe();
    // Where the list goes under (or above) the edit, in screen coordinates.
    void PlacerListe();
    // Posts WM_SELECTION_LISTE to the panel.
    void PosterSelection(WPARAM APrise, int AIndex);

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void DestroyWnd() override;
    bool EstFenetreHaute() const override { return true; }
    void AdjustClientRect(TRect& ARect) override;
    void Paint() override;
    void Dispatch(TMessage& AMessage) override;

private:
    void ApresRecherche();
    void RemplirListe();
    void DessinerElement(int AIndex, const TRect& ARect, TOwnerDrawState AState);
    void DessinerTexteSurligne(TCanvas& ACanvas, int AIndex, int X, int Y, TColor AFond);
    void SurSelection(WPARAM APrise, LPARAM AIndex);
    void SuivreFocusEtActivation();
    bool FocusChezNous() const;

    TVXListBox* FListBox = nullptr;  // a child: freed with the panel
    TElementsRecherche FItems;
    TSearchResults FResults;
    String FTexteRecherche;
    TVXSmartSearch* FSmartSearch;
    bool FSourisDansListe = false;
};

}  // namespace vx
