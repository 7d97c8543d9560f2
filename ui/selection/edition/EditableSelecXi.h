#pragma once
// IEditableSelecXi<T>: what the row editor of a selection list over a table
// of records T (TEditeurSelecXi<T>) asks of its owner: the table, the
// article shown at a row, and everything that gives the fields a meaning
// (default values, storing, texts, drawing and the in-place entry itself).
//
// The owner creates the editor and frees it, so the editor holds the owner
// by a plain pointer: a counted reference back would keep both alive.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/core/Types.h"
#include "ui/listviews/selection/TypesListeSelec.h"

namespace vx {

class TCanvas;
class TCustomXi;
class TListeSelec;
struct TypeOptionsAffichageCellule;

template <class T>
class IEditableSelecXi {
public:
    // The table that holds the rows.
    virtual TCustomXi* GetTableXi() = 0;
    // The article shown at a list row; False when none.
    virtual bool LigneEnNumero(std::int32_t ALigne, std::uint32_t& ANumero) = 0;
    // Completes the default values of a new row.
    virtual void InitialiserNouvelArticle(T& AContenu) = 0;
    virtual void AjouterArticle(const T& AContenu, std::uint32_t& ANumero) = 0;
    virtual void ModifierArticle(const T& AContenu, std::uint32_t ANumero) = 0;
    // After a cell of an existing row was edited.
    virtual void ApresEditionArticle(std::uint32_t ANumero, const T& AContenu,
                                     std::int32_t AColonne) = 0;
    virtual String GetTexteStd(std::uint32_t ANumero, const T& AContenu, std::int32_t AColonne) = 0;
    virtual void DessinerCellulePersonnaliseArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                                    const T& AContenu, std::int32_t AColonne,
                                                    std::int32_t ALigne,
                                                    const TypeOptionsAffichageCellule& AOptions,
                                                    TCanvas* ACanvas, const TRect& ARect) = 0;
    // The in-place entry of a record (an entry control, the value written
    // into AContenu); True when the value was accepted. ALigne may move.
    virtual bool EditerArticle(TListeSelec* AListe, TypeModeEditionSelec AMode,
                               std::int32_t AColonne, std::int32_t& ALigne, T& AContenu) = 0;

protected:
    ~IEditableSelecXi() = default;
};

// Asks the user for several new rows at once, near ARect (screen
// coordinates), and gives them back.
template <class T>
using TMethodeSaisieCustom = std::function<std::vector<T>(TListeSelec* AListe, const TRect& ARect)>;

}  // namespace vx
