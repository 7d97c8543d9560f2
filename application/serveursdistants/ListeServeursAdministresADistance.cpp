#include "application/serveursdistants/ListeServeursAdministresADistance.h"

#include <algorithm>
#include <functional>

#include "application/serveursdistants/StockageListeServeursADistance.h"
#include "application/serveursdistants/TraitementsDifferesServeursADistance.h"
#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/paths/VXFactoryGUID.h"

namespace vx {

namespace {

String R(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

// The descriptions of the entries left out, one box for all of them.
void AfficherEntreesIllisibles(const std::vector<String>& AEntrees) {
    String texte;
    for (const String& entree : AEntrees) {
        if (!texte.empty()) texte += u"\r\n\r\n";
        texte += entree;
    }
    AfficheurBoitesMessages()->Afficher(
        R(ListeServeursAdministresADistance_RS_TitreEntreesIllisibles), texte,
        MB_OK | MB_ICONEXCLAMATION, {});
}

}  // namespace

TListeServeursAdministresADistance::TListeServeursAdministresADistance(
    RefPtr<IPersistanceParametresApplicatif> APersistance,
    RefPtr<IGestionTraitementDiffere> AGestionTraitementDiffere,
    std::vector<std::uint16_t> APortsInterdits)
    : FPersistance(std::move(APersistance)),
      FGestionTraitementDiffere(std::move(AGestionTraitementDiffere)),
      FPortsInterdits(std::move(APortsInterdits)),
      FAbonnes(CreerInvocateurMultiple(TypeInfoDe<IAbonneListeServeursAdministresADistance>(),
                                       geiAbandonner)) {
    Lire();
}

void TListeServeursAdministresADistance::Lire() {
    TypeContenuListeServeursADistance contenu;
    if (!TStockageListeServeursADistance::Lire(FPersistance.get(), contenu)) return;
    FActive = contenu.Active;
    FServeurs = std::move(contenu.Serveurs);
    FEntreesIllisibles = std::move(contenu.EntreesIllisibles);
    FCopieAvantSauvegarde = !FEntreesIllisibles.empty();
    if (FCopieAvantSauvegarde && FGestionTraitementDiffere)
        FGestionTraitementDiffere->AjouterCallback(
            [entrees = FEntreesIllisibles] { AfficherEntreesIllisibles(entrees); }, false);
}

void TListeServeursAdministresADistance::Changer(const std::function<void()>& AChangement) {
    // The lists are short: a copy is the simplest way back.
    std::vector<TypeServeurAdministreADistance> serveurs = FServeurs;
    const bool active = FActive;
    const bool copie = FCopieAvantSauvegarde;
    const RefPtr<IDOMElement> racine = FPersistance->GetNodeRoot();
    const bool avecSection =
        racine && racine->SelectSingleNode(kSectionListeServeursADistance) != nullptr;
    AChangement();
    bool sectionRemplacee = false;
    try {
        Sauver(sectionRemplacee);
    } catch (...) {
        FServeurs = std::move(serveurs);
        FActive = active;
        FCopieAvantSauvegarde = copie;
        // The document is shared with the file's other stores: the next
        // file write of any of them must not carry the change undone here.
        // Before the section was replaced (the dated copy failed) the
        // document still holds it whole, unreadable entries included.
        if (!sectionRemplacee) throw;
        if (avecSection)
            TStockageListeServeursADistance::Ecrire(FPersistance.get(), FActive, FServeurs);
        else if (const RefPtr<IDOMNode> section =
                     racine ? racine->SelectSingleNode(kSectionListeServeursADistance) : nullptr)
            racine->RemoveChild(section.get());
        throw;
    }
}

void TListeServeursAdministresADistance::Sauver(bool& ASectionRemplacee) {
    // The file as it was, with the entries left out, is kept before they
    // go from it.
    if (FCopieAvantSauvegarde) {
        FCopieDatee = FPersistance->ConserverCopieDatee();
        FCopieAvantSauvegarde = false;
    }
    ASectionRemplacee = true;
    TStockageListeServeursADistance::Ecrire(FPersistance.get(), FActive, FServeurs);
    if (!FPersistance->EcrireFichier())
        throw Exception(R(ListeServeursAdministresADistance_RS_EcritureImpossible));
}

std::vector<TypeServeurAdministreADistance>::iterator TListeServeursAdministresADistance::Trouver(
    const String& AIdentifiant) {
    return std::find_if(FServeurs.begin(), FServeurs.end(),
                        [&](const TypeServeurAdministreADistance& AServeur) {
                            return AServeur.Identifiant == AIdentifiant;
                        });
}

TypeServeurAdministreADistance TListeServeursAdministresADistance::GetServeur(
    const String& AIdentifiant) {
    const auto serveur = Trouver(AIdentifiant);
    if (serveur == FServeurs.end())
        throw Exception(R(ListeServeursAdministresADistance_RS_ServeurIntrouvable));
    return *serveur;
}

void TListeServeursAdministresADistance::AjouterServeur(
    String& AIdentifiant, const TypeServeurAdministreADistance& AServeur) {
    VerifierPort(AServeur);
    TypeServeurAdministreADistance serveur = AServeur;
    serveur.Identifiant = TVXFactoryGUID::CreateGUID();
    Changer([&] { FServeurs.push_back(serveur); });
    AIdentifiant = serveur.Identifiant;
    Diffuseur()->SurAjoutServeurAdministreADistance(AIdentifiant);
}

void TListeServeursAdministresADistance::ModifierServeur(
    const String& AIdentifiant, const TypeServeurAdministreADistance& AServeur) {
    // A move already queued for this entry takes the latest change: the
    // entry is moved once, to where it was last asked to go.
    if (const auto deplacement = DeplacementEnAttente(AIdentifiant)) {
        VerifierPort(AServeur);
        deplacement->Cible = AServeur;
        return;
    }
    const auto serveur = Trouver(AIdentifiant);
    if (serveur == FServeurs.end()) return;
    VerifierPort(AServeur);
    if (AServeur.AdresseServeur != serveur->AdresseServeur ||
        AServeur.PortServeur != serveur->PortServeur) {
        // Another address or port is another server: the subscribers drop
        // the old one and make the new one, later, from the main loop.
        if (!FGestionTraitementDiffere)
            throw Exception(R(ListeServeursAdministresADistance_RS_SansGestionnaire));
        const RefPtr<IListeServeursAdministresADistance> liste(this);
        auto deplacement = std::make_shared<TypeDeplacementServeur>();
        deplacement->Identifiant = AIdentifiant;
        deplacement->Cible = AServeur;
        FDeplacements.push_back(deplacement);
        FGestionTraitementDiffere->AjouterTraitement(
            RefPtr<ITraitementDiffere>(
                Creer<TTraitementDiffereSuppressionServeur>(liste, deplacement))
                .get(),
            true);
        FGestionTraitementDiffere->AjouterTraitement(
            RefPtr<ITraitementDiffere>(Creer<TTraitementDiffereAjoutServeur>(liste, deplacement))
                .get(),
            true);
        return;
    }
    Changer([&] {
        serveur->Nom = AServeur.Nom;
        serveur->AdresseServeur = AServeur.AdresseServeur;
        serveur->PortServeur = AServeur.PortServeur;
        serveur->Description = AServeur.Description;
    });
    Diffuseur()->SurModificationServeurAdministreADistance(AIdentifiant);
}

std::shared_ptr<TypeDeplacementServeur> TListeServeursAdministresADistance::DeplacementEnAttente(
    const String& AIdentifiant) {
    std::erase_if(FDeplacements, [](const std::weak_ptr<TypeDeplacementServeur>& ADeplacement) {
        const auto d = ADeplacement.lock();
        return !d || d->Termine;
    });
    for (const auto& d : FDeplacements)
        if (const auto deplacement = d.lock(); deplacement->Identifiant == AIdentifiant)
            return deplacement;
    return nullptr;
}

void TListeServeursAdministresADistance::VerifierPort(
    const TypeServeurAdministreADistance& AServeur) {
    // Port 0 would be written, then refused when the file is read again:
    // the entry would vanish at the next start.
    if (AServeur.PortServeur == 0) throw Exception(R(ListeServeursAdministresADistance_RS_PortNul));
}

void TListeServeursAdministresADistance::SupprimerServeur(const String& AIdentifiant) {
    const auto serveur = Trouver(AIdentifiant);
    if (serveur == FServeurs.end()) return;
    // The caller may have named the entry by its own field.
    const String identifiant = AIdentifiant;
    Changer([&] { FServeurs.erase(serveur); });
    Diffuseur()->SurSuppressionServeurAdministreADistance(identifiant);
}

void TListeServeursAdministresADistance::SetActive(bool AActive) {
    if (AActive == FActive) return;
    Changer([&] { FActive = AActive; });
}

}  // namespace vx
