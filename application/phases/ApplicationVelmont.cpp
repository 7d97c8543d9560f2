#include "application/phases/ApplicationVelmont.h"

#include <exception>
#include <typeinfo>

#include "application/dossiers/DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "application/localisation/GestionIcu.h"
#include "application/parametres/ListePersistanceParametresApplicatif.h"
#include "foundation/lignecommande/I_ContexteExecution.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/registre/ImplSurchargeRepertoiresWindows.h"
#include "foundation/systeme/RestrictionsApiWindows.h"
#include "invocation/multiples/GestionGlobaleEvenements.h"
#include "platform/threads/NomThread.h"
#include "serialisation/options/jeux/JeuxOptions.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/tcp/ConfigReseau.h"

namespace vx {

TApplicationVelmont::TApplicationVelmont(StringView ANom,
                                         IInformationApplication* AInformationApplication,
                                         IContexteExecution* AContexteExecution,
                                         bool AOrdreStrictSuppressions)
    : FNom(ANom) {
    // The thread that makes the application is its main thread; the name
    // shows in debuggers and task lists.
    plateforme::NommerThreadCourant("Thread principal");
    // The platform's restrictions are computed once, before anything asks.
    RestrictionsApiWindows();
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions(AOrdreStrictSuppressions);
    if (AInformationApplication) {
        AjouterExtension<IInformationApplication>(AInformationApplication);
        if (AContexteExecution) AjouterExtension<IContexteExecution>(AContexteExecution);
    }
    AjouterExtension<ISurchargeRepertoiresWindows>(CreerSurchargeRepertoiresWindows().get());
}

TApplicationVelmont::~TApplicationVelmont() {
    SupprimerExtension(ISurchargeRepertoiresWindows::IID);
    SupprimerExtension(IContexteExecution::IID);
    SupprimerExtension(IInformationApplication::IID);
    TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
}

String TApplicationVelmont::NomClasseException(const std::exception& AException) {
    return NomClasseDeType(typeid(AException).name());
}

void TApplicationVelmont::Execute() {
    // Whatever else leaves the first two phases (an object outside the
    // Exception family, a handler that raises) leaves Execute after Terminer.
    std::exception_ptr autre;
    try {
        bool initialise = false;
        try {
            Initialiser();
            initialise = true;
        } catch (const Exception& e) {
            ErreurInitialisation(NomClasseException(e), e.Message());
        }
        if (initialise) {
            try {
                Executer();
            } catch (const Exception& e) {
                ErreurExecution(NomClasseException(e), e.Message());
            }
        }
    } catch (...) {
        autre = std::current_exception();
    }
    try {
        Terminer();
    } catch (const Exception& e) {
        ErreurTerminaison(NomClasseException(e), e.Message());
    }
    if (autre) std::rethrow_exception(autre);
}

void TApplicationVelmont::AjouterExtension(const TGUID& AGuid, IInterface* AExtension) {
    Dictionnaire().AjouterExtension(AGuid, AExtension);
}

void TApplicationVelmont::AjouterExtensions(std::initializer_list<TGUID> AGuids,
                                            IInterface* AExtension) {
    Dictionnaire().AjouterExtensions(AGuids, AExtension);
}

void TApplicationVelmont::SupprimerExtension(const TGUID& AGuid) {
    Dictionnaire().SupprimerExtension(AGuid);
}

TGestionnaireInvocateursMultiples& TApplicationVelmont::GetGestionnaireInvocateursMultiples() {
    return Get<IGestionGlobaleEvenements>()->GetGestionnaire();
}

TDictionnaireExtensions& TApplicationVelmont::Dictionnaire() {
    return TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
}

void TApplicationVelmont::Initialiser() {
    // The options files may change what follows (ICU comparisons among
    // them), and the ciphers must be known good before any secret is read.
    ChargerOptionsDemarrage();
    AutoTesterChiffreurAES();

    RefPtr<IInformationApplication> information;
    if (TryGet(information)) {
        RefPtr<IContexteExecution> contexte;
        TryGet(contexte);
        auto surcharges = Get<ISurchargeRepertoiresWindows>();
        RefPtr<IDossierSpecial> dossiers;
        // A caller that registered its own folders keeps them.
        if (!TryGet(dossiers))
            AjouterExtension<IDossierSpecial>(
                Creer<TDossierSpecial>(information.get(), contexte.get(), surcharges.get()));
    }
    // The network settings file lives in the application's data folder,
    // asked each time it is read: a folder registered later still counts.
    DefinirSourceDossierDonneesReseau([] {
        RefPtr<IDossierSpecial> dossiers;
        return Dictionnaire().TryGet<IDossierSpecial>(dossiers) ? dossiers->GetDossierApplication()
                                                                : String();
    });
    AjouterExtension<IGestionIcu>(Creer<TGestionIcu>());
    AjouterExtension<IGestionGlobaleEvenements>(Creer<TGestionGlobaleEvenements>());
    AjouterExtension<IListePersistanceParametresApplicatif>(
        Creer<TListePersistanceParametresApplicatif>());
}

void TApplicationVelmont::Terminer() {
    // The settings files go first, before anyone is told of the closing.
    SupprimerExtension(IListePersistanceParametresApplicatif::IID);
    // After a phase 1 that stopped early there may be nobody to tell.
    RefPtr<IGestionGlobaleEvenements> evenements;
    if (TryGet(evenements))
        evenements->GetGestionnaire().GetDiffuseurMethode<TNotifFermetureApplication>()(
            TypeFermetureApplication{});
    SupprimerExtension(IGestionGlobaleEvenements::IID);
    SupprimerExtension(IGestionIcu::IID);
    SupprimerExtension(IDossierSpecial::IID);
    DefinirSourceDossierDonneesReseau(nullptr);
}

}  // namespace vx
