/*
 * Builds the e-mail windows of the showcase from sample data held in the code, one function for
 * each window, the caller choosing the owner. AjouterFenetresCourriel runs them in turn, with the
 * showcase as owner, and hands it each form with its title. The forms that need a service get a
 * small local class giving fixed answers, and empty references stand for HTTP sessions and
 * waiters. Two of the functions also set shared lists through free functions, the predefined OAuth
 * applications and the known SMTP servers, and do so before creating the form concerned. Settings
 * are filled in, then prepared by InitialiserValeursChiffrees, then given to the form.
 */
#include "app/demo/VitrineCourriel.h"

#include "app/demo/VitrineDialogues.h"
#include "application/identite/InformationApplication.h"
#include "mail/ecrans/FicheChangementAdresseContact.h"
#include "mail/ecrans/FicheConfigOAuthSmtp.h"
#include "mail/ecrans/FicheConfigurationSmtp.h"
#include "mail/ecrans/FicheGestionProfilsMessagerie.h"
#include "mail/ecrans/FicheLancementAuthNavigateur.h"
#include "mail/ecrans/FicheParametresInternet.h"
#include "mail/ecrans/SaisirTexteSkin.h"
#include "mail/ecrans/UtilitaireAdresseEmail.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

// Stacks one row for each sample: a caption, an edit, and under the edit the hint it ended up
// with. The window's height comes from the rows, so another entry in lignes needs no other change.
TCustomForm* CreerVitrineAdressesEmail(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TVXSkinForm>(AOwner, u"Adresses e-mail", 1);
    fiche->BorderStyle = bsDialog;
    // Captions run from x = 10 to 160, and edits from 160 to 490.
    constexpr int kMarge = 10, kLargeurLibelle = 150, kLargeurChamp = 330, kPas = 30;
    struct Ligne {
        const char16_t* Libelle;
        const char16_t* Adresses;
    } const lignes[] = {
        {u"Destinataires :", u"anne.martin@ecole.fr; paul.durand@mairie.fr"},
        {u"Copie :", u"secretariat@lycee.fr;direction@lycee"},
        {u"Répondre à :", u"vie scolaire"},
    };
    // Top of the current row; every vertical position in the loop is counted from it.
    int haut = kMarge;
    for (const Ligne& l : lignes) {
        auto* libelle = new TVXLabel(fiche);
        libelle->SetParent(fiche);
        libelle->SetCaption(l.Libelle);
        libelle->SetBounds(kMarge, haut + 3, kLargeurLibelle, 16);
        auto* edit = new TVXEdit(fiche);
        edit->SetParent(fiche);
        // The edit keeps its own height, which is why the positions below ask for Height() instead
        // of using a constant.
        edit->SetBounds(kMarge + kLargeurLibelle, haut, kLargeurChamp, edit->Height());
        // Has to run before the hint is read: ShowHint and Hint are looked at just after, in the
        // state this call leaves them in.
        TUtilitaireAdresseEmail::EditerDesAdresses(l.Adresses, *edit);
        // The hint written beside, as the pointer would show it.
        auto* indication = new TVXLabel(fiche);
        indication->SetParent(fiche);
        // A row whose edit shows no hint says so in words, so that it can't be mistaken for a
        // label that failed to paint.
        indication->SetCaption(edit->ShowHint ? edit->Hint : String(u"(aucune indication)"));
        indication->SetBounds(kMarge + kLargeurLibelle, haut + edit->Height() + 2, kLargeurChamp,
                              16);
        // The 30 pixels below the edit hold a gap of 2, the hint's 16 and 12 of blank before the
        // next row.
        haut += edit->Height() + kPas;
    }
    // The width is 2 * 10 + 150 + 330 = 500. The height takes no extra margin, as haut already
    // counts the 12 blank pixels under the last hint.
    fiche->SetClientSize(2 * kMarge + kLargeurLibelle + kLargeurChamp, haut);
    return fiche;
}

TCustomForm* CreerVitrineChangementAdresseContact(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheChangementAdresseContact>(AOwner);
    // The part after the @ has no dot, which makes this sample the malformed one; completing it
    // would change what the window demonstrates.
    fiche->SetAdresse(u"anne.martin@ecole");
    return fiche;
}

// Serves two windows: AModifiable picks the title and is also passed on to the form, so the title
// and the state of the field can't disagree.
TCustomForm* CreerVitrineSaisieTexte(TComponent* AOwner, bool AModifiable) {
    auto* fiche = CreerVXForm<TFicheTexteSkin>(AOwner);
    fiche->Preparer(AModifiable ? u"Renommer la liste" : u"Nom de la liste", 24,
                    u"Nom de la liste :", true, u"Élèves absents le jeudi", AModifiable);
    return fiche;
}

