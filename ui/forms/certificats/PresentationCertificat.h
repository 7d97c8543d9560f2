#pragma once
// A certificate as the certificate dialogs write it: names, French dates,
// serial number, thumbprint, key usages and the private key's presence,
// each a label and a value. Text only: the view and the import page lay
// these lines out, the tests read them.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "transport/certificats/Certificat.h"

namespace vx {

VX_RESOURCESTRING(PresentationCertificat_RS_DelivreA, u"Délivré à");
VX_RESOURCESTRING(PresentationCertificat_RS_DelivrePar, u"Délivré par");
VX_RESOURCESTRING(PresentationCertificat_RS_ValideDu, u"Valide du");
VX_RESOURCESTRING(PresentationCertificat_RS_ValideAu, u"Valide jusqu'au");
VX_RESOURCESTRING(PresentationCertificat_RS_NumeroSerie, u"Numéro de série");
VX_RESOURCESTRING(PresentationCertificat_RS_Empreinte, u"Empreinte numérique (SHA-1)");
VX_RESOURCESTRING(PresentationCertificat_RS_UsagesCle, u"Utilisation de la clé");
VX_RESOURCESTRING(PresentationCertificat_RS_ClePrivee, u"Clé privée");
VX_RESOURCESTRING(PresentationCertificat_RS_NomConvivial, u"Nom convivial");
VX_RESOURCESTRING(PresentationCertificat_RS_ClePresente,
                  u"Présente : vous possédez la clé privée de ce certificat");
VX_RESOURCESTRING(PresentationCertificat_RS_CleAbsente, u"Absente");
VX_RESOURCESTRING(PresentationCertificat_RS_UsagesNonRestreints,
                  u"Non restreinte (le certificat ne la limite pas)");
VX_RESOURCESTRING(PresentationCertificat_RS_SignatureNumerique, u"Signature numérique");
VX_RESOURCESTRING(PresentationCertificat_RS_NonRepudiation, u"Non-répudiation");
VX_RESOURCESTRING(PresentationCertificat_RS_ChiffrementCle, u"Chiffrement de clé");
VX_RESOURCESTRING(PresentationCertificat_RS_ChiffrementDonnees, u"Chiffrement de données");
VX_RESOURCESTRING(PresentationCertificat_RS_AccordCle, u"Accord de clé");
VX_RESOURCESTRING(PresentationCertificat_RS_SignatureCertificat, u"Signature de certificats");
VX_RESOURCESTRING(PresentationCertificat_RS_SignatureCRL, u"Signature de listes de révocation");
VX_RESOURCESTRING(PresentationCertificat_RS_ChiffrementSeul, u"Chiffrement seul");

enum class TChampCertificat : std::uint8_t {
    DelivreA,
    DelivrePar,
    ValideDu,
    ValideAu,
    NumeroSerie,
    Empreinte,
    UsagesCle,
    ClePrivee,
    NomConvivial,  // only when the certificate has one
};

struct TLigneCertificat {
    TChampCertificat Champ;
    String Libelle;
    String Valeur;
};

// The lines of the view, in the order above; none for nil.
std::vector<TLigneCertificat> DecrireCertificat(const RefPtr<ICertificat>& ACertificat);
// The value of one line; empty when the description has no such line.
String ValeurChamp(const std::vector<TLigneCertificat>& ALignes, TChampCertificat AChamp);

// A system-time instant (milliseconds since 1601, UTC) as the local French
// date and time "20/12/2026 14:05:09"; AAvecHeure False keeps the date.
String TexteDateCertificat(std::int64_t AInstant, bool AAvecHeure = true);
// The serial number in hexadecimal, most significant byte first, bytes
// separated by a space ("01 A2 FF"); "00" for an empty serial.
String TexteNumeroSerie(const plateforme::OctetsCert& APetitBoutiste);
// The UsagesCle flags named in French, comma-separated, in the order of the
// extension's bits; 0 (no extension) says the use is not restricted.
String TexteUsagesCle(std::uint32_t AUsages);

}  // namespace vx
