/*
 * Decides whether a batch of mails may leave by comparing the domain of each recipient with a list
 * of domains. The factory makes a guard only for a sender who is in that list, and gives it the
 * same list. SetCourriers comes before AutoriserEnvoi; without it the batch is empty and is
 * allowed.
 */
#include "mail/protection/ImplProtectionEnvoi.h"

#include <map>

#include "foundation/text/ChainesBase.h"
#include "mail/html/CourrierHtml.h"

namespace vx {

bool ImplProtectionEnvoi::EstDesDomaines(StringView AAdresse,
                                         const std::vector<String>& ADomaines) {
    const std::size_t arobase = AAdresse.rfind(u'@');
    if (arobase == StringView::npos) return false;
    // The "@" stays in the compared part, because the listed domains carry it: "@sub.x.fr"
    // therefore does not match "@x.fr".
    const StringView domaine = AAdresse.substr(arobase);
    for (const String& d : ADomaines)
        if (SameText(domaine, d)) return true;
    return false;
}

TProtectionEnvoi::TProtectionEnvoi(bool AStricte, std::vector<String> ADomaines)
    : FStricte(AStricte), FDomaines(std::move(ADomaines)) {}

void TProtectionEnvoi::SetCourriers(const TCourriersHtml& ACourriers) {
    // Replaces the former batch; nothing accumulates between two calls.
    FCourriers = ACourriers;
}

bool TProtectionEnvoi::AutoriserEnvoi() {
    // Keyed by header text: sorted, each recipient once however many mails
    // name it; the value says whether its address is of the domains.
    std::map<String, bool> destinataires;
    for (const TCourrierHtml* courrier : FCourriers)
        for (const TypeNomsEtAdressesEMail& genre : courrier->Destinataires())
            for (const TypeNomEtAdresseEMail& d : genre)
                destinataires.emplace(String(d),
                                      ImplProtectionEnvoi::EstDesDomaines(d.Adresse, FDomaines));
    std::vector<String> horsDomaines;
    for (const auto& [texte, desDomaines] : destinataires) {
        if (desDomaines) continue;
        // A strict guard stops here, so the confirmation hook is never reached.
        if (FStricte) return false;
        horsDomaines.push_back(texte);
    }
    // With nobody outside the domains the hook is not called.
    return horsDomaines.empty() || ConfirmerEnvoiHorsDomaines(horsDomaines);
}

// Accepts by default; a derived, non-strict guard overrides it to decide otherwise.
bool TProtectionEnvoi::ConfirmerEnvoiHorsDomaines(const std::vector<String>&) {
    return true;
}

TInstanciateurProtectionEnvoi::TInstanciateurProtectionEnvoi(std::vector<String> ADomaines)
    : FDomaines(std::move(ADomaines)) {}

void TInstanciateurProtectionEnvoi::CreerProtectionEnvoi(RefPtr<IProtectionEnvoi>& AProtection,
                                                         const TypeParametresSmtp& AParametres) {
    // Cleared first, so that a sender outside the domains does not leave the caller with an
    // earlier guard.
    AProtection = nullptr;
    if (ImplProtectionEnvoi::EstDesDomaines(AParametres.GetInfoExpediteur().NomEtAdresse.Adresse,
                                            FDomaines))
        AProtection = CreerProtection();
}

RefPtr<IProtectionEnvoi> TInstanciateurProtectionEnvoi::CreerProtection() {
    return RefPtr<IProtectionEnvoi>(Creer<TProtectionEnvoi>(true, FDomaines));
}

}  // namespace vx
