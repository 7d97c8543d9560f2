// Peer subscribers tell their notifiers when a peer offering all the bits
// of their function connects or goes; the disconnection-notices manager
// keeps a handler subscribed to the server peer's notices while it is
// connected.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "invocation/abonnes/AbonneurInterlocuteur.h"
#include "invocation/abonnes/GestionNotificationsDeconnexion.h"
#include "invocation/gestionnaire/GestionnaireInterlocuteurs.h"
#include "invocation/routage/LiaisonInterlocuteurs.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {
namespace {

using essai::Deconnexions;
using essai::NouvelInterlocuteur;
using Journal = std::vector<std::string>;

// Writes what it is told into a journal shared by the notifiers of a test:
// "<name> +<functions>" or "<name> -<functions>".
class TNotifieEssai : public TAbonneNotifCS {
public:
    TNotifieEssai(std::string ANom, Journal& AJournal)
        : FNom(std::move(ANom)), FJournal(AJournal) {}

protected:
    void TraiterChangementConnexion(bool AConnecte,
                                    const RefPtr<IInterlocuteur>& AInterlocuteur) override {
        FJournal.push_back(FNom + (AConnecte ? " +" : " -") +
                           std::to_string(AInterlocuteur->GetFonctions()));
    }

private:
    std::string FNom;
    Journal& FJournal;
};

class AbonneurInterlocuteurTest : public ::testing::Test {
protected:
    RefPtr<IAbonneNotifCS> Notifie(const std::string& ANom) {
        return Creer<TNotifieEssai>(ANom, Evenements);
    }

    Journal Evenements;
    RefPtr<TInterlocuteur> Observe = NouvelInterlocuteur(1);
    RefPtr<TInterlocuteur> P8 = NouvelInterlocuteur(8);
    RefPtr<TInterlocuteur> P12 = NouvelInterlocuteur(12);
    Deconnexions Fin{Observe.get(), P8.get(), P12.get()};
    RefPtr<IAbonneurInterlocuteur> Abonneur = Creer<TAbonneurInterlocuteur>(Observe);
};

TEST_F(AbonneurInterlocuteurTest, TousLesBitsDeLaFonctionSontRequis) {
    Abonneur->Abonner(8, 0, Notifie("huit"));
    Abonneur->Abonner(12, 0, Notifie("douze"));
    ConnecterInterlocuteurs(Observe.get(), P12.get());
    ConnecterInterlocuteurs(Observe.get(), P8.get());
    DeconnecterInterlocuteurs(Observe.get(), P8.get());
    EXPECT_EQ(Evenements, (Journal{"huit +12", "douze +12", "huit +8", "huit -8"}));
}

TEST_F(AbonneurInterlocuteurTest, TerminerDitLaFinAuxNotifiesInformes) {
    Abonneur->Abonner(12, 0, Notifie("informé"));
    Abonneur->Abonner(16, 0, Notifie("jamais"));
    ConnecterInterlocuteurs(Observe.get(), P12.get());
    Abonneur->Terminer();
    // After the end, the peer's events reach nobody.
    ConnecterInterlocuteurs(Observe.get(), P8.get());
    EXPECT_EQ(Evenements, (Journal{"informé +12", "informé -12"}));
}

TEST_F(AbonneurInterlocuteurTest, LaDestructionTermine) {
    Abonneur->Abonner(8, 0, Notifie("huit"));
    ConnecterInterlocuteurs(Observe.get(), P8.get());
    Abonneur = nullptr;
    EXPECT_EQ(Evenements, (Journal{"huit +8", "huit -8"}));
}

TEST_F(AbonneurInterlocuteurTest, DesabonnerRetireUneSeuleOccurrence) {
    RefPtr<IAbonneNotifCS> deux = Notifie("deux fois");
    Abonneur->Abonner(8, 0, deux);
    Abonneur->Abonner(8, 0, deux);
    Abonneur->Desabonner(8, deux);
    ConnecterInterlocuteurs(Observe.get(), P8.get());
    EXPECT_EQ(Evenements, (Journal{"deux fois +8"}));
}

TEST_F(AbonneurInterlocuteurTest, UnPairDejaPublieEstAnnonceAussitot) {
    RefPtr<TGestionnaireInterlocuteurs> gestionnaire = Creer<TGestionnaireInterlocuteurs>();
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IGestionnaireInterlocuteurs::IID},
        static_cast<IGestionnaireInterlocuteurs*>(gestionnaire.get()));
    RefPtr<TInterlocuteur> relais = NouvelInterlocuteur(4);
    gestionnaire->Publier(relais);
    ConnecterInterlocuteurs(relais.get(), P8.get());
    Abonneur->Abonner(8, 4, Notifie("tard"));
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    gestionnaire->Vider();
    EXPECT_EQ(Evenements, (Journal{"tard +8"}));
}

