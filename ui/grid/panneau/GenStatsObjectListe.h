#pragma once
// TGenStatsObjectListe: the statistics object of a grid. It answers the
// statistics engine's questions from the grid engine it serves (its
// visible columns, their cells, the names of cells and levels) and shows
// on the grid where a statistic came from (the highlighted columns, the
// framed cells).
//
// Positions are the grid's: a column's position is its grid column (the
// X of its cells' FCellPos), a cell's Y is its grid row.
//
// The list panel makes it when its spreadsheet mode first needs it and
// cuts it from the grid (Detacher) before the grid goes; a cut object
// answers like a grid without columns.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "ui/lists/StatistiquesListe.h"

namespace vx {

class TVelmontListe;

VX_RESOURCESTRING(VXSkinListe_RS_Lvl, u"Niveau %d");

class TGenStatsObjectListe : public TGenStatsObject {
public:
    explicit TGenStatsObjectListe(TVelmontListe* AListe);

    bool PreparerCellulesColonne(TAbstractInfoColonneBase* AColonne) override;
    void GetColonnes(TColonnesStats& AColonnes, String& ANomTri1, String& ANomTri2) override;
    String GetNomCellule(TPoint APosition) override;
    TAbstractInfoColonneBase* GetColonne(std::int32_t APosition) override;
    std::vector<String> GetNomsNiveaux() override;
    void MettreEnEvidence(TAbstractInfoColonneBase* AColonneDonnees,
                          TAbstractInfoColonneBase* AColonneLibelles) override;
    void MarquerCellules(std::span<const TPoint> ACellules) override;

    void Detacher() { FListe = nullptr; }

protected:
    ~TGenStatsObjectListe() override = default;

private:
    TVelmontListe* FListe;  // not owned

    // The grid column of a visible column, -1 when it is not one.
    std::int32_t PositionVisible(const TAbstractInfoColonneBase* AColonne) const;
};

}  // namespace vx
