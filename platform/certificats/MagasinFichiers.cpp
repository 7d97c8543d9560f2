/*
 * Keeps certificate stores as folders of files, one folder per store name under a machine or user
 * root. An entry is a set of files named after the certificate's SHA-1 thumbprint: ".cer" for the
 * DER form, ".key" for the private key and ".nom" for the friendly name. The ".cer" file is what
 * makes an entry exist, so it is written last and removed first. The "ROOT" store also lists the
 * system's authorities, decoded once and shared until their file changes. Roots and the
 * authorities' path can be overridden for the whole process, under a lock.
 */
#include "platform/certificats/MagasinFichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/environnement/Environnement.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/handles/DescripteurPossede.h"

namespace vx::plateforme {

namespace {

// Guards the overrides below: the two roots and the path of the authorities' file.
std::mutex GVerrou;
// Index 0 is the machine's root, index 1 the user's; an empty text means no override.
std::string GRacines[2];
// Needed beside the path because an empty path is a valid override: it means no system authorities
// at all.
bool GAutoritesDefinies = false;
std::string GAutorites;

// Changes ASCII letters only, whatever the locale: 'a' (97) becomes 'A' (65), and the bytes of a
// UTF-8 accented letter stay as they are.
std::string Majuscules(std::string ATexte) {
    std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    });
    return ATexte;
}

// Expects a name already in capitals. These stores can be opened before their folder exists.
bool EstMagasinSysteme(const std::string& ANomMaj) {
    static const char* const kNoms[] = {"MY",
                                        "ROOT",
                                        "CA",
                                        "TRUST",
                                        "DISALLOWED",
                                        "TRUSTEDPEOPLE",
                                        "TRUSTEDPUBLISHER",
                                        "AUTHROOT",
                                        "ADDRESSBOOK",
                                        "REQUEST",
                                        "WEBHOSTING"};
    return std::any_of(std::begin(kNoms), std::end(kNoms),
                       [&](const char* n) { return ANomMaj == n; });
}

// The name becomes a single folder under the root, so separators, "." and ".." are refused. The
// limit of 128 counts bytes, not characters.
bool NomValide(const std::string& ANom) {
    return !ANom.empty() && ANom.size() <= 128 && ANom != "." && ANom != ".." &&
           ANom.find_first_of("/\\") == std::string::npos && ANom.find('\0') == std::string::npos;
}

// The system's authorities as last decoded, with the identity of the file
// they came from: the bundle holds some hundred and fifty certificates,
// whose decoding every opening of "ROOT" (each HTTP session, each TLS
// identity) would otherwise repeat. The file is replaced as a whole when
// the system updates it, so its identity tells when to read it again.
struct AutoritesDecodees {
    std::string Fichier;
    dev_t Peripherique = 0;
    ino_t Inode = 0;
    off_t Taille = 0;
    timespec Modification{};
    // Catches a rewrite that kept the size and put the modification time back.
    timespec Changement{};
    // Each pair holds the thumbprint as a file name, then the certificate, so that Lister can
    // compare names without computing digests again.
    std::vector<std::pair<std::string, std::shared_ptr<CertificatX509>>> Certificats;

    bool MemeFichier(const std::string& AFichier, const struct stat& AEtat) const {
        return Fichier == AFichier && Peripherique == AEtat.st_dev && Inode == AEtat.st_ino &&
               Taille == AEtat.st_size && Modification.tv_sec == AEtat.st_mtim.tv_sec &&
               Modification.tv_nsec == AEtat.st_mtim.tv_nsec &&
               Changement.tv_sec == AEtat.st_ctim.tv_sec &&
               Changement.tv_nsec == AEtat.st_ctim.tv_nsec;
    }
};

// Separate from GVerrou and held only while the pointer is read or replaced, never while decoding.
// Two threads may thus decode the same file at once; the last to finish leaves its result.
std::mutex GVerrouAutoritesDecodees;
// Replaced as a whole and never modified, so a caller still going through the previous list keeps
// it alive through its own pointer.
std::shared_ptr<const AutoritesDecodees> GAutoritesDecodees;

bool LireTout(const std::string& AChemin, std::string& AContenu);

