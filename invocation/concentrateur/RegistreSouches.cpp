#include "invocation/concentrateur/RegistreSouches.h"

#include <map>
#include <mutex>

#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx {

namespace {

struct TEntreeSouches {
    TSouchesInterface Souches;
    // The description the compiled interface gives, made at first need.
    RefPtr<IInfoServiceInvocable> Reference;
};

std::mutex& Verrou() {
    static std::mutex verrou;
    return verrou;
}

std::map<TGUID, TEntreeSouches>& Registre() {
    static std::map<TGUID, TEntreeSouches> registre;
    return registre;
}

// A serialiser's ordinary form: its class and everything it carries.
Octets FormeSerialisateur(ISerialisateurParametre* ASerialisateur) {
    Possede<TBinaryFormatter> f(
        Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>()));
    f->WriteInterface(ASerialisateur, TFSTout::Classe());
    return f->GetFlux()->GetContenu();
}

// The description may say how an interface travels (a callback, sent as a
// number): it is still that interface in the frame.
bool SerialisateursConformes(ISerialisateurParametre* AReference, ISerialisateurParametre* B) {
    if (FormeSerialisateur(AReference) == FormeSerialisateur(B)) return true;
    RefPtr<ISerialisateurParametreInterface> reference =
        Supports<ISerialisateurParametreInterface>(AReference);
    RefPtr<ISerialisateurParametreInterface> autre = Supports<ISerialisateurParametreInterface>(B);
    return reference && autre && reference->GetGuid() == autre->GetGuid();
}

bool ParametresConformes(TInfoParametreServiceInvocable* A, TInfoParametreServiceInvocable* B) {
    return A->Modes == B->Modes && A->Offset == B->Offset &&
           A->EstIndirectDansTrame() == B->EstIndirectDansTrame() &&
           SerialisateursConformes(A->GetSerialisateur(), B->GetSerialisateur());
}

bool MethodesConformes(TInfoMethodeServiceInvocable* A, TInfoMethodeServiceInvocable* B) {
    if (A->AvecValeurRetour != B->AvecValeurRetour ||
        A->GetNombreParametres() != B->GetNombreParametres() || A->TaillePile != B->TaillePile)
        return false;
    for (std::int32_t i = 0; i < A->GetNombreParametres(); ++i)
        if (!ParametresConformes(A->GetParametre(i), B->GetParametre(i))) return false;
    return true;
}

}  // namespace

bool EnregistrerSouches(const TSouchesInterface& ASouches) {
    std::lock_guard verrou(Verrou());
    Registre()[ASouches.TypeInterface->Guid] = TEntreeSouches{ASouches, nullptr};
    return true;
}

const TSouchesInterface* TrouverSouches(const TGUID& AGuid) {
    std::lock_guard verrou(Verrou());
    auto it = Registre().find(AGuid);
    return it == Registre().end() ? nullptr : &it->second.Souches;
}

RefPtr<IInfoServiceInvocable> DescriptionCompilee(const TSouchesInterface& ASouches) {
    std::lock_guard verrou(Verrou());
    TEntreeSouches& entree = Registre()[ASouches.TypeInterface->Guid];
    if (!entree.Reference)
        entree.Reference = Creer<TInfoServiceInvocableAuto>(ASouches.TypeInterface);
    return entree.Reference;
}

bool DescriptionConforme(const TSouchesInterface& ASouches, IInfoServiceInvocable* ADescription) {
    const RefPtr<IInfoServiceInvocable> reference = DescriptionCompilee(ASouches);
    if (!ADescription || ADescription->GetGuidService() != reference->GetGuidService() ||
        ADescription->GetNombreMethodes() < reference->GetNombreMethodes())
        return false;
    for (std::int32_t k = 3; k < reference->GetNombreMethodes(); ++k)
        if (!MethodesConformes(reference->GetMethode(k), ADescription->GetMethode(k))) return false;
    return true;
}

}  // namespace vx
