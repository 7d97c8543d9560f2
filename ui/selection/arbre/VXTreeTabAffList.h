#pragma once
// TTableAffTreeList: the data side of a tree list. A table of nodes that
// keeps for each node its parent and its ordered children, numbers the
// nodes in depth-first display order, shows a node while every ancestor is
// expanded, carries check marks through the family, and moves, inserts,
// sorts and deletes nodes. The grid's rows are the visible nodes in
// display order.
//
// Every structural change refreshes the computed fields (ranks, depths,
// visibility), then the check marks, then tells the listener; a batch
// (DebutMiseAJour ... FinMiseAJour) holds every refresh back until it
// closes, and the work of one operation over many nodes (expanding all,
// expanding a branch) is refreshed once at its end.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "ui/selection/arbre/I_TreeTabAffList.h"
#include "ui/selection/tables/XiTableAffListeType.h"

namespace vx {

class TTableAffTreeList;

// Before expanding or collapsing a node, or when an expanded node lost its
// last child: the handler may set AAccepter to False (for the last: to
// keep the node expanded); before expanding, it may also load children.
using TEvenementNoeudTree = std::function<void(TTableAffTreeList* ATable, std::uint32_t ANumero,
                                               TypeTreeNode& ANoeud, bool& AAccepter)>;
// After a node's check mark was written; the handler may change the
// record, which is written again.
using TEvenementCocheTree = std::function<void(TTableAffTreeList* ATable, std::uint32_t ANumero,
                                               TypeTreeNode& ANoeud, bool AParPropagation)>;
// Before nodes go (every node about to go, descendants included).
using TEvenementSuppressionTree = std::function<void(
    TTableAffTreeList* ATable, std::span<const std::uint32_t> ANumeros, bool& AAccepter)>;

class TTableAffTreeList : public Implements<TXiTableAffListe<TypeTreeNode>, ITreeTabAffList> {
public:
    TTableAffTreeList();

    TEvenementNoeudTree SurAvantDeplier;
    TEvenementNoeudTree SurAvantReplier;
    TEvenementNoeudTree SurNoeudSansFils;
    TEvenementCocheTree SurChangementCoche;
    TEvenementSuppressionTree SurAvantSuppression;
    // Called after every refresh.
    void SetEcouteurRafraichissement(std::function<void()> AEcouteur) {
        FEcouteur = std::move(AEcouteur);
    }

    // The greatest depth and the greatest number of left pictures of any
    // node, as of the last refresh.
    std::int32_t GetNiveauMax() const { return FNiveauMax; }
    std::int32_t GetNombreImagesGaucheMax() const { return FImagesGaucheMax; }
    // The last top-level node, its last child, that child's last child...
    const std::vector<std::uint32_t>& GetDerniereBranche() const { return FDerniereBranche; }

    // --- ITreeTabAffList ---------------------------------------------------------------
    std::uint32_t AjouterFils(std::uint32_t ANumeroPere, std::int32_t APosition,
                              const TypeTreeNode& ANoeud) override;
    std::uint32_t InsererNoeud(std::uint32_t ANumeroRef, std::int32_t APosition,
                               const TypeTreeNode& ANoeud) override;
    std::uint32_t NumeroDeLigne(std::int32_t ALigne) override;
    std::int32_t LigneDeNumero(std::uint32_t ANumero) override;
    void CustomSortNode(std::uint32_t ANumero, bool ARafraichir) override;
    std::int32_t GetIndexDansParent(std::uint32_t ANumero) override;
    std::int32_t GetNombreFils(std::uint32_t ANumero) override;
    std::int32_t GetNiveau(std::uint32_t ANumero) override;
    std::uint32_t GetPremierFils(std::uint32_t ANumero) override;
    std::uint32_t GetDernierFils(std::uint32_t ANumero) override;
    std::uint32_t GetDernierNoeud() override;
    std::uint32_t GetFrereSuivant(std::uint32_t ANumero) override;
    std::uint32_t GetFrerePrecedent(std::uint32_t ANumero) override;
    std::int32_t GetNombreNoeuds() override { return GetNombreArticles(); }
    std::int32_t GetNombreLignes() override;
    std::uint32_t GetPremierNoeud() override;
    bool EstEnMiseAJour() override { return FEnMiseAJour; }
    std::vector<std::uint32_t> GetNumerosNoeuds() override { return GetNumerosArticles(); }
    std::uint32_t GetNumeroPere(std::uint32_t ANumero) override;
    void Replier(std::uint32_t ANumero, bool ARecursif) override;
    void Deplier(std::uint32_t ANumero, bool ARecursif) override;
    void DeplierAscendants(std::uint32_t ANumero) override;
    void SetActif(std::uint32_t ANumero, bool AActif) override;
    void SupprimerNoeuds(std::span<const std::uint32_t> ANumeros) override;
    bool DebutMiseAJour() override;
    bool FinMiseAJour() override;
    void Vider() override;
    bool DeplacerNoeud(std::uint32_t ANumero, std::uint32_t ANumeroCible,
                       std::int32_t AMode) override;
    bool MonterDescendre(std::uint32_t ANumero, std::int32_t ASens) override;
    void GetDeplacementsPossibles(std::uint32_t ANumero, bool& AVersLeBas,
                                  bool& AVersLeHaut) override;
    bool PeutChangerDeploiement(std::uint32_t ANumero, const TypeTreeNode& ANoeud) override;
    void CocherNoeud(std::uint32_t ANumero, bool ACoche, bool AParPropagation) override;
    bool LireNoeud(std::uint32_t ANumero, TypeTreeNode& ANoeud) override;
    void ModifierNoeud(std::uint32_t ANumero, const TypeTreeNode& ANoeud) override;
    TypeTreeNode GetRacine() override { return FRacine; }
    void SetRacine(const TypeTreeNode& ANoeud) override { FRacine = ANoeud; }

