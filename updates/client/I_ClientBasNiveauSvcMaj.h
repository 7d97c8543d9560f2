#pragma once
// The low-level client of the update service, and the two parts it hands
// work to: the link that carries it to the service's pipe, and the
// scheduler of the silent update.

#include "application/identite/I_InformationApplication.h"
#include "application/miseajour/AbonneClientSvcMaj.vxd.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/versions/Version.h"
#include "updates/contrat/IntfSvcMaj.vxd.h"

namespace vx {

// Where the next silent update stands. The client only sets or cancels it;
// the notifier behind it warns the subscribers as the time comes.
class IProgrammationMajSvcMaj : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6F2D8A41-0C93-4B7E-A5D2-3E8B71C60F95}");
    virtual void SetProchaineMaj(TypeProduitVelmont AProduit, TypeGenreApplicationVelmont AGenre,
                                 const TypeVersion& AVersion, std::int32_t AHeureMaj) = 0;
    virtual void AnnulerMaj() = 0;
    virtual bool MajProgrammee(TypeProduitVelmont& AProduit, TypeGenreApplicationVelmont& AGenre,
                               TypeVersion& AVersion, std::int32_t& ANbSecondesAvantMaj,
                               TypeNatureDelaiAvantMaj& ANatureDelai) = 0;

protected:
    ~IProgrammationMajSvcMaj() = default;
};

// The connection to the service: one attempt now (Connecter), or the
// attempts again and again at idle time (Demarrer). It reports to the
// client through SurConnexionSvcMaj / SurDeconnexionSvcMaj.
class ILiaisonSvcMaj : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B3A90E72-5D14-4C8F-9E61-07D2C4A8B5E3}");
    virtual void Connecter() = 0;
    virtual void Demarrer() = 0;
    virtual void Arreter() = 0;

protected:
    ~ILiaisonSvcMaj() = default;
};

class IClientBasNiveauSvcMaj : public IInterface {
public:
    static constexpr TGUID IID = Guid("{04ACE108-3DF2-4D02-9BFC-D3BAC006B3F0}");
    virtual RefPtr<IInformationApplication> GetInformationApplication() = 0;
    virtual TypeParamClientSvcMaj GetParam() = 0;
    virtual void SetParam(const TypeParamClientSvcMaj& AParam) = 0;
    virtual bool EstConnecte() = 0;
    virtual bool EstLanceEnModeMaj() = 0;
    virtual TypeVersion GetMeilleureVersion() = 0;
    virtual void SetMeilleureVersion(const TypeVersion& AVersion) = 0;
    virtual bool GetMajProgrammeeAutorisee() = 0;
    virtual void SetMajProgrammeeAutorisee(bool AValeur) = 0;
    virtual bool EstArretePourMaj() = 0;
    // The guarded operations below raise EAbort while the service has not
    // said it is ready.
    virtual TypeVersion ChercherDerniereVersion(bool AForcerInterrogation) = 0;
    virtual bool VersionDisponible(const TypeVersion& AVersion) = 0;
    virtual void TelechargerVersion(const TypeVersion& AVersion) = 0;
    virtual std::int32_t NombreAutresClientsDeMemeExecutable() = 0;
    virtual void InstallerVersion(const TypeVersion& AVersion) = 0;
    virtual bool ServiceTelechargementAccessible() = 0;
    virtual bool DroitDEcrireDans(const String& ACheminUnc) = 0;
    virtual String GetJournal(const std::vector<String>& ACategories,
                              std::int32_t AIndiceJournal) = 0;
    virtual bool InstallerVersionAEchoue(const TypeVersion& AVersion, std::int32_t AIntervalle) = 0;
    // Both also raise EAbort when the service offers no major updates; a
    // path the service names is returned only when it may be started.
    virtual String LaVersionEstInstallee(const TypeVersion& AVersion) = 0;
    virtual String InstallerVersionMajeure(const TypeVersion& AVersion) = 0;
    virtual bool ArretPossiblePourMaj(String& ARaisonRefus) = 0;
    virtual void Demarrer() = 0;
    virtual void Connecter() = 0;
    virtual bool MajProgrammee(TypeProduitVelmont& AProduit, TypeGenreApplicationVelmont& AGenre,
                               TypeVersion& AVersion, std::int32_t& ANbSecondesAvantMaj,
                               TypeNatureDelaiAvantMaj& ANatureDelai) = 0;
    virtual void AjouterAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) = 0;
    virtual void EnleverAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) = 0;

protected:
    ~IClientBasNiveauSvcMaj() = default;
};

}  // namespace vx