// The authorities of AFichier with their thumbprints as file names; none
// when it cannot be read. The certificates are shared by every caller (no
// key, never changed).
std::shared_ptr<const AutoritesDecodees> AutoritesDuSysteme(const std::string& AFichier) {
    // Taken before the read, so that the comparison after it can notice a change made meanwhile.
    struct stat LEtat {};
    if (stat(AFichier.c_str(), &LEtat) != 0) return nullptr;
    {
        std::lock_guard LGarde(GVerrouAutoritesDecodees);
        if (GAutoritesDecodees && GAutoritesDecodees->MemeFichier(AFichier, LEtat))
            return GAutoritesDecodees;
    }
    std::string LContenu;
    if (!LireTout(AFichier, LContenu)) return nullptr;
    auto LLues = std::make_shared<AutoritesDecodees>();
    LLues->Fichier = AFichier;
    LLues->Peripherique = LEtat.st_dev;
    LLues->Inode = LEtat.st_ino;
    LLues->Taille = LEtat.st_size;
    LLues->Modification = LEtat.st_mtim;
    LLues->Changement = LEtat.st_ctim;
    // Passing std::move beside a use of the same pointer works here: the pointer is emptied only
    // inside emplace_back, once the thumbprint argument has been computed.
    for (auto& LCertificat : CertificatX509::DepuisPEM(LContenu))
        LLues->Certificats.emplace_back(EmpreinteEnNomFichier(LCertificat->EmpreinteSha1()),
                                        std::move(LCertificat));
    // Kept only when the file did not change while it was read.
    struct stat LApres {};
    if (stat(AFichier.c_str(), &LApres) == 0 && LLues->MemeFichier(AFichier, LApres)) {
        std::lock_guard LGarde(GVerrouAutoritesDecodees);
        GAutoritesDecodees = LLues;
    }
    // A list read during a change still serves this caller, but the next call reads the file
    // again.
    return LLues;
}

// Uses lstat, so a symbolic link to a folder answers False.
bool EstDossier(const std::string& AChemin) {
    struct stat LInfos {};
    return lstat(AChemin.c_str(), &LInfos) == 0 && S_ISDIR(LInfos.st_mode);
}

// Leaves AContenu untouched when the file cannot be opened; Lister relies on this for entries
// without a friendly name. An empty file gives an empty text and True.
bool LireTout(const std::string& AChemin, std::string& AContenu) {
    std::ifstream LFlux(AChemin, std::ios::binary);
    if (!LFlux) return false;
    std::ostringstream LTampon;
    LTampon << LFlux.rdbuf();
    AContenu = LTampon.str();
    return true;
}

// A file already absent counts as removed, which lets callers delete the optional ".key" and
// ".nom" without checking for them.
bool SupprimerSiPresent(const std::string& AChemin) {
    if (unlink(AChemin.c_str()) == 0 || errno == ENOENT) return true;
    NoterErrno(errno);
    return false;
}

bool CreerArborescence(const std::string& AChemin, mode_t AMode) {
    if (EstDossier(AChemin)) return true;
    std::size_t LPosition = 0;
    // Starting after the first character skips the leading "/". For "/var/lib/x" the loop handles
    // "/var" then "/var/lib", and the last mkdir below makes "/var/lib/x".
    while ((LPosition = AChemin.find('/', LPosition + 1)) != std::string::npos) {
        std::string LPartie = AChemin.substr(0, LPosition);
        // EEXIST is accepted because another process may create the folder between the test and
        // the mkdir.
        if (!EstDossier(LPartie) && mkdir(LPartie.c_str(), AMode) != 0 && errno != EEXIST) {
            NoterErrno(errno);
            return false;
        }
    }
    if (mkdir(AChemin.c_str(), AMode) != 0 && errno != EEXIST) {
        NoterErrno(errno);
        return false;
    }
    return EstDossier(AChemin);
}

}  // namespace

// An override comes first, then the environment, then a default folder. Variables count only when
// they hold an absolute path; a relative one is ignored, so the store does not depend on the
// current directory.
std::string RacineMagasins(PorteeMagasin APortee) {
    {
        std::lock_guard<std::mutex> LGarde(GVerrou);
        const std::string& LDefinie = GRacines[APortee == PorteeMagasin::Machine ? 0 : 1];
        // The text is copied for the caller before the lock is released.
        if (!LDefinie.empty()) return LDefinie;
    }
    std::string LValeur;
    if (APortee == PorteeMagasin::Machine) {
        if (LireVariable("VELMONT_CERTIFICATS_MACHINE", LValeur) && !LValeur.empty() &&
            LValeur[0] == '/')
            return LValeur;
        return "/var/lib/velmont/certificats";
    }
    if (LireVariable("VELMONT_CERTIFICATS_UTILISATEUR", LValeur) && !LValeur.empty() &&
        LValeur[0] == '/')
        return LValeur;
    if (LireVariable("XDG_DATA_HOME", LValeur) && !LValeur.empty() && LValeur[0] == '/')
        return LValeur + "/velmont/certificats";
    return DossierPersonnel() + "/.local/share/velmont/certificats";
}

