// The routing table of a peer: listing, adding and removing connected
// peers, the isolation of groups, the derived sets and their events.

#include <algorithm>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/time/VXTickCount.h"
#include "invocation/interlocuteur/AbonneInterlocuteur.vxd.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/trames/Autorisations.h"

namespace vx {

namespace {

void AjouterEtape(TypeInfoInterlocuteursConnectes& AInfos, const TypeInfoEtapeItineraire& AEtape) {
    for (TypeInfoInterlocuteurConnecte& info : AInfos) info.InfoItineraire.push_back(AEtape);
}

}  // namespace

TypeInfoInterlocuteursConnectes TInterlocuteur::GetInfoInterlocuteursConnectes(
    IIntermediaire* AIntermediaire, bool AAvecEtape) {
    TypeInfoInterlocuteursConnectes infos;
    for (const auto& [cle, entree] : FRoutage)
        infos.push_back({cle, entree.Cible, entree.IdIsolation, entree.InfoItineraire, false});
    if (FIsolation && AIntermediaire) {
        // What the peers behind AIntermediaire may hear of: their own groups.
        std::optional<TypeEnsemble<TGUID>> isolations(std::in_place);
        for (const auto& [cle, entree] : FRoutage) {
            if (entree.Intermediaire.get() != AIntermediaire) continue;
            if (entree.IdIsolation == TGUID{}) {
                isolations.reset();
                break;
            }
            isolations->Add(entree.IdIsolation);
        }
        infos = FiltrerParIsolation(infos, isolations);
    }
    if (AAvecEtape) AjouterEtape(infos, TypeInfoEtapeItineraire::CreerPourInterlocuteur(this));
    return infos;
}

TInterlocuteur::TypeIsolationsParIntermediaire TInterlocuteur::GetIsolationsParIntermediaire(
    IIntermediaire* AExclu) const {
    TypeIsolationsParIntermediaire resultat;
    for (const auto& [cle, entree] : FRoutage) {
        IIntermediaire* intermediaire = entree.Intermediaire.get();
        if (!intermediaire || intermediaire == AExclu) continue;
        auto it = std::find_if(resultat.begin(), resultat.end(), [&](const auto& AElement) {
            return AElement.Intermediaire.get() == intermediaire;
        });
        const bool sansFiltre = !FIsolation || entree.IdIsolation == TGUID{};
        if (it == resultat.end()) {
            IsolationsIntermediaire element{entree.Intermediaire, std::nullopt};
            if (!sansFiltre) element.Isolations.emplace({entree.IdIsolation});
            resultat.push_back(std::move(element));
        } else if (sansFiltre) {
            // An entry that belongs to no group opens the intermediary to all.
            it->Isolations.reset();
        } else if (it->Isolations) {
            it->Isolations->Add(entree.IdIsolation);
        }
    }
    return resultat;
}

TypeInfoInterlocuteursConnectes TInterlocuteur::FiltrerParIsolation(
    const TypeInfoInterlocuteursConnectes& AInfos,
    const std::optional<TypeEnsemble<TGUID>>& AIsolations) const {
    if (!AIsolations) return AInfos;
    TypeInfoInterlocuteursConnectes retenues;
    for (const TypeInfoInterlocuteurConnecte& info : AInfos)
        if (info.IdIsolation == TGUID{} || info.IdIsolation == FIdIsolation ||
            AIsolations->Contains(info.IdIsolation))
            retenues.push_back(info);
    return retenues;
}

void TInterlocuteur::AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos,
                                                    IIntermediaire* AIntermediaire,
                                                    bool ANouvelIntermediaire) {
    if (!EstConnecte()) return;
    const TypeIsolationsParIntermediaire isolations = GetIsolationsParIntermediaire(AIntermediaire);
    TypeInfoInterlocuteursConnectes ajouts;
    for (const TypeInfoInterlocuteurConnecte& info : AInfos) {
        auto it = FRoutage.find(info.Identifiant);
        if (it == FRoutage.end()) {
            FRoutage.emplace(
                info.Identifiant,
                TypeInfoRoutageInterlocuteur{info.Cible, info.IdIsolation, AIntermediaire,
                                             info.InfoItineraire, info.InfoItineraireProvisoire});
            ajouts.push_back(info);
            continue;
        }
        TypeInfoRoutageInterlocuteur& entree = it->second;
        if (entree.InfoItineraireProvisoire) {
            entree.InfoItineraire = info.InfoItineraire;
            entree.InfoItineraireProvisoire = info.InfoItineraireProvisoire;
        } else if (ANouvelIntermediaire && entree.Intermediaire &&
                   entree.Intermediaire.get() != AIntermediaire) {
            // Reached before through a channel still open: the old route is
            // probed (it answers with a removal if it is gone) and this one
            // refused for now.
            RefPtr<IIntermediaire> ancien = entree.Intermediaire;
            ancien->TraiterMessageRecu(this, FIdentifiant, info.Identifiant, 0,
                                       AUT_ROUTAGE | AUT_VERIFICATION_ROUTE, {});
            throw ERoutageImpossibleSilencieux(Interlocuteur_RS_CanalPrecedentNonFerme, {});
        }
    }
    if (ajouts.empty()) return;
    TGardeSortie retrait([&] { RetirerInterlocuteursConnectes(ajouts, AIntermediaire); });
    RecalculerEnsembles();
    PropagerAjouts(ajouts, isolations);
    DeclencherEvenements();
    retrait.Desarmer();
}

