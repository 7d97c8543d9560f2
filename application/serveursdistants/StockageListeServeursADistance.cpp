/*
 * Converts the list of remote servers between its section of the settings document and memory.
 * Reading makes each SERVEUR element into an entry or, when its port or retained address is
 * invalid, into a text saying why, so one bad entry does not cost the others. Writing puts out the
 * whole section from the active flag and the entries given; entries that could not be read are not
 * among them. Family numbers are translated both ways between the file's values and the system's.
 */
#include "application/serveursdistants/StockageListeServeursADistance.h"

#include <optional>

#include "foundation/core/Exception.h"
#include "foundation/paths/VXFactoryGUID.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

// These names are the file format, shared by reading and writing. Changing one makes existing
// files lose that value, or, for PORTTCP, makes all their entries unreadable.
constexpr const char16_t* kActive = u"ACTIVE";
constexpr const char16_t* kServeurs = u"SERVEURS";
constexpr const char16_t* kServeur = u"SERVEUR";
constexpr const char16_t* kNomDomaine = u"NOMDOMAINE";
constexpr const char16_t* kPortTcp = u"PORTTCP";
constexpr const char16_t* kNom = u"NOM";
constexpr const char16_t* kDescription = u"DESCRIPTION";
constexpr const char16_t* kFamille = u"FAMILLEADRESSERETENUE";
constexpr const char16_t* kAdresse = u"ADRESSERETENUE";
constexpr const char16_t* kVrai = u"true";
constexpr const char16_t* kFaux = u"false";

// The family numbers of the product's files, which other systems wrote.
constexpr std::int64_t kFamilleFichierAucune = 0;
constexpr std::int64_t kFamilleFichierIpv4 = 2;
constexpr std::int64_t kFamilleFichierIpv6 = 23;

String R(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

// The text of the child element, nothing when there is no such child.
std::optional<String> Texte(IDOMNode* ANoeud, const char16_t* ANom) {
    const RefPtr<IDOMNode> fils = ANoeud->SelectSingleNode(ANom);
    if (!fils) return std::nullopt;
    return TXMLUtils::ValeurTexte(fils.get(), String(), String());
}

std::uint16_t LirePort(IDOMNode* AServeur) {
    const std::optional<String> texte = Texte(AServeur, kPortTcp);
    if (!texte) throw Exception(R(StockageListeServeursADistance_RS_PortAbsent));
    std::int64_t port = 0;
    // Parsed in 64 bits so that the range test below sees the number as typed, before it is
    // narrowed.
    if (!TryStrToInt64(*texte, port))
        throw Exception(Format(R(StockageListeServeursADistance_RS_PortNonNumerique_S), {*texte}));
    // Never cut to 16 bits: 70000 is not port 4464.
    if (port < 1 || port > 0xFFFF)
        throw Exception(Format(R(StockageListeServeursADistance_RS_PortHorsBornes_S), {*texte}));
    return static_cast<std::uint16_t>(port);
}

// The system's family for the file's number; 0 for none.
int FamilleSysteme(const String& ATexte) {
    std::int64_t famille = 0;
    if (!TryStrToInt64(ATexte, famille))
        throw Exception(
            Format(R(StockageListeServeursADistance_RS_FamilleNonNumerique_S), {ATexte}));
    // The file's numbers are mapped, not cast, because AF_INET6 differs between systems: 23 on
    // Windows, 10 on Linux.
    switch (famille) {
        case kFamilleFichierAucune:
            return 0;
        case kFamilleFichierIpv4:
            return AF_INET;
        case kFamilleFichierIpv6:
            return AF_INET6;
        default:
            // An unknown family rejects the whole entry instead of silently dropping its address.
            throw Exception(
                Format(R(StockageListeServeursADistance_RS_FamilleInconnue_S), {ATexte}));
    }
}

// The reverse of FamilleSysteme. A family other than IPv4 or IPv6 is written as 0, so its address
// is not kept.
std::int64_t FamilleFichier(const TypeAdresseWinsock& AAdresse) {
    switch (AAdresse.ss_family) {
        case AF_INET:
            return kFamilleFichierIpv4;
        case AF_INET6:
            return kFamilleFichierIpv6;
        default:
            return kFamilleFichierAucune;
    }
}

// An absent family, family 0 or an absent address element gives the zeroed address, which means
// none retained. An address that is present but does not parse in the given family raises, and the
// entry is refused.
TypeAdresseWinsock LireAdresse(IDOMNode* AServeur) {
    TypeAdresseWinsock adresse{};
    const std::optional<String> famille = Texte(AServeur, kFamille);
    if (!famille) return adresse;
    const int systeme = FamilleSysteme(*famille);
    if (systeme == 0) return adresse;
    // Files that never stored the address carry the family alone: the
    // entry is kept, with no address retained.
    const std::optional<String> present = Texte(AServeur, kAdresse);
    if (!present) return adresse;
    const String& texte = *present;
    if (!UtilitairesWinsock::EssayerChaineEnAdresse(systeme, texte, adresse))
        throw Exception(Format(R(StockageListeServeursADistance_RS_AdresseIllisible_S), {texte}));
    return adresse;
}

// Raises Exception with the reason when the entry cannot be read.
TypeServeurAdministreADistance LireServeur(IDOMNode* AServeur) {
    TypeServeurAdministreADistance serveur;
    serveur.Identifiant = TVXFactoryGUID::CreateGUID();
    // A missing host name, name or description becomes an empty text; the port alone is
    // compulsory.
    serveur.AdresseServeur = Texte(AServeur, kNomDomaine).value_or(String());
    serveur.Nom = Texte(AServeur, kNom).value_or(String());
    serveur.Description = Texte(AServeur, kDescription).value_or(String());
    serveur.PortServeur = LirePort(AServeur);
    serveur.AdresseIPRetenue = LireAdresse(AServeur);
    return serveur;
}

}  // namespace

