// The controller client module: the grading it gives the client, the
// server records the client then accepts or refuses, the messages of a
// refused server, of the network errors and of a ban, the stop on a bad
// exchange format, and what it leaves in the client when it goes.

#include <gtest/gtest.h>
#include <netinet/in.h>

#include "console/tests/MachineAEtatsClientControleurEssai.h"

namespace vx::tests {
namespace {

using ListeMessages = std::vector<std::pair<std::string, std::string>>;

// The console's own line in a refusal message. Its version, 2024.1.0.5, is also the default of
// Hote, so a record is compatible unless a case changes something.
const char kConsoleVersion[] = "Administration ORVANNE.net 2024.1.0.5";

// A server record: a controller of the timetabling product, of the
// console's version and country, unless the case says otherwise.
TEnvoiHostServeur Hote(TypeGenreApplicationVelmont AGenre = GAI_Controleur,
                       TypeVersion AVersion = TypeVersion({2024, 1, 0, 5}),
                       TypePaysDistribution APays = FRANCE, TypeProduitVelmont AProduit = PZX_OV) {
    TEnvoiHostServeur h;
    h.FGenreApplication = AGenre;
    h.FVersion = AVersion;
    // This text is what a refusal shows for the server, for instance "Contrôleur ORVANNE
    // 2023.0.0.2" for version 2023.0.0.2.
    h.FStrVersion = u"Contrôleur ORVANNE " + AVersion.EnChaine(u".");
    h.FPaysDeDistribution = APays;
    h.FGenreProduit = AProduit;
    // An arbitrary non-zero ident, read back from the module once the record has been accepted.
    h.FIdentServeurDonnees = 7;
    return h;
}

// Each test starts with a fresh state machine and module on one client. Tests either hand a server
// record to the client or raise the client's events, then look at the machine's state, its block
// on searching and the messages given to the entity.
class ModuleClientControleurOV : public MachineClientControleurEssai {
protected:
    ModuleClientControleurOV() {
        CreerMachine();
        CreerModule();
    }
    // The record arriving on the client's own connection, as the TCP layer
    // hands it: True when the client keeps the connection.
    bool Recevoir(TEnvoiHostServeur AHote) {
        // The address is left zeroed, since these cases turn on the contents of the record alone.
        sockaddr_in adresse{};
        return Client->SurReceptionHostServeur(Client->GetIdentConnexion(), adresse, AHote, true);
    }
    // Raising an event through this dispatcher reaches the module's subscription without any real
    // socket.
    TGestionnaireInvocateursMultiples& Evenements() { return *Client->GetGestionnaireEvenements(); }
};

TEST_F(ModuleClientControleurOV, LaNotationComparetroisNumerosLesProduitsEtLeGenreAttendu) {
    // Records are graded against 2024.1.0.5. A fourth number of 9 is above 5 and only offers an
    // update, and 1 is below and simply compatible; a third number of 1 against 0 makes the update
    // mandatory. An unassigned product matches, another product does not, and the kind of
    // application must be exactly the expected one.
    struct Cas {
        const char* Nom;
        TypeGenreApplicationVelmont Attendu;
        TEnvoiHostServeur Hote;
        TypeCompatibiliteApplications Note;
        TypeCauseIncompatibiliteApplication Cause;
    } const cas[] = {
        {"même version", GAI_Controleur, Hote(), CA_MiseAJourInutile, CIA_AucuneIncompatibilite},
        {"quatrième plus haut", GAI_Controleur, Hote(GAI_Controleur, TypeVersion({2024, 1, 0, 9})),
         CA_MiseAJourPossible, CIA_AucuneIncompatibilite},
        {"quatrième plus bas", GAI_Controleur, Hote(GAI_Controleur, TypeVersion({2024, 1, 0, 1})),
         CA_VersionsCompatibles, CIA_AucuneIncompatibilite},
        {"troisième plus haut", GAI_Controleur, Hote(GAI_Controleur, TypeVersion({2024, 1, 1, 5})),
         CA_MiseAJourObligatoire, CIA_VersionsIncompatibles},
        {"sans produit", GAI_Controleur,
         Hote(GAI_Controleur, TypeVersion({2024, 1, 0, 5}), FRANCE, PZX_NONASSIGNE),
         CA_MiseAJourInutile, CIA_AucuneIncompatibilite},
        {"autre produit", GAI_Controleur,
         Hote(GAI_Controleur, TypeVersion({2024, 1, 0, 5}), FRANCE, PZX_AGENDA),
         CA_ApplicationsIncompatibles, CIA_ProduitsIncompatibles},
        {"serveur au lieu du contrôleur", GAI_Controleur, Hote(GAI_ServeurDonnees),
         CA_ApplicationsIncompatibles, CIA_ApplicationsIncompatibles},
        {"serveur attendu", GAI_ServeurDonnees, Hote(GAI_ServeurDonnees), CA_MiseAJourInutile,
         CIA_AucuneIncompatibilite},
        {"contrôleur au lieu du serveur", GAI_ServeurDonnees, Hote(), CA_ApplicationsIncompatibles,
         CIA_ApplicationsIncompatibles},
        {"relais", GAI_Controleur, Hote(GAI_Relais), CA_ApplicationsIncompatibles,
         CIA_ApplicationsIncompatibles},
    };
    EXPECT_EQ(Module->GetGenreApplicationAttendu(), GAI_Controleur);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The expected kind stays set on the module from one case to the next, so each case states
        // its own.
        Module->SetGenreApplicationAttendu(c.Attendu);
        TypeCauseIncompatibiliteApplication cause = CIA_AucuneIncompatibilite;
        EXPECT_EQ(Module->VerifierHostServeur(c.Hote, cause), c.Note);
        EXPECT_EQ(cause, c.Cause);
        // What the client grades with is the module's grading.
        cause = CIA_AucuneIncompatibilite;
        // The slot in the client is checked before it is called, because an empty one cannot be
        // called. The cause was reset just above, so a value left by the direct call cannot pass
        // for the client's.
        ASSERT_TRUE(Client->EvaluationHostServeur);
        EXPECT_EQ(Client->EvaluationHostServeur(c.Hote, cause), c.Note);
    }
}

TEST_F(ModuleClientControleurOV, UnServeurAccepteRendLaConnexionPrete) {
    Machine->SetEtat(ECC_ConnecteAuControleur);
    // The server's fourth number, 9, is higher than the console's 5: a possible update does not
    // prevent the connection.
    EXPECT_TRUE(Recevoir(Hote(GAI_Controleur, TypeVersion({2024, 1, 0, 9}))));
    EXPECT_EQ(Machine->GetEtat(), ECC_ConnexionPrete);
    // The ident comes from the record, where Hote put 7.
    EXPECT_EQ(Module->GetIdentServeurDonnees(), 7u);
    EXPECT_FALSE(Machine->GetRechercheBloquee());
    EXPECT_TRUE(MessagesEntite().empty());
}

TEST_F(ModuleClientControleurOV, UnServeurLaOuLeControleurEstAttenduBloqueLaRecherche) {
    // A target is set so that the stop checked at the end can only come from the block, and not
    // from having nowhere to connect.
    Cible(21200);
    Machine->SetEtat(ECC_ConnecteAuControleur);
    EXPECT_FALSE(Recevoir(Hote(GAI_ServeurDonnees)));
    // The refusal itself does not move the machine; it only raises the block, which takes effect
    // when the search next runs.
    EXPECT_EQ(Machine->GetEtat(), ECC_ConnecteAuControleur);
    EXPECT_TRUE(Machine->GetRechercheBloquee());
    EXPECT_EQ(
        MessagesEntite(),
        (ListeMessages{{"Administration ORVANNE.net est paramétré pour se connecter au contrôleur "
                        "mais l'adresse IP et le n° de port renseignés correspondent au serveur.",
                        "Paramètres de connexion incorrects"}}));
    // The next pass through the search stops it, although a target is set.
    Machine->SetEtat(ECC_DeconnecteDuControleur);
    // From the disconnected state a pass would normally look for the controller again; the block
    // turns it to the suspended state instead.
    Executer();
    EXPECT_EQ(Machine->GetEtat(), ECC_RechercheSuspendue);
}

TEST_F(ModuleClientControleurOV, UnControleurLaOuLeServeurEstAttenduLeDitAussi) {
    // The roles are swapped: the console expects the data server and meets a controller, so the
    // two names change places in the text.
    Module->SetGenreApplicationAttendu(GAI_ServeurDonnees);
    EXPECT_FALSE(Recevoir(Hote()));
    EXPECT_EQ(
        MessagesEntite(),
        (ListeMessages{{"Administration ORVANNE.net est paramétré pour se connecter au serveur "
                        "mais l'adresse IP et le n° de port renseignés correspondent au "
                        "contrôleur.",
                        "Paramètres de connexion incorrects"}}));
}

// A refusal for incompatibility shows the console's line, then the server's. The country codes are
// added to both lines only when the country check is on, as the second case shows with FR and BE.
TEST_F(ModuleClientControleurOV, UneVersionOuUnPaysIncompatibleDonneLesDeuxVersions) {
    struct Cas {
        const char* Nom;
        bool ControlerPays;
        TEnvoiHostServeur Hote;
        std::string Texte;
    } const cas[] = {
        {"autre millésime", false, Hote(GAI_Controleur, TypeVersion({2023, 0, 0, 2})),
         std::string(kConsoleVersion) + "\r\nContrôleur ORVANNE 2023.0.0.2"},
        {"autre pays", true, Hote(GAI_Controleur, TypeVersion({2024, 1, 0, 5}), BELGIQUE),
         std::string(kConsoleVersion) + " - FR\r\nContrôleur ORVANNE 2024.1.0.5 - BE"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Module->SetControlerPays(c.ControlerPays);
        // The previous case left the search blocked; lifting the block makes the check at the end
        // of the loop count for this case.
        Machine->SetRechercheBloquee(false);
        // Messages pile up over the cases, so each one is held to exactly one more than before.
        const std::size_t avant = MessagesEntite().size();
        EXPECT_FALSE(Recevoir(c.Hote));
        ASSERT_EQ(MessagesEntite().size(), avant + 1);
        EXPECT_EQ(MessagesEntite().back(), (std::pair<std::string, std::string>{
                                               c.Texte, "Télécharger la version compatible"}));
        EXPECT_TRUE(Machine->GetRechercheBloquee());
    }
    // Without the country check, another country passes.
    Module->SetControlerPays(false);
    // The same Belgian record that was refused in the loop is now accepted, so the country check
    // alone made the difference.
    EXPECT_TRUE(Recevoir(Hote(GAI_Controleur, TypeVersion({2024, 1, 0, 5}), BELGIQUE)));
}

TEST_F(ModuleClientControleurOV, LesErreursReseauSontDitesSansChangerLEtat) {
    // The text depends on the event number. Number 6 shares the text of eeConnect, while 7 and 200
    // have none of their own and fall back to the unknown error.
    struct Cas {
        int Evenement;
        const char* Texte;
    } const cas[] = {
        {eeGeneral, "Erreur générale"},
        {eeSend, "Erreur d'envoi"},
        {eeReceive, "Erreur de lecture"},
        {eeConnect, "Connexion impossible"},
        {eeDisconnect, "Erreur fermeture de connexion"},
        {eeAccept, "Problème acceptation connexion cliente"},
        {6, "Connexion impossible"},
        {7, "Erreur inconnue"},
        {200, "Erreur inconnue"},
    };
    Machine->SetEtat(ECC_EnCoursDeConnexion);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Evenement);
        // The cast lets through numbers that have no named event. The second argument, the socket
        // error code, is the same in every case and does not appear in the message.
        Evenements().GetDiffuseurMethode<TEvenementErreurSocketTCP>()(
            static_cast<TErrorEvent>(c.Evenement), 10061);
        EXPECT_EQ(MessagesEntite().back(),
                  (std::pair<std::string, std::string>{
                      "Une erreur réseau est survenue (\"" + std::string(c.Texte) +
                          "\").\r\nVérifiez les paramètres de communication et l'état des "
                          "applications.",
                      ""}));
    }
    // One message per event: repeated errors are neither merged nor dropped, even when two share a
    // text.
    EXPECT_EQ(MessagesEntite().size(), std::size(cas));
    EXPECT_EQ(Machine->GetEtat(), ECC_EnCoursDeConnexion);
}

