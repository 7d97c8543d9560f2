#include "database/base/BaseXi.h"

#include "database/base/ContexteArticlesInitiauxBaseXi.h"
#include "database/base/GestionArticlesInitiauxEtCommandes.h"

namespace vx {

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

TBaseXi::~TBaseXi() {
    FExtensions->Vider();
    if (auto* contexte = dynamic_cast<TContexteArticlesInitiauxBaseXi*>(
            static_cast<IInterface*>(FContexteArticlesInitiaux.get())))
        contexte->Detacher();
    FGestionnairesArticlesInitiaux.clear();
    for (TRequetesXi* requetes : FRequetes) requetes->Detruire();
    // Referencing tables go first, so that no table outlives one it points at.
    for (auto it = FTables.rbegin(); it != FTables.rend(); ++it) (*it)->Detruire();
    for (TParametresBase* parametres : FParametresBase) parametres->Detruire();
}

void TBaseXi::AfterConstruction() {
    DeclarerParametresBase();
    DeclarerTables();
    DeclarerAssociations();
    DeclarerRequetes();
    DeclarerRequetesVisualisation();
    TerminerDeclarations();
}

void TBaseXi::TerminerDeclarations() {
    for (TXiClientServeur_* table : FTables) table->SetAssociations(&FAssociations);
    for (std::size_t rang = 0; rang < FTables.size(); ++rang)
        FTables[rang]->FinDeclarationReferences(static_cast<std::int32_t>(rang));
    for (TRequetesXi* requetes : FRequetes) requetes->SetAssociations(&FAssociations);
}

void TBaseXi::AjouterParametresBase(TParametresBase* AParametres) {
    FParametresBase.push_back(AParametres);
    AParametres->SetPublisher(FPublisher.get());
    AParametres->SetExtensionsBase(FExtensions.get());
    AParametres->SetChiffreurBase(FChiffreurBase);
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable) {
    FTables.push_back(ATable);
    FTablesParClasse[ATable->ClasseTable()] = ATable;
    ATable->SetExtensions(FExtensions.get());
    ATable->SetChiffreurBase(FChiffreurBase);
}

void TBaseXi::AjouterRequetes(TRequetesXi* ARequetes) {
    FRequetes.push_back(ARequetes);
    ARequetes->SetExtensions(FExtensions.get());
    ARequetes->SetChiffreurBase(FChiffreurBase);
    for (TObjetTransactionnel* objet : ARequetes->GetObjetsTransactionnels())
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
    if (!FInterlocuteur) return TListeProxiesServicesInvocables().GetServiceDeGuid(AGuid);
    return FInterlocuteur->GetListeProxies().GetServiceDeGuid(AGuid);
}

void TBaseXi::AjouterGestionnaireArticlesInitiaux(
    TClassXiCS AClasse, RefPtr<IGestionnaireArticlesInitiaux> AGestionnaire) {
    FGestionnairesArticlesInitiaux[AClasse] = AGestionnaire;
    AGestionnaire->AffecterContexte(FContexteArticlesInitiaux);
}

void TBaseXi::SetContexteArticlesInitiaux(RefPtr<IContexteArticlesInitiaux> AContexte) {
    for (auto& [classe, gestionnaire] : FGestionnairesArticlesInitiaux)
        gestionnaire->AffecterContexte(AContexte);
    FContexteArticlesInitiaux = std::move(AContexte);
}

void TBaseXi::GererArticlesInitiaux(TClassXiCS AClasse, bool AMode) {
    if (!AClasse) {
        for (TXiClientServeur_* table : std::vector<TXiClientServeur_*>(FTables))
            GererArticlesInitiaux(table->ClasseTable(), AMode);
        return;
    }
    auto it = FGestionnairesArticlesInitiaux.find(AClasse);
    TXiClientServeur_* table = GetTable(AClasse);
    if (it == FGestionnairesArticlesInitiaux.end() || !table) return;
    RefPtr<IGestionnaireArticlesInitiaux> gestionnaire = it->second;
    const std::int32_t nombre = table->GetNombreArticles();
    auto* suivi = static_cast<TGestionArticlesInitiauxEtCommandes*>(
        FObjetsParClasse.Get_(&TGestionArticlesInitiauxEtCommandes::ClasseStatique(), true));
    std::vector<std::int32_t> avant;
    if (suivi)
        for (TXiClientServeur_* t : FTables) avant.push_back(t->GetNombreArticles());
    try {
        gestionnaire->AvantCreationArticlesInitiaux(AMode);
        gestionnaire->CreerArticlesInitiaux(AMode);
        if (!AMode) gestionnaire->ApresCreationArticlesInitiaux(nombre);
    } catch (...) {
        // A manager that fails leaves the table as it could; reading goes on.
    }
    if (suivi)
        for (std::size_t i = 0; i < avant.size() && i < FTables.size(); ++i)
            if (FTables[i]->GetNombreArticles() > avant[i])
                suivi->ClassesAvecArticlesInitiaux.insert(FTables[i]->ClasseTable());
}

void TBaseXi::ViderBase() {
    for (TXiClientServeur_* table : FTables) table->Vider();
    FObjetsTransactionnels.Initialiser();
}

void TBaseXi::RafraichirReferences() {
    for (TXiClientServeur_* table : FTables) table->ReinitialiserReferences();
}

void TBaseXi::PurgerArticlesNonReferences() {
    for (TClassXiCS classe : GetClassesAPurger()) {
        TXiClientServeur_* table = GetTable(classe);
        if (!table) continue;
        for (std::uint32_t numero : table->GetNumerosArticles()) {
            if (!table->ArticleExiste(numero) || table->NombreReferences(numero) != 0) continue;
            try {
                if (RefPtr<IPersistanceXi> delegue = table->GetDelegueOperations())
                    delegue->Supprimer({&numero, 1});
                else
                    table->Supprimer({&numero, 1});
            } catch (...) {
                // One article that cannot go does not keep the others.
            }
        }
    }
}

}  // namespace vx
