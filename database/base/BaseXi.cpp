/*
 * Holds a table base together: it owns the parameter sets, tables and query groups, and gives them
 * the shared extensions and cipher object as they are registered. AfterConstruction runs the
 * declarations, then TerminerDeclarations links what is registered by then. The remaining work
 * runs across the tables: creating initial articles through one manager per class, emptying the
 * tables, and purging articles without references. The order of FTables serves for linking and,
 * reversed, for destruction, while FTablesParClasse only looks tables up by class.
 */
#include "database/base/BaseXi.h"

#include "database/base/ContexteArticlesInitiauxBaseXi.h"
#include "database/base/GestionArticlesInitiauxEtCommandes.h"
#include "foundation/objects/ErreurAbandonnee.h"

namespace vx {

// With a null FBaseXi the answer is false and AService is left as it was.
bool TContexteArticlesInitiauxBaseXi::TryGetService(const TGUID& AGuid,
                                                    RefPtr<IInterface>& AService) {
    return FBaseXi && FBaseXi->TryGetService(AGuid, AService);
}

TBaseXi::TBaseXi(std::int32_t AGenre)
    : FExtensions(std::make_unique<TDictionnaireExtensions>()),
      FContexteArticlesInitiaux(Creer<TContexteArticlesInitiauxBaseXi>(this)),
      FGenre(AGenre),
      FPublisher(std::make_unique<TPublisherBaseXi>(this)) {
    SetChiffreurBase(Creer<TChiffreurBase>());
}

// The context can be shared and so outlive the base, hence the Detacher call. The cast gives null
// when SetContexteArticlesInitiaux has put a context of another type in place, and that one is
// left alone.
TBaseXi::~TBaseXi() {
    FExtensions->Vider();
    if (auto* contexte = dynamic_cast<TContexteArticlesInitiauxBaseXi*>(
            static_cast<IInterface*>(FContexteArticlesInitiaux.get())))
        contexte->Detacher();
    FGestionnairesArticlesInitiaux.clear();
    // Before the members they use: queries first, then the tables, the
    // referencing ones first so that no table outlives one it points at,
    // then the parameters.
    for (Possede<TRequetesXi>& requetes : FRequetes) requetes.reset();
    // Relies on a referenced table being registered before those that point at it: tables
    // registered as 0, 1, 2 go as 2, 1, 0.
    for (auto it = FTables.rbegin(); it != FTables.rend(); ++it) it->reset();
    for (Possede<TParametresBase>& parametres : FParametresBase) parametres.reset();
}

void TBaseXi::AfterConstruction() {
    DeclarerParametresBase();
    DeclarerTables();
    DeclarerAssociations();
    DeclarerRequetes();
    DeclarerRequetesVisualisation();
    TerminerDeclarations();
}

// Each table has the associations before the first FinDeclarationReferences runs. The rank passed
// is the table's index in FTables, so the third one registered receives 2.
void TBaseXi::TerminerDeclarations() {
    for (const Possede<TXiClientServeur_>& table : FTables) table->SetAssociations(&FAssociations);
    for (std::size_t rang = 0; rang < FTables.size(); ++rang)
        FTables[rang]->FinDeclarationReferences(static_cast<std::int32_t>(rang));
    for (const Possede<TRequetesXi>& requetes : FRequetes)
        requetes->SetAssociations(&FAssociations);
}

void TBaseXi::InscrireParametresBase(Possede<TParametresBase> AParametres) {
    // The plain pointer is taken before the move, which leaves AParametres empty. The set is owned
    // by the list before it is configured.
    TParametresBase* parametres = AParametres.get();
    FParametresBase.push_back(std::move(AParametres));
    parametres->SetPublisher(FPublisher.get());
    parametres->SetExtensionsBase(FExtensions.get());
    parametres->SetChiffreurBase(FChiffreurBase);
}

void TBaseXi::InscrireTable(Possede<TXiClientServeur_> ATable) {
    TXiClientServeur_* table = ATable.get();
    FTables.push_back(std::move(ATable));
    // A second table of the same class takes over this entry, while both stay in FTables.
    FTablesParClasse[table->ClasseTable()] = table;
    table->SetExtensions(FExtensions.get());
    table->SetChiffreurBase(FChiffreurBase);
}

void TBaseXi::InscrireRequetes(Possede<TRequetesXi> ARequetes) {
    TRequetesXi* requetes = ARequetes.get();
    FRequetes.push_back(std::move(ARequetes));
    requetes->SetExtensions(FExtensions.get());
    requetes->SetChiffreurBase(FChiffreurBase);
    // ViderBase reinitialises these objects through FObjetsTransactionnels, without going through
    // the query groups.
    for (TObjetTransactionnel* objet : requetes->GetObjetsTransactionnels())
        FObjetsTransactionnels.Add(objet);
}

TXiClientServeur_* TBaseXi::GetTable(TClassXiCS AClasse) const {
    auto it = FTablesParClasse.find(AClasse);
    return it == FTablesParClasse.end() ? nullptr : it->second;
}

bool TBaseXi::TryGetService(const TGUID& AGuid, RefPtr<IInterface>& AService) const {
    if (!FInterlocuteur) return false;
    return FInterlocuteur->GetListeProxies().TryGetServiceDeGuid(AGuid, AService);
}

RefPtr<IInterface> TBaseXi::GetService(const TGUID& AGuid) const {
    // Without an interlocutor a freshly built list is asked, so a missing service is handled as
    // the list itself handles it, where TryGetService just answers false.
    if (!FInterlocuteur) return TListeProxiesServicesInvocables().GetServiceDeGuid(AGuid);
    return FInterlocuteur->GetListeProxies().GetServiceDeGuid(AGuid);
}

// One manager per class: a second one for the same class replaces the first. AGestionnaire must
// not be null, as it is called at once to receive the current context.
void TBaseXi::AjouterGestionnaireArticlesInitiaux(
    TClassXiCS AClasse, RefPtr<IGestionnaireArticlesInitiaux> AGestionnaire) {
    FGestionnairesArticlesInitiaux[AClasse] = AGestionnaire;
    AGestionnaire->AffecterContexte(FContexteArticlesInitiaux);
}

void TBaseXi::SetContexteArticlesInitiaux(RefPtr<IContexteArticlesInitiaux> AContexte) {
    for (auto& [classe, gestionnaire] : FGestionnairesArticlesInitiaux)
        gestionnaire->AffecterContexte(AContexte);
    // Moved last, because the loop above still hands AContexte to the managers.
    FContexteArticlesInitiaux = std::move(AContexte);
}

// A null class means all tables. A class without a manager or without a table is skipped silently.
void TBaseXi::GererArticlesInitiaux(TClassXiCS AClasse, bool AMode) {
    if (!AClasse) {
        std::vector<TClassXiCS> classes;
        for (const Possede<TXiClientServeur_>& table : FTables)
            classes.push_back(table->ClasseTable());
        for (TClassXiCS classe : classes) GererArticlesInitiaux(classe, AMode);
        return;
    }
    auto it = FGestionnairesArticlesInitiaux.find(AClasse);
    TXiClientServeur_* table = GetTable(AClasse);
    if (it == FGestionnairesArticlesInitiaux.end() || !table) return;
    // A counted reference of its own keeps the manager alive through the calls below, even if its
    // map entry is replaced meanwhile.
    RefPtr<IGestionnaireArticlesInitiaux> gestionnaire = it->second;
    const std::int32_t nombre = table->GetNombreArticles();
    auto* suivi = static_cast<TGestionArticlesInitiauxEtCommandes*>(
        FObjetsParClasse.Get_(&TGestionArticlesInitiauxEtCommandes::ClasseStatique(), true));
    // All the tables are counted, not just this one, because a manager may also create articles
    // elsewhere. Counts of 3 and 0 that become 3 and 2 record the second table's class only.
    std::vector<std::int32_t> avant;
    if (suivi)
        for (const Possede<TXiClientServeur_>& t : FTables) avant.push_back(t->GetNombreArticles());
    try {
        gestionnaire->AvantCreationArticlesInitiaux(AMode);
        gestionnaire->CreerArticlesInitiaux(AMode);
        // Runs only when AMode is false, and receives the number of articles the table had before
        // creation.
        if (!AMode) gestionnaire->ApresCreationArticlesInitiaux(nombre);
    } catch (...) {
        // A manager that fails leaves the table as it could; reading goes on.
        AbandonnerErreur(u"TBaseXi.GererArticlesInitiaux");
    }
    if (suivi)
        for (std::size_t i = 0; i < avant.size() && i < FTables.size(); ++i)
            if (FTables[i]->GetNombreArticles() > avant[i])
                suivi->ClassesAvecArticlesInitiaux.insert(FTables[i]->ClasseTable());
}

void TBaseXi::ViderBase() {
    for (const Possede<TXiClientServeur_>& table : FTables) table->Vider();
    FObjetsTransactionnels.Initialiser();
}

void TBaseXi::RafraichirReferences() {
    for (const Possede<TXiClientServeur_>& table : FTables) table->ReinitialiserReferences();
}

// References are counted just before each deletion, so an article freed by an earlier one can go
// in the same pass if its turn is still to come. One whose turn has passed waits for the next
// call, which makes the order of GetClassesAPurger matter.
void TBaseXi::PurgerArticlesNonReferences() {
    for (TClassXiCS classe : GetClassesAPurger()) {
        TXiClientServeur_* table = GetTable(classe);
        if (!table) continue;
        for (std::uint32_t numero : table->GetNumerosArticles()) {
            // The numbers were listed beforehand, and a deletion may since have removed other
            // articles, hence the existence test.
            if (!table->ArticleExiste(numero) || table->NombreReferences(numero) != 0) continue;
            try {
                // A table's delegate, when there is one, carries out the deletion in its place.
                // Articles go one at a time, so that a failure concerns a single number.
                if (RefPtr<IPersistanceXi> delegue = table->GetDelegueOperations())
                    delegue->Supprimer({&numero, 1});
                else
                    table->Supprimer({&numero, 1});
            } catch (...) {
                // One article that cannot go does not keep the others.
                AbandonnerErreur(u"TBaseXi.PurgerArticlesNonReferences");
            }
        }
    }
}

}  // namespace vx
