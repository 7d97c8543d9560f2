// A base file put into an archive: which bytes go in under which name,
// with what entry attributes, when a transformer replaces them, and what
// the caller hears when nothing can be archived or the archive fails.

#include <gtest/gtest.h>

#include "database/ouverture/NetFichier.h"
#include "database/tests/OutilsOuverture.h"
#include "foundation/streams/Stream.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

std::string Reste(TStream& AFlux) {
    std::string octets(static_cast<std::size_t>(AFlux.GetSize() - AFlux.GetPosition()), '\0');
    if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    return octets;
}

// Notes each entry: its name, its bytes, its attributes, the stream given.
class TArchiveNotee : public Implements<TObjetInterfacable, IArchiveFlux> {
public:
    struct Entree {
        String Nom;
        std::string Octets;
        TypeInformationsArchiveStream Infos;
        TStream* Flux;
        std::int32_t Options;
    };
    std::vector<Entree> Entrees;
    String Refus;  // raised by the next addition, when not empty

    void AjouterFlux(TStream* AFlux, const String& ANom,
                     const TypeInformationsArchiveStream& AInfos, std::int32_t AOptions) override {
        if (!Refus.empty()) throw Exception(Refus);
        Entrees.push_back({ANom, Reste(*AFlux), AInfos, AFlux, AOptions});
    }
};

// Transforms for option 7 only: "T(<option>)" then the source reversed.
class TTransformateurInverse : public Implements<TObjetInterfacable, ITransformateurFlux> {
public:
    std::vector<double> Dates;
    bool DoitTransformer(std::int32_t AOption) override { return AOption == 7; }
    void Transformer(TStream* ASource, TStream* ADestination, std::int32_t AOption,
                     double ADate) override {
        Dates.push_back(ADate);
        std::string octets = Reste(*ASource);
        octets.assign(octets.rbegin(), octets.rend());
        octets = "T(" + std::to_string(AOption) + ")" + octets;
        ADestination->WriteBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    }
};

// A base saved under <folder>/base.xbase, its file open read-write.
struct TBaseArchivee {
    explicit TBaseArchivee(const TDossierTemporaire& ADossier) : Chemin(ADossier / "base.xbase") {
        Base.Nouvelle(Chemin);
        Base.Ajouter(u"Anne");
        EXPECT_EQ(Base.Enregistrer(), nullptr);
        Contenu = LireFichier(Chemin);
    }
    IFichierNetBase& Fichier() { return *Base.Base->GetFichier(); }
    fs::path Chemin;
    TBaseSurFichier Base;
    std::string Contenu;
};

std::string Inverse(std::string AOctets) {
    return {AOctets.rbegin(), AOctets.rend()};
}

TEST(NetFichierArchive, LeFichierEntreSousSonNomAvecSaDateEtSesAttributs) {
    TDossierTemporaire dossier;
    TBaseArchivee b(dossier);
    TStream* flux = b.Fichier().GetFichierReseau()->GetFlux();
    flux->SetPosition(5);
    RefPtr<TArchiveNotee> archive = Creer<TArchiveNotee>();
    RefPtr<TTransformateurInverse> refuse = Creer<TTransformateurInverse>();
    // Without a transformer, and with one that declines this option at date 0.
    ASSERT_TRUE(b.Fichier().Archiver(archive.get(), nullptr, 7, 0.0, u"bases/"));
    ASSERT_TRUE(b.Fichier().Archiver(archive.get(), refuse.get(), 3, 0.0, u"bases/"));
    EXPECT_TRUE(refuse->Dates.empty());
    ASSERT_EQ(archive->Entrees.size(), 2u);
    for (const TArchiveNotee::Entree& e : archive->Entrees) {
        EXPECT_EQ(e.Nom, b.Fichier().GetNomFichier());
        EXPECT_EQ(e.Octets, b.Contenu);
        EXPECT_EQ(e.Flux, flux);
        EXPECT_EQ(e.Options, 0);
        EXPECT_TRUE(e.Infos.AvecBaseDirectory);
        EXPECT_EQ(e.Infos.BaseDirectory, u"bases/");
        EXPECT_TRUE(e.Infos.AvecDerniereModification);
        EXPECT_NE(e.Infos.DerniereModification, -1);
        EXPECT_TRUE(e.Infos.AvecAttributsExternes);
        EXPECT_EQ(e.Infos.AttributsExternes >> 16 & 0170000u, 0100000u);
    }
    // The open file is where it was.
    EXPECT_EQ(flux->GetPosition(), 5);
}

