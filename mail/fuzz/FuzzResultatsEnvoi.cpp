// Fuzz target: the results of a send that come from elsewhere.
//
// First byte even: the rest is a page of a server's sending journal (XML);
// each element with a "metainfo" is rebuilt, asked for its messages,
// written again and read back, which must give the same counts, recipients
// and messages. First byte odd: the rest is the binary form of a server's
// result, read, asked for its message, written again and read back the
// same. Refusals must be the system's own exceptions; anything else (a
// crash, a sanitizer report, another exception, a round trip that
// differs) is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/core/Exception.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "mail/resultats/I_EvenementEnvoiCourrier.h"
#include "mail/resultats/ResultatEnvoiMailServeur.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/xml/SerialisationXml.h"

namespace vx::fuzz {
namespace {

template <class T>
bool Memes(T& A, T& B) {
    return A.NbSucces == B.NbSucces && A.NbEchec == B.NbEchec &&
           A.DestinatairesEnEchec == B.DestinatairesEnEchec && A.GetMessage() == B.GetMessage();
}

void Journal(const Octets& AOctets) {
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
            continue;  // an unknown class or an unreadable recipient
        }
        RefPtr<IEvenementEnvoiCourrier> ev = Supports<IEvenementEnvoiCourrier>(lu);
        if (!ev) continue;  // another registered class
        auto* entree = dynamic_cast<TResultatEnvoiCourrier*>(ev.get());
        if (!entree) std::abort();
        (void)ev->GetMessageEvenement();
        (void)entree->GetResumeHtml();
        RefPtr<IDOMDocument> copie = CreerDocumentDOM();
        RefPtr<IDOMElement> c = copie->CreateElement(u"EVENT");
        copie->AppendChild(c.get());
        TFSSerialisationXml::SerialiserDansXml(c.get(), ev.get());
        RefPtr<IEvenementEnvoiCourrier> relu =
            Supports<IEvenementEnvoiCourrier>(TFSSerialisationXml::DeserialiserDepuisXml(c.get()));
        auto* reluEntree = relu ? dynamic_cast<TResultatEnvoiCourrier*>(relu.get()) : nullptr;
        if (!reluEntree || !Memes(*reluEntree, *entree) ||
            reluEntree->GenreUtilisateur != entree->GenreUtilisateur ||
            reluEntree->IdentUtilisateur != entree->IdentUtilisateur)
            std::abort();
    }
}

Octets Ecrire(TResultatEnvoiMailServeur& AResultat) {
    Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), nullptr));
    AResultat.Serialiser(f.get(), TFSTout::Classe());
    return f->GetFlux()->GetContenu();
}

void Binaire(const Octets& AOctets) {
    RefPtr<TResultatEnvoiMailServeur> r(Creer<TResultatEnvoiMailServeur>());
    try {
        Possede<TBinaryFormatter> f(
            Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>(AOctets)));
        r->Deserialiser(f.get(), TFSTout::Classe());
    } catch (const Exception&) {
        return;  // a short or malformed stream
    }
    RefPtr<TResultatEnvoiMailServeur> relu(Creer<TResultatEnvoiMailServeur>());
    Possede<TBinaryFormatter> f(
        Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>(Ecrire(*r))));
    relu->Deserialiser(f.get(), TFSTout::Classe());
    if (!Memes(*relu, *r)) std::abort();
}

}  // namespace
}  // namespace vx::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    static const bool declares = [] {
        vx::DeclarerResultats();
        vx::DeclarerResultatsEnvoiMailServeur();
        return true;
    }();
    (void)declares;
    if (ATaille < 1) return 0;
    const vx::Octets reste(AOctets + 1, AOctets + ATaille);
    if (AOctets[0] % 2 == 0)
        vx::fuzz::Journal(reste);
    else
        vx::fuzz::Binaire(reste);
    return 0;
}
