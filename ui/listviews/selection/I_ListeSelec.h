#pragma once
// IListeSelec: what a selection list offers its container (ticked, chosen
// and selected rows, validability); IContainerListeSelec: what the list
// tells its container. The slot orders are fixed: the screens and the
// selection dialogs are written against them. Rows are 0-based; the list
// passes itself every time.

#include <cstdint>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/Interface.h"
#include "ui/listviews/selection/TypesListeSelec.h"

namespace vx {

class TComponent;

using TLignesSelec = std::vector<std::int32_t>;

class IListeSelec : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B3956FC4-6E94-41CB-AEAC-12AEC2F420EA}");

    virtual TLignesSelec GetLignesCochees() = 0;                              // 1
    virtual void SetLignesCochees(const TLignesSelec& ALignes) = 0;           // 2
    virtual TLignesSelec GetLignesSelectionnees() = 0;                        // 3
    virtual bool AuMoinsUneCoche() = 0;                                       // 4
    virtual TLignesSelec GetLignesChoisissables() = 0;                        // 5
    virtual TypeEnsemble<std::int32_t> GetEnsembleCoches() = 0;               // 6
    virtual TypeEnsemble<std::int32_t> GetEnsembleDecoches() = 0;             // 7
    virtual std::vector<TypeCoordListeSelec> GetCellulesSelectionnees() = 0;  // 8
    virtual void SelectionnerLignes(const TLignesSelec& ALignes) = 0;         // 9
    virtual bool EstValidable() = 0;                                          // 10
    // The list itself.
    virtual TComponent* GetListeSelec() = 0;  // 11
};

// SurModificationLigne's row for the kinds that name none (deleted rows, a
// moved row).
inline constexpr std::int32_t kLigneSelecSansRang = INT32_MIN;

class IContainerListeSelec : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2A5C2E56-5A7A-4A8D-9EF5-3946E80FCB84}");

    // Ticks or selection changed.
    virtual void SurChangementSelection(IListeSelec* AListe) = 0;  // 1
    // The outcome of a validation request.
    virtual void SurValidation(IListeSelec* AListe, TypeEtatValidation AEtat) = 0;  // 2
    // AGenre 0: a row was created (ALigne -1); 1: row ALigne modified; 2:
    // rows deleted; 3: a row moved (kLigneSelecSansRang for 2 and 3).
    virtual void SurModificationLigne(IListeSelec* AListe, std::int32_t AGenre,
                                      std::int32_t ALigne) = 0;  // 3
    // An edit or a creation starts (True) or ends (False).
    virtual void SurEdition(IListeSelec* AListe, bool AEnCours) = 0;  // 4
    // The list asks to be given this size.
    virtual void SurRedimensionnement(IListeSelec* AListe, std::int32_t ALargeur,
                                      std::int32_t AHauteur) = 0;  // 5
};

}  // namespace vx