TEST_F(ModuleClientControleurOV, UnMauvaisFormatDEchangeArreteLaRecherche) {
    Machine->SetEtat(ECC_ConnexionPrete);
    Evenements().GetDiffuseurMethode<TEvenementMauvaisFormatEchangeDonnees>()(
        u"canal", u"Signature inconnue");
    // The machine is told directly to suspend the search, unlike a refused server, which leaves
    // the state alone and raises the block. The entity gets no message.
    EXPECT_EQ(Machine->GetEtat(), ECC_SuspendreRecherche);
    EXPECT_TRUE(MessagesEntite().empty());
}

TEST_F(ModuleClientControleurOV, UnBanissementSuspendLaRechercheEtNoteLaFinDuDelai) {
    // Zero stands for no suspension.
    EXPECT_EQ(Module->GetFinSuspensionAcces(), 0);
    // Another reason is the disconnection handling's alone.
    Machine->SetEtat(ECC_EnEdition);
    // Only the ban concerns the module: with this reason it changes neither state nor end of
    // suspension and says nothing.
    Module->Deconnecter(MDA_DeconnexionParAdministrateur, 0, false);
    EXPECT_EQ(Machine->GetEtat(), ECC_EnEdition);
    EXPECT_TRUE(MessagesEntite().empty());
    EXPECT_EQ(Module->GetFinSuspensionAcces(), 0);
    // A ban of 60000 ms (the client is not connected here: a notice naming
    // its connection ident, 0, would name none, so the ban comes through the
    // module's own entry, as the server's callback brings it).
    Module->Deconnecter(MDA_AdresseIpBlacklistee, 60000, false);
    EXPECT_EQ(Machine->GetEtat(), ECC_SuspendreRecherche);
    // The end is a point on the fixture's tick counter and not a duration: if Ticks were 5000, it
    // would be 65000.
    EXPECT_EQ(Module->GetFinSuspensionAcces(), Ticks + 60000);
    EXPECT_EQ(
        MessagesEntite(),
        (ListeMessages{{"Vous avez dépassé le nombre de mauvaises identifications autorisées. "
                        "Votre accès au serveur est momentanément suspendu.\r\nVeuillez patienter "
                        "avant de vous reconnecter.",
                        "Accès au serveur suspendu !"}}));
}

