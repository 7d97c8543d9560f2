// The web server's delegation tab over an in-process delegation service:
// its columns and rows, which cells may be chosen, the home page's rule,
// the add button, the refusals while published, deletion, and the edit
// windows it opens (windows of the test's, which note what they were told).

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>

#include "console/serveurhttp/delegation/FrameASDelegationAuthentification.h"
#include "console/serveurhttp/delegation/FrameAS_ParametresClientCas.h"
#include "console/tests/DelegationsServeurHttpEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {
namespace {

// Identifies the second CAS configuration that the sorting test puts beside kCas under the same
// protocol.
constexpr TGUID kCas2 = Guid("{CA5CA5CA-0000-0000-0000-000000000005}");

// What the frame asked of an edit window, and what the window answers.
struct TFenetresNotees {
    // One entry per Initialiser call, so the length of Ouvertures is the number of windows the
    // frame opened.
    struct Ouverture {
        bool LectureSeule;
        std::string Titre;
    };
    std::vector<Ouverture> Ouvertures;
    // Becomes the result of Executer: false stands for a cancelled window, true for a validated
    // one.
    bool Valider = false;
    // Answer to CertificatAbandonne; when true, a validated edit is expected to send one more
    // call, for the certificate.
    bool AbandonnerCertificat = false;
    // Run while the window would be shown.
    std::function<void()> PendantExecution;
};

// Edit window that displays nothing. It works on the fixture's notes by reference, so a test can
// change the answers between two openings without a new factory.
class TFenetreNotee : public IFrameASParametresDelegation {
public:
    explicit TFenetreNotee(TFenetresNotees& ANotes) : FNotes(ANotes) {}
    bool CertificatAbandonne() override { return FNotes.AbandonnerCertificat; }
    // Notes the mode and the title, the latter as UTF-8 so that expectations are plain strings.
    // The certificate is ignored.
    void Initialiser(bool ALectureSeule, const String& ACaption, ICertificat*) override {
        FNotes.Ouvertures.push_back({ALectureSeule, Utf16VersUtf8(ACaption)});
    }
    // The hook runs first and Valider is read after it, so a hook may change the answer. It may
    // also destroy the frame, but not this window, whose members are still used afterwards.
    bool Executer() override {
        if (FNotes.PendantExecution) FNotes.PendantExecution();
        return FNotes.Valider;
    }

private:
    TFenetresNotees& FNotes;
};

class TFabriqueFenetresNotees
    : public Implements<TObjetInterfacable, IFournisseurFrameConfigurationDelegation> {
public:
    explicit TFabriqueFenetresNotees(TFenetresNotees& ANotes) : Implements(true), FNotes(ANotes) {}
    // The information provider is ignored: a window made for CAS or for SAML writes to the same
    // notes, and the title tells them apart.
    std::unique_ptr<IFrameASParametresDelegation> CreerFenetre(
        IFournisseurInformationDelegation*) override {
        return std::make_unique<TFenetreNotee>(FNotes);
    }

private:
    TFenetresNotees& FNotes;
};

// Ordinals of the spaces, not row numbers. The tests below use 3 for the home page, 0 for the
// teachers and 2 for the guests.
const TypeOrdinauxEspaces kTousLesEspaces{3, 0, 7, 8, 1, 13, 14, 2};

// The constructor fills only the service; the frame comes with Ouvrir. A test can therefore change
// the protocols or publish the server first, and the frame is built on that state.
class FrameDelegation : public DelegationsServeurHttp {
protected:
    FrameDelegation() {
        Cas = Creer<TDelegationCASAS>();
        Cas->FProtocole = daCAS;
        Cas->FEspaces = kTousLesEspaces;
        Cas->FAjoutConfigurationPossible = true;
        ConfigCas = TParametresASDelegationCAS::CreerPourUrl(u"https://web/");
        ConfigCas->FId = kCas;
        // FActif is left alone here, and the tests rely on this configuration starting inactive:
        // its first switch sends "true".
        ConfigCas->FNom = u"ENT";
        Cas->FParametres.push_back(Configuration(ConfigCas.get()));

        // EduConnect gets a space and a configuration of its own, so its absence from the columns
        // and rows comes from the frame's choice and not from a lack of data.
        RefPtr<TDelegationEduConnectAS> edu = Creer<TDelegationEduConnectAS>();
        edu->FProtocole = daEduConnect;
        edu->FEspaces = TypeOrdinauxEspaces{7};
        RefPtr<TParametresASDelegationEduConnect> configEdu =
            Creer<TParametresASDelegationEduConnect>();
        configEdu->FId = kEdu;
        configEdu->FNom = u"Edu";
        edu->FParametres.push_back(Configuration(configEdu.get()));

        SamlAS = Creer<TDelegationSamlAS>();
        SamlAS->FProtocole = daSAML;
        // Not the guests' space.
        SamlAS->FEspaces = TypeOrdinauxEspaces{3, 0, 7, 8, 1, 13, 14};
        SamlAS->FAjoutConfigurationPossible = true;
        ConfigSaml = ConfigurationSaml(kSaml, scs_Contacte);
        // With the login modes emptied and the teachers' space (0) as its one space, this
        // configuration accounts for the single SAML assignment seen when the frame opens.
        ConfigSaml->FModesDeLogin = {};
        ConfigSaml->FEspaces = TypeOrdinauxEspaces{0};
        SamlAS->FParametres.push_back(Configuration(ConfigSaml.get()));

        Service->Delegations = {Delegation(Cas.get()), Delegation(edu.get()),
                                Delegation(SamlAS.get())};

        // Ouvrir reads this later, which lets a derived fixture put another factory here from its
        // own constructor.
        Fabrique = RefPtr<IFournisseurFrameConfigurationDelegation>(
            Creer<TFabriqueFenetresNotees>(Fenetres));
        // Above the fixture's own handlers: the questions get the test's
        // answers.
        FPile =
            Supports<IPileGestionMessageSimple>(I_MessageSimple::GetGestionnaireMessageSimple());
        FPile->Empiler(Notes.get());
    }
    // The frame goes first, while the notes are still on top of the message stack and the base
    // fixture's server still exists. Depiler then balances the constructor's Empiler.
    ~FrameDelegation() override {
        Frame.reset();
        FPile->Depiler();
    }