void TInterlocuteur::PropagerAjouts(const TypeInfoInterlocuteursConnectes& AAjouts,
                                    const TypeIsolationsParIntermediaire& AIsolations) {
    for (const IsolationsIntermediaire& autre : AIsolations) {
        TypeInfoInterlocuteursConnectes infos = FiltrerParIsolation(AAjouts, autre.Isolations);
        if (infos.empty()) continue;
        AjouterEtape(infos, TypeInfoEtapeItineraire::CreerPourInterlocuteur(this));
        if (RefPtr<IInterlocuteur> pair = Supports<IInterlocuteur>(autre.Intermediaire)) {
            pair->AjouterInterlocuteursConnectes(infos, this, false);
        } else {
            AjouterEtape(
                infos, TypeInfoEtapeItineraire::CreerPourIntermediaire(autre.Intermediaire.get()));
            EnvoyerInfoRoutage(autre.Intermediaire.get(), AUT_ROUTAGE | AUT_DECLARATION_CONNECTES,
                               infos);
        }
    }
}

void TInterlocuteur::RetirerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos,
                                                    IIntermediaire* AIntermediaire) {
    const TypeIsolationsParIntermediaire isolations = GetIsolationsParIntermediaire(AIntermediaire);
    TypeInfoInterlocuteursConnectes retraits;
    auto retirer = [&](TableRoutage::iterator AIt) {
        retraits.push_back({AIt->first, AIt->second.Cible, AIt->second.IdIsolation, {}, false});
        return FRoutage.erase(AIt);
    };
    for (auto it = FRoutage.begin(); it != FRoutage.end();)
        it = it->second.Cible->EstConnecte() ? std::next(it) : retirer(it);
    for (const TypeInfoInterlocuteurConnecte& info : AInfos) {
        auto it = FRoutage.find(info.Identifiant);
        if (it != FRoutage.end() &&
            (!AIntermediaire || it->second.Intermediaire.get() == AIntermediaire))
            retirer(it);
    }
    if (retraits.empty()) return;
    // The table may hold the last references to this peer.
    RefPtr<IInterlocuteur> garde(this);
    RecalculerEnsembles();
    PropagerRetraits(retraits, isolations, AIntermediaire != nullptr);
    if (!FRoutage.contains(FIdInterlocuteurOrig)) SetConnecte(false);
    OublierBlocagesObsoletes();
    DeclencherEvenements();
}

