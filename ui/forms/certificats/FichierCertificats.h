#pragma once
// TFichierCertificats: a file offered to the certificate import, read once
// and judged. Only certificates are imported: a file holding a private key
// alone, a revocation list, or nothing readable is refused with the reason
// in French. A PKCS #12 bundle is opened with the empty password first
// (bundles exported without one); otherwise Deverrouiller takes the user's.
// The password is only passed through: it is never kept nor written out.
//
//   TFichierCertificats fichier(chemin);
//   if (fichier.Etat() == TEtatFichierCertificats::MotDePasseRequis)
//       fichier.Deverrouiller(plateforme::TexteSecret(saisie));
//   if (fichier.Etat() == TEtatFichierCertificats::Pret) fichier.Importer(*magasin);
//
// A PEM text or a PKCS #7 bundle with several certificates gives them
// all, and all are imported. A bundle gives its own certificate, with its private key; the
// other certificates it carries (its chain) are counted, not imported: the
// destination store is fixed, and authorities do not belong in it.

#include <cstddef>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "platform/memoire/TexteSecret.h"
#include "transport/certificats/Certificat.h"

namespace vx {

VX_RESOURCESTRING(FichierCertificats_RS_LectureImpossible,
                  u"Impossible de lire le fichier « %0:s » : rien n'a été importé.");
VX_RESOURCESTRING(FichierCertificats_RS_TropVolumineux,
                  u"Le fichier « %0:s » est trop volumineux pour être un fichier de certificats : "
                  u"rien n'a été importé.");
VX_RESOURCESTRING(FichierCertificats_RS_CleSeule,
                  u"Le fichier « %0:s » ne contient qu'une clé privée, sans certificat : rien n'a "
                  u"été importé.");
VX_RESOURCESTRING(FichierCertificats_RS_ListeRevocation,
                  u"Le fichier « %0:s » contient une liste de révocation de certificats ; seuls "
                  u"des certificats peuvent être importés : rien n'a été importé.");
VX_RESOURCESTRING(FichierCertificats_RS_Illisible,
                  u"Le fichier « %0:s » ne contient aucun certificat lisible : rien n'a été "
                  u"importé.");
VX_RESOURCESTRING(FichierCertificats_RS_MotDePasseRequis,
                  u"Le fichier « %0:s » est protégé par un mot de passe. Saisissez-le puis "
                  u"validez.");
VX_RESOURCESTRING(FichierCertificats_RS_MotDePasseIncorrect,
                  u"Le mot de passe est incorrect. Saisissez-le à nouveau puis validez.");

// Files larger than this are refused unread: certificate files are small.
inline constexpr std::size_t kTailleMaxFichierCertificats = 4 * 1024 * 1024;

enum class TEtatFichierCertificats : std::uint8_t {
    Pret,              // Certificats() can be imported
    MotDePasseRequis,  // a bundle the empty password does not open
    Refuse,            // nothing to import; Raison() says why
};

class TFichierCertificats {
public:
    explicit TFichierCertificats(const String& AChemin);

    TEtatFichierCertificats Etat() const { return FEtat; }
    // Why the file is refused, or what the password state asks; empty when ready.
    const String& Raison() const { return FRaison; }
    const String& NomFichier() const { return FNom; }
    const std::vector<RefPtr<ICertificat>>& Certificats() const { return FCertificats; }
    // The certificates of a bundle's chain that are left out.
    std::size_t CertificatsNonImportes() const { return FNonImportes; }
    bool EstPaquetPKCS12() const { return FPaquet; }
    // The last password tried did not open the bundle.
    bool MotDePasseRefuse() const { return FMotDePasseRefuse; }

    // Tries the password on the bundle waiting for one: True when it opened
    // it (the state is then Pret); False leaves the state waiting and
    // Raison says the password was wrong. False outside that state.
    bool Deverrouiller(const plateforme::TexteSecret& AMotDePasse);

    // Adds every certificate to AMagasin (a bundle's with its private key)
    // and answers the store's copies; nothing outside the state Pret.
    std::vector<RefPtr<ICertificat>> Importer(IMagasinCertificats& AMagasin) const;

private:
    void Refuser(const ChaineRessource& ARaison);
    bool OuvrirPaquet(const std::string& AMotDePasse);

    String FNom;
    TEtatFichierCertificats FEtat = TEtatFichierCertificats::Refuse;
    String FRaison;
    bool FPaquet = false;
    bool FMotDePasseRefuse = false;
    // The bundle's bytes while its password is awaited; released once opened.
    Octets FOctetsPaquet;
    std::vector<RefPtr<ICertificat>> FCertificats;
    std::size_t FNonImportes = 0;
};

}  // namespace vx
