// The engine object: state bits shared with the tables, events, versions
// and identifier, name, closing, the support-copy check, the targets
// filter and the debug read.

#include <gtest/gtest.h>

#include "database/donnees/CustomNetTable.h"
#include "database/netbase/EtatClavier.h"
#include "database/netbase/FiltreCiblesCommandesModification.h"
#include "database/tests/OutilsNetBase.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// A table item that writes down the state bits it is told of.
class TTableEtats : public TCustomNetTable {
public:
    TTableEtats(TNetBase* ABase, String ANom, std::vector<std::string>& AJournal)
        : TCustomNetTable(ABase, std::move(ANom), {1}, nullptr, false, SD_Normale),
          FJournal(AJournal) {}
    RefPtr<ISerialisateurParametre> CreerSerialisateurArticle(const TypeInfosArticle&) override {
        return nullptr;
    }
    void ConvertirEnregistrementEnArticle(RefPtr<IResultat>&, const void*, void*,
                                          std::int32_t) override {}
    void ConvertirArticleEnEnregistrement(RefPtr<IResultat>&, const void*, void*, std::int32_t,
                                          std::uint32_t) override {}
    std::int32_t GetNombreArticles() override { return 0; }
    RefPtr<IResultat> LireEntete(IFormatter*, TypeClasseFormatSerialisation) override {
        return nullptr;
    }
    RefPtr<IResultat> LireDonnees(IFormatter*, TypeClasseFormatSerialisation) override {
        return nullptr;
    }
    RefPtr<IResultat> EcrireEntete(IFormatter*, TypeClasseFormatSerialisation) override {
        return nullptr;
    }
    RefPtr<IResultat> EcrireDonnees(IFormatter*, TypeClasseFormatSerialisation) override {
        return nullptr;
    }
    void SurAjoutEtat(std::uint32_t ABit) override {
        FJournal.push_back(Utf16VersUtf8(GetNom()) + " +" + std::to_string(ABit));
    }
    bool SurRetraitEtat(std::uint32_t ABit) override {
        FJournal.push_back(Utf16VersUtf8(GetNom()) + " -" + std::to_string(ABit));
        return Reponse;
    }
    bool Reponse = true;

private:
    std::vector<std::string>& FJournal;
};

// An engine whose items are two state-noting tables, made for any version
// from 1 on.
class TNetBaseEssai : public TNetBase {
public:
    using TNetBase::TNetBase;
    std::vector<std::string> Journal;
    int Creations = 0;
    void CreerNetDonneesSpecifiques() override {
        ++Creations;
        for (const char16_t* nom : {u"A", u"B"})
            CreerNetDonnee(
                [&, nom](TNetBase* ABase, TBaseXi*, TXiClientServeur_*,
                         const RefPtr<ISessionDeTravail>&,
                         const PChiffreurBase&) { return Creer<TTableEtats>(ABase, nom, Journal); },
                nullptr, {1});
    }
};

class NetBase : public ::testing::Test {
protected:
    NetBase()
        : BaseXi(CreerBaseXi<TBaseEssai>()),
          Personnalisation(Creer<TPersonnalisationNotee>()),
          Base(Creer<TNetBaseEssai>(
              3, BaseXi.get(), 0, RefPtr<IPersonnalisationNetBase>(Personnalisation.get()),
              RefPtr<IInfosApplicationNetBase>(Creer<TInfosApplicationEssai>()))) {}
    TNetBaseEssai& B() { return *Base; }

    std::unique_ptr<TBaseEssai> BaseXi;
    RefPtr<TPersonnalisationNotee> Personnalisation;
    RefPtr<TNetBaseEssai> Base;
};

