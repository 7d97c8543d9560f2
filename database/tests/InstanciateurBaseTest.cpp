// The base instanciator: one published base at a time, linked with the
// provider's peer; a base of kind 0 works through the secondary peer
// matching its own peer's functions; the personalisation's defaults.

#include <gtest/gtest.h>

#include "database/instanciation/InstanciateurBase.h"
#include "database/session/NetSessionDeTravail.h"
#include "database/tests/OutilsNetBaseTrans.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "invocation/routage/LiaisonInterlocuteurs.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

class TCollaborateurNote : public Implements<TObjetInterfacable, ICollaborateurInstanciateurBase> {
public:
    void Traiter1(TNetBase* ABase) override { Notes.push_back({1, ABase}); }
    void Traiter2(TNetBase* ABase) override { Notes.push_back({2, ABase}); }
    std::vector<std::pair<int, TNetBase*>> Notes;
};

class TInstanciateurEssai : public TCustomInstanciateurBase {
public:
    TInstanciateurEssai(RefPtr<ICollaborateurInstanciateurBase> ACollaborateur = nullptr)
        : TCustomInstanciateurBase(nullptr, nullptr, std::move(ACollaborateur)) {}

    // Functions of the own peer given to the bases made.
    std::int32_t FonctionsPropres = 1;
    RefPtr<TInterlocuteur> Fournisseur = essai::NouvelInterlocuteur(2);

    void InstancierBase(std::int32_t AGenreBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
        ABaseXi = CreerBaseXi<TBaseEssai>().release();
        ANetBase = vx::Creer<TNetBaseTrans>(AGenreBase, ABaseXi, 0,
                                            RefPtr<IPersonnalisationNetBase>(this), nullptr);
        ANetBase->SetInterlocuteur(essai::NouvelInterlocuteur(FonctionsPropres));
    }
    RefPtr<IFichierNetBase> CreerFichier(TNetBase*) override {
        return RefPtr<IFichierNetBase>(vx::Creer<TFichierNetBaseNote>());
    }
    RefPtr<IInterlocuteur> GetFournisseurInterlocuteurs() override {
        return RefPtr<IInterlocuteur>(Fournisseur.get());
    }
};

// A base made by the instanciator, freed engine first.
struct TBaseInstanciee {
    TBaseInstanciee(TInstanciateurEssai& AInstanciateur, std::int32_t AGenre) {
        TBaseXi* baseXi = nullptr;
        TNetBase* base = nullptr;
        AInstanciateur.InstancierBase(AGenre, baseXi, base);
        BaseXi.reset(baseXi);
        Base = RefPtr<TNetBase>(base);
    }
    ~TBaseInstanciee() {
        RefPtr<IInterlocuteur> propre = Base ? Base->GetInterlocuteur() : nullptr;
        Base = nullptr;
        if (propre) propre->SetConnecte(false);
    }
    IInterlocuteur* Propre() const { return Base->GetInterlocuteur().get(); }

    std::unique_ptr<TBaseXi> BaseXi;
    RefPtr<TNetBase> Base;
};

struct TInstanciationEssai {
    RefPtr<TInstanciateurEssai> Instanciateur{Creer<TInstanciateurEssai>()};
    essai::Deconnexions Fin{Instanciateur->Fournisseur.get()};
};

TEST(InstanciateurBase, UneSeuleBasePublieeALaFois) {
    TInstanciationEssai i;
    i.Instanciateur->FonctionsPropres = 16;
    TBaseInstanciee A(*i.Instanciateur, 3), B(*i.Instanciateur, 3);
    IInterlocuteur* fournisseur = i.Instanciateur->Fournisseur.get();

    i.Instanciateur->Publier(A.Base.get(), true);
    EXPECT_EQ(i.Instanciateur->GetBasePubliee(), A.Base.get());
    EXPECT_EQ(A.Propre()->GetContexteSerialisation(), A.Base->GetContexteSerialisation());
    EXPECT_EQ(TrouverInterlocuteurConnecte(fournisseur, 16).get(), A.Propre());

    EXPECT_EQ(MessageDe([&] { i.Instanciateur->Publier(B.Base.get(), true); }),
              "Impossible de publier deux bases");
    EXPECT_EQ(i.Instanciateur->GetBasePubliee(), A.Base.get());
    EXPECT_EQ(TrouverInterlocuteurConnecte(fournisseur, 16).get(), A.Propre());
    EXPECT_EQ(B.Propre()->GetContexteSerialisation(), nullptr);

    i.Instanciateur->Publier(A.Base.get(), true);  // already published: nothing
    EXPECT_EQ(TrouverInterlocuteurConnecte(fournisseur, 16).get(), A.Propre());

    i.Instanciateur->Publier(nullptr, true);
    EXPECT_EQ(i.Instanciateur->GetBasePubliee(), nullptr);
    EXPECT_EQ(A.Propre()->GetContexteSerialisation(), nullptr);
    EXPECT_EQ(TrouverInterlocuteurConnecte(fournisseur, 16), nullptr);

    // Without connecting, only the record changes.
    i.Instanciateur->Publier(B.Base.get(), false);
    EXPECT_TRUE(i.Instanciateur->EstPubliee(B.Base.get()));
    EXPECT_EQ(TrouverInterlocuteurConnecte(fournisseur, 16), nullptr);
}