TCustomForm* CreerVitrineAutorisationOAuth(TComponent* AOwner) {
    TypeDemandeAutorisation demande;
    demande.Code = u"WDJB-MJHT";
    // The user code appears here a second time, as the query parameter; change it together with
    // Code, or the dialog would show one code and open a page for another.
    demande.UrlAOuvrir = u"https://connexion.exemple.fr/appareil?code_utilisateur=WDJB-MJHT";
    // No interval: the timer never runs, nothing is polled.
    demande.IntervalleMs = 0;
    demande.HtmlExplications =
        u"<p>Autorisez l'envoi des e-mails de ce poste en vous connectant à votre "
        u"messagerie, <b>depuis ce poste</b> ou <b>depuis un autre appareil</b>.</p>";
    // The request is complete before the form is created, since it goes in as a constructor
    // argument.
    return CreerVXForm<TFicheLancementAuthNavigateur>(AOwner, demande);
}

TCustomForm* CreerVitrineConfigOAuth(TComponent* AOwner) {
    // Example applications of the showcase's own: the program carries none.
    TypeApplicationsOAuthPredefinies applications;
    applications.NomServeurSmtp = u"smtp.messagerie.exemple.fr";
    applications.EditeurCodeGrant.IdClient = TypeLoginChiffre::Create(u"application-exemple");
    applications.EditeurCodeGrant.PointTermAutorisation =
        u"https://connexion.exemple.fr/oauth2/authorize";
    applications.EditeurCodeGrant.PointTermJeton = u"https://connexion.exemple.fr/oauth2/token";
    applications.EditeurCodeGrant.Etendue = u"smtp.send offline_access";
    // The device grant starts as a copy, with the same client, scope and endpoints, and then gains
    // its device endpoint. The copy must come after the code grant is filled in: a field set later
    // on EditeurCodeGrant would be missing here.
    applications.EditeurDeviceGrant = applications.EditeurCodeGrant;
    applications.EditeurDeviceGrant.PointTermPeripherique =
        u"https://connexion.exemple.fr/oauth2/devicecode";
    // Done before the form is created: the form receives the account's settings but no list of
    // applications among its arguments.
    DefinirApplicationsOAuthPredefinies(applications);
    TypeParametresSmtp parametres;
    // Taken from the applications rather than typed again, so that the account's server and the
    // predefined one bear the same name.
    parametres.ConfigSmtp.NomServeur = applications.NomServeurSmtp;
    parametres.ConfigSmtp.Identifiant = TypeLoginChiffre::Create(u"anne.martin@ecole.fr");
    // Comes last, once the server and the login are in place, just before the settings go to the
    // form.
    parametres.InitialiserValeursChiffrees();
    // Nothing is asked from the showcase: no session, no waiter.
    return CreerVXForm<TFicheConfigOAuthSmtp>(
        AOwner,
        RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
            TypePlateforme::win64, FRANCE, 0)),
        RefPtr<ISessionsClientsHttp>(), RefPtr<IAttente>(), parametres, String(), true, nullptr);
}

namespace {

// Two profiles of an example server.
class TProfilsVitrine : public Implements<TObjetInterfacable, IServiceProfilsMessagerie> {
public:
    // Makes a new array on each call, so a caller may alter what it receives without changing the
    // next answer.
    TArrayProfilMessagerie RecupererListe() override {
        TArrayProfilMessagerie profils(2);
        profils[0].Identifiant = u"1";
        profils[0].Nom = u"Messagerie académique";
        profils[0].ConfigSmtp.NomServeur = u"smtp.academie.exemple.fr";
        profils[1].Identifiant = u"2";
        profils[1].Nom = u"Relais du lycée";
        profils[1].ConfigSmtp.NomServeur = u"relais.lycee.exemple.fr";
        // The loop goes by reference: with a copy, the profiles returned would not be the ones
        // initialised.
        for (TypeProfilMessagerie& p : profils) p.ConfigSmtp.InitialiserValeursChiffrees();
        return profils;
    }
    // The three edits are accepted and dropped. After an addition or a deletion, RecupererListe
    // still gives the same two profiles.
    void AjouterProfil(const TypeProfilMessagerie&) override {}
    void ModifierProfil(const String&, const TypeProfilMessagerie&) override {}
    void SupprimerProfil(const String&) override {}
};

}  // namespace

TCustomForm* CreerVitrineConfigurationSmtp(TComponent* AOwner) {
    TypeServeursSmtpConnus connus;
    connus.Exemples = {u"smtp.exemple.fr", u"smtp.messagerie.exemple.fr", u"mail.exemple.org",
                       u"smtp.fournisseur.exemple.com"};
    // Set before the form exists, as these names are not among the arguments it is created with.
    DefinirServeursSmtpConnus(connus);
    TypeParametresSmtp parametres;
    TypeInfoExpediteurSmtp info;
    info.NomEtAdresse = {u"Anne Martin", u"anne.martin@ecole.fr"};
    info.Confirmes = true;
    // The sender is filled in completely before being added; the local info is not touched
    // afterwards.
    parametres.ComptesExpediteur.AjouterInfoExpediteur(info);
    parametres.ConfigSmtp.NomServeur = u"smtp.exemple.fr";
    parametres.ConfigSmtp.AvecAuthentification = true;
    parametres.InitialiserValeursChiffrees();
    // The settings go in through the constructor here, whereas the form for the workstation's
    // settings receives them afterwards through Charger.
    return CreerVXForm<TFicheConfigurationSmtp>(
        AOwner,
        RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
            TypePlateforme::win64, FRANCE, 0)),
        RefPtr<ISessionsClientsHttp>(), RefPtr<IAttente>(),
        RefPtr<IServiceProfilsMessagerie>(Creer<TProfilsVitrine>()), parametres, true);
}

