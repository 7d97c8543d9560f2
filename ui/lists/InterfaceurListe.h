#pragma once
// The grid's view of its data source (IInterfaceurListe) and the two
// interfaces the grid gives back to the source (ISelectionManager,
// IDrawControlManager).
//
// A data row of the grid (1-based, after its fixed rows) is the position of
// an article in the source's current sort index; 0 means no row. The slot
// order of IInterfaceurListe is fixed: the grid and every ready-made
// content are written against it.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "database/tables/HookXi.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "ui/controls/dessines/I_ActionCommande.h"
#include "ui/lists/InfoCumul.h"
#include "ui/lists/TypesListeVelmont.vxd.h"

namespace vx {

class TCustomXi;
class TDrawButton;
class TDrawCheckbox;
class TDrawCombobox;
class TDrawControl;
class TDrawGroupButtons;
class TDrawImage;
class TDrawRadioButton;
class TDrawToggleSwitch;
class TDrawZoneRects;
class TIndexComparaison_;
class TObject;
class TTransparentZoneClick;
struct TypeInfoChar;
using TypeCodeChar = char16_t;

// The column store's interface (declared with the store); a list asks its
// host for it by this GUID.
inline constexpr TGUID IID_IPersistanceColonnes = Guid("{A1593FB6-86B0-40C6-9D3B-8178F7CCF9CA}");

// One signed byte per sort key: +1 ascending, -1 descending.
using TSensTri = std::array<std::int8_t, 2>;

// Kinds of change notices.
enum : std::int32_t {
    cGenreArticlesAjoutes = 0,
    cGenreArticlesModifies = 1,
    cGenreArticlesSupprimes = 2,
    cGenreAvantVidage = 3,  // no numbers
};

// The articles concerned and the kind of change.
using TSurModificationInterfaceur =
    std::function<void(std::span<const std::uint32_t> ANumeros, std::int32_t AGenre)>;
// The table being destroyed: whoever shows it drops its reference.
using TSurLiberationInterfaceur = std::function<void(TCustomXi* ATable)>;
// The names of the columns shown, after the user chose them.
using TSurChangementColonnes = std::function<void(const std::vector<String>& AColonnes)>;

using TLignesListe = std::vector<std::int32_t>;
using TClesArticle = std::vector<std::uint32_t>;

// Whatever serves a list gives the table it shows (nil when none).
class IGetCustomXi : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5C0E2B71-93D4-4F6A-A1E8-2D7B4C9F0E36}");
    virtual TCustomXi* GetCustomXi() = 0;
};

// Selection by the data source's keys, served by the grid engine and the
// list panel. A tree path is the chain of keys from a top article down.
class ISelectionManager : public IInterface {
public:
    static constexpr TGUID IID = Guid("{CAC4B518-36F7-48FC-B68A-21024486FC25}");
    virtual void SelectionnerCle(std::uint32_t ACle) = 0;
    virtual void SelectionnerCles(std::span<const std::uint32_t> ACles) = 0;
    virtual void SelectionnerChemin(std::span<const std::uint32_t> AChemin) = 0;
    virtual void SelectionnerChemins(std::span<const TClesArticle> AChemins) = 0;
    virtual std::uint32_t GetCleSelectionnee() = 0;
    virtual TClesArticle GetClesSelectionnees() = 0;
    virtual TClesArticle GetCheminSelectionne() = 0;
    virtual std::vector<TClesArticle> GetCheminsSelectionnes() = 0;
    virtual void MemoriserSelectionArbre() = 0;
    virtual void RestaurerSelection() = 0;
};

// The handlers the factory of drawn controls binds: a zone of a row of
// zones clicked (its index), a combo box's new item.
using TSurClicZonesRects = std::function<void(TObject* ASender, int AIndex)>;
using TSurChangementComboCellule = std::function<void(TDrawCombobox* ASender, int AIndex)>;
// Whether a drawn control is of a class (that class or a descendant): what
// the lookups and removals by class take. DrawControlDeClasse<T>() makes
// one for class T.
using TPredicatDrawControl = std::function<bool(const TDrawControl& AControl)>;

template <class T>
TPredicatDrawControl DrawControlDeClasse() {
    return [](const TDrawControl& AControl) {
        if constexpr (std::is_base_of_v<T, TDrawControl>)
            return true;
        else
            return dynamic_cast<const T*>(&AControl) != nullptr;
    };
}