TEST_F(ModuleClientControleurOV, LeModuleSeMontreCommeGestionDuClient) {
    // The cast names the interface through which the module is seen before the query is made, as a
    // holder that knows only interfaces would do.
    RefPtr<IGestionClient> gestion =
        Supports<IGestionClient>(RefPtr<IInterface>(static_cast<IGestionClient*>(Module.get())));
    ASSERT_TRUE(gestion);
    // The identifier is pinned because holders find the interface by it; a changed value would
    // make their queries fail.
    EXPECT_EQ(IGestionClient::IID, Guid("{1992F3F5-9E3D-4103-A5B1-182EA0F9C45C}"));
    EXPECT_EQ(gestion->GetClient(), Client.get());
    EXPECT_EQ(gestion->GetGestionnaireEvenements(), Client->GetGestionnaireEvenements());
    // The two reserved operations have neutral answers, zero and false.
    EXPECT_EQ(gestion->OperationReserveeA(), 0);
    EXPECT_FALSE(gestion->OperationReserveeB());
    // Its last reference gone, the module stays: the entity frees it.
    gestion = nullptr;
    // Dropping a counted reference does not destroy the module, so a holder of the interface must
    // not count on its reference to keep the module alive.
    EXPECT_EQ(Module->GetClient(), Client.get());
}

