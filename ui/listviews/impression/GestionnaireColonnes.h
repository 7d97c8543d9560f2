#pragma once
// IGestionnaireColonnes: the column manager of a printed list. The print
// column organiser and the print panel's transfer list report to it what
// their host did not take through an event of its own: a layout change, a
// moved column, changed sort keys, and the transfer list's questions.
// Slots 4, 5 and 13 are kept free: nothing calls them.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "ui/lists/EvenementsListe.h"

namespace vx {

class TComponent;

class IGestionnaireColonnes : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5ED89834-65D3-4608-9A3D-DA337DD458E8}");

    // The organiser: the columns' order or widths changed.
    virtual void ActualiserPointeurInfosColonne() = 0;
    // The organiser, after a column moved (after the layout change).
    virtual void ColonneDeplacee() = 0;
    // The organiser: the sort keys ATrisChanges changed.
    virtual void TrierColonnes(TypeTrisChanges ATrisChanges) = 0;
    // The print panel's transfer list.
    virtual bool AutoriserBoutonBas() = 0;
    virtual bool AutoriserBoutonHaut() = 0;
    virtual void ListeChange() = 0;
    virtual bool RequetePassage(std::uint32_t AElement) = 0;
    virtual void DeplacerElement(TComponent* Sender, std::uint32_t ANouvelElementInf,
                                 std::uint32_t ANouvelElementSup) = 0;
    virtual String InfoDragDestination(TComponent* Sender, std::int32_t ACol,
                                       std::int32_t ARow) = 0;
    virtual String InfoDragOrigine(TComponent* Sender, std::int32_t ACol, std::int32_t ARow) = 0;
};

}  // namespace vx
