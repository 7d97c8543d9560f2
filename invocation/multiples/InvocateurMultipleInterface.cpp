#include "invocation/multiples/InvocateurMultipleInterface.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/multiples/ListeAbonnes.h"
#include "serialisation/metainfo/EIntfCastError.h"

namespace vx {

namespace {

// One delivery of method N of an interface, with the broadcaster's frame.
class TInvocationMultipleInterface : public TInvocationMultiple {
public:
    TInvocationMultipleInterface(TConcentrateurDInterface* AConcentrateur,
                                 RefPtr<IInterface> AAbonne, std::int32_t AIndiceMethode,
                                 std::uint8_t* APtrPile, std::exception_ptr* APtrException)
        : TInvocationMultiple(APtrException),
          FConcentrateur(AConcentrateur),
          FAbonne(std::move(AAbonne)),
          FIndiceMethode(AIndiceMethode),
          FPtrPile(APtrPile) {}

protected:
    void Appeler() override {
        FConcentrateur->AppelerMethode(FAbonne.get(), FIndiceMethode, FPtrPile);
    }

private:
    TConcentrateurDInterface* FConcentrateur;
    RefPtr<IInterface> FAbonne;  // the description's interface of the subscriber
    std::int32_t FIndiceMethode;
    std::uint8_t* FPtrPile;
};

}  // namespace

TConcentrateurInvocateurMultiple::TConcentrateurInvocateurMultiple(
    TObjInvocateurMultipleInterface* AInvocateur)
    : TConcentrateurDInterface(false), FInvocateur(AInvocateur) {}

std::int32_t TConcentrateurInvocateurMultiple::DistribuerAppel(std::int32_t AIndice,
                                                               std::uint8_t* ATrame) {
    if (AIndice < 3) return TConcentrateurDInterface::DistribuerAppel(AIndice, ATrame);
    // A subscriber may drop the last other reference to the invoker.
    RefPtr<IInvocateurMultiple> garde(FInvocateur);
    FInvocateur->Diffuser(AIndice, ATrame);
    return GetDescription()->GetMethode(AIndice)->TaillePile;
}

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(
    const RefPtr<IInfoServiceInvocable>& AInfoService,
    TypeGestionExceptionInvocationMultiple AGestionException, TPileInvocationsMultiples* APile)
    : FInfoService(AInfoService),
      FDiffusion(AGestionException, APile),
      FConcentrateur(CreerPossede<TConcentrateurInvocateurMultiple>(this)) {
    Attacher();
}

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(
    const RefPtr<IInfoServiceInvocable>& AInfoService,
    TypeGestionExceptionInvocationMultiple AGestionException,
    std::unique_ptr<TPileInvocationsMultiples> APile)
    : FInfoService(AInfoService),
      FDiffusion(AGestionException, std::move(APile)),
      FConcentrateur(CreerPossede<TConcentrateurInvocateurMultiple>(this)) {
    Attacher();
}

void TObjInvocateurMultipleInterface::Attacher() {
    // Aggregated: references to the broadcaster count on the invoker.
    FConcentrateur->AffecterConteneur(CommeInterface(), false);
    FConcentrateur->GenererSouches(FInfoService);
}

TObjInvocateurMultipleInterface::~TObjInvocateurMultipleInterface() = default;

RefPtr<IInterface> TObjInvocateurMultipleInterface::GetDiffuseur() {
    return FConcentrateur->GetInterfaceGeneree();
}

RefPtr<IInterface> TObjInvocateurMultipleInterface::InterfaceAbonne(IInterface* AAbonne) const {
    if (!AAbonne) return nullptr;
    const TGUID guid = FInfoService->GetGuidService();
    void* objet = nullptr;
    if (AAbonne->QueryInterface(guid, &objet) != S_OK || !objet)
        throw EIntfCastError(InvocateurMultipleInterface_RS_AbonneIncompatible,
                             {FInfoService->GetNomService()});
    // Every interface derives from IInterface alone: one address.
    return RefPtr<IInterface>::Adopter(static_cast<IInterface*>(objet));
}

bool TObjInvocateurMultipleInterface::Abonner(IInterface* AAbonne, bool AEnTete) {
    return AjouterAbonne(FAbonnes, InterfaceAbonne(AAbonne), AEnTete);
}

bool TObjInvocateurMultipleInterface::Desabonner(IInterface* AAbonne) {
    void* objet = nullptr;
    if (!AAbonne || AAbonne->QueryInterface(FInfoService->GetGuidService(), &objet) != S_OK)
        return false;
    return RetirerAbonne(FAbonnes, RefPtr<IInterface>::Adopter(static_cast<IInterface*>(objet)));
}

void TObjInvocateurMultipleInterface::Diffuser(std::int32_t AIndice, std::uint8_t* ATrame) {
    FDiffusion.Diffuser([&](TPileInvocationsMultiples& APile, std::exception_ptr* ASlot) {
        for (const RefPtr<IInterface>& abonne : FAbonnes)
            APile.Empiler(new TInvocationMultipleInterface(FConcentrateur.get(), abonne, AIndice,
                                                           ATrame, ASlot));
    });
}

RefPtr<IInvocateurMultiple> CreerInvocateurMultiple(
    PTypeInfo AType, TypeGestionExceptionInvocationMultiple AGestionException,
    TPileInvocationsMultiples* APile) {
    if (!AType || AType->Kind != tkInterface) return nullptr;
    return RefPtr<IInvocateurMultiple>(Creer<TObjInvocateurMultipleInterface>(
        Creer<TInfoServiceInvocableAuto>(AType), AGestionException, APile));
}

RefPtr<IInvocateurMultiple> CreerInvocateurMultiple(
    PTypeInfo AType, TypeGestionExceptionInvocationMultiple AGestionException,
    std::unique_ptr<TPileInvocationsMultiples> APile) {
    // Another kind of type: the queue goes with APile.
    if (!AType || AType->Kind != tkInterface) return nullptr;
    return RefPtr<IInvocateurMultiple>(Creer<TObjInvocateurMultipleInterface>(
        Creer<TInfoServiceInvocableAuto>(AType), AGestionException, std::move(APile)));
}

}  // namespace vx