TEST_F(ModuleClientControleurOV, PartiLeModuleNeLaisseRienDansLeClient) {
    Module.reset();
    // Both callbacks must be emptied when the module goes, or the next server record would make
    // the client call into a destroyed object.
    EXPECT_FALSE(Client->EvaluationHostServeur);
    EXPECT_FALSE(Client->ControleHostServeur);
    Machine->SetEtat(ECC_EnCoursDeConnexion);
    // These two events gave a message and a change of state in the tests above. Here they have no
    // effect, which shows that the module removed its subscriptions.
    Evenements().GetDiffuseurMethode<TEvenementErreurSocketTCP>()(eeConnect, 10061);
    Evenements().GetDiffuseurMethode<TEvenementMauvaisFormatEchangeDonnees>()(u"canal", u"x");
    EXPECT_TRUE(MessagesEntite().empty());
    EXPECT_EQ(Machine->GetEtat(), ECC_EnCoursDeConnexion);
}

TEST_F(ModuleClientControleurOV, UneNoticeApresLeDepartDuModuleNAtteintRien) {
    // Whoever holds the disconnection handling past the module.
    RefPtr<TGestionDeconnexionApplicatif> deconnexion(Module->Deconnexion());
    Machine->SetEtat(ECC_EnEdition);
    Module.reset();
    // A module made afterwards (often where the old one was) is not the
    // old handling's either.
    CreerModule();
    // The same ban that suspends the search when the module is there. The handling must have
    // forgotten its module by now: a stale pointer could happen to fall on the new one and act on
    // it.
    deconnexion->Deconnecter(MDA_AdresseIpBlacklistee, 60000, false);
    EXPECT_EQ(Machine->GetEtat(), ECC_EnEdition);
    EXPECT_TRUE(MessagesEntite().empty());
    // The new module has no suspension noted, so the notice did not reach it either.
    EXPECT_EQ(Module->GetFinSuspensionAcces(), 0);
}

}  // namespace
}  // namespace vx::tests
