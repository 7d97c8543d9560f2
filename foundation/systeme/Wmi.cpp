/*
 * Guards the calls to management interfaces against nil pointers and settles their outputs and
 * codes.
 */
#include "foundation/systeme/Wmi.h"

namespace vx {

HRESULT ConnecterWmi(StringView, RefPtr<IWbemServices>& AServices) {
    AServices = nullptr;
    return REGDB_E_CLASSNOTREG;
}

HRESULT SuivantWmi(IEnumWbemClassObject* AEnumerateur, RefPtr<IWbemClassObject>& AObjet) {
    if (!AEnumerateur) return STG_E_INVALIDPARAMETER;
    std::uint32_t rendus = 0;
    HRESULT hr = AEnumerateur->Next(kDelaiSuivantWmi, 1, AObjet, rendus);
    // Success codes such as WBEM_S_FALSE are not negative either, so an answer without an object
    // ends the caller's loop; failures pass unchanged.
    if (hr >= 0 && rendus != 1) hr = STG_E_NOMOREFILES;
    return hr;
}

HRESULT ProprieteWmi(IWbemClassObject* AObjet, StringView ANom, TVariant& AValeur) {
    if (!AObjet) return STG_E_INVALIDPARAMETER;
    AValeur = std::monostate{};
    return AObjet->Get(ANom, 0, AValeur);
}

}  // namespace vx