TEST_F(NetBase, UnEtatDejaPresentNeNotifiePersonne) {
    B().SetVersion(TypeVersion{1, 0, 0, 0}, true);
    B().AjouterEtat(5);
    B().AjouterEtat(5);
    EXPECT_EQ(B().Journal, (std::vector<std::string>{"A +5", "B +5"}));
    EXPECT_EQ(Personnalisation->Fichier->Journal, (std::vector<std::string>{"envoi partiel 1"}));
    EXPECT_EQ(B().GetEtats(), 1u << 5);

    B().Journal.clear();
    EXPECT_FALSE(B().RetirerEtat(7));
    EXPECT_TRUE(B().Journal.empty());
    EXPECT_TRUE(B().RetirerEtat(5));
    EXPECT_EQ(B().Journal, (std::vector<std::string>{"A -5", "B -5"}));
    EXPECT_EQ(Personnalisation->Fichier->Journal,
              (std::vector<std::string>{"envoi partiel 1", "envoi partiel 0"}));
    EXPECT_EQ(B().GetEtats(), 0u);
}

TEST_F(NetBase, LeRetraitRendLaReponseDeLaDerniereTable) {
    B().SetVersion(TypeVersion{1, 0, 0, 0}, true);
    static_cast<TTableEtats*>(B().GetTables().back())->Reponse = false;
    B().AjouterEtat(13);
    EXPECT_FALSE(B().RetirerEtat(13));
    EXPECT_FALSE(B().EtatPresent(13));
}

TEST_F(NetBase, LesEvenementsPortentLeurNumero) {
    const std::pair<TypeEvenementNetBase, int> table[] = {
        {evt_NomBaseChange, 0},
        {evt_ChargementBaseChange, 1},
        {evt_AvantLectureDonnees, 2},
        {evt_FinLectureParametresBase, 3},
        {evt_FinLectureDonnees, 4},
        {evt_FinLectureBase, 5},
        {evt_FinLectureParametresUtilisateurs, 6},
        {evt_DebutEnregistrerSous, 7},
        {evt_FinEnregistrerSous, 8},
        {evt_DebutEnregistrerParametresUtilisateur, 9},
        {evt_DebutEnregistrer, 10},
        {evt_FinEnregistrer, 11},
        {evt_AvantEcritureBase, 12},
        {evt_AvantFermetureBase, 13},
        {evt_ApresFermetureBase, 14},
        {evt_DestructionBase, 15},
        {evt_GestionProxiesSurOuvertureBase, 16},
        {evt_ReussiteEcritureBase, 17},
        {evt_EchecEcritureBase, 18},
        {evt_ChangementIdentifiantBase, 19},
        {evt_InitialisationParametresUtilisateurs, 20},
    };
    for (auto [evenement, valeur] : table) EXPECT_EQ(static_cast<int>(evenement), valeur);

    TEvenementsNotes notes(B());
    ASSERT_TRUE(B().SetNomBase(u"/tmp/base.dat", false));
    B().Fermer();
    EXPECT_EQ(notes.Evenements, (std::vector<std::int32_t>{0, 13, 1, 0, 14}));
    EXPECT_EQ(B().GetNomBase(), u"");
    EXPECT_EQ(Personnalisation->Journal, (std::vector<std::string>{"9", "8"}));
}

TEST_F(NetBase, VersionsEtIdentifiant) {
    B().SetVersion(TypeVersion{1, 2, 3, 0}, true);
    B().SetIdentifiantBase(u"{ID}");
    TCustomNetDonnee* a = B().RechercherNetDonnee(u"A");
    ASSERT_NE(a, nullptr);
    TEvenementsNotes notes(B());

    // The fourth number only: same items, same identifier.
    B().SetVersion(TypeVersion{1, 2, 3, 9}, false);
    EXPECT_EQ(B().RechercherNetDonnee(u"A"), a);
    EXPECT_EQ(B().GetIdentifiantBase(), u"{ID}");
    EXPECT_EQ(B().Creations, 1);
    EXPECT_EQ(B().GetVersion(), (TypeVersion{1, 2, 3, 9}));
    EXPECT_EQ(B().GetVersionInitiale(), (TypeVersion{1, 2, 3, 0}));

    // The third number: items made again, same identifier.
    B().SetVersion(TypeVersion{1, 2, 4, 0}, false);
    EXPECT_EQ(B().Creations, 2);
    EXPECT_EQ(B().GetIdentifiantBase(), u"{ID}");
    EXPECT_TRUE(notes.Evenements.empty());

    // The minor number: a new identifier, announced.
    B().SetVersion(TypeVersion{1, 3, 0, 0}, false);
    EXPECT_NE(B().GetIdentifiantBase(), u"{ID}");
    EXPECT_EQ(B().GetIdentifiantBase().size(), 38u);
    EXPECT_EQ(notes.Evenements, (std::vector<std::int32_t>{19}));
    EXPECT_EQ(B().NombreNetDonnees(), 2);
}

