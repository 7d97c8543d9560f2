#pragma once
// A table of articles that knows how to be shown in a grid: which of its
// record fields hold the rank, the visibility, the parent article, whether
// an article can be expanded and whether it is, and which fields are its
// reference keys. It keeps the index that turns articles into grid rows,
// expands and folds tree nodes, finds rows from keys and tells the grid of
// every change of its articles.
//
// The grid reaches it only through IInterfaceurListe, served by a small
// companion (TInterfaceurListe) whose operations are callbacks: other
// contents fill those callbacks with operations of their own.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "database/tables/ChampsCalcules.h"
#include "database/tables/CustomXi.h"
#include "database/tables/IndexComparaison.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/lists/InterfaceurListe.h"

namespace vx {

class TInterfaceurListe : public Implements<TObjetInterfacable, IGetCustomXi, IInterfaceurListe> {
public:
    // Freed with its last reference; both sort directions ascending.
    explicit TInterfaceurListe(TCustomXi* ATable);

    // The operations a content serves; an operation left unset answers
    // False, 0 or nothing.
    struct TRappels {
        std::function<bool(std::uint32_t, TypeInfoCumul&)> GetInfosCumul;
        std::function<bool(std::uint32_t, bool, bool&, TNumerosXi&)> ModifierDeploiement;
        std::function<bool(std::span<const std::uint32_t>, bool, bool&, TNumerosXi&)>
            ModifierDeploiementArticles;
        std::function<bool(bool, bool&, TNumerosXi&)> ModifierDeploiementTous;
        std::function<bool()> EstToutDeploye;
        std::function<TNumerosXi(std::uint32_t, bool, bool)> GetNumerosFils;
        std::function<std::uint32_t(std::uint32_t)> GetNumeroPere;
        std::function<bool(std::uint32_t)> APourFils;
        std::function<bool()> AvecCles;
        std::function<std::int32_t(std::uint32_t)> LigneDeCle;
        std::function<TLignesListe(std::span<const std::uint32_t>)> LignesDeCles;
        std::function<std::int32_t(std::span<const std::uint32_t>)> LigneDeCles;
        std::function<TLignesListe(std::span<const TClesArticle>)> LignesDeTuples;
        std::function<std::uint32_t(std::int32_t)> GetCleDeLigne;
        std::function<TClesArticle(std::span<const std::int32_t>)> GetPremieresClesDeLignes;
        std::function<TClesArticle(std::int32_t)> GetClesDeLigne;
        std::function<std::vector<TClesArticle>(std::span<const std::int32_t>)> GetClesDeLignes;
    };
    TRappels Rappels;

    // The operations of a flat content whose rows (from 1) each have one
    // key: what the grid asks of rows and keys, from the two conversions
    // (0 for a row or key that is not there).
    void ServirLignesPlates(std::function<std::uint32_t(std::int32_t)> ACleDeLigne,
                            std::function<std::int32_t(std::uint32_t)> ALigneDeCle);

    // The served table goes: every operation answers as for an empty
    // content from then on, whoever still holds the interface.
    void Detacher();

    // --- IGetCustomXi ----------------------------------------------------------------
    TCustomXi* GetCustomXi() override { return FTable; }