    // Can be called again after the frame was destroyed: the extension is made once and reused, so
    // a change to Fabrique after the first call has no effect.
    void Ouvrir() {
        if (!Ext) {
            TGestionServeurAdministre& e = *Serveur;
            // The created object is not kept here; the pointer is fetched back from the server,
            // which holds the extension. The same factory serves CAS, WsFed and SAML.
            Creer<TGestionASDelegationsAuthentification>(
                e, Creer<TInstanciateurFournisseurInformationsCasHttpOV>(e, Fabrique.get()),
                Creer<TInstanciateurFournisseurInformationsWsFedHttpOV>(e, Fabrique.get()), nullptr,
                Creer<TInstanciateurFournisseurInformationsSamlHttpOV>(e, Fabrique.get()));
            Ext = Serveur->GetExtension<TGestionASDelegationsAuthentification>();
        }
        // Both refreshes come before the frame is built, so it starts from what the service holds
        // now, including protocols a test has just edited.
        Ext->Actualiser();
        Publication->Actualiser();
        Frame = std::make_unique<TFrameDelegationAuthentificationHttpOV>(nullptr, Serveur.get(),
                                                                         nullptr, nullptr, nullptr);
    }
    // Changing the service's flag is not enough: the refresh carries it to the publication state
    // the console side reads.
    void Publier(bool APublie) {
        PublicationService->Publie = APublie;
        Publication->Actualiser();
    }
    // The number of the table's row named ANom.
    std::uint32_t Ligne(const String& ANom) const {
        // Rows count from 1 and the first match wins. With "Académie" under both CAS and SAML, the
        // number returned is that of the row that comes first.
        for (std::uint32_t n = 1; n <= Frame->Table().NombreLignes(); ++n)
            if (Frame->Table().Ligne(n).FNom == ANom) return n;
        // The failure is recorded but the test goes on with 0, a number no row has.
        ADD_FAILURE() << Utf16VersUtf8(ANom);
        return 0;
    }
    // Goes through the displayed rows only, in their order, so the configurations of a folded
    // protocol are missing from the result.
    std::vector<std::string> Noms() const {
        std::vector<std::string> noms;
        for (std::uint32_t n : Frame->Table().LignesAffichees())
            noms.push_back(Utf16VersUtf8(Frame->Table().Ligne(n).FNom));
        return noms;
    }
    // The spaces the last assignment sent for AProtocole.
    TypeOrdinauxEspaces Envoyes(TypeDelegationAuthentification AProtocole) const {
        for (const auto& a : Service->Affectations)
            if (a.Protocole == AProtocole) return a.Espaces;
        // An assignment sent without spaces also gives an empty set; the recorded failure tells
        // that case from a protocol for which nothing was sent.
        ADD_FAILURE() << "no assignment sent";
        return {};
    }
    // Turns a space's ordinal into its index in Affectations(). An ordinal absent from the list
    // would give the list's size, which is no valid index, so callers must pass a listed space.
    std::size_t IndiceEspace(TypeOrdinalEspace AEspace) const {
        const auto& espaces = TFrameDelegationAuthentificationHttpOV::EspacesServeurHttp();
        return static_cast<std::size_t>(std::find(espaces.begin(), espaces.end(), AEspace) -
                                        espaces.begin());
    }
    // Counts the logged calls that start with ADebut. "AffecterActif" counts the switches of all
    // protocols, while "AffecterActif daCAS" followed by an id and "true" narrows the count to one
    // exact switch.
    std::size_t AppelsService(const std::string& ADebut) const {
        return static_cast<std::size_t>(
            std::count_if(Service->Appels.begin(), Service->Appels.end(),
                          [&](const std::string& A) { return A.rfind(ADebut, 0) == 0; }));
    }

