// Fuzz target: XML documents that come from outside, read through the DOM,
// the XML helpers and the XML formatter.
//
// Whatever the DOM accepts must be readable by the helpers, and what it
// writes back (plain or re-indented) must load again with the same values.
// Refusals must be the system's own exceptions; anything else (a crash, a
// sanitizer report, another exception) is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "foundation/core/Exception.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/formatters/FormateurXml.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx::fuzz {
namespace {

// The texts of the document's elements, in document order.
std::vector<String> Valeurs(IDOMDocument& ADocument) {
    std::vector<String> r;
    for (const auto& n : ADocument.SelectNodes(u"//*"))
        r.push_back(TXMLUtils::ValeurTexte(n.get(), u"", u"\1"));
    return r;
}

void Helpers(const Octets& AOctets) {
    auto d = CreerDocumentDOM();
    try {
        d->Load(AOctets);
    } catch (const EDOMError&) {
        return;
    }
    auto racine = d->GetDocumentElement();
    TXMLUtils::ValeurInt(d.get(), u"/*/*[1]", 0);
    TXMLUtils::ValeurCardinal(d.get(), u"//*[last()]", 0);
    TXMLUtils::ValeurInt64(racine.get(), u"@*", 0);
    TXMLUtils::ValeurBool(racine.get(), u"text()", false);
    const auto avant = Valeurs(*d);

    // Written back plain and re-indented, the document loads with the same values.
    for (bool formater : {false, true}) {
        const String texte = TXMLUtils::DocumentEnChaine(d.get(), formater);
        auto relu = CreerDocumentDOM();
        relu->LoadXML(texte);  // a refusal here is a finding: it escapes as EDOMError
        if (Valeurs(*relu) != avant) std::abort();
    }
}

void Formateur(const Octets& AOctets) {
    const Possede<TFormateurXml> f =
        CreerPossede<TFormateurXml>(std::make_unique<TBytesStream>(AOctets));
    try {
        f->DebutLectureStructure(u"Objet");
        f->DebutLectureStructure(u"NomMetaInfo");
        f->ReadString();
        f->FinLectureStructure();
        f->ReadInteger();
        f->ReadDouble();
        f->ReadDateTime();
        f->ReadBytes();
        f->ReadGUID();
        f->FinLectureStructure();
    } catch (const Exception&) {
        // A refusal: what malformed input must give.
    }
}

}  // namespace
}  // namespace vx::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const vx::Octets octets(AOctets, AOctets + ATaille);
    vx::fuzz::Helpers(octets);
    vx::fuzz::Formateur(octets);
    return 0;
}
