#pragma once
// TVXAscenseurVListe: the vertical band right of a list's grid: a column of
// square tool buttons (made on first need), the level buttons, the buttons
// callers add, then the scroll bar over the rows.

#include <array>
#include <memory>
#include <vector>

#include "foundation/core/Interface.h"
#include "ui/grid/panneau/TypeBoutonInterne.h"
#include "ui/grid/panneau/VXAscenseurListe.h"

namespace vx {

class TControl;
class TMenuItem;
class TVXFlatBoutonImage;
class TVXPopupMenu;
class TVXSkinListeBoutonImage;

class TVXAscenseurVListe : public TVXAscenseurListe {
public:
    TVXAscenseurVListe(TComponent* AOwner, TVXCustomSkinListe* AListe);
    ~TVXAscenseurVListe() override;

    // --- Layout and scrolling (owner: B) -----------------------------------
    // Every shown button is a square of the band's width less 2 at x = 1,
    // one under the other from y = 1 with one pixel between: the tool
    // buttons, the level buttons (the no-totals one first), the callers'
    // buttons, the export, import and arrow buttons, the table-view
    // button; the bar takes the rest of the height.
    void Arranger() override;
    // The scroll mapping over the rows.
    void Defiler(TScrollCode AScrollCode, int& AScrollPos) override;
    std::int32_t TailleElement(std::int32_t AIndex) const override;
    std::int32_t TailleTotale() const override;
    void SetPremierVisible(std::int32_t AIndex) override;
    void ActualiserPosition() override;
    // The y of the next button after the last one placed (the height the
    // buttons take, from the last Arranger).
    std::int32_t HautSuivant() const { return FHautSuivant; }
    // The least height that shows every button and a usable bar: the
    // buttons, a bar as tall as two of its arrows, the border line.
    std::int32_t HauteurMinimale() const;

    // --- end of B's public block

    // --- Tool buttons and their menus (owner: T) ---------------------------
    // The tool button of that kind, made on first call.
    TVXSkinListeBoutonImage* GetBouton(TypeBoutonInterne AKind);
    bool ExisteBouton(TypeBoutonInterne AKind) const;
    TVXSkinListeBoutonImage* BoutonInterne(TypeBoutonInterne AKind) const {
        return AKind < kNombreBoutonsInternes ? FBoutonsInternes[AKind] : nullptr;
    }
    // Entries 0..8: level buttons; entry 9: the no-totals button; nil when
    // absent.
    static constexpr std::size_t kNombreBoutonsNiveaux = 10;
    static constexpr std::size_t kIndexSansCumul = 9;
    TVXSkinListeBoutonImage* BoutonNiveau(std::size_t AIndex) const {
        return AIndex < kNombreBoutonsNiveaux ? FBoutonsNiveaux[AIndex] : nullptr;
    }
    // Frees the level buttons (the no-totals one too) and makes one per
    // level of the panel, the deepest on top.
    void ConstruireBoutonsNiveaux();
    void SetBoutonSansCumul(bool AVisible);
    // The band's buttons changed: its visibility, then its layout (after
    // the panel's update bracket when one is open).
    void ActualiserBoutons();

    // The CSV button's menu, made with that button; nil before.
    TVXPopupMenu* MenuCSV() const { return FMenuCSV.get(); }
    TMenuItem* ItemCopierCSV() const { return FItemCopierCSV.get(); }
    TMenuItem* ItemCopierSelectionCSV() const { return FItemCopierSelectionCSV.get(); }
    // Only with the developer switch on at the menu's making.
    TMenuItem* ItemModeTableur() const { return FItemModeTableur.get(); }
    // The CSV button's click, before its menu opens: the selection item's
    // state and the copies by level.
    void PreparerMenuCSV();

    // While the search bar is open the buttons that would change the rows
    // under it are disabled; restoring puts back each one's state.
    struct TBackupBouton {
        TVXFlatBoutonImage* Flat;
        bool Enabled;
        bool Down;
    };
    void DesactiverBoutons();
    void RestaurerBoutons();
    bool BoutonsDesactives() const { return FSauvegardeBoutons != nullptr; }
    // A button just made for the band: while the others are disabled it is
    // disabled too, and enabled again with them.
    void DesactiverSiBoutonsDesactives(TVXFlatBoutonImage* ABouton);

    // --- end of T's public block

    // The copy to the clipboard: the CSV button's menu made again (its
    // developer entry follows the switch and the statistics window as they
    // are now); nothing while the band has no CSV button.
    void ConstruireMenuCSV();

private:
    // --- B's private members and fields
    std::int32_t EtendueVisible() const override;
    // Any child is shown.
    bool VisibiliteVoulue() const override;
    std::int32_t FHautSuivant = 1;

    // --- end of B's private block

    // --- T's private members and fields
    std::array<TVXSkinListeBoutonImage*, kNombreBoutonsInternes> FBoutonsInternes{};
    std::array<TVXSkinListeBoutonImage*, kNombreBoutonsNiveaux> FBoutonsNiveaux{};
    RefPtr<TVXPopupMenu> FMenuCSV;
    RefPtr<TMenuItem> FItemCopierCSV;
    RefPtr<TMenuItem> FItemCopierSelectionCSV;
    RefPtr<TMenuItem> FItemModeTableur;
    std::unique_ptr<std::vector<TBackupBouton>> FSauvegardeBoutons;

    // A button of the band, hidden, owned by the panel.
    TVXSkinListeBoutonImage* CreerBoutonBande(String ANom, bool ARendreFocus);
    void BrancherBouton(TypeBoutonInterne AKind, TVXSkinListeBoutonImage* ABouton);
    void ClicBouton(TypeBoutonInterne AKind, TControl* ASender);
    void ClicNiveau(TControl* ASender);
    void CreerMenuCSV(TVXSkinListeBoutonImage* ABouton);
    void AjouterCopiesParNiveau();
    void Sauvegarder(TVXFlatBoutonImage* ABouton);
    // A freed button leaves the band's tables and the saved states.
    void Notification(TComponent* AComponent, TOperation AOperation) override;

    // --- end of T's private block
};

}  // namespace vx