    // These objects are the ones the service serves. Editing them before Ouvrir is enough;
    // afterwards the extension and then the frame must be refreshed.
    RefPtr<TDelegationCASAS> Cas;
    RefPtr<TParametresASDelegationCAS> ConfigCas;
    RefPtr<TDelegationSamlAS> SamlAS;
    RefPtr<TParametresASDelegationSaml> ConfigSaml;
    // Declared before Fabrique, whose windows refer to it, so it is destroyed after that handle.
    TFenetresNotees Fenetres;
    // The protocols' windows, given to the extension the first Ouvrir makes.
    RefPtr<IFournisseurFrameConfigurationDelegation> Fabrique;
    // Null until the first Ouvrir, and not owned here.
    TGestionASDelegationsAuthentification* Ext = nullptr;
    // Owned by the fixture so that a hook can destroy the frame in the middle of one of its own
    // commands.
    std::unique_ptr<TFrameDelegationAuthentificationHttpOV> Frame;
    RefPtr<TMessagesNotes> Notes = Creer<TMessagesNotes>();

private:
    RefPtr<IPileGestionMessageSimple> FPile;
};

TEST_F(FrameDelegation, ColonnesEtLignesDuServeurWeb) {
    Ouvrir();
    // "Aucune" closes the list although it is no protocol: it is the cell that takes a space off
    // its delegation.
    EXPECT_EQ(Frame->ColonnesProtocoles(),
              (std::vector<TypeDelegationAuthentification>{daCAS, daSAML, daAucune}));
    TVelmontListe& grille = *Frame->ListeAffectations->Grille();
    // The spaces' column plus the three of ColonnesProtocoles.
    ASSERT_EQ(grille.NombreColonnes(), 4);
    const std::pair<const char16_t*, const char16_t*> titres[] = {
        {u"ModeLoginEspace", u"Espaces"},
        {u"Delegation_daCAS", u"CAS"},
        {u"Delegation_daSAML", u"SAML2"},
        {u"Delegation_daAucune", u"Aucune"}};
    for (const auto& [nom, titre] : titres) {
        TAbstractInfoColonne* colonne = grille.GetColonneParNom(nom);
        ASSERT_NE(colonne, nullptr) << Utf16VersUtf8(nom);
        EXPECT_EQ(colonne->TitreLong, titre);
    }
    EXPECT_LT(grille.XDeColonne(u"ModeLoginEspace"), grille.XDeColonne(u"Delegation_daCAS"));
    EXPECT_LT(grille.XDeColonne(u"Delegation_daCAS"), grille.XDeColonne(u"Delegation_daSAML"));
    EXPECT_LT(grille.XDeColonne(u"Delegation_daSAML"), grille.XDeColonne(u"Delegation_daAucune"));
    // The three delegation columns share one group title; the spaces' column, looked up last,
    // belongs to no group.
    TGroupeColonne groupe;
    for (const char16_t* nom :
         {u"Delegation_daCAS", u"Delegation_daSAML", u"Delegation_daAucune"}) {
        ASSERT_TRUE(grille.TrouverGroupeParNom(nom, groupe, 0)) << Utf16VersUtf8(nom);
        EXPECT_EQ(groupe.Titre, u"Délégation d'authentification");
    }
    EXPECT_FALSE(grille.TrouverGroupeParNom(u"ModeLoginEspace", groupe, 0));

    // This order gives the indices used at the end of the test: 0 is the home page, 1 the
    // teachers.
    std::vector<std::string> espaces;
    for (const auto& a : Frame->Affectations()) espaces.push_back(Utf16VersUtf8(a.NomEspace));
    EXPECT_EQ(espaces,
              (std::vector<std::string>{"Accueil", "Espace Enseignants", "Espace Secrétariat",
                                        "Espace Appariteurs", "Espace Etudiants", "Espace Parents",
                                        "Espace Entreprises", "Espace Invités"}));
    // EduConnect: neither a column nor a row.
    EXPECT_EQ(Noms(),
              (std::vector<std::string>{"Protocole CAS", "ENT", "Protocole SAML2", "Académie"}));
    EXPECT_EQ(Frame->LabelExplication->Caption(),
              u"Les paramètres de délégations sont partagés entre le contrôleur ORVANNE et tous "
              u"les ORVANNE.net.\r\nCochez celle(s) à activer sur cet ORVANNE.net afin de définir "
              u"la délégation de chaque espace.");
    EXPECT_EQ(Frame->LabelModeLoginEspaces->Caption(),
              u"Choix de la délégation en fonction de l'espace");
    EXPECT_EQ(Frame->grpDelegations->Caption(), u"Gestion des délégations");
    // The assignments the server holds: SAML for the teachers.
    EXPECT_EQ(Frame->Affectations()[1].TypeDelegation, daSAML);
    EXPECT_EQ(Frame->Affectations()[0].TypeDelegation, daAucune);
}

// A protocol that serves no space loses both its column and its rows, configurations included. The
// two columns left are the spaces and "Aucune".
TEST_F(FrameDelegation, SansProtocoleOffertSeulesLaPremiereColonneEtAucune) {
    Cas->FEspaces = {};
    SamlAS->FEspaces = {};
    Ouvrir();
    EXPECT_EQ(Frame->ColonnesProtocoles(), std::vector<TypeDelegationAuthentification>{daAucune});
    EXPECT_EQ(Frame->ListeAffectations->Grille()->NombreColonnes(), 2);
    EXPECT_TRUE(Frame->Table().LignesAffichees().empty());
}

TEST_F(FrameDelegation, UnProtocoleSansConfigurationActiveEstGriseEtInerte) {
    Ouvrir();  // CAS's only configuration is not active
    // An inactive configuration closes the protocol's cells for all spaces, whereas "Aucune" stays
    // open so that a space can always be released.
    for (std::size_t i = 0; i < Frame->Affectations().size(); ++i) {
        EXPECT_FALSE(Frame->CelluleDisponible(i, daCAS)) << i;
        EXPECT_TRUE(Frame->CelluleDisponible(i, daAucune)) << i;
    }
    // SAML serves every space but the guests'.
    EXPECT_TRUE(Frame->CelluleDisponible(IndiceEspace(3), daSAML));
    EXPECT_FALSE(Frame->CelluleDisponible(IndiceEspace(2), daSAML));
    // Two different reasons to refuse: CAS has no active configuration, and SAML does not serve
    // the guests. Neither choice may reach the service or change the displayed assignment.
    Frame->ChoisirDelegation(IndiceEspace(7), daCAS);
    Frame->ChoisirDelegation(IndiceEspace(2), daSAML);
    EXPECT_EQ(AppelsService("AffecterModesDeLoginOuEspaces"), 0u);
    EXPECT_EQ(Frame->Affectations()[IndiceEspace(7)].TypeDelegation, daAucune);
}

TEST_F(FrameDelegation, LAccueilNeGardeUneDelegationQuePartageeParTousSaufLesInvites) {
    // Without an active configuration the CAS cells could not be chosen, and the home page's rule
    // would not be reached.
    ConfigCas->FActif = true;
    Ouvrir();
    // The teachers use SAML: CAS for the home page is not kept.
    Frame->ChoisirDelegation(IndiceEspace(3), daCAS);
    // The choice is sent all the same, but with the home page (3) removed from CAS's spaces.
    EXPECT_FALSE(Envoyes(daCAS).Contient(3));
    EXPECT_EQ(Frame->Affectations()[IndiceEspace(3)].TypeDelegation, daAucune);
    // The same sending covers SAML too and must leave the teachers' space with it.
    EXPECT_TRUE(Envoyes(daSAML).Contient(0));

    // CAS everywhere (the guests' space aside): the home page keeps it.
    ConfigCas->FEspaces = TypeOrdinauxEspaces{0, 7, 8, 1, 13, 14};
    ConfigSaml->FEspaces = {};
    // The extension rereads the service first, then the frame rereads the extension; in the other
    // order the frame would keep the old assignments.
    Ext->Actualiser();
    Frame->Actualiser();
    Frame->ChoisirDelegation(IndiceEspace(3), daCAS);
    // The six spaces already on CAS, from 0 to 14, let 3 join them. The guests (2) are neither
    // required for this nor added by it.
    EXPECT_TRUE(Envoyes(daCAS).Contient(3));
    EXPECT_TRUE(Envoyes(daCAS).Contient(14));
    EXPECT_FALSE(Envoyes(daCAS).Contient(2));
    // SAML has to be sent even with nothing left: Envoyes fails when the protocol has no entry at
    // all.
    EXPECT_TRUE(Envoyes(daSAML).EstVide());
    ASSERT_EQ(Service->Affectations.size(), 4u);
}

// The right to add is carried by the protocol's row, so CAS can lose it while SAML keeps its own.
TEST_F(FrameDelegation, UnSeulProtocoleAutoriseUneConfigurationPerdSonAjout) {
    Cas->FAjoutConfigurationPossible = false;
    Ouvrir();
    EXPECT_FALSE(Frame->Table().Ligne(Ligne(u"Protocole CAS")).FAjoutPossible);
    EXPECT_TRUE(Frame->Table().Ligne(Ligne(u"Protocole SAML2")).FAjoutPossible);
    // The command checks the right itself: called directly, it still opens no window.
    Frame->AjouterConfiguration(Ligne(u"Protocole CAS"));
    EXPECT_TRUE(Fenetres.Ouvertures.empty());
}

TEST_F(FrameDelegation, PublieLesCommandesRefusentEtLesFenetresSOuvrentEnLecture) {
    Publier(true);
    Ouvrir();
    const std::string refus = "Cette commande n'est pas disponible si le serveur est publié.";
    // Switching, adding and deleting each stop at one error message, before any window, question
    // or service call.
    Frame->ClicActif(Ligne(u"ENT"));
    Frame->AjouterConfiguration(Ligne(u"Protocole CAS"));
    Frame->SupprimerConfiguration(Ligne(u"ENT"));
    EXPECT_EQ(Notes->Textes, (std::vector<std::string>{refus, refus, refus}));
    EXPECT_EQ(Notes->Types, (std::vector<TypeMessageSimple>{tmsErreur, tmsErreur, tmsErreur}));
    EXPECT_EQ(AppelsService("AffecterActif"), 0u);
    EXPECT_EQ(AppelsService("SupprimerConfiguration"), 0u);
    EXPECT_TRUE(Fenetres.Ouvertures.empty());
    EXPECT_FALSE(Frame->ListeAffectations->Grille()->Enabled());

    // Editing is the exception while published: the window opens so that the settings can be read,
    // and nothing is sent.
    Frame->ModifierConfiguration(Ligne(u"ENT"));
    ASSERT_EQ(Fenetres.Ouvertures.size(), 1u);
    EXPECT_TRUE(Fenetres.Ouvertures[0].LectureSeule);
    // The title ends with the name of the protocol's row, not with that of the configuration.
    EXPECT_EQ(Fenetres.Ouvertures[0].Titre, "Définir une délégation Protocole CAS");
    EXPECT_EQ(AppelsService("ModifierParametresCas"), 0u);
}

TEST_F(FrameDelegation, LaSuppressionCommenceParLAvertissementDePartage) {
    Ouvrir();
    // With "no" as the answer, the question is asked once and the service is not called.
    Notes->Reponse = kResultatNon;
    Frame->SupprimerConfiguration(Ligne(u"ENT"));
    ASSERT_EQ(Notes->Textes.size(), 1u);
    EXPECT_EQ(Notes->Textes[0],
              "Les paramètres de délégations sont partagés entre le contrôleur ORVANNE et tous les "
              "ORVANNE.net.\r\n\r\nConfirmez-vous la suppression des paramètres de délégation "
              "\"ENT\"?");
    EXPECT_EQ(AppelsService("SupprimerConfiguration"), 0u);
    Notes->Reponse = kResultatOui;
    Frame->SupprimerConfiguration(Ligne(u"ENT"));
    // The whole call is matched, protocol and id included, to show that the right configuration
    // was named.
    EXPECT_EQ(AppelsService("SupprimerConfiguration daCAS " + Utf16VersUtf8(GuidEnTexte(kCas))),
              1u);
    // A protocol row is never deleted, nor switched.
    Frame->SupprimerConfiguration(Ligne(u"Protocole CAS"));
    Frame->ClicActif(Ligne(u"Protocole SAML2"));
    // Counted without protocol or id, so a deletion sent for the protocol's row would raise the
    // total above 1.
    EXPECT_EQ(AppelsService("SupprimerConfiguration"), 1u);
    EXPECT_EQ(AppelsService("AffecterActif"), 0u);

    // The list's deletion command takes its selected line (2: "ENT").
    ASSERT_TRUE(Frame->ListeParametresDelegations->SelectionnerLigne(2));
    // The service notes a deletion without dropping the configuration, so "ENT" is still there to
    // be deleted again and the count reaches 2.
    Frame->ListeParametresDelegations->SurSuppression(nullptr);
    EXPECT_EQ(AppelsService("SupprimerConfiguration daCAS " + Utf16VersUtf8(GuidEnTexte(kCas))),
              2u);
    ASSERT_TRUE(Frame->ListeParametresDelegations->SelectionnerLigne(1));
    Frame->ListeParametresDelegations->SurSuppression(nullptr);
    EXPECT_EQ(AppelsService("SupprimerConfiguration"), 2u);
}

TEST_F(FrameDelegation, ActifBasculeEtLAjoutCreeApresValidation) {
    Ouvrir();
    // A click sends the opposite of the current state: "ENT" starts inactive and is sent true,
    // "Académie" starts active and is sent false.
    Frame->ClicActif(Ligne(u"ENT"));
    Frame->ClicActif(Ligne(u"Académie"));
    EXPECT_EQ(AppelsService("AffecterActif daCAS " + Utf16VersUtf8(GuidEnTexte(kCas)) + " true"),
              1u);
    EXPECT_EQ(AppelsService("AffecterActif daSAML " + Utf16VersUtf8(GuidEnTexte(kSaml)) + " false"),
              1u);

    // A cancelled window was opened for writing, yet nothing is created.
    Fenetres.Valider = false;
    Frame->AjouterConfiguration(Ligne(u"Protocole CAS"));
    ASSERT_EQ(Fenetres.Ouvertures.size(), 1u);
    EXPECT_FALSE(Fenetres.Ouvertures[0].LectureSeule);
    EXPECT_EQ(Fenetres.Ouvertures[0].Titre, "Définir une délégation Protocole CAS");
    EXPECT_EQ(AppelsService("CreerParametresCas"), 0u);
    Fenetres.Valider = true;
    Frame->AjouterConfiguration(Ligne(u"Protocole CAS"));
    EXPECT_EQ(AppelsService("CreerParametresCas"), 1u);
    // Editing an existing configuration sends a change and no creation. The certificate has its
    // own call, made only when the window says it was dropped.
    Frame->ModifierConfiguration(Ligne(u"ENT"));
    EXPECT_EQ(AppelsService("ModifierParametresCas"), 1u);
    EXPECT_EQ(AppelsService("AffecterEmpreinteCertificat"), 0u);
    Fenetres.AbandonnerCertificat = true;
    Frame->ModifierConfiguration(Ligne(u"ENT"));
    // The dropped certificate is sent as an empty value, hence nothing between the brackets.
    EXPECT_EQ(AppelsService("AffecterEmpreinteCertificat []"), 1u);
}

// The tab may be closed while a window or a question is up. The command that opened it then
// returns into a destroyed frame, so it has to notice this and send nothing, even when the answer
// was yes.
TEST_F(FrameDelegation, UnOngletFermePendantUneFenetreNEnvoieRien) {
    Ouvrir();
    Fenetres.Valider = true;
    Fenetres.AbandonnerCertificat = true;
    // Runs inside Executer, while ModifierConfiguration is still on the call stack. The validation
    // and the dropped certificate would otherwise lead to two calls.
    Fenetres.PendantExecution = [this] { Frame.reset(); };
    Frame->ModifierConfiguration(Ligne(u"ENT"));
    EXPECT_EQ(Frame, nullptr);
    EXPECT_EQ(AppelsService("ModifierParametresCas"), 0u);
    EXPECT_EQ(AppelsService("AffecterEmpreinteCertificat"), 0u);

    // Builds a new frame over the extension made by the first call.
    Ouvrir();
    Notes->Reponse = kResultatOui;
    // The same closing, this time during the confirmation question and with "yes" as its answer.
    Notes->PendantQuestion = [this] { Frame.reset(); };
    Frame->SupprimerConfiguration(Ligne(u"ENT"));
    EXPECT_EQ(AppelsService("SupprimerConfiguration"), 0u);
    Notes->PendantQuestion = nullptr;
}

TEST_F(FrameDelegation, LesConfigurationsSontTrieesEtSeReplient) {
    RefPtr<TParametresASDelegationCAS> autre =
        TParametresASDelegationCAS::CreerPourUrl(u"https://web/");
    autre->FId = kCas2;
    autre->FNom = u"Académie";
    // Added after "ENT" but expected before it: configurations are sorted by name within their
    // protocol, not across protocols, since SAML's "Académie" stays last.
    Cas->FParametres.push_back(Configuration(autre.get()));
    Ouvrir();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Protocole CAS", "Académie", "ENT",
                                                "Protocole SAML2", "Académie"}));
    // Folding hides the two CAS configurations and leaves those of SAML in place.
    Frame->BasculerDeploiement(Ligne(u"Protocole CAS"));
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Protocole CAS", "Protocole SAML2", "Académie"}));
    EXPECT_FALSE(Frame->Table().EstToutDeploye());
    // A refresh unfolds every protocol again.
    Frame->Actualiser();
    EXPECT_TRUE(Frame->Table().EstToutDeploye());
    // Two protocols and three configurations.
    EXPECT_EQ(Noms().size(), 5u);
}