// The factory of controls drawn inside cells and in the panel's fixed
// bottom rows, served by the grid engine and the list panel. Every control
// made is registered with the grid, which owns it; a creation answers nil
// for a kind where no area of the list shows controls. AGenre says where
// the control lives; a width or height of 0 takes the grid's standard
// button side.
class IDrawControlManager : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8A359B96-55B7-437C-A25D-4A513AE6C697}");

    // A button showing a six-state picture of the resources.
    virtual TDrawButton* AjouterBoutonCellule(const String& ANom, const String& ARessourcePng,
                                              const String& AHint, TNotifyEventCmd ASurClic,
                                              TypeDrawCtrlKind AGenre) = 0;  // 1
    virtual TDrawGroupButtons* AjouterBoutonsGroupes(const String& ANom, TNotifyEventCmd ASurClic,
                                                     TypeDrawCtrlKind AGenre) = 0;  // 2
    virtual TDrawZoneRects* AjouterZonesRects(TSurClicZonesRects ASurClic,
                                              TypeDrawCtrlKind AGenre) = 0;  // 3
    // Drops its items in the grid's one self-closing list.
    virtual TDrawCombobox* AjouterComboCellule(const String& ANom, const String& AHint,
                                               TSurChangementComboCellule ASurChangement,
                                               TypeDrawCtrlKind AGenre) = 0;  // 4
    // A button showing three dots, for a menu.
    virtual TDrawButton* AjouterBoutonMenu(const String& ANom, const String& AHint,
                                           TNotifyEventCmd ASurClic,
                                           TypeDrawCtrlKind AGenre) = 0;  // 5
    // Buttons of icon-font glyphs: one code, a normal and a pressed code,
    // two descriptors (TypeInfoChar::Empty() for no pressed glyph), one
    // descriptor.
    virtual TDrawButton* AjouterBoutonCaractere(const String& ANom, TypeCodeChar ACode,
                                                const String& AHint, TNotifyEventCmd ASurClic,
                                                int ALargeur, int AHauteur,
                                                TypeDrawCtrlKind AGenre) = 0;  // 6
    virtual TDrawButton* AjouterBoutonCaracteres(const String& ANom, TypeCodeChar ACode,
                                                 TypeCodeChar ACodeEnfonce, const String& AHint,
                                                 TNotifyEventCmd ASurClic, int ALargeur,
                                                 int AHauteur, TypeDrawCtrlKind AGenre) = 0;  // 7
    virtual TDrawButton* AjouterBoutonInfosCaracteres(const String& ANom,
                                                      const TypeInfoChar& AGlyphe,
                                                      const TypeInfoChar& AGlypheEnfonce,
                                                      const String& AHint, TNotifyEventCmd ASurClic,
                                                      int ALargeur, int AHauteur,
                                                      TypeDrawCtrlKind AGenre) = 0;  // 8
    virtual TDrawButton* AjouterBoutonInfoCaractere(const String& ANom, const TypeInfoChar& AGlyphe,
                                                    const String& AHint, TNotifyEventCmd ASurClic,
                                                    int ALargeur, int AHauteur,
                                                    TypeDrawCtrlKind AGenre) = 0;  // 9
    virtual TDrawCheckbox* AjouterCaseACocher(const String& ANom, const String& ACaption,
                                              const String& AHint, TNotifyEventCmd ASurClic,
                                              TypeDrawCtrlKind AGenre) = 0;  // 10
    // Checking one unchecks the grid's other radio buttons of AGroupe.
    virtual TDrawRadioButton* AjouterBoutonRadio(const String& ANom, const String& ACaption,
                                                 const String& AHint, int AGroupe,
                                                 TNotifyEventCmd ASurClic,
                                                 TypeDrawCtrlKind AGenre) = 0;  // 11
    virtual TDrawToggleSwitch* AjouterInterrupteur(const String& ANom, const String& ATexte1,
                                                   const String& ATexte2, const String& AHint,
                                                   TNotifyEventCmd ASurClic,
                                                   TypeDrawCtrlKind AGenre) = 0;  // 12
    virtual TDrawImage* AjouterImageRessource(const String& ANom, const String& ARessourcePng,
                                              const String& AHint,
                                              TypeDrawCtrlKind AGenre) = 0;  // 13
    // ATaille 0: the standard button side.
    virtual TDrawImage* AjouterImageCaractere(const String& ANom, const TypeInfoChar& AGlyphe,
                                              const String& AHint, int ATaille,
                                              TypeDrawCtrlKind AGenre) = 0;  // 14
    // An invisible clickable zone.
    virtual TTransparentZoneClick* AjouterZoneClic(const String& ANom, const String& AHint,
                                                   TNotifyEventCmd ASurClic,
                                                   TypeDrawCtrlKind AGenre) = 0;  // 15
    // Frees every drawn control of the grid but the columns' title
    // buttons, which their columns keep.
    virtual void SupprimerDrawControls() = 0;  // 16
    // Frees AControl; its former index in the grid's list, -1 (nothing
    // done) when the grid has no such control or it is a column's title
    // button.
    virtual std::int32_t SupprimerDrawControl(TDrawControl* AControl) = 0;  // 17
    // Frees every drawn control of the class (not a column's title
    // button), the last registered first.
    virtual void SupprimerDrawControlsDeClasse(const TPredicatDrawControl& AClasse) = 0;  // 18
};

