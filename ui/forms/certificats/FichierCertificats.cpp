#include "ui/forms/certificats/FichierCertificats.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/certificats/ContenuCertificats.h"
#include "platform/memoire/Effacement.h"

namespace vx {

namespace {

// The password as the bundle reader takes it, wiped when it goes.
class TMotDePasseUtf8 {
public:
    explicit TMotDePasseUtf8(const plateforme::TexteSecret& ATexte)
        : FTexte(Utf16VersUtf8(ATexte.Valeur())) {}
    ~TMotDePasseUtf8() { plateforme::EffacerMemoire(FTexte.data(), FTexte.size()); }
    TMotDePasseUtf8(const TMotDePasseUtf8&) = delete;
    TMotDePasseUtf8& operator=(const TMotDePasseUtf8&) = delete;
    const std::string& Valeur() const { return FTexte; }

private:
    std::string FTexte;
};

enum class TLecture { Lu, Impossible, TropGrand };

TLecture LireOctets(const std::filesystem::path& AChemin, Octets& AOctets) {
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(AChemin, erreur)) return TLecture::Impossible;
    const auto taille = std::filesystem::file_size(AChemin, erreur);
    if (erreur) return TLecture::Impossible;
    if (taille > kTailleMaxFichierCertificats) return TLecture::TropGrand;
    std::ifstream fichier(AChemin, std::ios::binary);
    if (!fichier) return TLecture::Impossible;
    AOctets.assign(std::istreambuf_iterator<char>(fichier), {});
    if (fichier.bad() || AOctets.size() > kTailleMaxFichierCertificats) return TLecture::Impossible;
    return TLecture::Lu;
}

}  // namespace

TFichierCertificats::TFichierCertificats(const String& AChemin) {
    const std::filesystem::path chemin(Utf16VersUtf8(AChemin));
    FNom = Utf8VersUtf16(chemin.filename().string());
    Octets octets;
    switch (LireOctets(chemin, octets)) {
        case TLecture::Impossible:
            Refuser(FichierCertificats_RS_LectureImpossible);
            return;
        case TLecture::TropGrand:
            Refuser(FichierCertificats_RS_TropVolumineux);
            return;
        case TLecture::Lu:
            break;
    }
    using G = plateforme::GenreContenuCertificats;
    switch (plateforme::ReconnaitreContenuCertificats(octets)) {
        case G::Certificats: {
            std::vector<PCertificat> lus = plateforme::CertificatsDER(octets);
            if (lus.empty())
                lus = plateforme::CertificatX509::DepuisPEM(
                    std::string(octets.begin(), octets.end()));
            // A private key beside the certificates of a PEM text is not
            // imported: the objects read carry none.
            for (auto& lu : lus) FCertificats.push_back(CreerCertificat(lu, false));
            if (FCertificats.empty())
                Refuser(FichierCertificats_RS_Illisible);
            else
                FEtat = TEtatFichierCertificats::Pret;
            return;
        }
        case G::PaquetPKCS12:
            FPaquet = true;
            FOctetsPaquet = std::move(octets);
            if (OuvrirPaquet(std::string())) return;
            FEtat = TEtatFichierCertificats::MotDePasseRequis;
            FRaison =
                Format(ChargerChaineRessource(FichierCertificats_RS_MotDePasseRequis), {FNom});
            return;
        case G::ListeRevocation:
            Refuser(FichierCertificats_RS_ListeRevocation);
            return;
        case G::CleSeule:
            Refuser(FichierCertificats_RS_CleSeule);
            return;
        case G::Inconnu:
            Refuser(FichierCertificats_RS_Illisible);
            return;
    }
}

void TFichierCertificats::Refuser(const ChaineRessource& ARaison) {
    FEtat = TEtatFichierCertificats::Refuse;
    FRaison = Format(ChargerChaineRessource(ARaison), {FNom});
}

bool TFichierCertificats::OuvrirPaquet(const std::string& AMotDePasse) {
    PCertificat certificat;
    std::vector<PCertificat> autres;
    if (!plateforme::CertificatX509::DepuisPKCS12(FOctetsPaquet, AMotDePasse, certificat, autres))
        return false;
    FCertificats = {CreerCertificat(certificat, false)};
    FNonImportes = autres.size();
    FOctetsPaquet.clear();
    FOctetsPaquet.shrink_to_fit();
    FEtat = TEtatFichierCertificats::Pret;
    FRaison.clear();
    return true;
}

bool TFichierCertificats::Deverrouiller(const plateforme::TexteSecret& AMotDePasse) {
    if (FEtat != TEtatFichierCertificats::MotDePasseRequis) return false;
    const TMotDePasseUtf8 motDePasse(AMotDePasse);
    FMotDePasseRefuse = !OuvrirPaquet(motDePasse.Valeur());
    if (!FMotDePasseRefuse) return true;
    FRaison = ChargerChaineRessource(FichierCertificats_RS_MotDePasseIncorrect);
    return false;
}

std::vector<RefPtr<ICertificat>> TFichierCertificats::Importer(
    IMagasinCertificats& AMagasin) const {
    std::vector<RefPtr<ICertificat>> copies;
    if (FEtat != TEtatFichierCertificats::Pret) return copies;
    for (const auto& certificat : FCertificats)
        copies.push_back(AMagasin.Ajouter(certificat, String()));
    return copies;
}

}  // namespace vx