void TInterlocuteur::PropagerRetraits(const TypeInfoInterlocuteursConnectes& ARetraits,
                                      const TypeIsolationsParIntermediaire& AIsolations,
                                      bool AVersDistants) {
    for (const IsolationsIntermediaire& autre : AIsolations) {
        TypeInfoInterlocuteursConnectes infos = FiltrerParIsolation(ARetraits, autre.Isolations);
        if (infos.empty()) continue;
        if (RefPtr<IInterlocuteur> pair = Supports<IInterlocuteur>(autre.Intermediaire)) {
            pair->RetirerInterlocuteursConnectes(infos, this);
        } else if (AVersDistants) {
            // A channel that cannot take the notice is closing anyway.
            try {
                EnvoyerInfoRoutage(autre.Intermediaire.get(), AUT_ROUTAGE | AUT_RETRAIT_CONNECTES,
                                   infos);
            } catch (...) {
                AbandonnerErreur(u"TInterlocuteur.PropagerRetraits");
            }
        }
    }
}

void TInterlocuteur::EnvoyerInfoRoutage(IIntermediaire* AIntermediaire, std::int32_t AAutorisations,
                                        const TypeInfoInterlocuteursConnectes& AInfos) {
    EnvoyerInfoRoutage(
        AIntermediaire, AAutorisations,
        TypeInfoInterlocuteursConnectesPortableEtDeclarant::Create(FIdentifiant, AInfos)
            .InfoConnectes);
}

void TInterlocuteur::EnvoyerInfoRoutage(IIntermediaire* AIntermediaire, std::int32_t AAutorisations,
                                        const TypeInfoInterlocuteursConnectesPortable& AInfos) {
    const TypeInfoInterlocuteursConnectesPortableEtDeclarant message{FIdentifiant, AInfos};
    AIntermediaire->TraiterMessageRecu(this, FIdentifiant, GUID_INTERLOCUTEUR_ADJACENT, 0,
                                       AAutorisations, message.Serialiser());
}

void TInterlocuteur::RecalculerEnsembles() {
    // Assigned, not cleared: the previous sets share this storage.
    FInterlocuteursConnectes = {};
    FIdentifiantsImage = {};
    IInterlocuteur* moi = this;
    for (const auto& [cle, entree] : FRoutage) {
        if (entree.Cible.get() != moi)
            FInterlocuteursConnectes.Add(entree.Cible);
        else if (cle != FIdentifiant)
            FIdentifiantsImage.Add(cle);
    }
}

void TInterlocuteur::DeclencherEvenements() {
    const auto partis = FInterlocuteursConnectesPrec - FInterlocuteursConnectes;
    const auto arrives = FInterlocuteursConnectes - FInterlocuteursConnectesPrec;
    FInterlocuteursConnectesPrec = FInterlocuteursConnectes;
    const auto imagesParties = FIdentifiantsImagePrec - FIdentifiantsImage;
    const auto imagesArrivees = FIdentifiantsImage - FIdentifiantsImagePrec;
    FIdentifiantsImagePrec = FIdentifiantsImage;
    RefPtr<IAbonneInterlocuteur> abonnes = Supports<IAbonneInterlocuteur>(FAbonnes->GetDiffuseur());
    for (const RefPtr<IInterlocuteur>& pair : partis) abonnes->SurDeconnexion(pair);
    for (const RefPtr<IInterlocuteur>& pair : arrives) abonnes->SurConnexion(pair);
    for (const TGUID& id : imagesParties) abonnes->SurSuppressionIdentifiantImage(id);
    for (const TGUID& id : imagesArrivees) abonnes->SurAjoutIdentifiantImage(id);
}

void TInterlocuteur::OublierBlocagesObsoletes() {
    const std::int64_t maintenant = VXTickCount::TickCount64();
    std::erase_if(FBlocages, [&](const TypeBlocageInterlocuteur& ABlocage) {
        return ABlocage.EstEchu(maintenant) || !FRoutage.contains(ABlocage.IdSource);
    });
}

TypeInfoItineraire TInterlocuteur::GetInfoItineraire(const TGUID& AId) {
    auto it = FRoutage.find(AId);
    if (it == FRoutage.end()) return {};
    // Steps naming peers of this process get their reference back.
    for (TypeInfoEtapeItineraire& etape : it->second.InfoItineraire) {
        if (!etape.EstInterlocuteur || etape.Interlocuteur) continue;
        auto cible = FRoutage.find(etape.IDInterlocuteur);
        if (cible != FRoutage.end()) etape.Interlocuteur = cible->second.Cible;
    }
    return it->second.InfoItineraire;
}

}  // namespace vx
