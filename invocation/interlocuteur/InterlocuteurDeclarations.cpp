// Routing messages received from an intermediary: declarations of the
// peers reachable through it, removals, and probes of a route.

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/objects/GardeSortie.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/routage/LiaisonInterlocuteurs.h"
#include "invocation/trames/Autorisations.h"

namespace vx {

VX_RESOURCESTRING(Interlocuteur_RS_DeclarantInconnu, u"Élément introuvable");

namespace {

RefPtr<IDOMDocument> ChargerInfoProtection(const Octets& AOctets) {
    if (AOctets.empty()) return nullptr;
    RefPtr<IDOMDocument> document = CreerDocumentDOM();
    document->Load(AOctets);
    return document;
}

void Deconnecter(const std::vector<RefPtr<TInterlocuteur>>& AInterlocuteurs) {
    for (const RefPtr<TInterlocuteur>& i : AInterlocuteurs) i->SetConnecte(false);
}

}  // namespace

void TInterlocuteur::TraiterDeclarationConnectes(
    IIntermediaire* AIntermediaire,
    const TypeInfoInterlocuteursConnectesPortableEtDeclarant& AInfos) {
    const TGUID& declarant = AInfos.IdInterlocuteurDeclarant;
    std::vector<RefPtr<TInterlocuteur>> crees;
    TypeInfoInterlocuteursConnectes collectees;
    TypeInfoInterlocuteursConnectesPortable renvoyees;
    auto cibleDe = [&](const TypeInfoInterlocuteurConnectePortable& e) -> RefPtr<IInterlocuteur> {
        if (e.IdInterlocuteurOrig == FIdInterlocuteurOrig) return this;
        for (const TGUID& cle : {e.IdCible, e.IdInterlocuteurOrig})
            if (auto it = FRoutage.find(cle); it != FRoutage.end()) return it->second.Cible;
        for (const RefPtr<TInterlocuteur>& cree : crees)
            if (cree->GetIdInterlocuteurOrig() == e.IdInterlocuteurOrig) return cree.get();
        return nullptr;
    };
    TGardeSortie deconnexion([&] { Deconnecter(crees); });
    for (const TypeInfoInterlocuteurConnectePortable& e : AInfos.InfoConnectes) {
        TGUID isolation = e.IdIsolation;
        if (FIsolation && isolation == TGUID{}) isolation = declarant;
        RefPtr<IInterlocuteur> cible = cibleDe(e);
        if (!cible && e.IdInterlocuteurDeclarant == FIdentifiant) {
            // A peer this peer declared itself: no route back to it
            // through there; the sender is told to forget it.
            TypeInfoInterlocuteurConnectePortable copie = e;
            copie.Identifiant = copie.IdCible = e.IdInterlocuteurOrig;
            renvoyees.push_back(std::move(copie));
            continue;
        }
        if (!cible) {
            RefPtr<TInterlocuteur> representation(
                Creer<TInterlocuteur>(e.Fonctions, RefPtr<IInterface>(FConnecteur.get()),
                                      ChargerInfoProtection(e.InfoProtection), false, &isolation,
                                      FClasseFS, true, &e.IdInterlocuteurOrig, &declarant));
            crees.push_back(representation);
            cible = representation.get();
        }
        collectees.push_back(
            {e.Identifiant, cible, isolation, e.InfoItineraire, e.InfoItineraire.empty()});
        collectees.push_back({e.IdInterlocuteurOrig, cible, isolation, {}, true});
    }
    deconnexion.Desarmer();
    try {
        if (!renvoyees.empty())
            EnvoyerInfoRoutage(AIntermediaire, AUT_ROUTAGE | AUT_RETRAIT_CONNECTES, renvoyees);
        if (!collectees.empty()) {
            const bool nouvelIntermediaire =
                std::none_of(FRoutage.begin(), FRoutage.end(), [&](const auto& AEntree) {
                    return AEntree.second.Intermediaire.get() == AIntermediaire;
                });
            const TypeInfoEtapeItineraire etape =
                TypeInfoEtapeItineraire::CreerPourIntermediaire(AIntermediaire);
            for (TypeInfoInterlocuteurConnecte& info : collectees)
                info.InfoItineraire.push_back(etape);
            AjouterInterlocuteursConnectes(collectees, AIntermediaire, nouvelIntermediaire);
        }
        for (const RefPtr<TInterlocuteur>& cree : crees) {
            auto it = FRoutage.find(cree->GetIdInterlocuteurOrig());
            if (it != FRoutage.end() &&
                it->second.Cible.get() == static_cast<IInterlocuteur*>(cree.get()))
                ConnecterInterlocuteurs(this, cree.get());
            else
                cree->SetConnecte(false);
        }
    } catch (...) {
        // Nothing of this declaration stays; the declaring side learns of
        // the refusal through the probe of its old route, if any.
        Deconnecter(crees);
        RetirerInterlocuteursConnectes(collectees, AIntermediaire);
    }
}

void TInterlocuteur::TraiterRetraitConnectes(
    IIntermediaire* AIntermediaire,
    const TypeInfoInterlocuteursConnectesPortableEtDeclarant& AInfos) {
    TypeInfoInterlocuteursConnectes infos;
    for (const TypeInfoInterlocuteurConnectePortable& e : AInfos.InfoConnectes)
        if (auto it = FRoutage.find(e.Identifiant); it != FRoutage.end())
            infos.push_back({it->first, it->second.Cible, it->second.IdIsolation, {}, false});
    if (infos.empty()) return;
    auto declarant = FRoutage.find(AInfos.IdInterlocuteurDeclarant);
    if (declarant == FRoutage.end()) throw EListError(Interlocuteur_RS_DeclarantInconnu);
    // Only the intermediary that leads to the declarant may withdraw what
    // was declared through it.
    if (declarant->second.Intermediaire.get() != AIntermediaire) return;
    RetirerInterlocuteursConnectes(infos, AIntermediaire);
}

void TInterlocuteur::TraiterVerificationRoute(IIntermediaire* AIntermediaire,
                                              const TGUID& AIdSource, const TGUID& AIdDestination,
                                              std::int32_t AAutorisations) {
    auto it = FRoutage.find(AIdDestination);
    if (it == FRoutage.end()) {
        TypeInfoInterlocuteurConnectePortable inconnu;
        inconnu.Identifiant = inconnu.IdCible = AIdDestination;
        EnvoyerInfoRoutage(AIntermediaire, AUT_ROUTAGE | AUT_RETRAIT_CONNECTES, {inconnu});
        return;
    }
    if (RefPtr<IIntermediaire> suivant = it->second.Intermediaire)
        suivant->TraiterMessageRecu(this, AIdSource, AIdDestination, 0, AAutorisations, {});
}

}  // namespace vx
