#pragma once
// Certificate stores kept as folders: one folder per (scope, store name),
// one entry per certificate named after its SHA-1 thumbprint:
//   <EMPREINTE>.cer   the certificate, DER
//   <EMPREINTE>.key   its private key, PKCS #8 DER, mode 0600 (when known)
//   <EMPREINTE>.nom   its friendly name, UTF-8 (when it has one)
// Files are written to a temporary name and renamed, so a reader never sees
// half an entry. The store "ROOT" also shows the system's trusted
// authorities (read-only; they cannot be removed from it).

#include <memory>
#include <string>
#include <vector>

#include "platform/certificats/CertificatX509.h"

namespace vx::plateforme {

enum class PorteeMagasin { Machine, Utilisateur };

// The folder under which a scope's stores live. Machine: $VELMONT_CERTIFICATS_MACHINE
// or /var/lib/velmont/certificats; user: $VELMONT_CERTIFICATS_UTILISATEUR or
// $XDG_DATA_HOME/velmont/certificats (~/.local/share/...). A value set here
// wins over both (tests, the service's own settings); empty restores them.
std::string RacineMagasins(PorteeMagasin APortee);
void DefinirRacineMagasins(PorteeMagasin APortee, const std::string& ADossier);

// The file of trusted authorities the system ships; "" to stop showing them
// in "ROOT" (tests).
std::string FichierAutoritesSysteme();
void DefinirFichierAutoritesSysteme(const std::string& AFichier);
// Back to the file the system ships.
void RetablirFichierAutoritesSysteme();

struct EntreeMagasin {
    std::shared_ptr<CertificatX509> Certificat;  // with its key when the store has it
    std::string NomConvivial;
    bool Systeme = false;  // one of the system's authorities
};

class MagasinFichiers {
public:
    // Opens a store. The usual system stores (MY, ROOT, CA, TRUST, DISALLOWED,
    // TRUSTEDPEOPLE, TRUSTEDPUBLISHER, AUTHROOT, ADDRESSBOOK, REQUEST,
    // WEBHOSTING) always exist and their folders are made on first write;
    // another name must have its folder already (ERROR_FILE_NOT_FOUND
    // otherwise). Names are case-insensitive.
    static std::unique_ptr<MagasinFichiers> Ouvrir(PorteeMagasin APortee, const std::string& ANom);

    const std::string& Nom() const { return FNom; }
    const std::string& Dossier() const { return FDossier; }

    // Every certificate, the store's own first (by thumbprint), then the
    // system's authorities for "ROOT".
    std::vector<EntreeMagasin> Lister() const;
    // Adds or replaces the certificate (with its key when it has one, and the
    // friendly name given, or the one already stored when AGarderNom).
    bool Ajouter(const CertificatX509& ACertificat, const std::string& ANomConvivial,
                 bool AGarderNom);
    // False with CRYPT_E_NOT_FOUND when the store does not hold it (the
    // system's authorities included: they cannot be removed).
    bool Supprimer(const OctetsCert& AEmpreinteSha1);
    bool Contient(const OctetsCert& AEmpreinteSha1) const;
    // The path of the key file of a stored certificate (it may not exist).
    std::string FichierCle(const OctetsCert& AEmpreinteSha1) const;

private:
    MagasinFichiers(std::string ANom, std::string ADossier)
        : FNom(std::move(ANom)), FDossier(std::move(ADossier)) {}
    bool PreparerDossier() const;

    std::string FNom;
    std::string FDossier;
};

// The thumbprint as 40 upper-case hexadecimal digits.
std::string EmpreinteEnNomFichier(const OctetsCert& AEmpreinte);

}  // namespace vx::plateforme
