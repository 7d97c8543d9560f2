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
    std::error_code LErreur;
    if (!std::filesystem::is_regular_file(AChemin, LErreur)) return TLecture::Impossible;
    const auto LTaille = std::filesystem::file_size(AChemin, LErreur);
    if (LErreur) return TLecture::Impossible;
    if (LTaille > kTailleMaxFichierCertificats) return TLecture::TropGrand;
    std::ifstream LFichier(AChemin, std::ios::binary);
    if (!LFichier) return TLecture::Impossible;
    AOctets.assign(std::istreambuf_iterator<char>(LFichier), {});
    if (LFichier.bad() || AOctets.size() > kTailleMaxFichierCertificats)
        return TLecture::Impossible;
    return TLecture::Lu;
}

}  // namespace

TFichierCertificats::TFichierCertificats(const String& AChemin) {
    const std::filesystem::path LChemin(Utf16VersUtf8(AChemin));
    FNom = Utf8VersUtf16(LChemin.filename().string());
    Octets LOctets;
    switch (LireOctets(LChemin, LOctets)) {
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
    switch (plateforme::ReconnaitreContenuCertificats(LOctets)) {
        case G::Certificats: {
            std::vector<PCertificat> LLus = plateforme::CertificatsDER(LOctets);
            if (LLus.empty())
                LLus = plateforme::CertificatX509::DepuisPEM(
                    std::string(LOctets.begin(), LOctets.end()));
            // A private key beside the certificates of a PEM text is not
            // imported: the objects read carry none.
            for (auto& LLu : LLus) FCertificats.push_back(CreerCertificat(LLu, false));
            if (FCertificats.empty())
                Refuser(FichierCertificats_RS_Illisible);
            else
                FEtat = TEtatFichierCertificats::Pret;
            return;
        }
        case G::PaquetPKCS12:
            FPaquet = true;
            FOctetsPaquet = std::move(LOctets);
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
    PCertificat LCertificat;
    std::vector<PCertificat> LAutres;
    if (!plateforme::CertificatX509::DepuisPKCS12(FOctetsPaquet, AMotDePasse, LCertificat, LAutres))
        return false;
    FCertificats = {CreerCertificat(LCertificat, false)};
    FNonImportes = LAutres.size();
    FOctetsPaquet.clear();
    FOctetsPaquet.shrink_to_fit();
    FEtat = TEtatFichierCertificats::Pret;
    FRaison.clear();
    return true;
}

bool TFichierCertificats::Deverrouiller(const plateforme::TexteSecret& AMotDePasse) {
    if (FEtat != TEtatFichierCertificats::MotDePasseRequis) return false;
    const TMotDePasseUtf8 LMotDePasse(AMotDePasse);
    FMotDePasseRefuse = !OuvrirPaquet(LMotDePasse.Valeur());
    if (!FMotDePasseRefuse) return true;
    FRaison = ChargerChaineRessource(FichierCertificats_RS_MotDePasseIncorrect);
    return false;
}

std::vector<RefPtr<ICertificat>> TFichierCertificats::Importer(
    IMagasinCertificats& AMagasin) const {
    std::vector<RefPtr<ICertificat>> LCopies;
    if (FEtat != TEtatFichierCertificats::Pret) return LCopies;
    for (const auto& LCertificat : FCertificats)
        LCopies.push_back(AMagasin.Ajouter(LCertificat, String()));
    return LCopies;
}

}  // namespace vx
