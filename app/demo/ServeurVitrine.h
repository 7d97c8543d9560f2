/*
 * Stubs out a managed server: authentication, sessions, options and services answer false, null or
 * nothing, the kind follows EstLocal() and the state follows EtatVitrine.
 */
#pragma once
// A server of the showcase's own, whose state and place the showcase sets;
// it offers no service unless a showcase's descendant does.

#include <memory>

#include "application/identite/InformationApplication.h"
#include "console/serveurs/GestionServeurAdministre.h"

namespace vx {

class TServeurVitrine : public TGestionServeurAdministre {
public:
    TServeurVitrine()
        : TGestionServeurAdministre(
              nullptr, nullptr,
              Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                             TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64,
                                             FRANCE, 0),
              true, u"Serveur", u"ServeurGrand", GAI_ServeurDonnees, nullptr) {}

    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        // An empty collection rather than null, unlike the dynamic options below.
        return std::make_unique<TCollectionAffichage>();
    }
    std::uint8_t GetGenreEntite() override {
        return EstLocal() ? kGenreServeurLocal : kGenreServeurDistant;
    }
    bool VerifierAuthentification() override { return false; }
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override {
        return nullptr;
    }
    void InitialiserSessions() override {}
    void ActualiserActionConnexion() override {}
    void ExecuterActionConnexion() override {}
    std::uint8_t GetEtat() override {
        // The public field is pushed into the entity's state at this call, so a change to
        // EtatVitrine takes effect at the next GetEtat(), not when the field is written.
        AffecterEtat(EtatVitrine);
        return Etat();
    }
    bool ServiceRecense(const TGUID&) override { return false; }
    bool TryGetServiceDeGuid(const TGUID&, RefPtr<IInterface>&) override { return false; }
    RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t) override { return nullptr; }

    // Inaccessible until the showcase sets another state.
    std::uint8_t EtatVitrine = kEtatServeurInaccessible;
};

}  // namespace vx