// The frame over the real CAS window: the provider's window opens, read-only
// while published, and what it validates is sent.
class FrameDelegationFenetreCas : public FrameDelegation {
protected:
    // Runs after the base constructor and before any Ouvrir, so the extension receives this
    // factory instead of the noting one.
    FrameDelegationFenetreCas() {
        Fabrique = RefPtr<IFournisseurFrameConfigurationDelegation>(
            Creer<TFournisseurFrameParametresDelegationCasHttpOV>(nullptr));
    }
    // AAction on the CAS window once it is up.
    void SurFenetre(std::function<void(TFrameParametresClientCasHttpOV&)> AAction) {
        // ModifierConfiguration does not return until the window closes, so the action is queued
        // beforehand and runs from the window's own event loop. AAction is captured by copy
        // because the parameter is gone by then, and it must close the window or the test would
        // stay blocked.
        QTimer::singleShot(0, [this, AAction] {
            auto* fenetre = dynamic_cast<TFrameParametresClientCasHttpOV*>(
                VXControlsUtils::GetFormePremierPlan());
            // Leaves only the lambda. Vue then stays false, which the test checks afterwards.
            ASSERT_NE(fenetre, nullptr);
            Vue = true;
            AAction(*fenetre);
        });
    }
    // Shows that the action really ran; without it, the expectations inside the lambda could be
    // skipped unnoticed.
    bool Vue = false;
};

