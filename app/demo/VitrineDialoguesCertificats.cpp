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
    plateforme::DemandeCertificat LDemande;
    LDemande.Sujet = ASujet;
    LDemande.NumeroSerie = ASerie;
    LDemande.Debut = std::time(nullptr) - 86400;
    LDemande.Fin = LDemande.Debut + AJours * 86400LL;
    LDemande.OctetUsagesCle = kUsagesServeur;
    LDemande.UsagesEtendus = {"serverAuth"};
    return plateforme::FabriquerCertificat(LDemande, AEmetteur);
}

// The user's stores under a folder of their own while the showcase fills one.
class TRacineTemporaire {
public:
    TRacineTemporaire()
        : FAncienne(plateforme::RacineMagasins(plateforme::PorteeMagasin::Utilisateur)) {
        std::string LModele =
            (std::filesystem::temp_directory_path() / "vitrine-certificats-XXXXXX").string();
        if (::mkdtemp(LModele.data())) FDossier = LModele;
        plateforme::DefinirRacineMagasins(plateforme::PorteeMagasin::Utilisateur, FDossier);
    }
    ~TRacineTemporaire() {
        plateforme::DefinirRacineMagasins(plateforme::PorteeMagasin::Utilisateur, FAncienne);
        std::error_code LErreur;
        if (!FDossier.empty()) std::filesystem::remove_all(FDossier, LErreur);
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
    const PCertificat LServeur =
        Fabriquer("CN=serveur.exemple.test, O=Velmont, L=Lyon, C=FR", 0x5A17, 397);
    return CreerVXForm<TVXAffichageCertificat>(AOwner, CreerCertificat(LServeur, false));
}

TCustomForm* CreerVitrineChoixCertificat(TComponent* AOwner) {
    const TRacineTemporaire LRacine;
    RefPtr<IMagasinCertificats> LMagasin;
    if (LRacine.Prete()) {
        auto LFichiers =
            plateforme::MagasinFichiers::Ouvrir(plateforme::PorteeMagasin::Utilisateur, "MY");
        const PCertificat LAutorite = Fabriquer("CN=Autorité interne Velmont, O=Velmont", 1, 3650);
        struct Entree {
            const char* Sujet;
            const char* NomConvivial;
            int Jours;
        };
        const Entree LEntrees[] = {
            {"CN=intranet.exemple.test, O=Velmont", "Intranet", 365},
            {"CN=messagerie.exemple.test, O=Velmont", "Passerelle de messagerie", 90},
            {"CN=serveur.exemple.test, O=Velmont", "Serveur web", 397},
        };
        std::int64_t LSerie = 100;
        for (const Entree& LEntree : LEntrees)
            if (LFichiers && LAutorite)
                if (auto LCertificat =
                        Fabriquer(LEntree.Sujet, ++LSerie, LEntree.Jours, LAutorite.get()))
                    LFichiers->Ajouter(*LCertificat, LEntree.NomConvivial, false);
        LMagasin = OuvrirMagasinSysteme(u"MY", false);
    }
    // The box reads the store now: the folder may go after.
    return CreerVXForm<TVXChoixCertificat>(AOwner, LMagasin);
}

}  // namespace vx
