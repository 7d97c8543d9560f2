// The read-stream providers: the copy of the locked file, a base preceded
// by its length in a stream, a stream read in place; and a base read back
// from a stream by the engine.

#include <gtest/gtest.h>

#include "database/exceptions/ExceptionNet.h"
#include "database/ouverture/FournisseursFluxLecture.h"
#include "database/tests/OutilsOuverture.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// A stream that claims more bytes than it gives.
class TFluxMenteur : public TBytesStream {
public:
    using TBytesStream::TBytesStream;
    std::int64_t GetSize() override { return TBytesStream::GetSize() + 10; }
};

TEST(FournisseursFluxLecture, LaCopieDuFichierVerrouilleEstEntiereOuRefusee) {
    RefPtr<TFichierNetBase> f(Creer<TFichierNetBase>(nullptr, u".xbase"));
    f->SetNomFichier(u"/d/base", false);
    RefPtr<IFournisseurFluxLecture> fournisseur(
        Creer<TFournisseurFluxLectureFichiersVerrouilles>());
    AttendreErreur<EExceptionLectureFichier>([&] { fournisseur->Fournir(f.get()); },
                                             u"Fichier /d/base.xbase non verrouillé");
    EXPECT_EQ(f->GetFichierReseau(), nullptr);

    TFichierReseau source(std::make_unique<TBytesStream>(Octets{1, 2, 3}));
    f->SetFichierReseau(&source);
    fournisseur->Fournir(f.get());
    TFichierReseau* copie = f->GetFichierReseau();
    ASSERT_NE(copie, &source);
    EXPECT_EQ(copie->GetFlux()->GetContenu(), (Octets{1, 2, 3}));
    EXPECT_EQ(copie->GetFlux()->GetPosition(), 0);
    fournisseur->Liberer(f.get());
    EXPECT_EQ(f->GetFichierReseau(), &source);

    // Fewer bytes than the file's size: the read would be short.
    TFichierReseau court(std::make_unique<TFluxMenteur>(Octets{1, 2, 3}));
    f->SetFichierReseau(&court);
    RefPtr<IFournisseurFluxLecture> autre(Creer<TFournisseurFluxLectureFichiersVerrouilles>());
    EXPECT_THROW(autre->Fournir(f.get()), EExceptionLectureFichier);
    EXPECT_EQ(f->GetFichierReseau(), &court);
    f->SetFichierReseau(nullptr);
}

TEST(FournisseursFluxLecture, UnFluxAgglomereDonneSesOctetsOuEstRefuse) {
    RefPtr<TFichierNetBase> f(Creer<TFichierNetBase>(nullptr, u".xbase"));
    auto source = FormateurVide();
    source->WriteInteger(3);
    const Octets octets{7, 8, 9, 10};
    source->WriteRaw(octets.data(), 4);
    source->GetFlux()->SetPosition(0);
    RefPtr<IFournisseurFluxLecture> fournisseur(
        Creer<TFournisseurFluxLectureFluxAgglomere>(source.get()));
    fournisseur->Fournir(f.get());
    EXPECT_EQ(f->GetFichierReseau()->GetFlux()->GetContenu(), (Octets{7, 8, 9}));
    fournisseur->Liberer(f.get());
    EXPECT_EQ(f->GetFichierReseau(), nullptr);

    // A length beyond the stream's end.
    auto faux = FormateurVide();
    faux->WriteInteger(100);
    faux->GetFlux()->SetPosition(0);
    RefPtr<IFournisseurFluxLecture> refuse(Creer<TFournisseurFluxLectureFluxAgglomere>(faux.get()));
    EXPECT_THROW(refuse->Fournir(f.get()), EExceptionLectureFichier);
}

TEST(FournisseursFluxLecture, UneBaseSeRelitDepuisUnFlux) {
    TDossierTemporaire dossier;
    TBaseSurFichier ecrivain;
    ecrivain.Nouvelle(dossier / "base.xbase");
    ecrivain.Ajouter(u"Anne");
    ecrivain.Ajouter(u"Bruno");
    // With its length before it, as a base travels inside a larger stream.
    auto flux = FormateurVide();
    ASSERT_EQ(
        ecrivain.Base->GetFichier()->Ecrire(flux.get(), 0, 0.0, true, false, false, nullptr, false),
        nullptr);
    flux->GetFlux()->SetPosition(0);

    TBaseSurFichier lecteur;
    lecteur.Base->SetVersion({2026, 1, 0, 3}, true);
    TEvenementsNotes evenements(*lecteur.Base);
    IFormatter* observe = nullptr;
    RefPtr<IResultat> r;
    lecteur.Base->LireBaseDepuisStream(
        r, flux.get(), nullptr, nullptr, 0x3, [&](IFormatter* ASource) { observe = ASource; },
        nullptr);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(observe, flux.get());
    EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno"}));
    EXPECT_TRUE(lecteur.Base->EstChargee());
    EXPECT_FALSE(lecteur.Base->EtatPresent(EtatNetBase::LectureFlux));
    EXPECT_EQ(
        std::count(evenements.Evenements.begin(), evenements.Evenements.end(), evt_FinLectureBase),
        1);
    // The file object has its own file back (none here).
    EXPECT_EQ(lecteur.Base->GetFichier()->GetFichierReseau(), nullptr);
}

}  // namespace
}  // namespace vx::tests
