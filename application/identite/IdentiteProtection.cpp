/*
 * Writes an application's identity as XML and rebuilds an identity object from such a document.
 * Both directions share the element names below, so a renamed element is no longer found in
 * documents written earlier. Reading is all or nothing: a value that fails its check gives nil,
 * with no default put in its place.
 */
#include "application/identite/IdentiteProtection.h"

#include <optional>

#include "application/identite/InformationApplication.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

constexpr const char16_t* kNom = u"Nom";
constexpr const char16_t* kProduit = u"Produit";
constexpr const char16_t* kGenre = u"Genre";
// Used only for reading: SerialiserDansXml names this element itself when writing, so the two
// names must stay equal.
constexpr const char16_t* kVersion = u"TypeVersion";
constexpr const char16_t* kPlateforme = u"Plateforme";
constexpr const char16_t* kPays = u"PaysDistribution";

// The ordinal under AChemin when it is a number from 0 to AMax.
std::optional<std::uint32_t> Ordinal(IDOMNode* ARacine, const char16_t* AChemin,
                                     std::uint32_t AMax) {
    RefPtr<IDOMNode> noeud = ARacine->SelectSingleNode(AChemin);
    if (!noeud) return std::nullopt;
    // The largest cardinal serves as default value, so it fails the range test below for any
    // smaller AMax.
    constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;
    const std::uint32_t valeur = TXMLUtils::ValeurTexteCardinal(noeud.get(), kAbsent);
    if (valeur > AMax) return std::nullopt;
    return valeur;
}

}  // namespace

RefPtr<IDOMDocument> DocumentIdentiteApplication(IInformationApplication& AInformation) {
    RefPtr<IDOMDocument> document = TXMLUtils::NouveauDocumentAvecRacine(kRacineIdentiteProtection);
    RefPtr<IDOMElement> racine = document->GetDocumentElement();
    TXMLUtils::AjouterNoeudTexte(racine.get(), kNom, AInformation.GetNom());
    TXMLUtils::AjouterNoeudCard(racine.get(), kProduit, AInformation.GetProduit());
    TXMLUtils::AjouterNoeudCard(racine.get(), kGenre, AInformation.GetGenre());
    AInformation.GetVersion().SerialiserDansXml(racine.get());
    TXMLUtils::AjouterNoeudCard(racine.get(), kPlateforme,
                                static_cast<std::uint32_t>(AInformation.GetPlateforme()));
    TXMLUtils::AjouterNoeudCard(racine.get(), kPays, AInformation.GetPaysDistribution());
    return document;
}

RefPtr<IInformationApplication> LireIdentiteApplication(IDOMDocument* ADocument) {
    if (!ADocument) return nullptr;
    RefPtr<IDOMElement> racine = ADocument->GetDocumentElement();
    if (!racine || racine->GetNodeName() != kRacineIdentiteProtection) return nullptr;
    RefPtr<IDOMNode> nom = racine->SelectSingleNode(kNom);
    RefPtr<IDOMNode> version = racine->SelectSingleNode(kVersion);
    // Each bound is the highest ordinal accepted. A value added to an enumeration after its bound
    // is refused until the bound is moved.
    const auto produit = Ordinal(racine.get(), kProduit, PZX_INSTALLATEUR);
    const auto genre = Ordinal(racine.get(), kGenre, GAI_ClientEchangeData);
    const auto plateforme =
        Ordinal(racine.get(), kPlateforme, static_cast<std::uint32_t>(TypePlateforme::linux64));
    const auto pays = Ordinal(racine.get(), kPays, USA);
    // The optionals are tested for presence, not for their value, so ordinal 0 is accepted.
    if (!nom || !version || !produit || !genre || !plateforme || !pays) return nullptr;
    TypeVersion numeros;
    try {
        numeros.DeserialiserDepuisXml(racine.get());
    } catch (const Exception&) {
        return nullptr;
    }
    // The product name, label and year are not in the document; the constructor derives them
    // again. The last argument, source 0, leaves the environment at production without consulting
    // this machine's registry or variables.
    return Creer<TInformationApplication>(
        TXMLUtils::ValeurTexte(nom.get(), u"", u""), static_cast<TypeProduitVelmont>(*produit),
        static_cast<TypeGenreApplicationVelmont>(*genre), numeros,
        static_cast<TypePlateforme>(*plateforme), static_cast<TypePaysDistribution>(*pays), 0);
}

}  // namespace vx
