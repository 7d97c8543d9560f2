#pragma once
// Readers of the local copy of an identity provider's metadata: what a
// SAML 2.0 provider's "IDPSSODescriptor" or a WS-Federation provider's
// security-token service "RoleDescriptor" tells the delegation (its login
// URL, its signing certificates, the attributes or claims it offers).
//
// Both readers never raise: a copy that is missing, not XML, or holds a
// certificate or a claim that cannot be read gives scs_Erreur, the reason
// in Erreur, and what was gathered before the failure. No file and no URL
// gives scs_Inconnu; a document without a suitable descriptor gives an
// empty result with scs_Contacte. Claims are sorted by their description,
// code unit by code unit.
//
// No signature of the metadata is checked: the copy is trusted as the
// download service left it.

#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "http/delegation/Type_ParamAuthWsFed.h"
#include "transport/certificats/Certificat.h"
#include "users/delegation/RecordsDelegationAS.h"

namespace vx {

VX_RESOURCESTRING(InterpreteurMetadata_RS_ErreurLecture, u"Erreur Lecture Fichier XML");
VX_RESOURCESTRING(InterpreteurMetadata_RS_FichierAbsent_S,
                  u"Le fichier de métadonnées \"%s\" est introuvable");
VX_RESOURCESTRING(InterpreteurMetadata_RS_AttributIncomplet,
                  u"Un attribut des métadonnées n'a pas de nom ou de nom convivial");
VX_RESOURCESTRING(InterpreteurMetadata_RS_ClaimSansUri,
                  u"Un type de revendication des métadonnées n'a pas d'Uri");

namespace NamespacesMetadata {
inline constexpr StringView kMetadata = u"urn:oasis:names:tc:SAML:2.0:metadata";
inline constexpr StringView kAssertion = u"urn:oasis:names:tc:SAML:2.0:assertion";
inline constexpr StringView kProtocole = u"urn:oasis:names:tc:SAML:2.0:protocol";
inline constexpr StringView kSignature = u"http://www.w3.org/2000/09/xmldsig#";
inline constexpr StringView kInstanceSchema = u"http://www.w3.org/2001/XMLSchema-instance";
inline constexpr StringView kFederation = u"http://docs.oasis-open.org/wsfed/federation/200706";
inline constexpr StringView kAutorisation =
    u"http://docs.oasis-open.org/wsfed/authorization/200706";
inline constexpr StringView kAdressage = u"http://www.w3.org/2005/08/addressing";
inline constexpr StringView kLiaisonRedirect =
    u"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect";
inline constexpr StringView kLiaisonPost = u"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-POST";
}  // namespace NamespacesMetadata

// Sorts claims by Description, ordinal on UTF-16 code units.
void TrierClaimsParDescription(std::vector<TypeClaim>& AClaims);

class TInterpreteurMetadataSaml {
public:
    struct TResultatInterpretation {
        String UrlLogin;
        std::vector<TypeClaim> Claims;
        TypeStatutContactServeur ServeurWsFedContacte = scs_Inconnu;
        std::vector<RefPtr<ICertificat>> CertificatsSignature;
        // Why the state is scs_Erreur; empty otherwise.
        String Erreur;
    };

    TInterpreteurMetadataSaml() = delete;
    static TResultatInterpretation Interpreter(const String& ANomFichier,
                                               const String& AUrlMetadata);
    // The same reading over a document's bytes (the file's content).
    static TResultatInterpretation InterpreterOctets(const Octets& AOctets);
};

class TInterpreteurMetadataWsFed {
public:
    struct TResultatInterpretation {
        // Only UrlLogin and Claims are filled.
        TypeParamAuthWsFed ParamAuthWsFed;
        TypeStatutContactServeur ServeurWsFedContacte = scs_Inconnu;
        std::vector<RefPtr<ICertificat>> CertificatsSignature;
        String Erreur;
    };

    TInterpreteurMetadataWsFed() = delete;
    static TResultatInterpretation Interpreter(const String& ANomFichier,
                                               const String& AUrlMetadata);
    static TResultatInterpretation InterpreterOctets(const Octets& AOctets);
};

}  // namespace vx