TCustomForm* CreerVitrineGestionProfils(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheGestionProfilsMessagerie>(
        AOwner,
        RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
            TypePlateforme::win64, FRANCE, 0)),
        RefPtr<ISessionsClientsHttp>(), RefPtr<IAttente>(),
        RefPtr<IServiceProfilsMessagerie>(Creer<TProfilsVitrine>()), true, true);
    // Needs the finished form; it gives the picture a selected row without any click.
    fiche->SelectionnerLigne(1);
    return fiche;
}

namespace {

// A server that takes sending in charge.
class TServiceEnvoiVitrine : public Implements<TObjetInterfacable, IServiceEnvoiMailServeur> {
public:
    TypeInfosEnvoiMailServeur GetInfosEnvoiMailServeur() override { return {}; }
    // The one answer here that isn't a default value: it tells the form that the server agrees to
    // send. The details and the journal stay empty.
    bool PermetEnvoi() override { return true; }
    String GetJournal(const std::vector<String>&, std::int32_t) override { return {}; }
};

}  // namespace

TCustomForm* CreerVitrineParametresInternet(TComponent* AOwner) {
    TypeParametresSmtp parametres;
    TypeInfoExpediteurSmtp info;
    info.NomEtAdresse = {u"Anne Martin", u"anne.martin@ecole.fr"};
    // Unlike the sender's address just above, this reply address has no dot after the @.
    info.AdresseReponse = u"secretariat@ecole";
    // The server offers to send, as PermetEnvoi answers true, but this sender does not use it. The
    // window thus shows the offer and a workstation with SMTP settings of its own.
    info.EnvoyerSurLeServeur = false;
    info.UtiliserIdentiteConnecte = false;
    info.Confirmes = true;
    parametres.ComptesExpediteur.AjouterInfoExpediteur(info);
    parametres.ConfigSmtp.NomServeur = u"smtp.exemple.fr";
    parametres.ConfigSmtp.Confirmes = true;
    parametres.InitialiserValeursChiffrees();
    // Two services are real objects here, the sending service and the application's identity; the
    // sessions, profiles, connected identity and waiter are empty references.
    auto* fiche = CreerVXForm<TFicheParametresInternet>(
        AOwner, RefPtr<ISessionsClientsHttp>(),
        RefPtr<IServiceEnvoiMailServeur>(Creer<TServiceEnvoiVitrine>()),
        RefPtr<IServiceProfilsMessagerie>(),
        RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
            TypePlateforme::win64, FRANCE, 0)),
        RefPtr<IFournisseurIdentiteConnectee>(), RefPtr<IAttente>(), false, nullptr, false, true);
    // The form is created without the settings, so this call is what puts them on screen; it must
    // follow InitialiserValeursChiffrees.
    fiche->Charger(parametres);
    return fiche;
}

// AVitrine plays two parts in each call: it owns the new form and it receives it as a window to
// show. The windows are added in the order of these lines.
void AjouterFenetresCourriel(TVitrineDialogues& AVitrine) {
    AVitrine.AjouterFenetre(u"Adresses e-mail", CreerVitrineAdressesEmail(&AVitrine));
    AVitrine.AjouterFenetre(u"Adresse du destinataire",
                            CreerVitrineChangementAdresseContact(&AVitrine));
    AVitrine.AjouterFenetre(u"Saisie d'un texte", CreerVitrineSaisieTexte(&AVitrine, true));
    AVitrine.AjouterFenetre(u"Texte non modifiable", CreerVitrineSaisieTexte(&AVitrine, false));
    AVitrine.AjouterFenetre(u"Autorisation OAuth", CreerVitrineAutorisationOAuth(&AVitrine));
    AVitrine.AjouterFenetre(u"Configuration OAuth", CreerVitrineConfigOAuth(&AVitrine));
    AVitrine.AjouterFenetre(u"Paramètres du serveur SMTP",
                            CreerVitrineConfigurationSmtp(&AVitrine));
    AVitrine.AjouterFenetre(u"Profils d'envoi d'e-mails", CreerVitrineGestionProfils(&AVitrine));
    AVitrine.AjouterFenetre(u"Envoi d'e-mails de ce poste",
                            CreerVitrineParametresInternet(&AVitrine));
}

}  // namespace vx