    // --- IInterfaceurListe -------------------------------------------------------------
    TSensTri GetSensTri() override { return FSensTri; }
    void SetSensTri(TSensTri ASens) override { FSensTri = ASens; }
    bool GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) override;
    bool ModifierDeploiement(std::uint32_t ANumero, bool ADeployer, bool& AEtatSelection,
                             TNumerosXi& ANumeros) override;
    bool ModifierDeploiementArticles(std::span<const std::uint32_t> ANumeros, bool ADeployer,
                                     bool& AEtatSelection,
                                     TNumerosXi& ANumerosASelectionner) override;
    bool ModifierDeploiementTous(bool ADeployer, bool& AEtatSelection,
                                 TNumerosXi& ANumeros) override;
    bool EstToutDeploye() override;
    TNumerosXi GetNumerosFils(std::uint32_t ANumeroPere, bool AFilsDirects, bool ATrier) override;
    std::uint32_t GetNumeroPere(std::uint32_t ANumero) override;
    bool APourFils(std::uint32_t ANumero) override;
    bool ArticleExiste(std::uint32_t ANumero) override;
    TIndexComparaison_* GetIndexComparaison() override { return FIndex; }
    void SetIndexComparaison(TIndexComparaison_* AIndex) override { FIndex = AIndex; }
    bool EstModeArborescent() override { return FModeArborescent; }
    void SetModeArborescent(bool AValeur) override { FModeArborescent = AValeur; }
    TSurModificationInterfaceur GetSurModification() override { return FSurModification; }
    void SetSurModification(TSurModificationInterfaceur AEvent) override {
        FSurModification = std::move(AEvent);
    }
    TSurLiberationInterfaceur GetSurLiberation() override { return FSurLiberation; }
    void SetSurLiberation(TSurLiberationInterfaceur AEvent) override {
        FSurLiberation = std::move(AEvent);
    }
    TSurChangementColonnes GetSurChangementColonnes() override { return FSurChangementColonnes; }
    void SetSurChangementColonnes(TSurChangementColonnes AEvent) override {
        FSurChangementColonnes = std::move(AEvent);
    }
    RefPtr<IDrawControlManager> GetDrawControlManager() override { return FDrawControlManager; }
    void SetDrawControlManager(RefPtr<IDrawControlManager> AManager) override {
        FDrawControlManager = std::move(AManager);
    }
    RefPtr<ISelectionManager> GetSelectionManager() override { return FSelectionManager; }
    void SetSelectionManager(RefPtr<ISelectionManager> AManager) override {
        FSelectionManager = std::move(AManager);
    }
    bool AvecCles() override;
    std::int32_t LigneDeCle(std::uint32_t AValeur) override;
    TLignesListe LignesDeCles(std::span<const std::uint32_t> AValeurs) override;
    std::int32_t LigneDeCles(std::span<const std::uint32_t> AValeurs) override;
    TLignesListe LignesDeTuples(std::span<const TClesArticle> ATuples) override;
    std::uint32_t GetCleDeLigne(std::int32_t ALigne) override;
    TClesArticle GetPremieresClesDeLignes(std::span<const std::int32_t> ALignes) override;
    TClesArticle GetClesDeLigne(std::int32_t ALigne) override;
    std::vector<TClesArticle> GetClesDeLignes(std::span<const std::int32_t> ALignes) override;

private:
    TCustomXi* FTable;
    TIndexComparaison_* FIndex = nullptr;
    bool FModeArborescent = false;
    RefPtr<IDrawControlManager> FDrawControlManager;
    RefPtr<ISelectionManager> FSelectionManager;
    TSurModificationInterfaceur FSurModification;
    TSurLiberationInterfaceur FSurLiberation;
    TSurChangementColonnes FSurChangementColonnes;
    TSensTri FSensTri{1, 1};
};

// The hook a table installs on itself to tell its grid of every change,
// through the interfaceur's modification event as it stands at that moment.
class THookXiModification : public THookXi {
public:
    THookXiModification(TCustomXi* AXi, TInterfaceurListe* AInterfaceur)
        : THookXi(AXi), FInterfaceur(AInterfaceur) {}

    void ApresAjout(std::uint32_t ANumero) override;
    void ApresModification(std::uint32_t ANumero) override;
    void ApresSuppression(std::span<const std::uint32_t> ANumeros) override;
    void AvantVidage() override;
    // A lot of writes is one notice: kind 1, every changed article.
    bool AccepterLot(const TLotModificationsXi&) override { return true; }
    void ApresLot(const TLotModificationsXi& ALot) override;
    std::unique_ptr<TObject> SauvegarderEtat() override { return nullptr; }
    // A rollback changes the records as well.
    void RestaurerEtat(TObject*) override {
        if (FSurChangement) FSurChangement(nullptr);
    }
    void ValiderEtat(TObject*) override {}

    // No more notices (the table is going).
    void Detacher() { FInterfaceur = nullptr; }
    // Called at every change of the table, before its notice: with the lot
    // after a lot (whatever it changed), nil otherwise.
    void SetSurChangement(std::function<void(const TLotModificationsXi*)> ASurChangement) {
        FSurChangement = std::move(ASurChangement);
    }

private:
    void Signaler(std::span<const std::uint32_t> ANumeros, std::int32_t AGenre);

    TInterfaceurListe* FInterfaceur;
    std::function<void(const TLotModificationsXi*)> FSurChangement;
};

