#pragma once
// TBaseXi: the in-memory side of a database. It holds the client/server
// tables of one base (in declaration order, the rank used everywhere, and
// by table class), its groups of base parameters, its query objects, the
// tables each kind value designates, its transactional objects, the
// publisher of its changes, the managers of initial articles, an extension
// dictionary and the base's cipher. A concrete base declares its content in
// the Declarer... operations, run once by AfterConstruction (make bases
// with CreerBaseXi).
//
// The engine that owns the base sets its name, its transaction side and its
// peer through TSetupBaseXi.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "database/base/PublisherBaseXi.h"
#include "database/base/RequetesXi.h"
#include "database/clientserveur/AssocParGenreValeurEtTable.h"
#include "database/clientserveur/ChiffrementChainesBase.h"
#include "database/clientserveur/XiClientServeur.h"
#include "database/parametres/ParametresBase.h"
#include "foundation/objects/GestionnaireArticlesInitiaux.h"
#include "foundation/objects/Possede.h"
#include "invocation/routage/IInterlocuteur.h"
#include "serialisation/contexte/DictionnaireObjetParClasse.h"
#include "serialisation/extensions/DictionnaireExtensions.h"

namespace vx {

class TBaseXi : public TObject, public TChiffrementChainesBase {
public:
    explicit TBaseXi(std::int32_t AGenre);
    ~TBaseXi() override;
    TBaseXi(const TBaseXi&) = delete;
    TBaseXi& operator=(const TBaseXi&) = delete;

    // Runs the declarations in order, then TerminerDeclarations.
    void AfterConstruction();

    // --- Content -----------------------------------------------------------------
    // The base becomes the owner; each answers the object, for the typed
    // fields of a concrete base.
    template <class T>
    T* AjouterParametresBase(Possede<T> AParametres) {
        T* parametres = AParametres.get();
        InscrireParametresBase(std::move(AParametres));
        return parametres;
    }
    template <class T>
    T* AjouterTable(Possede<T> ATable) {
        T* table = ATable.get();
        InscrireTable(std::move(ATable));
        return table;
    }
    template <class T>
    T* AjouterRequetes(Possede<T> ARequetes) {
        T* requetes = ARequetes.get();
        InscrireRequetes(std::move(ARequetes));
        return requetes;
    }
    std::int32_t GetNombreTables() const { return static_cast<std::int32_t>(FTables.size()); }
    TXiClientServeur_* GetTableParRang(std::int32_t ARang) const { return FTables.at(ARang).get(); }
    // Nil when absent.
    TXiClientServeur_* GetTable(TClassXiCS AClasse) const;
    template <class T>
    T* GetTable() const {
        return static_cast<T*>(GetTable(&typeid(T)));
    }
    const std::vector<Possede<TParametresBase>>& GetParametresBase() const {
        return FParametresBase;
    }
    TAssocParGenreValeurEtTable& Associations() { return FAssociations; }
    TListeObjetsTransactionnels& ObjetsTransactionnels() { return FObjetsTransactionnels; }
    TPublisherBaseXi& Publisher() { return *FPublisher; }
    TDictionnaireExtensions& Extensions() { return *FExtensions; }
    TDictionnaireObjetParClasse& ObjetsParClasse() { return FObjetsParClasse; }
    void EnregistrerObjet(TClass AClasse, ObjetTenu&& AObjet) {
        FObjetsParClasse.EnregistrerObjet(AClasse, std::move(AObjet));
    }
    void EnregistrerReference(TClass AClasse, TObject* AObjet) {
        FObjetsParClasse.EnregistrerReference(AClasse, AObjet);
    }
    void DeEnregistrerObjet(TClass AClasse) { FObjetsParClasse.DeEnregistrerObjet(AClasse); }

    // --- Engine side -------------------------------------------------------------
    IBaseTrans* GetBaseTrans() const { return FBaseTrans; }
    const String& GetNomBase() const { return FNomBase; }
    std::int32_t GetGenre() const { return FGenre; }
    bool EstBaseChargee() const { return FBaseChargee; }
    const RefPtr<IInterlocuteur>& GetInterlocuteur() const { return FInterlocuteur; }
    TGestionnaireInvocateursMultiplesCS* GetGestionnaireInvocateurs() const {
        return FGestionnaireInvocateurs;
    }

