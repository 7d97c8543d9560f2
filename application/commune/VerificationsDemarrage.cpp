/*
 * Turns each failed start-up condition into an exception with its own text. The XML check builds a
 * small document in memory, saves it and queries it in two ways; its step code is passed by
 * reference, so it outlives the probe's exception and reaches the final message. The system
 * version comes from a replaceable function kept in a static.
 */
#include "application/commune/VerificationsDemarrage.h"

#include <utility>

#include "application/identite/I_InformationApplication.h"
#include "application/localisation/GestionIcu.h"

namespace vx {

namespace {

TSourceVersionMajeureSysteme& Source() {
    static TSourceVersionMajeureSysteme source;
    return source;
}

// The probe's own namespace: any URI would do, it is never fetched.
constexpr const Char* kEspaceSonde = u"urn:velmont:sonde-xml";

// The probe proper; ACode tells how far it went.
void Sonder(const TCreationDocumentDOM& ACreerDocument, int& ACode) {
    auto document = ACreerDocument();
    document->AppendChild(
        document->CreateProcessingInstruction(u"xml", u"version=\"1.0\" encoding=\"UTF-8\"").get());
    auto texte = document->CreateTextNode(u"valeur");
    auto element = document->CreateElementNS(kEspaceSonde, u"element");
    element->AppendChild(texte.get());
    auto racine = document->CreateElement(u"racine");
    racine->AppendChild(element.get());
    document->AppendChild(racine.get());

    const Octets octets = document->Save();
    static constexpr char kEntete[] = "<?xml";
    // The size test comes first so that the comparison of five bytes cannot read past the end of a
    // short result.
    if (octets.size() <= 5 || !std::equal(kEntete, kEntete + 5, octets.begin())) {
        ACode = 1;
        throw Exception(ApplicationCommuneVelmont_RS_EnteteXmlManquant);
    }
    // The element was created without a prefix: "truc" exists only in the query, and the match
    // rests on the namespace URI it is bound to.
    document->SetProperty(u"SelectionNamespaces", String(u"xmlns:truc=\"") + kEspaceSonde + u"\"");
    auto trouve = document->SelectSingleNode(u"//truc:element/text()");
    if (!trouve || trouve->GetNodeValue() != u"valeur") {
        ACode = 2;
        throw Exception(ApplicationCommuneVelmont_RS_ErreurSelection);
    }
    trouve = document->SelectSingleNode(u"//*[name()=\"element\"]/text()");
    if (!trouve || trouve->GetNodeValue() != u"valeur") {
        ACode = 3;
        throw Exception(ApplicationCommuneVelmont_RS_ErreurSelection);
    }
    // Set before the read, not after a failed test as above, because here the failure would be an
    // exception from GetAttribute itself.
    ACode = 4;
    // The element's only attribute is its namespace declaration: reading it
    // must not fail.
    (void)element->GetAttribute(u"xmlns");
}

}  // namespace

TSourceVersionMajeureSysteme DefinirSourceVersionMajeureSysteme(
    TSourceVersionMajeureSysteme ASource) {
    // Giving an empty function brings back the default answer of 10.
    return std::exchange(Source(), std::move(ASource));
}

std::uint32_t VersionMajeureSysteme() {
    return Source() ? Source()() : 10;
}

void VerifierVersionWindows(TypeGenreApplicationVelmont AGenre) {
    // For a defined genre, a source answering 6 raises and one answering 10 passes; GAI_Indefini
    // returns before the source is even asked.
    if (AGenre == GAI_Indefini || VersionMajeureSysteme() >= 10) return;
    // The platform never needs its reported version corrected (no emulator
    // to reconfigure), so the only way out is the message.
    throw Exception(ApplicationCommuneVelmont_RS_VersionWindowsInsuffisante);
}

void VerifierMsxml(const TCreationDocumentDOM& ACreerDocument) {
    // Stays 0 when the probe throws before recording a step, for example while the document is
    // being created or saved.
    int code = 0;
    try {
        Sonder(ACreerDocument, code);
    } catch (const std::exception&) {
        throw Exception(ApplicationCommuneVelmont_RS_MsxmlIntrouvable_D, {code});
    }
}

void VerifierInstallation(IInformationApplication& AInformation) {
    if (AInformation.GetInstallationIncorrecte())
        throw Exception(ApplicationCommuneVelmont_RS_InstallationIncorrecte);
}

void VerifierIcu(IGestionIcu& AGestionIcu) {
    if (!AGestionIcu.IcuDisponible()) throw Exception(ApplicationCommuneVelmont_RS_IcuNonChargee);
}

}  // namespace vx
