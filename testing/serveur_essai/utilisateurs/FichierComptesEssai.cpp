/*
 * Reads the accounts XML into a list of accounts, stopping at the first thing it does not accept.
 * LireFichierComptesEssai loads the document and checks its structure, then LireCompte checks and
 * converts the attributes of one user. The small readers below it throw a bare cause; the callers
 * wrap that cause with the file name and, for a user, the rank.
 */
#include "testing/serveur_essai/utilisateurs/FichierComptesEssai.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "foundation/streams/FileStream.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/types/TypeInfo.h"
#include "platform/memoire/TexteSecret.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx::essai {

namespace {

// An attribute added to LireCompte must be added here too, or the file using it is refused.
constexpr StringView kAttributs[] = {u"ident",  u"login",     u"motdepasse", u"nom",
                                     u"prenom", u"fonctions", u"desactive"};

// A refusal of the file as a whole.
[[noreturn]] void Refuser(const std::string& AFichier, const String& ACause) {
    throw Exception(FichierComptesEssai_RS_Fichier_SS, {Utf8VersUtf16(AFichier), ACause});
}

String Cause(const ChaineRessource& ARes, const String& AValeur) {
    return Format(ChargerChaineRessource(ARes), {AValeur});
}

// An attribute present but empty is refused with the same message as a missing one.
String Obligatoire(IDOMElement& AElement, StringView ANom) {
    String valeur = AElement.GetAttribute(String(ANom));
    if (valeur.empty())
        throw Exception(Cause(FichierComptesEssai_RS_AttributManquant_S, String(ANom)));
    return valeur;
}

// The whole text must be digits: "12a" stops before the end and is refused, as are "+5" and " 5".
// "2147483648" fits the unsigned type but not the signed one the ident is later cast to. Zero is
// refused, which also keeps the Ident - 1 done at creation from wrapping.
std::uint32_t LireIdent(const String& ATexte) {
    const std::string texte = Utf16VersUtf8(ATexte);
    std::uint32_t ident = 0;
    const char* fin = texte.data() + texte.size();
    const auto [p, erreur] = std::from_chars(texte.data(), fin, ident);
    if (erreur != std::errc{} || p != fin || ident == 0 ||
        ident > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        throw Exception(Cause(FichierComptesEssai_RS_IdentIncorrect_S, ATexte));
    return ident;
}

TypeFonctionsUtilisateur LireFonctions(const String& ATexte) {
    TypeFonctionsUtilisateur fonctions{};
    std::size_t debut = 0;
    // Each turn takes one word: in "A  B" the first spans 0 to 1, the next starts at 3 and ends at
    // 4, the text's size, since no blank follows it. Empty or blank text gives no function.
    while ((debut = ATexte.find_first_not_of(u" \t\r\n", debut)) != String::npos) {
        const std::size_t fin = std::min(ATexte.find_first_of(u" \t\r\n", debut), ATexte.size());
        const String nom = ATexte.substr(debut, fin - debut);
        std::int64_t ordinal = 0;
        if (!ValeurEnumerationDeNom(TypeInfoDe<TypeFonctionUtilisateur>(), nom, ordinal))
            throw Exception(Cause(FichierComptesEssai_RS_FonctionInconnue_S, nom));
        fonctions.Inclure(static_cast<TypeFonctionUtilisateur>(ordinal));
        debut = fin;
    }
    return fonctions;
}

TypeCompteEssai LireCompte(IDOMElement& AElement) {
    // Names are checked before values, so a misspelt optional attribute is reported. Without this,
    // "desactiv" would be ignored and the account left enabled.
    for (const RefPtr<IDOMNode>& attribut : AElement.SelectNodes(u"@*")) {
        const String nom = attribut->GetNodeName();
        if (std::find(std::begin(kAttributs), std::end(kAttributs), nom) == std::end(kAttributs))
            throw Exception(Cause(FichierComptesEssai_RS_AttributInconnu_S, nom));
    }
    TypeCompteEssai compte;
    compte.Ident = LireIdent(Obligatoire(AElement, u"ident"));
    compte.Login = Obligatoire(AElement, u"login");
    {
        // The clear password lives only until it is enciphered.
        const plateforme::TexteSecret motDePasse(Obligatoire(AElement, u"motdepasse"));
        compte.MotDePasse = TypeMotDePasseChiffre::Create(motDePasse);
    }
    compte.Nom = Obligatoire(AElement, u"nom");
    compte.Prenom = AElement.GetAttribute(u"prenom");
    compte.Fonctions = LireFonctions(AElement.GetAttribute(u"fonctions"));
    // When the attribute is absent the field keeps its default false; when present but empty, the
    // text still goes to the boolean reader.
    if (AElement.HasAttribute(u"desactive"))
        compte.Desactive = XMLUtils::TexteEnBooleenXml(AElement.GetAttribute(u"desactive"));
    return compte;
}

}  // namespace

// Nests the user message in the file message: rank 3 gives "Fichier de comptes « f » : utilisateur
// 3 : cause". TComptesEssai uses it too, so a refusal by the table reads like one by the reader.
String MessageCompteEssaiRefuse(const std::string& AFichier, int ARang, const String& ACause) {
    return Format(
        ChargerChaineRessource(FichierComptesEssai_RS_Fichier_SS),
        {Utf8VersUtf16(AFichier),
         Format(ChargerChaineRessource(FichierComptesEssai_RS_Utilisateur_DS), {ARang, ACause})});
}

std::vector<TypeCompteEssai> LireFichierComptesEssai(const std::string& AFichier) {
    RefPtr<IDOMDocument> document = CreerDocumentDOM();
    // Opening, reading and XML parsing share this handler, so a failure in one of them comes out
    // under the file's name.
    try {
        // Every test server of a run reads the one file, at once: it is
        // opened for reading, shared with other readers.
        TFileStream fichier(Utf8VersUtf16(AFichier), fmOpenRead | fmShareDenyWrite);
        Octets octets(static_cast<std::size_t>(fichier.GetSize()));
        if (!octets.empty())
            fichier.ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
        document->Load(octets);
    } catch (const Exception& e) {
        Refuser(AFichier, e.Message());
    }
    RefPtr<IDOMElement> racine = document->GetDocumentElement();
    if (!racine || racine->GetTagName() != u"comptes")
        Refuser(AFichier, ChargerChaineRessource(FichierComptesEssai_RS_RacineAttendue));
    std::vector<TypeCompteEssai> comptes;
    for (const RefPtr<IDOMNode>& noeud : racine->GetChildNodes()) {
        // Comments are skipped before the rank is computed, so they do not shift it.
        if (noeud->GetNodeType() == TypeNoeudDOM::Commentaire) continue;
        // A node that is not an element, such as stray text, gives null here and is reported by
        // its value instead of a tag name.
        RefPtr<IDOMElement> element = Supports<IDOMElement>(noeud);
        if (!element || element->GetTagName() != u"utilisateur")
            Refuser(AFichier, Cause(FichierComptesEssai_RS_ContenuInattendu_S,
                                    element ? element->GetTagName() : noeud->GetNodeValue()));
        // The first refusal ends the reading, so the accounts already kept plus one is the rank of
        // this user.
        const int rang = static_cast<int>(comptes.size()) + 1;
        try {
            comptes.push_back(LireCompte(*element));
        } catch (const Exception& e) {
            throw Exception(MessageCompteEssaiRefuse(AFichier, rang, e.Message()));
        }
    }
    return comptes;
}

}  // namespace vx::essai