TEST_F(FrameDelegationFenetreCas, PublieLaFenetreCasSOuvreEnLectureSeule) {
    Publier(true);
    Ouvrir();
    SurFenetre([](TFrameParametresClientCasHttpOV& AFenetre) {
        EXPECT_EQ(AFenetre.Caption(), u"Définir une délégation Protocole CAS");
        EXPECT_EQ(AFenetre.EditNomDelegation->Text(), u"ENT");
        EXPECT_FALSE(AFenetre.EditNomDelegation->Enabled());
        EXPECT_FALSE(AFenetre.BtnOK->Enabled());
        // Read-only mode leaves this button usable, unlike the name field and OK.
        EXPECT_TRUE(AFenetre.btnParametresIdentification->Enabled());
        AFenetre.BtnCancel->Click();
    });
    // Returns once the queued action has clicked Cancel.
    Frame->ModifierConfiguration(Ligne(u"ENT"));
    EXPECT_TRUE(Vue);
    EXPECT_EQ(AppelsService("ModifierParametresCas"), 0u);
}

TEST_F(FrameDelegationFenetreCas, CeQueLaFenetreValideEstEnvoye) {
    Ouvrir();
    SurFenetre([](TFrameParametresClientCasHttpOV& AFenetre) {
        AFenetre.EditNomDelegation->SetText(u"ENT rectorat");
        AFenetre.EditUrlServeurCas->SetText(u"https://cas.rectorat.test/cas");
        AFenetre.BtnOK->Click();
    });
    // The queued action types the new name and address and clicks OK before this returns.
    Frame->ModifierConfiguration(Ligne(u"ENT"));
    EXPECT_TRUE(Vue);
    // The logged call holds the id, the name and two addresses; the test typed the name and the
    // last address.
    EXPECT_EQ(AppelsService("ModifierParametresCas " + Utf16VersUtf8(GuidEnTexte(kCas)) +
                            " ENT rectorat https://web.lycee.fr/ https://cas.rectorat.test/cas"),
              1u)
        << ::testing::PrintToString(Service->Appels);
}

