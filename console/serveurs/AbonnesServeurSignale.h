#pragma once
// The small objects a signalled server hangs on its peer and on the idle
// loop: the reconnection tick, the wait window of its remote calls, the
// subscribers of the peer's connection events and of what the server
// pushes (progress windows, labels, updates), and the deferred proposal
// to update the console. Each holds its server by a bare pointer: the
// server owns them and unsubscribes them before it goes.

#include <cstdint>

#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "application/miseajour/AbonneClientSvcMaj.vxd.h"
#include "application/traitements/TraitementDiffere.h"
#include "foundation/progression/FabriqueProgressionAsync.vxd.h"
#include "foundation/services/ServiceVelmont.h"
#include "foundation/time/HorlogeTicks.h"
#include "invocation/abonnes/AbonneInterlocuteurVide.h"
#include "ui/forms/patience/PatienceInterlocuteur.h"
#include "updates/client/ClientSvcMaj.h"

namespace vx {

class TGestionServeurAdministreSignale;

// Calls Connecter every kDelaiReconnexionServeur ms, the first time one
// delay after it is made. Switched off, it stays registered and does
// nothing (a remote server newer than the console is not retried).
class TServiceReconnexionServeurAdministre : public TServiceVelmontNonReentrant {
public:
    TServiceReconnexionServeurAdministre(TGestionServeurAdministreSignale* AServeur,
                                         THorlogeTicks AHorloge);
    bool Executer() override;

    std::int64_t Echeance() const { return FEcheance; }

private:
    TGestionServeurAdministreSignale* FServeur;
    THorlogeTicks FHorloge;
    std::int64_t FEcheance;
};

// The wait window of the server's remote calls, kept hidden while one of
// the progress windows the server asked for is up: the server is already
// showing what it does.
class TPatienceInterlocuteurAS : public TPatienceInterlocuteur {
public:
    explicit TPatienceInterlocuteurAS(TGestionServeurAdministreSignale* AServeur)
        : TPatienceInterlocuteur(false), FServeur(AServeur) {}
    // The server is gone: the window may show again.
    void Detacher() { FServeur = nullptr; }

protected:
    bool PeutAfficher() override;

private:
    TGestionServeurAdministreSignale* FServeur;
};

// The peer's connection events.
class TAbonneInterlocuteurClient : public TAbonneInterlocuteurVide {
public:
    explicit TAbonneInterlocuteurClient(TGestionServeurAdministreSignale* AServeur)
        : FServeur(AServeur) {}
    void SurConnexion(const RefPtr<IInterlocuteur>& AConnexion) override;
    void SurDeconnexion(const RefPtr<IInterlocuteur>& AConnexion) override;
    void SurErreur(const RefPtr<IInterlocuteur>& AConnexion, const String& AMessage) override;

private:
    TGestionServeurAdministreSignale* FServeur;
};

// The progress windows the server opens on the console, by its GUID for
// each. A GUID without a window is ignored.
class TAbonneNotificationsProgression
    : public Implements<TObjetInterfacable, IFabriqueProgressionAsync> {
public:
    explicit TAbonneNotificationsProgression(TGestionServeurAdministreSignale* AServeur)
        : FServeur(AServeur) {}
    void Instancier(const TGUID& AIdentifiant, const TVXPatienceOptions& AOptions,
                    const String& ACaption) override;
    void Liberer(const TGUID& AIdentifiant) override;
    void Afficher(const TGUID& AIdentifiant) override;
    void Masquer(const TGUID& AIdentifiant) override;
    void SetChangeTitre(const TGUID& AIdentifiant, const String& ATexte) override;
    void SetTexteInfo(const TGUID& AIdentifiant, const String& ATexte) override;
    void SetValeur(const TGUID& AIdentifiant, std::int32_t AValeur) override;
    void SetValeurMin(const TGUID& AIdentifiant, std::int32_t AValeurMin) override;
    void SetValeurMax(const TGUID& AIdentifiant, std::int32_t AValeurMax) override;
    void SetOptions(const TGUID& AIdentifiant, const TVXPatienceOptions& AOptions) override;

private:
    RefPtr<IProgression> Progression(const TGUID& AIdentifiant) const;

    TGestionServeurAdministreSignale* FServeur;
};

// Labels changed on the server.
class TAbonneAdministrationApplicatifServeur
    : public Implements<TObjetInterfacable, INotifieurCSAdministrationApplicatifServeur> {
public:
    explicit TAbonneAdministrationApplicatifServeur(TGestionServeurAdministreSignale* AServeur)
        : FServeur(AServeur) {}
    void SurChangementsLibelles(const String& ANom, const String& ADescriptif) override;

private:
    TGestionServeurAdministreSignale* FServeur;
};

// The server stops for an update: the console closes, as it will be
// updated too.
class TAbonneClientSvcMajServeurAdministre
    : public Implements<TObjetInterfacable, IAbonneClientSvcMaj> {
public:
    void SurArretPourMaj() override;
    void SurMajProgrammee(std::int32_t, std::int32_t, const std::vector<std::uint32_t>&,
                          std::int32_t, std::int32_t) override {}
    void SurMajAnnulee() override {}
};

// Proposes to update the console to a newer server's version, unless the
// application is ending or the client learnt of a newer version meanwhile.
class TTraitementDiffereMiseAJour : public TTraitementDiffere {
public:
    TTraitementDiffereMiseAJour(TypeVersion AVersion, RefPtr<IClientSvcMajSecondaire> AClient,
                                bool AAccepte)
        : FVersion(std::move(AVersion)), FClient(std::move(AClient)), FAccepte(AAccepte) {}
    void Executer() override;

    const TypeVersion& Version() const { return FVersion; }

private:
    TypeVersion FVersion;
    RefPtr<IClientSvcMajSecondaire> FClient;
    bool FAccepte;
};

}  // namespace vx
