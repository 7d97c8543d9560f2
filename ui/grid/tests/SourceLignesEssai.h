#pragma once
// A data source for the grid's tests and benchmark: data row n is key n, with no
// grouping rows, no tree and no table; the sort directions are set by the
// test (both ascending at first).

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/lists/InterfaceurListe.h"

namespace vx::tests {

class TSourceLignesEssai : public Implements<TObjetInterfacable, IInterfaceurListe> {
public:
    TSensTri GetSensTri() override { return FSens; }
    void SetSensTri(TSensTri ASens) override { FSens = ASens; }
    bool GetInfosCumul(std::uint32_t, TypeInfoCumul& AInfos) override {
        AInfos = {};
        return false;
    }
    bool ModifierDeploiement(std::uint32_t, bool, bool&, TNumerosXi&) override { return false; }
    bool ModifierDeploiementArticles(std::span<const std::uint32_t>, bool, bool&,
                                     TNumerosXi&) override {
        return false;
    }
    bool ModifierDeploiementTous(bool, bool&, TNumerosXi&) override { return false; }
    bool EstToutDeploye() override { return true; }
    TNumerosXi GetNumerosFils(std::uint32_t, bool, bool) override { return {}; }
    std::uint32_t GetNumeroPere(std::uint32_t) override { return 0; }
    bool APourFils(std::uint32_t) override { return false; }
    bool ArticleExiste(std::uint32_t ANumero) override { return ANumero != 0; }
    TIndexComparaison_* GetIndexComparaison() override { return nullptr; }
    void SetIndexComparaison(TIndexComparaison_*) override {}
    bool EstModeArborescent() override { return false; }
    void SetModeArborescent(bool) override {}
    TSurModificationInterfaceur GetSurModification() override { return FSurModification; }
    void SetSurModification(TSurModificationInterfaceur AEvent) override {
        FSurModification = std::move(AEvent);
    }
    TSurLiberationInterfaceur GetSurLiberation() override { return FSurLiberation; }
    void SetSurLiberation(TSurLiberationInterfaceur AEvent) override {
        FSurLiberation = std::move(AEvent);
    }
    TSurChangementColonnes GetSurChangementColonnes() override { return {}; }
    void SetSurChangementColonnes(TSurChangementColonnes) override {}
    RefPtr<IDrawControlManager> GetDrawControlManager() override { return FDrawControls; }
    void SetDrawControlManager(RefPtr<IDrawControlManager> AManager) override {
        FDrawControls = std::move(AManager);
    }
    RefPtr<ISelectionManager> GetSelectionManager() override { return FSelection; }
    void SetSelectionManager(RefPtr<ISelectionManager> AManager) override {
        FSelection = std::move(AManager);
    }
    bool AvecCles() override { return true; }
    std::int32_t LigneDeCle(std::uint32_t AValeur) override {
        return static_cast<std::int32_t>(AValeur);
    }
    TLignesListe LignesDeCles(std::span<const std::uint32_t> AValeurs) override {
        return {AValeurs.begin(), AValeurs.end()};
    }
    std::int32_t LigneDeCles(std::span<const std::uint32_t> AValeurs) override {
        return AValeurs.empty() ? 0 : static_cast<std::int32_t>(AValeurs.back());
    }
    TLignesListe LignesDeTuples(std::span<const TClesArticle> ATuples) override {
        TLignesListe lignes;
        for (const TClesArticle& t : ATuples)
            lignes.push_back(t.empty() ? 0 : static_cast<std::int32_t>(t.back()));
        return lignes;
    }
    std::uint32_t GetCleDeLigne(std::int32_t ALigne) override {
        return static_cast<std::uint32_t>(ALigne);
    }
    TClesArticle GetPremieresClesDeLignes(std::span<const std::int32_t> ALignes) override {
        return {ALignes.begin(), ALignes.end()};
    }
    TClesArticle GetClesDeLigne(std::int32_t ALigne) override {
        return {static_cast<std::uint32_t>(ALigne)};
    }
    std::vector<TClesArticle> GetClesDeLignes(std::span<const std::int32_t> ALignes) override {
        std::vector<TClesArticle> cles;
        for (const std::int32_t l : ALignes) cles.push_back({static_cast<std::uint32_t>(l)});
        return cles;
    }

private:
    TSensTri FSens{1, 1};
    TSurModificationInterfaceur FSurModification;
    TSurLiberationInterfaceur FSurLiberation;
    RefPtr<IDrawControlManager> FDrawControls;
    RefPtr<ISelectionManager> FSelection;
};

}  // namespace vx::tests
