#include "invocation/callbacks/SerialisateurParametreCallback.h"

#include "foundation/core/Exception.h"
#include "invocation/callbacks/AbonneReponseCallback.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"
#include "invocation/invocateurs/ProvenanceAttendue.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/routage/IInterlocuteur.h"
#include "invocation/trames/Autorisations.h"
#include "serialisation/formats/CustomFormatSerialisation.h"
#include "serialisation/formats/InterfacesFormats.h"

namespace vx {

VX_RESOURCESTRING(SerialisateurParametreCallback_RS_SansInterlocuteur,
                  u"Un paramètre de rappel ne peut voyager qu'entre interlocuteurs.");

namespace {

RefPtr<IInterlocuteur> InterlocuteurExige(IFormatter* AFormateur) {
    RefPtr<IInterlocuteur> peer = InterlocuteurDuContexte(AFormateur);
    if (!peer) throw Exception(SerialisateurParametreCallback_RS_SansInterlocuteur);
    return peer;
}

}  // namespace

RefPtr<IInterlocuteur> InterlocuteurDuContexte(IFormatter* AFormateur) {
    RefPtr<IContexteSerialisation> contexte =
        Supports<IContexteSerialisation>(AFormateur->GetContexteSerialisation());
    // The peer is there as an object, not counted: the context lives in it.
    TObject* peer = nullptr;
    if (!contexte || !contexte->TryGetObjet(u"Interlocuteur", peer)) return nullptr;
    return RefPtr<IInterlocuteur>(dynamic_cast<IInterlocuteur*>(peer));
}

TSerialisateurParametreCallback::TSerialisateurParametreCallback(bool ALibererSurDernierRelease)
    : TSerialisateurParametreInterface(ALibererSurDernierRelease) {}

TSerialisateurParametreCallback::TSerialisateurParametreCallback(
    const TGUID& AGuid, RefPtr<IInfoServiceInvocable> AInfoService)
    : TSerialisateurParametreInterface(AGuid), FInfoService(std::move(AInfoService)) {}

IConvertisseurInterfaceAsync* TSerialisateurParametreCallback::Convertisseur() {
    if (!FConvertisseurFait) {
        FConvertisseur = CreerConvertisseur();
        FConvertisseurFait = true;
    }
    return FConvertisseur.get();
}

void TSerialisateurParametreCallback::SerialiserValeur(TConteneurParametre* AConteneur,
                                                       IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation,
                                                       bool AEnPlace) {
    if (AEnPlace) return;
    const RefPtr<IInterface>& valeur = Valeur(AConteneur);
    if (!valeur) {
        AFormateur->WriteInteger(0);
        return;
    }
    RefPtr<IInterlocuteur> peer = InterlocuteurExige(AFormateur);
    RefPtr<TProxyGeneriqueServiceInvocable> proxy =
        Creer<TProxyGeneriqueServiceInvocable>(FInfoService, kTypesClientCallback, true);
    IConvertisseurInterfaceAsync* convertisseur = Convertisseur();
    proxy->SetService(convertisseur ? convertisseur->VersAsynchrone(valeur) : valeur);
    // Calls back are taken only from the peer the call goes to: a
    // representation's calls go to the peer it stands for.
    const TypeProvenanceReponse provenance =
        peer->EstDistant() ? ProvenanceAttendue(peer.get(), peer->GetIdInterlocuteurOrig())
                           : TypeProvenanceReponse{};
    const std::int32_t numero = peer->GetGestionnaireReponses()->Abonner(
        Creer<TAbonneReponseCallback>(RefPtr<IProxyServiceInvocable>(proxy.get())), provenance);
    AFormateur->WriteInteger(numero);
}

void TSerialisateurParametreCallback::DeserialiserValeur(TConteneurParametre* AConteneur,
                                                         IFormatter* AFormateur,
                                                         TypeClasseFormatSerialisation,
                                                         bool AEnPlace) {
    if (AEnPlace) return;
    RefPtr<IInterface>& valeur = Valeur(AConteneur);
    const std::int32_t numero = AFormateur->ReadInteger();
    if (numero == 0) {
        valeur.reset();
        return;
    }
    RefPtr<IInterlocuteur> peer = InterlocuteurExige(AFormateur);
    RefPtr<IFabriqueInvocateursInterlocuteurs> fabrique =
        FFabrique ? FFabrique : peer->GetFabriqueInvocateurs();
    if (!fabrique) throw Exception(SerialisateurParametreCallback_RS_SansInterlocuteur);
    RefPtr<TProxyGeneriqueServiceInvocable> proxy =
        Creer<TProxyGeneriqueServiceInvocable>(FInfoService, kTypesClientCallback, true);
    proxy->SetInvocateur(fabrique->CreerInvocateur(
        peer.get(), peer->GetIdDemandeurCourant(), static_cast<std::uint32_t>(numero),
        FInfoService->GetAutorisationsSpeciales() | AUT_RAPPEL));
    RefPtr<IInterface> recu(proxy->CommeInterface());
    if (IConvertisseurInterfaceAsync* convertisseur = Convertisseur())
        recu = convertisseur->DepuisAsynchrone(recu);
    void* demande = nullptr;
    if (recu && recu->QueryInterface(GetGuid(), &demande) == S_OK)
        valeur = RefPtr<IInterface>::Adopter(static_cast<IInterface*>(demande));
    else
        valeur.reset();
}

void TSerialisateurParametreCallback::Serialiser(IFormatter* AFormateur,
                                                 TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreInterface::Serialiser(AFormateur, AFormat);
    AFormat->Serialiser(FInfoService.get(), AFormateur);
}

void TSerialisateurParametreCallback::Deserialiser(IFormatter* AFormateur,
                                                   TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreInterface::Deserialiser(AFormateur, AFormat);
    RefPtr<TInfoServiceInvocable> info = Creer<TInfoServiceInvocable>();
    AFormat->Deserialiser(info->CommeInterface(), AFormateur);
    FInfoService = RefPtr<IInfoServiceInvocable>(info.get());
    if (RefPtr<IInterlocuteur> peer = InterlocuteurDuContexte(AFormateur))
        FFabrique = peer->GetFabriqueInvocateurs();
    FConvertisseur = CreerConvertisseur();
    FConvertisseurFait = true;
}

void TSerialisateurParametreCallback::Decrire(IFormatter* F,
                                              TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreInterface::Decrire(F, AFormat);
    EcrireElementTrace(F, u"InfoService", [&] {
        if (RefPtr<IFSPourTrace> trace = Supports<IFSPourTrace>(FInfoService))
            trace->SerialiserPourTrace(F, AFormat);
    });
}

}  // namespace vx