// A click in a cell as the grid hands it to its column (lines from 1).
void Cliquer(TVXSkinListe* AListe, const char16_t* AColonne, std::int32_t ALigne) {
    // A missing column stops this helper only; the calling test continues.
    TAbstractInfoColonne* colonne = AListe->Grille()->GetColonneParNom(AColonne);
    ASSERT_NE(colonne, nullptr) << Utf16VersUtf8(AColonne);
    EXPECT_EQ(colonne->GetActionEdition(1, 0), aeClick);
    TypeToucheDeValidation touche = tvAucune;
    bool continuer = true;
    colonne->AppliquerProcedureEdition(0, AListe->FixedRows() + ALigne - 1, touche, continuer);
    // The column must report the click as handled, including for a line past the last row.
    EXPECT_FALSE(continuer);
}

TEST_F(FrameDelegation, LesClicsDesListesMenentAuxCommandes) {
    Ouvrir();
    TVXSkinListe* configurations = Frame->ListeParametresDelegations;
    // Line 2 is "ENT", under "Protocole CAS".
    Cliquer(configurations, u"Actif", 2);
    EXPECT_EQ(AppelsService("AffecterActif daCAS " + Utf16VersUtf8(GuidEnTexte(kCas)) + " true"),
              1u);
    // On a configuration's row, the name opens its edit window.
    Cliquer(configurations, u"NomDelegation", 2);
    ASSERT_EQ(Fenetres.Ouvertures.size(), 1u);
    // On a protocol's row, the "Actif" column adds a configuration, hence a second window and no
    // switch.
    Cliquer(configurations, u"Actif", 1);
    EXPECT_EQ(Fenetres.Ouvertures.size(), 2u);
    // On a protocol's row, the name folds it: "ENT" disappears.
    Cliquer(configurations, u"NomDelegation", 1);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Protocole CAS", "Protocole SAML2", "Académie"}));
    // Past the rows: nothing.
    Cliquer(configurations, u"Actif", 9);
    EXPECT_EQ(AppelsService("AffecterActif"), 1u);

    // The teachers' line (2) taken off SAML.
    Cliquer(Frame->ListeAffectations, u"Delegation_daAucune", 2);
    EXPECT_FALSE(Envoyes(daSAML).Contient(0));
    // The test's server keeps its assignments: the frame shows what it says.
    EXPECT_EQ(Frame->Affectations()[1].TypeDelegation, daSAML);
}