class TXiTableAffListe_ : public TCustomXi {
public:
    explicit TXiTableAffListe_(TProcDecrireArticle ADecrireArticle);

    RefPtr<IInterfaceurListe> GetInterfaceur() const { return FInterfaceur.get(); }
    TInterfaceurListe* Interfaceur() const { return FInterfaceur.get(); }

    // Binds the roles by field name: the parent (a Cardinal), expandable,
    // expanded and visible (Booleans) and the rank field; a name that is
    // empty, unknown or of another type leaves its role unbound. The tree
    // mode is on exactly when a parent name is given. A new sort index over
    // the rank, holding only the visible articles, gives the rows.
    void DefinirChampsArborescence(const String& AChampParente, const String& AChampDeployable,
                                   const String& AChampDeploiement, const String& AChampValeurTri,
                                   const String& AChampVisibilite);

    // --- Virtual operations ------------------------------------------------------------
    virtual void SurChangementColonnesAffichees(const std::vector<String>& /*AColonnes*/) {}
    virtual bool EstLigneAffichable(std::uint32_t ANumero);
    // Which articles may be shown at all.
    virtual bool AccepterArticle(std::uint32_t ANumero, const void* AContenu) = 0;
    // The order of two records, for the rank.
    virtual int ComparerPourTri(const void* AContenu1, const void* AContenu2) = 0;
    virtual bool EstDeployable(std::uint32_t ANumero, const void* AContenu);
    virtual void SurDeploiementArticle(std::uint32_t /*ANumero*/, const void* /*AContenu*/,
                                       bool /*ADeployer*/) {}
    virtual bool GetInfosCumul(std::uint32_t /*ANumero*/, TypeInfoCumul& /*AInfos*/) {
        return false;
    }
    virtual bool ModifierDeploiement(std::uint32_t ANumero, bool ADeployer, bool& AEtatSelection,
                                     TNumerosXi& ANumeros);
    virtual bool ModifierDeploiementTous(bool ADeployer, bool& AEtatSelection,
                                         TNumerosXi& ANumeros);
    virtual TNumerosXi GetNumerosFils(std::uint32_t ANumeroPere, bool AFilsDirects, bool ATrier);
    virtual bool APourFils(std::uint32_t ANumeroPere);
    virtual std::uint32_t GetNumeroPere(std::uint32_t ANumero);
    virtual bool EstModeArborescent();
    // Stores the flag, then recomputes the visibility and the ranks.
    virtual void SetModeArborescent(bool AValeur);
    virtual bool EstToutDeploye();
    // The articles the grid is to select after an expansion change.
    virtual void GetNumerosASelectionner(bool& /*AEtatSelection*/, TNumerosXi& ANumeros) {
        ANumeros.clear();
    }

    bool ModifierDeploiementArticles(std::span<const std::uint32_t> ANumeros, bool ADeployer,
                                     bool& AEtatSelection, TNumerosXi& ANumerosASelectionner);

    // --- Indexes and derived fields ----------------------------------------------------
    TIndexComparaison_* GetIndexComparaison() const { return FInterfaceur->GetIndexComparaison(); }
    void SetIndexComparaison(TIndexComparaison_* AIndex) {
        FInterfaceur->SetIndexComparaison(AIndex);
    }
    // The rank field in force: the tree one in tree mode (when there is
    // one), else the flat one; nil before the roles are bound.
    RefPtr<IChampTri> GetIndexCourant() const;
    // Built on first use; nil when no visibility field is bound.
    RefPtr<IMajChampBool> GetFiltreLignesVisibles();
    // Built on first use; nil when no parent field is bound.
    TIndexComparaison_* GetIndexComparaisonParent();
    // +1 or -1, for sort key 1 or 2.
    std::int8_t GetSigneTri(std::int32_t ACle) const;
    // The visibility, then the ranks, computed again: the rows after
    // articles were added or changed.
    void RecalculerLignes();

    // --- Records -----------------------------------------------------------------------
    bool EstDeploye(const void* AContenu) const;
    void SetDeploye(void* AContenu, bool AValeur) const;
    bool EstVisible(const void* AContenu) const;
    // Sets the expansion of an expandable article and writes it back; True
    // only when the table took the change.
    bool ChangerDeploiement(std::uint32_t ANumero, void* AContenu, bool ADeployer);

