#include "foundation/publication/PublishSubscribe.h"

#include <algorithm>
#include <utility>

namespace vx {

namespace {

TypeEvenement Chemin(std::initializer_list<String> AEvenement) {
    return TypeEvenement(AEvenement.begin(), AEvenement.size());
}

}  // namespace

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>()) {}

TPublisher::~TPublisher() = default;

void TPublisher::Notifier(std::initializer_list<String> AEvenement, void* AArg) {
    Notifier(Chemin(AEvenement), AArg);
}

void TPublisher::Notifier(TypeEvenement AEvenement, void* AArg) {
    TNoeudEvenement* trouve = FRacine->Chercher(AEvenement, true);
    if (!trouve) return;

    std::vector<TNoeudEvenement*> noeuds;
    noeuds.reserve(8);
    for (TNoeudEvenement* n = trouve; n; n = n->Parent()) noeuds.push_back(n);

    // Nodes detached by a subscriber stay alive until the outermost
    // notification is over, so the collected path never dangles.
    struct TGardeNotification {
        TPublisher& P;
        explicit TGardeNotification(TPublisher& AP) : P(AP) { ++P.FNotificationsEnCours; }
        ~TGardeNotification() {
            if (--P.FNotificationsEnCours == 0) P.FNoeudsDetaches.clear();
        }
    };
    TGardeNotification garde(*this);
    for (TNoeudEvenement* n : noeuds) Appliquer(n, AEvenement, AArg);
}

void TPublisher::Appliquer(TNoeudEvenement* ANoeud, TypeEvenement AEvenement, void* AArg) {
    if (ANoeud->FCallbacks.empty() && ANoeud->FCallbacksUneFois.empty()) return;
    // The lists as they are now: subscriptions made by the calls below wait
    // for the next notification.
    const TNoeudEvenement::TCallbacks permanents = ANoeud->FCallbacks;
    TNoeudEvenement::TCallbacks uneFois;
    uneFois.swap(ANoeud->FCallbacksUneFois);

    const TypeEvenement suffixe =
        AEvenement.subspan(std::min(AEvenement.size(), static_cast<std::size_t>(ANoeud->Niveau())));
    for (const auto& c : permanents) c.Callback(*this, suffixe, AArg);
    for (const auto& c : uneFois) c.Callback(*this, suffixe, AArg);
    if (!uneFois.empty()) Nettoyer(ANoeud);
}

void TPublisher::ActivationEvenement(std::initializer_list<String> AEvenement, bool AVal) {
    ActivationEvenement(Chemin(AEvenement), AVal);
}

void TPublisher::ActivationEvenement(TypeEvenement AEvenement, bool AVal) {
    TNoeudEvenement* noeud = NoeudCree(AEvenement);
    noeud->FNbDesactivations += AVal ? -1 : 1;
    Nettoyer(noeud);
}

TNoeudEvenement* TPublisher::NoeudCree(TypeEvenement AEvenement) {
    TNoeudEvenement* noeud = FRacine->Chercher(AEvenement, false);
    while (static_cast<std::size_t>(noeud->Niveau()) < AEvenement.size())
        noeud = noeud->SuffixeOuNouveau(AEvenement[noeud->Niveau()]);
    return noeud;
}

void TPublisher::Nettoyer(TNoeudEvenement* ANoeud) {
    while (ANoeud && ANoeud->EstInutile()) {
        TNoeudEvenement* parent = ANoeud->Parent();
        std::unique_ptr<TNoeudEvenement> detache = parent->Detacher(ANoeud);
        if (FNotificationsEnCours > 0) FNoeudsDetaches.push_back(std::move(detache));
        ANoeud = parent;
    }
}

TAbonnement TPublisher::Ajouter(TNoeudEvenement* ANoeud, bool AUneFois,
                                TypeCallbackNotification ACallback) {
    const TAbonnement abonnement = ++FDernierAbonnement;
    auto& liste = AUneFois ? ANoeud->FCallbacksUneFois : ANoeud->FCallbacks;
    liste.push_back({abonnement, std::move(ACallback)});
    return abonnement;
}

TAbonnement TPublisher::Abonner(TypeEvenement AEvenement, TypeCallbackNotification ACallback) {
    return Ajouter(NoeudCree(AEvenement), false, std::move(ACallback));
}

TAbonnement TPublisher::Abonner(std::initializer_list<String> AEvenement,
                                TypeCallbackNotification ACallback) {
    return Abonner(Chemin(AEvenement), std::move(ACallback));
}

TAbonnement TPublisher::AbonnerUneFois(TypeEvenement AEvenement,
                                       TypeCallbackNotification ACallback) {
    return Ajouter(NoeudCree(AEvenement), true, std::move(ACallback));
}

TAbonnement TPublisher::AbonnerUneFois(std::initializer_list<String> AEvenement,
                                       TypeCallbackNotification ACallback) {
    return AbonnerUneFois(Chemin(AEvenement), std::move(ACallback));
}

TAbonnement TPublisher::AbonnerATout(TypeCallbackNotification ACallback) {
    return Ajouter(FRacine.get(), false, std::move(ACallback));
}

bool TPublisher::Retirer(TNoeudEvenement* ANoeud, TAbonnement AAbonnement) {
    for (auto* liste : {&ANoeud->FCallbacks, &ANoeud->FCallbacksUneFois}) {
        auto it = std::find_if(liste->begin(), liste->end(), [AAbonnement](const auto& c) {
            return c.Abonnement == AAbonnement;
        });
        if (it != liste->end()) {
            liste->erase(it);
            Nettoyer(ANoeud);
            return true;
        }
    }
    // Children may be detached while the walk goes on: walk a copy.
    std::vector<TNoeudEvenement*> suffixes;
    for (const auto& s : ANoeud->FSuffixes) suffixes.push_back(s.get());
    for (TNoeudEvenement* s : suffixes)
        if (Retirer(s, AAbonnement)) return true;
    return false;
}

bool TPublisher::Desabonner(TAbonnement AAbonnement) {
    return AAbonnement != 0 && Retirer(FRacine.get(), AAbonnement);
}

void TPublisher::ViderSousArbre(TNoeudEvenement* ANoeud) {
    ANoeud->FCallbacks.clear();
    ANoeud->FCallbacksUneFois.clear();
    auto& suffixes = ANoeud->FSuffixes;
    for (auto it = suffixes.begin(); it != suffixes.end();) {
        ViderSousArbre(it->get());
        if ((*it)->EstInutile()) {
            std::unique_ptr<TNoeudEvenement> detache = std::move(*it);
            it = suffixes.erase(it);
            detache->FParent = nullptr;
            if (FNotificationsEnCours > 0) FNoeudsDetaches.push_back(std::move(detache));
        } else {
            ++it;
        }
    }
}

void TPublisher::ViderAbonnes() {
    ViderSousArbre(FRacine.get());
}

const TNoeudEvenement* TPublisher::Noeud(TypeEvenement AEvenement) const {
    const TNoeudEvenement* noeud = FRacine->Chercher(AEvenement, false);
    return static_cast<std::size_t>(noeud->Niveau()) == AEvenement.size() ? noeud : nullptr;
}

const TNoeudEvenement* TPublisher::Noeud(std::initializer_list<String> AEvenement) const {
    return Noeud(Chemin(AEvenement));
}

}  // namespace vx
