// Fuzz target: what the update service sends, read by the console.
//
// First byte even: the rest is a journal page of the service (XML); each
// element with a "metainfo" is rebuilt as its event, asked for its
// message, written again and read back, which must give the same fields
// and message. First byte odd: the rest is the binary form of one of the
// eight errors (the second byte chooses which), read, asked for its
// message, written again and read back the same. Refusals must be the
// system's own exceptions; anything else (a crash, a sanitizer report,
// another exception, a round trip that differs) is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/core/Exception.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/xml/SerialisationXml.h"
#include "updates/erreurs/ErreursSvcMaj.h"
#include "updates/evenements/EvenementsSvcMaj.h"

namespace vx::fuzz {
namespace {

void Evenements(const Octets& AOctets) {
    RefPtr<IDOMDocument> d = CreerDocumentDOM();
    try {
        d->Load(AOctets);
    } catch (const EDOMError&) {
        return;
    }
    for (const auto& n : d->SelectNodes(u"//*[@metainfo]")) {
        RefPtr<IDOMElement> e = Supports<IDOMElement>(n);
        RefPtr<IInterface> lu;
        try {
            lu = TFSSerialisationXml::DeserialiserDepuisXml(e.get());
        } catch (const Exception&) {
            continue;  // an unknown class or an unreadable value
        }
        auto* ev = dynamic_cast<TEvenementSvcMaj*>(Supports<IEvenementJournal>(lu).get());
        if (!ev) continue;  // another registered class
        const String message = ev->GetMessageEvenement();
        RefPtr<IDOMDocument> copie = CreerDocumentDOM();
        RefPtr<IDOMElement> c = copie->CreateElement(u"EVENT");
        copie->AppendChild(c.get());
        TFSSerialisationXml::SerialiserDansXml(c.get(), static_cast<IEvenementJournal*>(ev));
        RefPtr<IInterface> relu = TFSSerialisationXml::DeserialiserDepuisXml(c.get());
        auto* rev = dynamic_cast<TEvenementSvcMaj*>(Supports<IEvenementJournal>(relu).get());
        if (!rev || rev->Valeurs() != ev->Valeurs() || rev->GetMessageEvenement() != message)
            std::abort();
    }
}

template <class K>
RefPtr<TSvcMajErreur> Nouvelle() {
    return RefPtr<TSvcMajErreur>(Creer<K>());
}

RefPtr<TSvcMajErreur> ErreurNumero(std::uint8_t ANumero) {
    switch (ANumero % 8) {
        case 0:
            return Nouvelle<TSvcMajErreurVersionInexistante>();
        case 1:
            return Nouvelle<TSvcMajErreurVersionEnCours>();
        case 2:
            return Nouvelle<TSvcMajErreurConnecWinHttp>();
        case 3:
            return Nouvelle<TSvcMajErreurPlaceDisqueInsuffisante>();
        case 4:
            return Nouvelle<TSvcMajErreurTypeMimeNonValide>();
        case 5:
            return Nouvelle<TSvcMajErreurFichierNonSigne>();
        case 6:
            return Nouvelle<TSvcMajErreurInstallation>();
        default:
            return Nouvelle<TSvcMajErreurSignature>();
    }
}

Octets Ecrire(TSvcMajErreur& AErreur) {
    Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), nullptr));
    AErreur.Serialiser(f.get(), TFSTout::Classe());
    return f->GetFlux()->GetContenu();
}

void Erreur(std::uint8_t ANumero, const Octets& AOctets) {
    RefPtr<TSvcMajErreur> e = ErreurNumero(ANumero);
    try {
        Possede<TBinaryFormatter> f(
            Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>(AOctets)));
        e->Deserialiser(f.get(), TFSTout::Classe());
    } catch (const Exception&) {
        return;  // a short or malformed stream
    }
    const String message = e->GetMessage();
    RefPtr<TSvcMajErreur> relue = ErreurNumero(ANumero);
    Possede<TBinaryFormatter> f(
        Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>(Ecrire(*e))));
    relue->Deserialiser(f.get(), TFSTout::Classe());
    if (relue->Valeurs() != e->Valeurs() || relue->GetMessage() != message) std::abort();
}

}  // namespace
}  // namespace vx::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    static const bool declares = [] {
        vx::DeclarerResultats();
        vx::DeclarerErreursSvcMaj();
        vx::DeclarerEvenementsSvcMaj();
        return true;
    }();
    (void)declares;
    if (ATaille < 2) return 0;
    if (AOctets[0] % 2 == 0)
        vx::fuzz::Evenements(vx::Octets(AOctets + 1, AOctets + ATaille));
    else
        vx::fuzz::Erreur(AOctets[1], vx::Octets(AOctets + 2, AOctets + ATaille));
    return 0;
}