    // --- The grid's questions ----------------------------------------------------------
    bool GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) override;
    bool ModifierDeploiement(std::uint32_t ANumero, bool ADeployer, bool& AEtatSelection,
                             TNumerosXi& ANumeros) override;
    bool ModifierDeploiementTous(bool ADeployer, bool& AEtatSelection,
                                 TNumerosXi& ANumeros) override;
    bool EstToutDeploye() override;
    // The loaded children in order (of the root for 0); [0] for a node
    // that has children not loaded yet.
    TNumerosXi GetNumerosFils(std::uint32_t ANumeroPere, bool AFilsDirects, bool ATrier) override;
    bool APourFils(std::uint32_t ANumeroPere) override;

    // The refresh parts: ranks and depths, visibility, check marks.
    static constexpr std::uint8_t cRafraichirNumeros = 1;
    static constexpr std::uint8_t cRafraichirVisibilite = 2;
    static constexpr std::uint8_t cRafraichirCoches = 4;
    static constexpr std::uint8_t cRafraichirTout = 7;

protected:
    ~TTableAffTreeList() override = default;
    void BeforeDestruction() override;

private:
    // A change made over many nodes refreshes once, when the last such
    // change ends (or when the batch closes).
    class TDifferer {
    public:
        explicit TDifferer(TTableAffTreeList& ATable);
        ~TDifferer();
        TDifferer(const TDifferer&) = delete;
        TDifferer& operator=(const TDifferer&) = delete;

    private:
        TTableAffTreeList& FTable;
    };

    void Rafraichir(std::uint8_t AParties);
    void Renumeroter();
    void RafraichirCoches();
    // A copy of the node's record; False for a missing node (0 included).
    bool Lire(std::uint32_t ANumero, TypeTreeNode& ANoeud) const;
    // The children list of a node, of the root for 0; nil for a missing node.
    const TypeListe<std::uint32_t>* Fils(std::uint32_t ANumero) const;
    // Replaces the children list of a node (of the root for 0).
    void EcrireFils(std::uint32_t ANumero, TypeListe<std::uint32_t> AFils);
    void RegleSansFils(std::uint32_t ANumero);
    // The node's mark written, the handler told; False when the handler
    // left another mark than AValeur.
    bool PoserCoche(std::uint32_t ANumero, bool AValeur, bool AParPropagation);
    void CascaderActivation(std::uint32_t ANumero, bool AMarque);
    void Deployer(std::uint32_t ANumero, bool ADeployer, bool ARecursif);
    bool EstDescendantOuLuiMeme(std::uint32_t ANumero, std::uint32_t AAncetre) const;
    static void LibererDocument(THtmlDocument* ADocument);

    TypeTreeNode FRacine;
    TIndexComparaison<TypeTreeNode> FIndexTous;
    TIndexComparaison<TypeTreeNode> FIndexVisibles;
    bool FEnMiseAJour = false;
    std::int32_t FDifferes = 0;
    std::uint8_t FPartiesDifferees = 0;
    std::vector<std::uint32_t> FDerniereBranche;
    std::int32_t FNiveauMax = 0;
    std::int32_t FImagesGaucheMax = 0;
    std::function<void()> FEcouteur;
};

}  // namespace vx