bool TStockageListeServeursADistance::Lire(IPersistanceParametresApplicatif* APersistance,
                                           TypeContenuListeServeursADistance& AContenu) {
    RefPtr<IDOMNode> section;
    bool modele = false;
    std::int32_t version = 0;
    if (!APersistance->AtteindreNoeud(kSectionListeServeursADistance, section, modele, version))
        return false;
    // Filled apart and moved out at the end, so AContenu is untouched when the section is missing
    // or an exception escapes.
    TypeContenuListeServeursADistance contenu;
    // The match is exact: an absent element, "TRUE" or "1" all read as inactive.
    contenu.Active = Texte(section.get(), kActive) == String(kVrai);
    for (const RefPtr<IDOMNode>& noeud :
         section->SelectNodes(Format(u"%s/%s", {String(kServeurs), String(kServeur)}))) {
        // The try is inside the loop so that reading goes on after a refused entry. The valid ones
        // keep their order in the file.
        try {
            contenu.Serveurs.push_back(LireServeur(noeud.get()));
        } catch (const Exception& e) {
            // Name and host are read again from the node, because the half-filled entry was lost
            // with the exception.
            contenu.EntreesIllisibles.push_back(
                Format(R(StockageListeServeursADistance_RS_EntreeIllisible_SSS),
                       {Texte(noeud.get(), kNom).value_or(String()),
                        Texte(noeud.get(), kNomDomaine).value_or(String()), e.Message()}));
        }
    }
    AContenu = std::move(contenu);
    return true;
}

// Changes the document in memory only; the caller must then call EcrireFichier to reach the disk.
void TStockageListeServeursADistance::Ecrire(
    IPersistanceParametresApplicatif* APersistance, bool AActive,
    const std::vector<TypeServeurAdministreADistance>& AServeurs) {
    const RefPtr<IDOMNode> section =
        APersistance->AjouterNoeud(kSectionListeServeursADistance, 1, true);
    TXMLUtils::AjouterNoeudTexte(section.get(), kActive, AActive ? kVrai : kFaux);
    const RefPtr<IDOMElement> serveurs = TXMLUtils::AjouterNoeudFils(section.get(), kServeurs);
    for (const TypeServeurAdministreADistance& s : AServeurs) {
        const RefPtr<IDOMElement> noeud = TXMLUtils::AjouterNoeudFils(serveurs.get(), kServeur);
        // Worked out once, since it settles both the number written and whether an address
        // follows; the two must agree for LireAdresse to accept the entry.
        const std::int64_t famille = FamilleFichier(s.AdresseIPRetenue);
        TXMLUtils::AjouterNoeudTexte(noeud.get(), kNomDomaine, s.AdresseServeur);
        TXMLUtils::AjouterNoeudTexte(noeud.get(), kPortTcp, UIntToStr(s.PortServeur));
        TXMLUtils::AjouterNoeudTexte(noeud.get(), kNom, s.Nom);
        TXMLUtils::AjouterNoeudTexte(noeud.get(), kDescription, s.Description);
        TXMLUtils::AjouterNoeudTexte(noeud.get(), kFamille, IntToStr(famille));
        // The element is written even without an address; on reading, family 0 ends LireAdresse
        // before it looks at this text.
        TXMLUtils::AjouterNoeudTexte(noeud.get(), kAdresse,
                                     famille == kFamilleFichierAucune
                                         ? String()
                                         : UtilitairesWinsock::AdresseEnChaine(s.AdresseIPRetenue));
    }
}

}  // namespace vx