TEST_F(FrameDelegation, Capture) {
    // The grid draws its check marks from the application's image cache.
    RefPtr<TGestionCacheImages> cache = Creer<TGestionCacheImages>(0, false);
    // Registered before the frame is drawn. The dictionary is given a plain pointer, so cache must
    // stay alive until the extension is removed at the end of the test.
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IGestionCacheImages::IID}, static_cast<IGestionCacheImages*>(cache.get()));
    ConfigCas->FActif = true;
    Ouvrir();
    auto forme = std::make_unique<TForm>(nullptr);
    forme->BorderStyle = bsNone;
    forme->SetBounds(0, 0, Frame->Width(), Frame->Height());
    forme->Show();
    Pomper();
    Frame->SetParent(forme.get());
    Frame->SetAlign(alClient);
    // The condition is never met, so events are processed for the whole delay and the grid has
    // time to lay itself out and paint.
    PomperJusqua([] { return false; }, 200);
    const QImage image = forme->Widget()->grab().toImage();
    // Saving does not create missing folders, so the output folder is made first.
    QDir().mkpath(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/FrameDelegationAuthentification.png"));
    // The frame belongs to the fixture and outlives forme, so it is detached before forme is
    // destroyed.
    Frame->SetParent(nullptr);
    // Must come before cache is released at the end of the scope, or the dictionary would keep a
    // dangling pointer.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

}  // namespace
}  // namespace vx::tests