// An empty ADossier removes the override. Stores already open keep their folder, since the root is
// read only in Ouvrir.
void DefinirRacineMagasins(PorteeMagasin APortee, const std::string& ADossier) {
    std::lock_guard<std::mutex> LGarde(GVerrou);
    GRacines[APortee == PorteeMagasin::Machine ? 0 : 1] = ADossier;
}

std::string FichierAutoritesSysteme() {
    std::lock_guard<std::mutex> LGarde(GVerrou);
    if (GAutoritesDefinies) return GAutorites;
    // The path built into the cryptographic library.
    return X509_get_default_cert_file();
}

void DefinirFichierAutoritesSysteme(const std::string& AFichier) {
    std::lock_guard<std::mutex> LGarde(GVerrou);
    GAutoritesDefinies = true;
    GAutorites = AFichier;
}

void RetablirFichierAutoritesSysteme() {
    std::lock_guard<std::mutex> LGarde(GVerrou);
    GAutoritesDefinies = false;
    GAutorites.clear();
}

// Two capital digits per byte, high half first: 0xA7 gives "A7". A SHA-1 thumbprint of 20 bytes
// therefore makes a 40-character name, the length Lister looks for.
std::string EmpreinteEnNomFichier(const OctetsCert& AEmpreinte) {
    static const char kHexa[] = "0123456789ABCDEF";
    std::string LNom;
    for (auto LOctet : AEmpreinte) {
        LNom += kHexa[LOctet >> 4];
        LNom += kHexa[LOctet & 15];
    }
    return LNom;
}

