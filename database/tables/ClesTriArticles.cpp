#include "database/tables/ClesTriArticles.h"

#include <algorithm>

#include "platform/memoire/Effacement.h"

namespace vx {

void TClesTriArticles::EcrireEmplacement(std::uint32_t ARang, Entree AEntree) {
    std::uint8_t* e = FEmplacements.data() + std::size_t{ARang} * kTailleEmplacement;
    std::memcpy(e, &AEntree, sizeof(AEntree));
    std::uint8_t* prefixe = e + kTailleEntree;
    const std::size_t n = std::min<std::size_t>(AEntree.Taille, kTaillePrefixe);
    if (n > 0) std::memcpy(prefixe, FOctets.data() + AEntree.Debut, n);
    // What a former, longer key left there goes.
    if (n < kTaillePrefixe) std::memset(prefixe + n, 0, kTaillePrefixe - n);
}

void TClesTriArticles::Definir(std::uint32_t ANumero, const std::uint8_t* ACle,
                               std::size_t ATaille) {
    const std::uint32_t rang = ANumero - FDecalage - 1;
    if (rang >= NombreEmplacements()) {
        // New slots are zeros: no key. The slots in use reach this number
        // only, so that numbers given in turn zero one slot each, on pages
        // touched as they come; past the room reserved it doubles, so that
        // they cost a copy (and the wipe of the former slots) now and then
        // only.
        const std::size_t voulus = std::size_t{rang} + 1;
        const std::size_t reserves = FEmplacements.capacity() / kTailleEmplacement;
        if (voulus > reserves)
            FEmplacements.Reserver(std::max(voulus, 2 * reserves) * kTailleEmplacement);
        FEmplacements.Redimensionner(voulus * kTailleEmplacement);
    }
    CompacterSiUtile();
    const Entree nouvelle{static_cast<std::uint32_t>(FOctets.size()),
                          static_cast<std::uint32_t>(ATaille)};
    FOctets.Ajouter(ACle, ATaille);
    Remplacer(rang, nouvelle);
    if (FClesAnnoncees > kClesEstimation && ++FClesDefinies == kClesEstimation)
        ReserverClesAnnoncees();
}

void TClesTriArticles::ReserverClesAnnoncees() {
    // The mean of the keys defined since the announcement, with a margin
    // for longer ones to come.
    const std::size_t reste = FClesAnnoncees - kClesEstimation;
    // (A compaction meanwhile leaves no measure: nothing is reserved.)
    FClesAnnoncees = 0;
    if (FOctets.size() < FTailleAvantAnnonce) return;
    const std::size_t moyenne = (FOctets.size() - FTailleAvantAnnonce) / kClesEstimation + 1;
    FOctets.Reserver(FOctets.size() + reste * moyenne + reste * moyenne / 8);
}

void TClesTriArticles::Retirer(std::uint32_t ANumero) {
    const std::uint32_t rang = ANumero - FDecalage - 1;
    if (rang < NombreEmplacements() && EntreeDe(rang).Taille != 0) Remplacer(rang, {});
}

void TClesTriArticles::Vider() {
    if (FJournaux.empty()) {
        FOctets.Vider();
        FEmplacements.Vider();
        FOctetsMorts = 0;
        return;
    }
    for (std::uint32_t rang = 0; rang < NombreEmplacements(); ++rang)
        if (EntreeDe(rang).Taille != 0) Remplacer(rang, {});
}

void TClesTriArticles::Remplacer(std::uint32_t ARang, Entree ANouvelle) {
    const Entree ancienne = EntreeDe(ARang);
    EcrireEmplacement(ARang, ANouvelle);
    if (ancienne.Taille == 0 && FJournaux.empty()) return;
    if (FJournaux.empty())
        Effacer(ancienne);
    else
        FJournaux.back().push_back({ARang, ancienne});
}

void TClesTriArticles::Effacer(Entree AEntree) {
    if (AEntree.Taille == 0) return;
    // A hole inside the store: wiped where it lies, the store kept.
    plateforme::EffacerMemoire(FOctets.data() + AEntree.Debut, AEntree.Taille);
    FOctetsMorts += AEntree.Taille;
}

void TClesTriArticles::ValiderNiveau() {
    std::vector<Trace> journal = std::move(FJournaux.back());
    FJournaux.pop_back();
    if (!FJournaux.empty()) {
        // The outer level puts these back too when it is rolled back.
        FJournaux.back().insert(FJournaux.back().end(), journal.begin(), journal.end());
        return;
    }
    for (const Trace& t : journal) Effacer(t.Ancienne);
}

void TClesTriArticles::AnnulerNiveau() {
    std::vector<Trace> journal = std::move(FJournaux.back());
    FJournaux.pop_back();
    for (auto t = journal.rbegin(); t != journal.rend(); ++t) {
        Effacer(EntreeDe(t->Rang));
        // The former key's bytes stayed in the store for this.
        EcrireEmplacement(t->Rang, t->Ancienne);
    }
}

void TClesTriArticles::CompacterSiUtile() {
    if (!FJournaux.empty() || FOctetsMorts < 4096 || 2 * FOctetsMorts < FOctets.size()) return;
    plateforme::OctetsSecrets nouveaux;
    nouveaux.Reserver(FOctets.size() - FOctetsMorts);
    for (std::uint32_t rang = 0; rang < NombreEmplacements(); ++rang) {
        Entree e = EntreeDe(rang);
        if (e.Taille == 0) continue;
        const auto debut = static_cast<std::uint32_t>(nouveaux.size());
        nouveaux.Ajouter(FOctets.data() + e.Debut, e.Taille);
        e.Debut = debut;
        std::memcpy(FEmplacements.data() + std::size_t{rang} * kTailleEmplacement, &e, sizeof(e));
    }
    // The former store is wiped as it goes.
    FOctets = std::move(nouveaux);
    FOctetsMorts = 0;
}

}  // namespace vx
