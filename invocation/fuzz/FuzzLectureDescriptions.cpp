// Fuzz target: service descriptions received from a peer, then parameter
// values read with the serialisers they carry.
//
// Input: one byte choosing the form (even: ordinary, odd: version 1), the
// description, then bytes read as the values of the parameters of its first
// method that has any. Refusals must be the system's own exceptions;
// anything else (a crash, a sanitizer report, another exception, an
// allocation the input cannot back) is a finding. A description that was
// read writes back, and reads again into a description that writes back the
// same bytes once the modes in force have settled.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "invocation/conteneurs/ConteneurParametre.h"
#include "invocation/descriptions/DeclarationSerialisateurs.h"
#include "invocation/descriptions/InfoServiceInvocable.h"
#include "invocation/serialiseurs/SerialisateursTableaux.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace {

using namespace vx;

struct TFormateur {
    explicit TFormateur(std::unique_ptr<TStream> AFlux)
        : Possesseur(CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::move(AFlux))),
          F(Possesseur.get()) {}
    Possede<TBinaryFormatter> Possesseur;
    TBinaryFormatter* F;
};

Octets Ecrire(TInfoServiceInvocable* AInfo, TypeClasseFormatSerialisation AForme) {
    TFormateur f(nullptr);
    AForme->Serialiser(AInfo->CommeInterface(), f.F);
    return f.F->GetFlux()->GetContenu();
}

// Reads the values of one method's parameters from what the stream holds.
void LireValeurs(TInfoMethodeServiceInvocable* AMethode, IFormatter* AFormateur) {
    std::vector<TConteneurParametre*> conteneurs;
    try {
        for (std::int32_t i = 0; i < AMethode->GetNombreParametres(); ++i)
            conteneurs.push_back(AMethode->GetParametre(i)->CreerConteneur());
        for (const auto& c : AMethode->InfoCouplages) c.CouplerConteneurs(conteneurs);
        for (std::int32_t i = 0; i < AMethode->GetNombreParametres(); ++i)
            AMethode->GetParametre(i)->DeserialiserValeur(conteneurs[static_cast<std::size_t>(i)],
                                                          AFormateur, TFSTout::Classe(), false);
    } catch (const Exception&) {
    }
    for (std::size_t i = 0; i < conteneurs.size(); ++i)
        AMethode->GetParametre(static_cast<std::int32_t>(i))->LibererConteneur(conteneurs[i], true);
}

// A description may declare large blocks and fixed arrays, and a container
// (or an array's element container) is as large as its value: calls of
// such methods are left out here.
bool Raisonnable(ISerialisateurParametre* ASerialisateur) {
    if (ASerialisateur->TailleMemoire() > (1 << 20) || ASerialisateur->Taille() > (1 << 20))
        return false;
    if (auto* fixe = dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(ASerialisateur))
        if (fixe->GetNombreElements() > (1 << 20)) return false;
    RefPtr<ISerialisateurAvecSousParametres> parties =
        Supports<ISerialisateurAvecSousParametres>(ASerialisateur);
    if (!parties) return true;
    for (TInfoParametreServiceInvocable* p : parties->GetSousParametres())
        if (!Raisonnable(p->GetSerialisateur())) return false;
    return true;
}

bool Raisonnable(TInfoMethodeServiceInvocable* AMethode) {
    for (std::int32_t i = 0; i < AMethode->GetNombreParametres(); ++i)
        if (!Raisonnable(AMethode->GetParametre(i)->GetSerialisateur())) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    if (ATaille == 0) return 0;
    DeclarerSerialisateursParametres();
    const TypeClasseFormatSerialisation forme =
        (AOctets[0] & 1) ? TFSSerialisationGeneriqueV1::Classe() : TFSTout::Classe();
    RefPtr<TInfoServiceInvocable> lu(Creer<TInfoServiceInvocable>());
    TFormateur f(std::make_unique<TBytesStream>(Octets(AOctets + 1, AOctets + ATaille)));
    try {
        forme->Deserialiser(lu->CommeInterface(), f.F);
    } catch (const Exception&) {
        return 0;  // a refusal: what malformed input must give
    }
    for (std::int32_t i = 0; i < lu->GetNombreMethodes(); ++i) {
        if (lu->GetMethode(i)->GetNombreParametres() > 0 && Raisonnable(lu->GetMethode(i))) {
            LireValeurs(lu->GetMethode(i), f.F);
            break;
        }
    }
    // A description that was read writes back and reads again. The modes
    // in force, which version 1 carries, settle after one more reading
    // (arbitrary declared modes need not be a fixed point of the layout
    // rules); from then on the bytes stay the same.
    Octets octets = Ecrire(lu.get(), forme);
    for (int tour = 0; tour < 2; ++tour) {
        RefPtr<TInfoServiceInvocable> relu(Creer<TInfoServiceInvocable>());
        TFormateur g(std::make_unique<TBytesStream>(octets));
        forme->Deserialiser(relu->CommeInterface(), g.F);
        if (g.F->GetFlux()->GetPosition() != static_cast<std::int64_t>(octets.size())) std::abort();
        Octets suivants = Ecrire(relu.get(), forme);
        if (tour == 1 && suivants != octets) std::abort();
        octets = std::move(suivants);
    }
    return 0;
}