TEST(InstanciateurBase, UneBasePublieeQuiSEnVaNEstPlusPubliee) {
    TInstanciationEssai i;
    {
        TBaseInstanciee A(*i.Instanciateur, 3);
        i.Instanciateur->Publier(A.Base.get(), true);
    }
    EXPECT_EQ(i.Instanciateur->GetBasePubliee(), nullptr);
    EXPECT_EQ(TrouverInterlocuteurConnecte(i.Instanciateur->Fournisseur.get(), 1), nullptr);
}

TEST(InstanciateurBase, LInterlocuteurSecondaireDUneBaseDeGenreZero) {
    TInstanciationEssai i;
    RefPtr<TInterlocuteur> serveur = essai::NouvelInterlocuteur(1);
    essai::Deconnexions fin{serveur.get()};
    ConnecterInterlocuteurs(i.Instanciateur->Fournisseur.get(), serveur.get());
    TBaseInstanciee A(*i.Instanciateur, 0);

    i.Instanciateur->AttacherInterlocuteurSecondaire(A.Base.get());
    EXPECT_EQ(A.Base->GetInterlocuteurSecondaire().get(), serveur.get());
    EXPECT_EQ(serveur->GetContexteSerialisation(), A.Base->GetContexteSerialisation());
    // The table base works through it.
    EXPECT_EQ(A.BaseXi->GetInterlocuteur().get(), serveur.get());

    serveur->SetContexteSerialisation(nullptr);
    i.Instanciateur->ActualiserInterlocuteurSecondaire(A.Base.get());
    EXPECT_EQ(serveur->GetContexteSerialisation(), A.Base->GetContexteSerialisation());

    i.Instanciateur->DetacherInterlocuteurSecondaire(A.Base.get());
    EXPECT_EQ(A.Base->GetInterlocuteurSecondaire(), nullptr);
    EXPECT_EQ(serveur->GetContexteSerialisation(), nullptr);
    EXPECT_FALSE(A.Propre()->EstConnecte());
    i.Instanciateur->ActiverInterlocuteur(A.Base.get());
    EXPECT_TRUE(A.Propre()->EstConnecte());
}

TEST(InstanciateurBase, PasDInterlocuteurSecondaireAutrement) {
    TInstanciationEssai i;
    RefPtr<TInterlocuteur> serveur = essai::NouvelInterlocuteur(1);
    essai::Deconnexions fin{serveur.get()};
    ConnecterInterlocuteurs(i.Instanciateur->Fournisseur.get(), serveur.get());
    TBaseInstanciee autreGenre(*i.Instanciateur, 3);
    i.Instanciateur->AttacherInterlocuteurSecondaire(autreGenre.Base.get());
    EXPECT_EQ(autreGenre.Base->GetInterlocuteurSecondaire(), nullptr);

    i.Instanciateur->FonctionsPropres = 8;
    TBaseInstanciee sansServeur(*i.Instanciateur, 0);
    EXPECT_EQ(MessageDe([&] {
                  i.Instanciateur->AttacherInterlocuteurSecondaire(sansServeur.Base.get());
              }),
              "Interlocuteur non trouvé.");
    EXPECT_EQ(sansServeur.Base->GetInterlocuteurSecondaire(), nullptr);
}

TEST(InstanciateurBase, LaPersonnalisationParDefaut) {
    RefPtr<TCollaborateurNote> collaborateur(Creer<TCollaborateurNote>());
    RefPtr<TInstanciateurEssai> instanciateur(
        Creer<TInstanciateurEssai>(RefPtr<ICollaborateurInstanciateurBase>(collaborateur.get())));
    essai::Deconnexions fin{instanciateur->Fournisseur.get()};
    TBaseInstanciee A(*instanciateur, 3);

    std::vector<TypeModeOuvertureFichier> modes{GOF_LectureSeule, GOF_Aucun};
    instanciateur->ModesOuvertureParDefaut(modes);
    EXPECT_EQ(modes, (std::vector<TypeModeOuvertureFichier>{GOF_LectureEcriture}));
    EXPECT_NE(dynamic_cast<TNetSessionDeTravail*>(A.Base->GetSession().get()), nullptr);
    // No formatter list: no command journal.
    EXPECT_EQ(A.Base->GetJournalCommandes(), nullptr);
    TObject* objet = nullptr;
    ASSERT_TRUE(A.Base->GetContexteSerialisation()->TryGetObjet(u"NetBase", objet));
    EXPECT_EQ(objet, A.Base.get());
    EXPECT_TRUE(instanciateur->AutoriserOperation());

    instanciateur->Traiter1(A.Base.get());
    instanciateur->Traiter2(nullptr);
    EXPECT_EQ(collaborateur->Notes,
              (std::vector<std::pair<int, TNetBase*>>{{1, A.Base.get()}, {2, nullptr}}));
}

}  // namespace
}  // namespace vx::tests
