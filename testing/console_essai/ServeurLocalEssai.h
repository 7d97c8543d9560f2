/*
 * Supplies the registry with servers through a factory that keeps the console's shared services
 * and passes them to each server it creates. The server class inherits its base's constructors and
 * behaviour, and answers the display and service hooks with empty results.
 */
#pragma once
// The servers a test console's registry makes: signalled servers reached
// by their pipe, with nothing to show (no tabs, no options, no service
// actions), as the start signalling's tests need them.

#include "console/serveurs/GestionServeurAdministreSignale.h"

namespace vx::essai {

class TServeurLocalEssai : public TGestionServeurAdministreSignale {
public:
    using TGestionServeurAdministreSignale::TGestionServeurAdministreSignale;

    // Returns an empty collection, not null, unlike the options and service parameters below,
    // which are null.
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override {
        return {};
    }
    void InitialiserSessions() override {}
    void ActualiserActionConnexion() override {}
    void ExecuterActionConnexion() override {}
    String GetLibelleActionServiceWindows(std::uint8_t) override { return {}; }
    RefPtr<IParametresServicesNT> GetParametresServiceWindows() override { return nullptr; }
};

// One instance serves a whole registry: the three references it holds are shared by all the
// servers it makes.
class TInstanciateurServeurLocalEssai
    : public Implements<TObjetInterfacable, IInstanciateurGestionServeurAdministre> {
public:
    TInstanciateurServeurLocalEssai(RefPtr<IGestionTraitementDiffere> ATraitements,
                                    RefPtr<IInformationApplication> AConsole,
                                    RefPtr<IAttente> AAttente)
        : FTraitements(std::move(ATraitements)),
          FConsole(std::move(AConsole)),
          FAttente(std::move(AAttente)) {}

    // Only the attachment point and the identifier vary from call to call. Nothing is remembered
    // or compared here, so two calls with the same AGuidServeur give two distinct servers; keeping
    // identifiers unique is up to the caller.
    RefPtr<TGestionServeurAdministreSignale> CreerGestionServeurAdministre(
        const RefPtr<IInstanciateurPointDAttache>& APointDAttache,
        const String& AGuidServeur) override {
        return RefPtr<TGestionServeurAdministreSignale>(Creer<TServeurLocalEssai>(
            APointDAttache, false, AGuidServeur, nullptr, FTraitements, FConsole, nullptr, false,
            u"Serveur", u"ServeurGrand", GAI_ServeurHttp, FAttente));
    }

private:
    RefPtr<IGestionTraitementDiffere> FTraitements;
    // The description of the console itself, not of the servers, which are created as
    // GAI_ServeurHttp.
    RefPtr<IInformationApplication> FConsole;
    RefPtr<IAttente> FAttente;
};

}  // namespace vx::essai