TEST(NetFichierArchive, UnTransformateurDonneLesOctetsArchives) {
    TDossierTemporaire dossier;
    TBaseArchivee b(dossier);
    struct Cas {
        std::int32_t Option;
        double Date;
    };
    // The option asks for it; the option does not but a date is given.
    const Cas cas[] = {{7, 0.0}, {3, 45000.5}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Option);
        RefPtr<TArchiveNotee> archive = Creer<TArchiveNotee>();
        RefPtr<TTransformateurInverse> transformateur = Creer<TTransformateurInverse>();
        ASSERT_TRUE(
            b.Fichier().Archiver(archive.get(), transformateur.get(), c.Option, c.Date, u"bases/"));
        EXPECT_EQ(transformateur->Dates, std::vector<double>{c.Date});
        ASSERT_EQ(archive->Entrees.size(), 1u);
        const TArchiveNotee::Entree& e = archive->Entrees[0];
        EXPECT_EQ(e.Nom, b.Fichier().GetNomFichier());
        EXPECT_EQ(e.Octets, "T(" + std::to_string(c.Option) + ")" + Inverse(b.Contenu));
        EXPECT_NE(e.Flux, b.Fichier().GetFichierReseau()->GetFlux());
        // The bytes are not the file's: no date nor attributes of the file.
        EXPECT_EQ(e.Infos.BaseDirectory, u"bases/");
        EXPECT_FALSE(e.Infos.AvecDerniereModification);
        EXPECT_FALSE(e.Infos.AvecAttributsExternes);
    }
    EXPECT_EQ(LireFichier(b.Chemin), b.Contenu);
}

TEST(NetFichierArchive, SansFichierOuvertRienNEstArchive) {
    TDossierTemporaire dossier;
    TBaseArchivee b(dossier);
    RefPtr<TArchiveNotee> archive = Creer<TArchiveNotee>();
    b.Fichier().Fermer();
    EXPECT_FALSE(b.Fichier().Archiver(archive.get(), nullptr, 0, 0.0, u""));
    // Open, but the file is gone from its folder.
    ASSERT_EQ(b.Fichier().Ouvrir(GOF_LectureSeule, false), nullptr);
    fs::rename(b.Chemin, dossier / "ailleurs.xbase");
    EXPECT_FALSE(b.Fichier().Archiver(archive.get(), nullptr, 0, 0.0, u""));
    EXPECT_FALSE(b.Fichier().Archiver(nullptr, nullptr, 0, 0.0, u""));
    EXPECT_TRUE(archive->Entrees.empty());
}

TEST(NetFichierArchive, UneArchiveQuiEchoueLeDitAAppelant) {
    TDossierTemporaire dossier;
    TBaseArchivee b(dossier);
    TStream* flux = b.Fichier().GetFichierReseau()->GetFlux();
    flux->SetPosition(3);
    RefPtr<TArchiveNotee> archive = Creer<TArchiveNotee>();
    archive->Refus = u"archive pleine";
    AttendreErreur([&] { b.Fichier().Archiver(archive.get(), nullptr, 0, 0.0, u""); },
                   u"archive pleine");
    EXPECT_EQ(flux->GetPosition(), 3);
    EXPECT_TRUE(b.Fichier().EstOuvertValide());
    EXPECT_EQ(LireFichier(b.Chemin), b.Contenu);
}

}  // namespace
}  // namespace vx::tests