TEST(NetBaseOptions, LOptionDeuxGardeLIdentifiantSurMonteeDeVersion) {
    auto baseXi = CreerBaseXi<TBaseEssai>();
    RefPtr<TNetBaseEssai> base(Creer<TNetBaseEssai>(
        3, baseXi.get(), kOptionGarderIdentifiantSurMonteeVersion, nullptr, nullptr));
    base->SetVersion(TypeVersion{1, 2, 3, 0}, true);
    base->SetIdentifiantBase(u"{ID}");
    base->SetVersion(TypeVersion{2, 0, 0, 0}, false);
    EXPECT_EQ(base->GetIdentifiantBase(), u"{ID}");
    EXPECT_EQ(base->Creations, 2);
}

TEST_F(NetBase, UnFichierPlusAncienAppelleLesConvertisseurs) {
    B().SetVersion(TypeVersion{1, 0, 0, 0}, true);
    EXPECT_NE(B().GetConvertisseurs(), nullptr);
    EXPECT_EQ(B().GetTables().front()->GetConvertisseurs(), B().GetConvertisseurs());
    B().LibererConvertisseurs();
    EXPECT_EQ(B().GetTables().front()->GetConvertisseurs(), nullptr);
}

TEST_F(NetBase, UnNomRepris) {
    B().SetVersion(TypeVersion{1, 0, 0, 0}, true);
    auto* remplacante = Creer<TTableEtats>(Base.get(), u"A", B().Journal);
    B().EnregistrerNetDonnee(remplacante);
    EXPECT_EQ(B().RechercherNetDonnee(u"A"), remplacante);
    EXPECT_EQ(B().NombreNetDonnees(), 2);
    B().AjouterEtat(2);
    EXPECT_EQ(B().Journal, (std::vector<std::string>{"B +2", "A +2"}));
}

TEST_F(NetBase, UneTableSansDonneeNumeroteQuandMeme) {
    B().SetVersion(TypeVersion{1, 0, 0, 0}, true);
    EXPECT_EQ(B().CreerNetDonnee(nullptr, &typeid(TXiParentsBase), {1}), nullptr);
    auto p = Parent(u"p");
    const std::uint32_t n = BaseXi->Parents()->CreerArticleCS(p);
    EXPECT_EQ(BaseXi->Parents()->GetIdentDeNumero(n), 1u);
    EXPECT_EQ(BaseXi->Parents()->GetDelegueOperations()->GetNom(), u"TXiParentsBase_tmp");
}

TEST_F(NetBase, NomDeBase) {
    TEvenementsNotes notes(B());
    ASSERT_TRUE(B().SetNomBase(u"/tmp/a.dat", false));
    ASSERT_TRUE(B().SetNomBase(u"/tmp/a.dat", false));
    EXPECT_EQ(notes.Evenements, (std::vector<std::int32_t>{0}));
    Personnalisation->Fichier->RefuserNom = true;
    EXPECT_FALSE(B().SetNomBase(u"/tmp/b.dat", false));
    EXPECT_EQ(B().GetNomBase(), u"/tmp/a.dat");
    EXPECT_EQ(Personnalisation->Fichier->Nom, u"/tmp/a.dat");
    EXPECT_TRUE(B().SetNomBase(u"/tmp/b.dat", true));
    EXPECT_EQ(notes.Evenements, (std::vector<std::int32_t>{0, 0}));
}