    // --- Services of the peer ----------------------------------------------------
    // False without peer or when the peer's proxies do not list it.
    bool TryGetService(const TGUID& AGuid, RefPtr<IInterface>& AService) const;
    // Raises when the service is not listed (or there is no peer).
    RefPtr<IInterface> GetService(const TGUID& AGuid) const;

    // --- Initial articles --------------------------------------------------------
    // Adds or replaces the manager of that table class, and gives it the context.
    void AjouterGestionnaireArticlesInitiaux(TClassXiCS AClasse,
                                             RefPtr<IGestionnaireArticlesInitiaux> AGestionnaire);
    void SetContexteArticlesInitiaux(RefPtr<IContexteArticlesInitiaux> AContexte);
    const RefPtr<IContexteArticlesInitiaux>& GetContexteArticlesInitiaux() const {
        return FContexteArticlesInitiaux;
    }
    // After a table was read (nil class: every table, in table order);
    // AMode True: the third operation of the manager is not called.
    // Failures of the managers are dropped.
    void GererArticlesInitiaux(TClassXiCS AClasse, bool AMode);

    // --- Whole base --------------------------------------------------------------
    void ViderBase();
    void RafraichirReferences();

    // --- Overridable -------------------------------------------------------------
    virtual void SetBaseChargee(bool AValeur) { FBaseChargee = AValeur; }
    virtual void ApresVidage() {}
    virtual void SurInitialisation() {}
    virtual String GetTexte() { return {}; }
    virtual TObject* GetObjet() { return nullptr; }
    virtual void SurChargement() {}
    virtual bool GetAutorisation() { return true; }
    virtual std::vector<TClassXiCS> GetClassesAPurger() { return {}; }
    // Deletes the articles of those tables that nothing references; a
    // deletion that fails is skipped.
    virtual void PurgerArticlesNonReferences();

protected:
    virtual void DeclarerParametresBase() {}
    virtual void DeclarerTables() = 0;
    virtual void DeclarerAssociations() {}
    virtual void DeclarerRequetes() {}
    virtual void DeclarerRequetesVisualisation() {}

private:
    friend class TSetupBaseXi;
    void TerminerDeclarations();
    void InscrireParametresBase(Possede<TParametresBase> AParametres);
    void InscrireTable(Possede<TXiClientServeur_> ATable);
    void InscrireRequetes(Possede<TRequetesXi> ARequetes);

    RefPtr<IInterlocuteur> FInterlocuteur;
    std::unique_ptr<TDictionnaireExtensions> FExtensions;
    TDictionnaireObjetParClasse FObjetsParClasse{true};
    std::map<TClassXiCS, RefPtr<IGestionnaireArticlesInitiaux>> FGestionnairesArticlesInitiaux;
    std::map<TClassXiCS, TXiClientServeur_*> FTablesParClasse;
    std::map<TClassXiCS, TXiClientServeur_*> FTablesParClasseAnnexe;
    bool FBaseChargee = false;
    RefPtr<IContexteArticlesInitiaux> FContexteArticlesInitiaux;
    std::int32_t FGenre;
    String FNomBase;
    IBaseTrans* FBaseTrans = nullptr;  // the engine, which owns the base
    TListeObjetsTransactionnels FObjetsTransactionnels;
    std::vector<Possede<TParametresBase>> FParametresBase;
    std::vector<Possede<TXiClientServeur_>> FTables;
    std::vector<Possede<TRequetesXi>> FRequetes;
    TAssocParGenreValeurEtTable FAssociations;
    std::unique_ptr<TPublisherBaseXi> FPublisher;
    TGestionnaireInvocateursMultiplesCS* FGestionnaireInvocateurs = nullptr;
};

// A base of class B, its declarations run.
template <class B, class... A>
std::unique_ptr<B> CreerBaseXi(A&&... AArgs) {
    auto base = std::make_unique<B>(std::forward<A>(AArgs)...);
    base->AfterConstruction();
    return base;
}

}  // namespace vx