namespace vx::tests {
namespace {

// What the start-up registers for every web server: the tab's frame and
// the CAS window factory.
class InscriptionsDelegationServeurHttp : public TestServeurHttpEntite {
protected:
    // The registration of the CAS windows outlives a test; emptying it keeps the factory from
    // showing up in later tests.
    ~InscriptionsDelegationServeurHttp() override { DefinirFenetresDelegation(daCAS, {}); }
};

TEST_F(InscriptionsDelegationServeurHttp, LOngletEtLaFenetreCasSontInscrits) {
    CreerEntiteLocaleSansServeur();
    // Looks the tab up afresh at each call, so the same lambda sees the tabs before and after the
    // entity is created again.
    auto onglet = [this] {
        for (const VueOngletServeurHttp& o : Onglets())
            if (o.Id == Utf16VersUtf8(kOngletServeurHttpDeleguerAuthentification)) return o;
        ADD_FAILURE() << "no delegation tab";
        return VueOngletServeurHttp{};
    };
    // Before registration the tab is already listed, but without a frame, and CAS has no window
    // factory.
    EXPECT_FALSE(onglet().AvecCadre);
    EXPECT_EQ(CreerFenetresDelegation(daCAS, *Http), nullptr);

    InscrireFrameDelegationServeurHttp();
    InscrireFenetresDelegationCas();
    // The entity is created again after the registrations so that its tabs are built with them in
    // place.
    CreerEntiteLocaleSansServeur();
    EXPECT_TRUE(onglet().AvecCadre);
    const RefPtr<IFournisseurFrameConfigurationDelegation> fabrique =
        CreerFenetresDelegation(daCAS, *Http);
    // Checks the concrete type; a null factory would fail here as well.
    EXPECT_NE(dynamic_cast<TFournisseurFrameParametresDelegationCasHttpOV*>(fabrique.get()),
              nullptr);
}

}  // namespace
}  // namespace vx::tests