TEST_F(NetBase, RetrogradationDUneBaseSAV) {
    AttendreErreur([&] { B().ControlerEcritureBaseSAV(); },
                   u"Impossible de rétrograder une base SAV en base Client");
    for (int bit : {0, 1}) {
        B().SetFlagsEntete(0);
        bit == 0 ? B().SetBitEntete0(true) : B().SetBitEntete1(true);
        EXPECT_NO_THROW(B().ControlerEcritureBaseSAV());
    }
    B().SetFlagsEntete(0x4);
    EXPECT_THROW(B().ControlerEcritureBaseSAV(), Exception);
}

TEST_F(NetBase, LeContenuSeVideAvecLaPersonnalisation) {
    auto p = Parent(u"p");
    BaseXi->Parents()->CreerArticleCS(p);
    TEvenementsNotes notes(B());
    B().ViderContenu();
    EXPECT_EQ(BaseXi->Parents()->GetNombreArticles(), 0);
    EXPECT_EQ(Personnalisation->Journal, (std::vector<std::string>{"13", "8", "6"}));
    EXPECT_EQ(notes.Evenements, (std::vector<std::int32_t>{16}));
    // The base's events, silenced while it empties, are heard again.
    EXPECT_EQ(BaseXi->Publisher().CompteurInhibition(), 0);
}

TEST_F(NetBase, LeFiltreLimiteAuxCiblesDesCommandes) {
    const TGUID cible = Guid("{11111111-2222-3333-4444-555555555555}");
    const TGUID autre = Guid("{99999999-2222-3333-4444-555555555555}");
    B().CiblesCommandes() = {cible};
    struct Cas {
        TGUID Id;
        std::int32_t Autorisations;
        bool Avant;
        bool Apres;
    };
    const Cas cas[] = {
        {cible, kAutorisationCiblesCommandes, true, true},
        {autre, kAutorisationCiblesCommandes, true, false},
        {autre, 0, true, true},
        {cible, kAutorisationCiblesCommandes, false, false},
    };
    for (const Cas& c : cas) {
        bool autoriser = c.Avant;
        B().GetFiltreCibles()->SurEnvoiNotification(nullptr, c.Id, c.Autorisations, autoriser);
        EXPECT_EQ(autoriser, c.Apres);
    }
    B().GetFiltreCibles()->SurSuppressionIdentifiantImage(autre);
    B().GetFiltreCibles()->SurSuppressionIdentifiantImage(cible);
    EXPECT_TRUE(B().CiblesCommandes().empty());
}

class TClavierShift : public Implements<TObjetInterfacable, IEtatClavier> {
public:
    bool ShiftEnfonce() override { return true; }
    bool ControleEnfonce() override { return false; }
};

TEST_F(NetBase, LectureDebugAvecShift) {
    B().ControlerLectureDebug();
    EXPECT_FALSE(B().EtatPresent(EtatNetBase::LectureDebug));  // no keyboard
    EtatClavier::Installer(RefPtr<IEtatClavier>(Creer<TClavierShift>()));
    B().ControlerLectureDebug();
    EXPECT_FALSE(B().EtatPresent(EtatNetBase::LectureDebug));  // not allowed
    B().SetDebugAutorise(true);
    B().ControlerLectureDebug();
    EXPECT_TRUE(B().EtatPresent(EtatNetBase::LectureDebug));
    EtatClavier::Installer(nullptr);
}

TEST_F(NetBase, LaDestructionEstAnnoncee) {
    TEvenementsNotes notes(B());
    Base.reset();
    EXPECT_EQ(notes.Evenements, (std::vector<std::int32_t>{15}));
}

}  // namespace
}  // namespace vx::tests