    // Rows and articles through the current sort index (0 when none).
    std::uint32_t NumeroDeLigne(std::int32_t ALigne) const;
    std::int32_t LigneDeNumero(std::uint32_t ANumero) const;

    // --- Keys --------------------------------------------------------------------------
    bool AvecCles() const { return !FChampsCles.empty(); }
    std::int32_t LigneDeCle(std::uint32_t AValeur);
    TLignesListe LignesDeCles(std::span<const std::uint32_t> AValeurs);
    std::int32_t LigneDeCles(std::span<const std::uint32_t> AValeurs);
    TLignesListe LignesDeTuples(std::span<const TClesArticle> ATuples);
    std::uint32_t GetCleDeLigne(std::int32_t ALigne);
    TClesArticle GetPremieresClesDeLignes(std::span<const std::int32_t> ALignes);
    TClesArticle GetClesDeLigne(std::int32_t ALigne);
    std::vector<TClesArticle> GetClesDeLignes(std::span<const std::int32_t> ALignes);

    const TInfoChamp* ChampParent() const { return FChampParent; }
    const TInfoChamp* ChampDeploiement() const { return FChampDeploiement; }
    const TInfoChamp* ChampVisibilite() const { return FChampVisibilite; }

protected:
    ~TXiTableAffListe_() override;
    // The grid first, then the hook and the interfaceur, before the table.
    void BeforeDestruction() override;
    bool ObtenirInterface(const TGUID& AIid, void*& AObjet) override;

    // The reference keys, in order: Cardinal fields (others are ignored).
    void DefinirChampsCles(const std::vector<String>& AChamps);
    // A display adapter answers expandability through the deployable field.
    void SetLieAdaptateur(bool AValeur) { FLieAdaptateur = AValeur; }

private:
    // The rows of the articles whose key fields equal the values (the
    // first ones; the others 0), appended (rows 0 skipped).
    void AjouterLignesDeCles(std::span<const std::uint32_t> AValeurs, TLignesListe& ALignes);
    TIndexComparaison_* GetIndexCles();
    // The visibility computed again in one lot, the rank order given to the
    // rows' index (it then takes the rows coming back without a sort).
    void RecalculerFiltre();
    // The expansion of those of ANumeros that can change, written in one
    // lot, then SurDeploiementArticle for each in order; False, with nothing
    // written, when the table takes no lot.
    bool ChangerDeploiementEnLot(std::span<const std::uint32_t> ANumeros, bool ADeployer,
                                 bool& AChange);
    // Moves the notices after the indexes made since.
    void MettreHookEnDernier();
    // The record of a live article, nil otherwise (read for every article
    // when the rows are computed: no detour through the general lookup).
    const void* ContenuSiExiste(std::uint32_t ANumero) const {
        return ArticleExiste(ANumero) ? GetContenuDirect(ANumero) : nullptr;
    }

    // While the visibility is computed in tree mode: for each article
    // computed so far in that pass, by slot, whether it shows its children
    // (2: visible and expanded, 1: not, 0: not computed yet), so that its
    // children do not read its record again. Any change the table is told
    // of meanwhile empties it (the records then say more).
    std::vector<std::uint8_t> FMontreFils;
    // The changes the table told of so far, and the lot told last (nil when
    // the last change was not a lot): nothing changed since a lot when the
    // count moved by that lot's notice alone.
    std::uint64_t FChangements = 0;
    const TLotModificationsXi* FDernierLot = nullptr;

    RefPtr<TInterfaceurListe> FInterfaceur;
    THookXiModification* FHook = nullptr;
    RefPtr<IMajChampBool> FFiltre;
    RefPtr<IChampTri> FChampTriPlat;
    RefPtr<IChampTri> FChampTriArbre;
    const TInfoChamp* FChampParent = nullptr;
    const TInfoChamp* FChampDeployable = nullptr;
    const TInfoChamp* FChampDeploiement = nullptr;
    const TInfoChamp* FChampVisibilite = nullptr;
    const TInfoChamp* FChampValeurTri = nullptr;
    std::vector<const TInfoChamp*> FChampsCles;
    TIndexComparaison_* FIndexParent = nullptr;
    TIndexComparaison_* FIndexCles = nullptr;
    bool FLieAdaptateur = false;
};

}  // namespace vx
