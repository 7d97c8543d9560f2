#pragma once
// A progression factory passed to a remote service: the factory itself
// cannot be called from afar, so its invokable side (the progress windows,
// IFabriqueProgressionAsync) travels as a callback, and the receiver gets a
// factory of its own built around a proxy of it: the progress the service
// reports shows in the caller's windows.

#include "invocation/callbacks/SerialisateurParametreCallback.h"

namespace vx {

class TConvertisseurFabriqueProgression
    : public Implements<TObjetInterfacable, IConvertisseurInterfaceAsync> {
public:
    TGUID GetGuidInterfaceLocale() override;
    RefPtr<IInterface> VersAsynchrone(const RefPtr<IInterface>& ALocale) override;
    RefPtr<IInterface> DepuisAsynchrone(const RefPtr<IInterface>& AProxy) override;
};

class TSerialisateurFabriqueProgression : public TSerialisateurParametreCallback {
    VX_CLASSE(TSerialisateurFabriqueProgression, TSerialisateurParametreCallback)

public:
    explicit TSerialisateurFabriqueProgression(bool ALibererSurDernierRelease = true);
    // The parameter is an IFabriqueProgression; what travels is described
    // by IFabriqueProgressionAsync.
    TSerialisateurFabriqueProgression(RefPtr<IInfoServiceInvocable> AInfoFabriqueAsync);

protected:
    RefPtr<IConvertisseurInterfaceAsync> CreerConvertisseur() override;
};

}  // namespace vx