class IInterfaceurListe : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8BD3F39C-2CE9-4328-ACB5-D2FEF0A30E02}");

    virtual TSensTri GetSensTri() = 0;            // 1
    virtual void SetSensTri(TSensTri ASens) = 0;  // 2
    // AInfos is cleared first.
    virtual bool GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) = 0;  // 3
    // True when the article's expansion changed; ANumeros are the articles
    // to select then (AEtatSelection: whether they replace the selection).
    virtual bool ModifierDeploiement(std::uint32_t ANumero, bool ADeployer, bool& AEtatSelection,
                                     TNumerosXi& ANumeros) = 0;  // 4
    virtual bool ModifierDeploiementArticles(std::span<const std::uint32_t> ANumeros,
                                             bool ADeployer, bool& AEtatSelection,
                                             TNumerosXi& ANumerosASelectionner) = 0;  // 5
    virtual bool ModifierDeploiementTous(bool ADeployer, bool& AEtatSelection,
                                         TNumerosXi& ANumeros) = 0;  // 6
    virtual bool EstToutDeploye() = 0;                               // 7
    virtual TNumerosXi GetNumerosFils(std::uint32_t ANumeroPere, bool AFilsDirects,
                                      bool ATrier) = 0;              // 8
    virtual std::uint32_t GetNumeroPere(std::uint32_t ANumero) = 0;  // 9
    virtual bool APourFils(std::uint32_t ANumero) = 0;               // 10
    virtual bool ArticleExiste(std::uint32_t ANumero) = 0;           // 11
    // The index whose order gives the rows (nil when none); the table owns it.
    virtual TIndexComparaison_* GetIndexComparaison() = 0;                                     // 12
    virtual void SetIndexComparaison(TIndexComparaison_* AIndex) = 0;                          // 13
    virtual bool EstModeArborescent() = 0;                                                     // 14
    virtual void SetModeArborescent(bool AValeur) = 0;                                         // 15
    virtual TSurModificationInterfaceur GetSurModification() = 0;                              // 16
    virtual void SetSurModification(TSurModificationInterfaceur AEvent) = 0;                   // 17
    virtual TSurLiberationInterfaceur GetSurLiberation() = 0;                                  // 18
    virtual void SetSurLiberation(TSurLiberationInterfaceur AEvent) = 0;                       // 19
    virtual TSurChangementColonnes GetSurChangementColonnes() = 0;                             // 20
    virtual void SetSurChangementColonnes(TSurChangementColonnes AEvent) = 0;                  // 21
    virtual RefPtr<IDrawControlManager> GetDrawControlManager() = 0;                           // 22
    virtual void SetDrawControlManager(RefPtr<IDrawControlManager> AManager) = 0;              // 23
    virtual RefPtr<ISelectionManager> GetSelectionManager() = 0;                               // 24
    virtual void SetSelectionManager(RefPtr<ISelectionManager> AManager) = 0;                  // 25
    virtual bool AvecCles() = 0;                                                               // 26
    virtual std::int32_t LigneDeCle(std::uint32_t AValeur) = 0;                                // 27
    virtual TLignesListe LignesDeCles(std::span<const std::uint32_t> AValeurs) = 0;            // 28
    virtual std::int32_t LigneDeCles(std::span<const std::uint32_t> AValeurs) = 0;             // 29
    virtual TLignesListe LignesDeTuples(std::span<const TClesArticle> ATuples) = 0;            // 30
    virtual std::uint32_t GetCleDeLigne(std::int32_t ALigne) = 0;                              // 31
    virtual TClesArticle GetPremieresClesDeLignes(std::span<const std::int32_t> ALignes) = 0;  // 32
    virtual TClesArticle GetClesDeLigne(std::int32_t ALigne) = 0;                              // 33
    virtual std::vector<TClesArticle> GetClesDeLignes(
        std::span<const std::int32_t> ALignes) = 0;  // 34
};

}  // namespace vx