// A handler of the server's disconnection notices.
class TNotifCSDeconnexionEssai : public Implements<TObjetInterfacable, INotifCSDeconnexion> {
public:
    std::vector<TypeModeDeconnexionApplicatif> Imminentes;

    void SurDeconnexionImminente(TypeModeDeconnexionApplicatif AMode) override {
        Imminentes.push_back(AMode);
    }
    void SurDeconnecteClient(std::int32_t, std::int32_t, TypeModeDeconnexionApplicatif,
                             std::int64_t) override {}
};

std::int32_t AbonnesNotices(IInterlocuteur* AServeur) {
    return AServeur->GetGestionnaireInvocateursMultiples()
        .GetInvocateurMultiple<INotifCSDeconnexion>()
        ->NombreAbonnes();
}

TEST_F(AbonneurInterlocuteurTest, LesNoticesDuServeurAtteignentLeGestionnaireConnecte) {
    RefPtr<TNotifCSDeconnexionEssai> traitement = Creer<TNotifCSDeconnexionEssai>();
    const std::int32_t abonnesObserve = Observe->GetInvocateurAbonnes()->NombreAbonnes();
    auto gestion = std::make_unique<TGestionNotificationsDeconnexion>(
        Observe, RefPtr<INotifCSDeconnexion>(traitement), 8);
    ConnecterInterlocuteurs(Observe.get(), P12.get());
    RefPtr<TInterlocuteur> autre = NouvelInterlocuteur(2);
    Deconnexions finAutre{autre.get()};
    ConnecterInterlocuteurs(Observe.get(), autre.get());
    EXPECT_EQ(AbonnesNotices(P12.get()), 1);
    EXPECT_EQ(AbonnesNotices(autre.get()), 0);

    P12->GetGestionnaireInvocateursMultiples()
        .GetDiffuseur<INotifCSDeconnexion>()
        ->SurDeconnexionImminente(MDA_DeconnexionParAdministrateur);
    EXPECT_EQ(traitement->Imminentes,
              std::vector<TypeModeDeconnexionApplicatif>{MDA_DeconnexionParAdministrateur});

    // Destroyed while the server peer is connected: the handler leaves it,
    // and the manager leaves the observed peer.
    gestion.reset();
    EXPECT_EQ(AbonnesNotices(P12.get()), 0);
    EXPECT_EQ(Observe->GetInvocateurAbonnes()->NombreAbonnes(), abonnesObserve);
}

TEST_F(AbonneurInterlocuteurTest, LaDeconnexionDuServeurRetireLeGestionnaire) {
    TGestionNotificationsDeconnexion gestion(
        Observe, RefPtr<INotifCSDeconnexion>(Creer<TNotifCSDeconnexionEssai>()), 8);
    ConnecterInterlocuteurs(Observe.get(), P8.get());
    EXPECT_EQ(AbonnesNotices(P8.get()), 1);
    DeconnecterInterlocuteurs(Observe.get(), P8.get());
    EXPECT_EQ(AbonnesNotices(P8.get()), 0);
}

}  // namespace
}  // namespace vx
