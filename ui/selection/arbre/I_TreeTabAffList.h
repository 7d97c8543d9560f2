#pragma once
// What a tree list asks of its table of nodes beyond the grid's data
// source: building and reshaping the tree, walking it, expanding, check
// marks, batches. The grid's own questions (rows, expansion, grouping
// rows) go through the table's interfaceur (IInterfaceurListe).

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/core/Interface.h"
#include "ui/selection/arbre/TypeTreeNode.h"

namespace vx {

class ITreeTabAffList : public IInterface {
public:
    static constexpr TGUID IID = Guid("{412E288C-9A2A-40D9-8A1A-AC17A8AEA31C}");

    // APosition 2: first among the parent's children, 3: last (anything
    // else leaves the node out of the children). 0 when the parent is not
    // a node (0 is the root) or the table refused the node.
    virtual std::uint32_t AjouterFils(std::uint32_t ANumeroPere, std::int32_t APosition,
                                      const TypeTreeNode& ANoeud) = 0;
    // Next to ANumeroRef: 0 before, 1 after, 2 first, 3 last of its
    // siblings. 0 when ANumeroRef is not a node.
    virtual std::uint32_t InsererNoeud(std::uint32_t ANumeroRef, std::int32_t APosition,
                                       const TypeTreeNode& ANoeud) = 0;
    virtual std::uint32_t NumeroDeLigne(std::int32_t ALigne) = 0;
    virtual std::int32_t LigneDeNumero(std::uint32_t ANumero) = 0;
    virtual void CustomSortNode(std::uint32_t ANumero, bool ARafraichir) = 0;
    virtual std::int32_t GetIndexDansParent(std::uint32_t ANumero) = 0;
    virtual std::int32_t GetNombreFils(std::uint32_t ANumero) = 0;
    virtual std::int32_t GetNiveau(std::uint32_t ANumero) = 0;
    virtual std::uint32_t GetPremierFils(std::uint32_t ANumero) = 0;
    virtual std::uint32_t GetDernierFils(std::uint32_t ANumero) = 0;
    virtual std::uint32_t GetDernierNoeud() = 0;
    virtual std::uint32_t GetFrereSuivant(std::uint32_t ANumero) = 0;
    virtual std::uint32_t GetFrerePrecedent(std::uint32_t ANumero) = 0;
    virtual std::int32_t GetNombreNoeuds() = 0;
    virtual std::int32_t GetNombreLignes() = 0;
    virtual std::uint32_t GetPremierNoeud() = 0;
    virtual bool EstEnMiseAJour() = 0;
    virtual std::vector<std::uint32_t> GetNumerosNoeuds() = 0;
    virtual std::uint32_t GetNumeroPere(std::uint32_t ANumero) = 0;
    virtual void Replier(std::uint32_t ANumero, bool ARecursif) = 0;
    virtual void Deplier(std::uint32_t ANumero, bool ARecursif) = 0;
    virtual void DeplierAscendants(std::uint32_t ANumero) = 0;
    virtual void SetActif(std::uint32_t ANumero, bool AActif) = 0;
    virtual void SupprimerNoeuds(std::span<const std::uint32_t> ANumeros) = 0;
    virtual bool DebutMiseAJour() = 0;
    virtual bool FinMiseAJour() = 0;
    virtual void Vider() = 0;
    // AMode 2: into ANumeroCible; 0: before it; anything else: after it.
    virtual bool DeplacerNoeud(std::uint32_t ANumero, std::uint32_t ANumeroCible,
                               std::int32_t AMode) = 0;
    // ASens 1: down one place among the siblings, -1: up one.
    virtual bool MonterDescendre(std::uint32_t ANumero, std::int32_t ASens) = 0;
    virtual void GetDeplacementsPossibles(std::uint32_t ANumero, bool& AVersLeBas,
                                          bool& AVersLeHaut) = 0;
    virtual bool PeutChangerDeploiement(std::uint32_t ANumero, const TypeTreeNode& ANoeud) = 0;
    virtual void CocherNoeud(std::uint32_t ANumero, bool ACoche, bool AParPropagation) = 0;
    virtual bool LireNoeud(std::uint32_t ANumero, TypeTreeNode& ANoeud) = 0;
    virtual void ModifierNoeud(std::uint32_t ANumero, const TypeTreeNode& ANoeud) = 0;
    virtual TypeTreeNode GetRacine() = 0;
    virtual void SetRacine(const TypeTreeNode& ANoeud) = 0;

protected:
    ~ITreeTabAffList() = default;
};

}  // namespace vx
