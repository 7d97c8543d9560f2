#include "database/tables/ClesTriArticles.h"

#include <algorithm>

#include "platform/memoire/Effacement.h"

namespace vx {

void TClesTriArticles::Definir(std::uint32_t ANumero, const std::uint8_t* ACle,
                               std::size_t ATaille) {
    const std::uint32_t rang = ANumero - FDecalage - 1;
    if (rang >= FEntrees.size())
        FEntrees.resize(std::max<std::size_t>(rang + 1, FEntrees.size() + FEntrees.size() / 2));
    CompacterSiUtile();
    const Entree nouvelle{static_cast<std::uint32_t>(FOctets.size()),
                          static_cast<std::uint32_t>(ATaille)};
    FOctets.Ajouter(ACle, ATaille);
    Remplacer(rang, nouvelle);
}

void TClesTriArticles::Retirer(std::uint32_t ANumero) {
    const std::uint32_t rang = ANumero - FDecalage - 1;
    if (rang < FEntrees.size() && FEntrees[rang].Taille != 0) Remplacer(rang, {});
}

void TClesTriArticles::Vider() {
    if (FJournaux.empty()) {
        FOctets.Vider();
        FEntrees.clear();
        FOctetsMorts = 0;
        return;
    }
    for (std::uint32_t rang = 0; rang < FEntrees.size(); ++rang)
        if (FEntrees[rang].Taille != 0) Remplacer(rang, {});
}

void TClesTriArticles::Remplacer(std::uint32_t ARang, Entree ANouvelle) {
    const Entree ancienne = FEntrees[ARang];
    FEntrees[ARang] = ANouvelle;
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
        Effacer(FEntrees[t->Rang]);
        FEntrees[t->Rang] = t->Ancienne;
    }
}

void TClesTriArticles::CompacterSiUtile() {
    if (!FJournaux.empty() || FOctetsMorts < 4096 || 2 * FOctetsMorts < FOctets.size()) return;
    plateforme::OctetsSecrets nouveaux;
    nouveaux.Reserver(FOctets.size() - FOctetsMorts);
    for (Entree& e : FEntrees) {
        if (e.Taille == 0) continue;
        const auto debut = static_cast<std::uint32_t>(nouveaux.size());
        nouveaux.Ajouter(FOctets.data() + e.Debut, e.Taille);
        e.Debut = debut;
    }
    // The former store is wiped as it goes.
    FOctets = std::move(nouveaux);
    FOctetsMorts = 0;
}

}  // namespace vx
