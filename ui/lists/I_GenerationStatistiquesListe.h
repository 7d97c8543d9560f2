#pragma once
// The contracts between a list, its statistics generator and the statistics
// pages.
//
// IDataSourceListe: operations 1 to 7 are what the list tells the generator
// (its columns, cell names, highlighting); 8 and 9 are the generator's own.
// The slot order is fixed: the pages and the list are written against it.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/lists/InfosCell.h"

class QWidget;

namespace vx {

class TAbstractInfoColonneBase;

using TColonnesStats = std::vector<TAbstractInfoColonneBase*>;

class IDataSourceListe : public IInterface {
public:
    static constexpr TGUID IID = Guid("{24D2F7A6-5561-45EC-B997-638061354ECD}");

    // Fills the column's FStatInfosCell with its cells when it is empty and
    // sets its FStatTypeCell; False when the column is not the list's.
    virtual bool PreparerCellulesColonne(TAbstractInfoColonneBase* AColonne) = 0;  // 1
    // All the columns in display order (the X of a cell's FCellPos is its
    // column's position), and the names of the columns of sort keys 1 and 2.
    virtual void GetColonnes(TColonnesStats& AColonnes, String& ANomTri1,
                             String& ANomTri2) = 0;  // 2
    // The cell's name in spreadsheet style ("B12").
    virtual String GetNomCellule(TPoint APosition) = 0;                        // 3
    virtual TAbstractInfoColonneBase* GetColonne(std::int32_t APosition) = 0;  // 4
    // Nine names, for levels 1 to 9.
    virtual std::vector<String> GetNomsNiveaux() = 0;  // 5
    virtual void MettreEnEvidence(TAbstractInfoColonneBase* AColonneDonnees,
                                  TAbstractInfoColonneBase* AColonneLibelles) = 0;  // 6
    virtual void MarquerCellules(std::span<const TPoint> ACellules) = 0;            // 7
    // ACellules null: only the level is kept.
    virtual void GenererStats(std::int32_t ANiveau,
                              const std::vector<TypeInfosCell>* ACellules) = 0;  // 8
    virtual void Vider() = 0;                                                    // 9
};

// A statistics page. The list that opened the window keeps it while it is
// open and frees it (Liberer), its close callback reset first. When the user
// closes the window, the window calls the callback and the list forgets it
// at once, but frees it only after the callback has returned; so the window
// neither frees itself when it closes nor expects the callback reset while
// it runs.
class IFicheStats : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D9B48DDB-5A05-4AEC-B21E-E0C05AB43D6F}");
    virtual void Actualiser() = 0;
    virtual void Vider() = 0;
    virtual void SignalerSelectionEnCours() = 0;
    virtual bool AvecDonnees() = 0;
    virtual QWidget* GetFiche() = 0;
    // Called by the window when the user closes it (nil: nobody listens).
    virtual void SetSurFermeture(std::function<void()> ASurFermeture) = 0;
    // Closes and frees the window; nothing is called back afterwards, and a
    // second call does nothing.
    virtual void Liberer() = 0;
};

class IInstanciateurStatistiquesListe : public IInterface {
public:
    static constexpr TGUID IID = Guid("{372E50A6-B275-4D43-A2F3-AE7CBA8C337E}");
    virtual RefPtr<IFicheStats> CreerFicheStats(QWidget* AControle,
                                                const RefPtr<IDataSourceListe>& ASource) = 0;
};

// Set by the application at start-up; a list offers its spreadsheet and
// statistics mode only when it is set.
RefPtr<IInstanciateurStatistiquesListe>& InstanciateurStatsGlobal();

}  // namespace vx
