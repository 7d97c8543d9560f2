#include "console/serveurs/ConfigAdminServicesWindows.h"

#include "application/services/ServiceControlManager.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

namespace {

constexpr std::uint32_t kEtatArrete = 1;
constexpr std::uint32_t kEtatDemarre = 4;
constexpr std::uint32_t kEtatSupprime = 0;

}  // namespace

bool TConfigAdminServicesWindowsDirecte::CreerServiceWindows(IParametresServicesNT& AParametres,
                                                             bool ADemarrer) {
    // Under the service manager's own account: an account of the
    // parameters needs the elevated tools, which know how to read its
    // password.
    const String nom = AParametres.GetIdentifiant();
    if (!TServiceControlManager::InstallerServiceNT(
            nom, AParametres.GetTitre(), AParametres.GetDescription(), AParametres.GetExecutable(),
            AParametres.GetParametresLigneDeCommande(), {}, {}, AParametres.GetDependances(), true,
            false))
        return false;
    return !ADemarrer || ChangerEtat(nom, kEtatDemarre);
}

bool TConfigAdminServicesWindowsDirecte::DemarrerServiceWindowsParNom(const String& ANom) {
    return ChangerEtat(ANom, kEtatDemarre);
}

bool TConfigAdminServicesWindowsDirecte::ArreterServiceWindowsParNom(const String& ANom) {
    return ChangerEtat(ANom, kEtatArrete);
}

bool TConfigAdminServicesWindowsDirecte::SupprimerServiceWindowsParNom(const String& ANom) {
    return ChangerEtat(ANom, kEtatSupprime);
}

bool TConfigAdminServicesWindowsDirecte::ChangerEtat(const String& ANom, std::uint32_t AEtat) {
    std::uint32_t obtenu = 0, raison = 0;
    return TServiceControlManager::ChangerEtatServiceNT(ANom, AEtat, FAttente.get(), obtenu,
                                                        raison);
}

RefPtr<IConfigAdminServicesWindows> ConfigAdminServicesWindows(const RefPtr<IAttente>& AAttente) {
    RefPtr<IConfigAdminServicesWindows> config;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(config)) return config;
    return RefPtr<IConfigAdminServicesWindows>(Creer<TConfigAdminServicesWindowsDirecte>(AAttente));
}

}  // namespace vx
