#pragma once
// TStructureMenu: a declarative tree of named sectors holding actions,
// rendered into a menu item. Code of several subsystems contributes entries
// to one menu by naming the sector they go into; the menu is rendered again
// whenever entries are added or emptied, and each rendering reuses the items
// it made before, adds the new ones in their places and drops the others.
//
// A sector's entries follow its own order (auDebut entries first, the
// later before the earlier; then aLaSuite; then aLaFin), then come its
// sub-sectors. A separator line precedes a named sector's entries when they
// follow entries of another sector, unless SetSeparateur(False) was asked.
//
// Sector names compare without regard to case. On the main thread only.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/core/Types.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/menus/Menus.h"

namespace vx {

enum TypePositionDansSecteur : std::uint8_t { auDebut = 0, aLaSuite = 1, aLaFin = 2 };

class TStructureMenu {
public:
    struct TypeElement {
        String libelle;          // caption of a sub-menu entry, empty for an action
        RefPtr<TMenuItem> item;  // made at the first rendering
        RefPtr<TAction> action;
        std::int32_t secteur = -1;
        TypePositionDansSecteur position = aLaFin;
    };
    struct TypeSecteur {
        String libelle;  // empty for an unnamed sector
        std::int32_t pere = -1;
        bool separat = false;
    };

    // For each name in order, a sector under AConteneur (made as a root
    // when it does not exist). A root sector named again moves under the
    // container; any other existing sector stays where it is.
    void AjouterSecteurs(const String& AConteneur, const std::vector<String>& ASecteurs);
    // The entry's index, or -1 (nothing added) when the sector is unknown.
    std::int32_t AjouterActionMenu(const String& AConteneur, RefPtr<TAction> AAction,
                                   TypePositionDansSecteur APosition);
    // Removes the entries of the sector and of its sub-sectors; their menu
    // items leave their menus.
    void ViderContenu(const String& AConteneur);
    void SetSeparateur(const String& ASecteur, bool AAvecSeparateur);
    // Renders the sector (the whole tree when the name is empty or unknown).
    void MettreAJourMenu(TMenuItem* ATopMenu, const String& ASecteur);

    // The sector of that name, or -1.
    std::int32_t Secteur(const String& ANom) const;
    const std::vector<TypeElement>& Elements() const { return FElements; }

private:
    std::int32_t NouveauSecteur(const String& ANom, std::int32_t APere);
    // A contains B: A is B or one of its ancestors; -1 contains every sector.
    bool Contient(std::int32_t A, std::int32_t B) const;
    int RangSecteur(std::int32_t ASecteur) const;
    void ViderSecteur(std::int32_t ASecteur);
    void Remplir(TMenuItem* AMenu, std::int32_t ASecteur, std::size_t& APosition);

    std::vector<TypeElement> FElements;
    std::vector<TypeSecteur> FSecteurs;
    std::map<String, std::int32_t> FLibelles;  // lower-case name -> sector
    std::vector<std::int32_t> FRangSects;      // sectors in display order
    std::vector<std::int32_t> FRangElems;      // elements in display order
};

// The action each rendering attaches to a menu item it filled: its update
// updates the sub-items' actions, then shows only the separator lines that
// stand between visible entries.
class TAction_RethinkLines : public TAction {
public:
    explicit TAction_RethinkLines(TMenuItem* AItem);
};

// Hides the separator lines of the item's sub-items that would show at the
// top, at the bottom or next to another one.
void RecalculerSeparateurs(TMenuItem& AItem);

}  // namespace vx
