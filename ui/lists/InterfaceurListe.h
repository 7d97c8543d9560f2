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
#include <vector>

#include "database/tables/HookXi.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "ui/lists/InfoCumul.h"

namespace vx {

class TCustomXi;
class TIndexComparaison_;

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

// The factory of controls drawn inside cells, served by the grid engine and
// the list panel. Its operations come with the drawn controls of the grid;
// the data source only keeps the reference the grid gives it.
class IDrawControlManager : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8A359B96-55B7-437C-A25D-4A513AE6C697}");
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