std::unique_ptr<MagasinFichiers> MagasinFichiers::Ouvrir(PorteeMagasin APortee,
                                                         const std::string& ANom) {
    if (!NomValide(ANom)) {
        DefinirDerniereErreur(ERROR_INVALID_NAME);
        return nullptr;
    }
    // Folders are named in capitals, so "root" and "ROOT" open the same store.
    std::string LNom = Majuscules(ANom);
    std::string LDossier = RacineMagasins(APortee) + "/" + LNom;
    // A system store without a folder opens as an empty one, and Ajouter creates the folder;
    // another name must already have its folder.
    if (!EstMagasinSysteme(LNom) && !EstDossier(LDossier)) {
        DefinirDerniereErreur(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return std::unique_ptr<MagasinFichiers>(new MagasinFichiers(LNom, LDossier));
}

bool MagasinFichiers::PreparerDossier() const {
    return CreerArborescence(FDossier, 0755);
}

std::vector<EntreeMagasin> MagasinFichiers::Lister() const {
    std::vector<EntreeMagasin> LEntrees;
    std::vector<std::string> LNoms;
    // A folder that is missing or cannot be opened gives no entries rather than an error.
    if (DIR* LDossier = opendir(FDossier.c_str())) {
        while (dirent* LEntree = readdir(LDossier)) {
            std::string LNom = LEntree->d_name;
            // 40 digits of thumbprint and 4 characters of extension.
            if (LNom.size() == 44 && LNom.compare(40, 4, ".cer") == 0)
                LNoms.push_back(LNom.substr(0, 40));
        }
        closedir(LDossier);
    }
    // Gives a stable order, and the binary search among the system's authorities below needs it.
    std::sort(LNoms.begin(), LNoms.end());
    for (const auto& LNom : LNoms) {
        std::string LContenu;
        if (!LireTout(FDossier + "/" + LNom + ".cer", LContenu)) continue;
        auto LCertificat = CertificatX509::DepuisDER(OctetsCert(LContenu.begin(), LContenu.end()));
        // An entry whose name is not its thumbprint was not written by us.
        if (!LCertificat || EmpreinteEnNomFichier(LCertificat->EmpreinteSha1()) != LNom) continue;
        std::string LCle;
        if (LireTout(FDossier + "/" + LNom + ".key", LCle)) {
            OctetsCert LOctets(LCle.begin(), LCle.end());
            // The result is not checked: a key that cannot be loaded does not keep its certificate
            // out of the list.
            LCertificat->ChargerCle(LOctets);
            std::fill(LOctets.begin(), LOctets.end(), 0);
            std::fill(LCle.begin(), LCle.end(), '\0');
        }
        EntreeMagasin LEntree;
        LEntree.Certificat = LCertificat;
        LireTout(FDossier + "/" + LNom + ".nom", LEntree.NomConvivial);
        LEntrees.push_back(std::move(LEntree));
    }
    if (FNom == "ROOT") {
        const std::string LFichier = FichierAutoritesSysteme();
        if (const auto LAutorites = LFichier.empty() ? nullptr : AutoritesDuSysteme(LFichier)) {
            for (const auto& [LNom, LCertificat] : LAutorites->Certificats) {
                // An authority that also has a ".cer" here is left to the folder, whose entry can
                // carry a key and a friendly name.
                if (std::binary_search(LNoms.begin(), LNoms.end(), LNom)) continue;
                EntreeMagasin LEntree;
                LEntree.Certificat = LCertificat;
                // Marks an entry that has no file in this folder; Supprimer answers
                // CRYPT_E_NOT_FOUND for it.
                LEntree.Systeme = true;
                LEntrees.push_back(std::move(LEntree));
            }
        }
    }
    return LEntrees;
}

bool MagasinFichiers::Ajouter(const CertificatX509& ACertificat, const std::string& ANomConvivial,
                              bool AGarderNom) {
    if (!PreparerDossier()) return false;
    const std::string LBase = FDossier + "/" + EmpreinteEnNomFichier(ACertificat.EmpreinteSha1());
    // Encoded before any file is written, so a failure here leaves an existing entry as it was.
    OctetsCert LDer = ACertificat.DER();
    if (LDer.empty()) {
        DefinirDerniereErreur(CRYPT_E_BAD_ENCODE);
        return false;
    }
    // A certificate added without a key leaves a ".key" already stored for it in place.
    if (ACertificat.AClePrivee()) {
        OctetsCert LCle = ACertificat.CleDER();
        // Readable by the owner alone, unlike the certificate and its name.
        bool LOk = EcrireFichierAtomique(LBase + ".key", LCle.data(), LCle.size(), 0600);
        std::fill(LCle.begin(), LCle.end(), 0);
        if (!LOk) return false;
    }
    // With AGarderNom, a stored name wins over ANomConvivial. Otherwise the new name replaces it,
    // and an empty one deletes it.
    if (!(AGarderNom && access((LBase + ".nom").c_str(), F_OK) == 0)) {
        if (ANomConvivial.empty()) {
            if (!SupprimerSiPresent(LBase + ".nom")) return false;
        } else if (!EcrireFichierAtomique(LBase + ".nom", ANomConvivial.data(),
                                          ANomConvivial.size(), 0644)) {
            return false;
        }
    }
    // Written last: Lister looks for ".cer" files, so a new entry appears only once its key and
    // name are in place.
    return EcrireFichierAtomique(LBase + ".cer", LDer.data(), LDer.size(), 0644);
}

bool MagasinFichiers::Supprimer(const OctetsCert& AEmpreinteSha1) {
    const std::string LBase = FDossier + "/" + EmpreinteEnNomFichier(AEmpreinteSha1);
    if (access((LBase + ".cer").c_str(), F_OK) != 0) {
        DefinirDerniereErreur(CRYPT_E_NOT_FOUND);
        return false;
    }
    // The entry leaves the listing first, then its key and name go. The chain stops at the first
    // failure, whose error is then the one reported.
    return SupprimerSiPresent(LBase + ".cer") && SupprimerSiPresent(LBase + ".key") &&
           SupprimerSiPresent(LBase + ".nom");
}

// Goes through Lister, so "ROOT" also answers True for the system's authorities. Each call reads
// and decodes the whole folder.
bool MagasinFichiers::Contient(const OctetsCert& AEmpreinteSha1) const {
    const std::string LNom = EmpreinteEnNomFichier(AEmpreinteSha1);
    const auto LEntrees = Lister();
    return std::any_of(LEntrees.begin(), LEntrees.end(), [&](const EntreeMagasin& AEntree) {
        return EmpreinteEnNomFichier(AEntree.Certificat->EmpreinteSha1()) == LNom;
    });
}

// Only builds the path; the file exists only if the entry was stored with a key.
std::string MagasinFichiers::FichierCle(const OctetsCert& AEmpreinteSha1) const {
    return FDossier + "/" + EmpreinteEnNomFichier(AEmpreinteSha1) + ".key";
}

}  // namespace vx::plateforme
