#include "app/demo/VitrineDialoguesCertificats.h"

#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/certificats/CertificatX509.h"
#include "platform/certificats/MagasinFichiers.h"
#include "transport/certificats/Certificat.h"
#include "ui/forms/certificats/VXAffichageCertificat.h"
#include "ui/forms/certificats/VXChoixCertificat.h"

namespace vx {

namespace {

// Usages of a web server's certificate: digital signature and key encipherment.
constexpr int kUsagesServeur = 0xA0;

PCertificat Fabriquer(const std::string& ASujet, std::int64_t ASerie, int AJours,
                      const plateforme::CertificatX509* AEmetteur = nullptr) {
    plateforme::DemandeCertificat demande;
    demande.Sujet = ASujet;
    demande.NumeroSerie = ASerie;
    demande.Debut = std::time(nullptr) - 86400;
    demande.Fin = demande.Debut + AJours * 86400LL;
    demande.OctetUsagesCle = kUsagesServeur;
    demande.UsagesEtendus = {"serverAuth"};
    return plateforme::FabriquerCertificat(demande, AEmetteur);
}

// The user's stores under a folder of their own while the showcase fills one.
class TRacineTemporaire {
public:
    TRacineTemporaire()
        : FAncienne(plateforme::RacineMagasins(plateforme::PorteeMagasin::Utilisateur)) {
        std::string modele =
            (std::filesystem::temp_directory_path() / "vitrine-certificats-XXXXXX").string();
        if (::mkdtemp(modele.data())) FDossier = modele;
        plateforme::DefinirRacineMagasins(plateforme::PorteeMagasin::Utilisateur, FDossier);
    }
    ~TRacineTemporaire() {
        plateforme::DefinirRacineMagasins(plateforme::PorteeMagasin::Utilisateur, FAncienne);
        std::error_code erreur;
        if (!FDossier.empty()) std::filesystem::remove_all(FDossier, erreur);
    }
    TRacineTemporaire(const TRacineTemporaire&) = delete;
    TRacineTemporaire& operator=(const TRacineTemporaire&) = delete;
    bool Prete() const { return !FDossier.empty(); }

private:
    std::string FAncienne;
    std::string FDossier;
};

}  // namespace

TCustomForm* CreerVitrineCertificat(TComponent* AOwner) {
    const PCertificat serveur =
        Fabriquer("CN=serveur.exemple.test, O=Velmont, L=Lyon, C=FR", 0x5A17, 397);
    return CreerVXForm<TVXAffichageCertificat>(AOwner, CreerCertificat(serveur, false));
}

TCustomForm* CreerVitrineChoixCertificat(TComponent* AOwner) {
    const TRacineTemporaire racine;
    RefPtr<IMagasinCertificats> magasin;
    if (racine.Prete()) {
        auto fichiers =
            plateforme::MagasinFichiers::Ouvrir(plateforme::PorteeMagasin::Utilisateur, "MY");
        const PCertificat autorite = Fabriquer("CN=Autorité interne Velmont, O=Velmont", 1, 3650);
        struct Entree {
            const char* Sujet;
            const char* NomConvivial;
            int Jours;
        };
        const Entree entrees[] = {
            {"CN=intranet.exemple.test, O=Velmont", "Intranet", 365},
            {"CN=messagerie.exemple.test, O=Velmont", "Passerelle de messagerie", 90},
            {"CN=serveur.exemple.test, O=Velmont", "Serveur web", 397},
        };
        std::int64_t serie = 100;
        for (const Entree& entree : entrees)
            if (fichiers && autorite)
                if (auto certificat =
                        Fabriquer(entree.Sujet, ++serie, entree.Jours, autorite.get()))
                    fichiers->Ajouter(*certificat, entree.NomConvivial, false);
        magasin = OuvrirMagasinSysteme(u"MY", false);
    }
    // The box reads the store now: the folder may go after.
    return CreerVXForm<TVXChoixCertificat>(AOwner, magasin);
}

}  // namespace vx
