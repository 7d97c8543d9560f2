/*
 * Writes structures as tags and values as escaped text, and reads them back from a flat list of
 * nodes. FOuverts remembers the open names for the closing tags, while FPosition moves through the
 * list as structures and values are read.
 */
#include "serialisation/formatters/FormateurXml.h"

#include "foundation/entities/FragmentSgml.h"
#include "foundation/streams/Stream.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Encodage.h"
#include "serialisation/dom/VerificationTexteXml.h"

namespace vx {

namespace {
constexpr const char16_t* kPreambuleXml = u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}  // namespace

TFormateurXml::TFormateurXml(TStream* AFlux)
    : TCustomFormateurTexte(&TEncodage::UTF8(), AFlux, kPreambuleXml) {}

TFormateurXml::TFormateurXml(std::unique_ptr<TStream> AFlux)
    : TCustomFormateurTexte(&TEncodage::UTF8(), std::move(AFlux), kPreambuleXml) {}

// The check comes first, so a refused character raises before any of the value is written.
String TFormateurXml::EchapperTexte(StringView AValeur) {
    DOM::VerifierTexte(AValeur);
    // A CR written as such would come back as LF: it travels as a reference.
    return RemplacerTout(FragmentSgml::EchapperCaracteresXml(AValeur, false), u"\r", u"&#13;");
}

void TFormateurXml::WriteString(StringView AValeur) {
    EcrireTexte(EchapperTexte(AValeur));
}

void TFormateurXml::WriteChar(Char AValeur) {
    EcrireTexte(EchapperTexte(StringView(&AValeur, 1)));
}

void TFormateurXml::DebutEcritureStructure(StringView ANom) {
    String balise = u"<";
    balise += ANom;
    balise += u">";
    EcrireTexte(balise);
    FOuverts.emplace_back(ANom);
}

void TFormateurXml::FinEcritureStructure() {
    // An end without a matching start has no name to close.
    if (FOuverts.empty()) throw Exception(FormateurXml_RS_BalisesDiscordantes);
    const String nom = std::move(FOuverts.back());
    FOuverts.pop_back();
    EcrireTexte(u"</" + nom + u">");
}

// Runs at the first read and loads the stream from its beginning; later writes are not seen by the
// reader.
void TFormateurXml::Analyser() {
    if (FAnalyse) return;
    Flux().SetPosition(0);
    const Octets octets = Flux().GetContenu();
    auto document = CreerDocumentDOM();
    // The writer puts no layout between tags: every blank text is a value.
    document->SetProperty(u"PreserveWhiteSpace", u"true");
    try {
        document->Load(octets);
    } catch (const EDOMError&) {
        throw Exception(FormateurXml_RS_XmlMalForme);
    }
    FNoeuds = document->SelectNodes(u"//*|//text()");
    FDocument = document;
    FPosition = 0;
    // Set last, so a failed load is tried again at the next read.
    FAnalyse = true;
}

void TFormateurXml::DebutLectureStructure(StringView ANom) {
    Analyser();
    if (FPosition >= FNoeuds.size() || FNoeuds[FPosition]->GetNodeType() != TypeNoeudDOM::Element ||
        FNoeuds[FPosition]->GetNodeName() != ANom)
        throw Exception(FormateurXml_RS_TypeNoeudInattendu);
    // Steps onto the content. The list holds no closing tags, so ending a structure moves nothing.
    ++FPosition;
}

String TFormateurXml::LireTexte() {
    Analyser();
    if (FPosition < FNoeuds.size()) {
        const TypeNoeudDOM t = FNoeuds[FPosition]->GetNodeType();
        if (t == TypeNoeudDOM::Texte || t == TypeNoeudDOM::CData)
            return FNoeuds[FPosition++]->GetNodeValue();
    }
    // At an element or past the end the position stays put. This is how an empty string, which
    // wrote nothing, reads back as empty without taking the next node.
    return {};
}

}  // namespace vx
