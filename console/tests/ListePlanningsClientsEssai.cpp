/*
 * Writes a small users base to a file, starts the test server on it and puts the plannings list in
 * a form over the console's copy of that base. The numbers given by the base at creation are kept
 * in Numeros, which the tests use to find rows and articles. SetUp prepares the server, the copy,
 * the message stack and an empty list; a test then calls Remplir, which attaches the content for a
 * user, or CadreDAlice, which builds the whole frame. TearDown undoes the attachment and the
 * message stack.
 */
#include "console/tests/ListePlanningsClientsEssai.h"

#include "foundation/core/Guid.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"

namespace vx::tests {

namespace {

// The defaults are filled in first and the chosen fields set over them; the other way round the
// defaults could overwrite the choices. The helpers below follow the same order.
std::uint32_t CreerGroupe(TBaseXiUTI& ABase, const char16_t* ANom, TypeGenreAutorisation AGenre) {
    TypeGroupeUtilisateurs g;
    ABase.GroupeUtilisateurs->RemplirValeursParDefaut(g);
    g.Nom = ANom;
    g.Autorisations = AGenre;
    g.Synchronise = false;
    return ABase.GroupeUtilisateurs->CreerArticleCS(g);
}

std::uint32_t CreerUtilisateur(TBaseXiUTI& ABase, const char16_t* ALogin) {
    TypeUtilisateur u;
    ABase.Utilisateur->RemplirValeursParDefaut(u);
    u.Nom = ALogin;
    u.SecretAuthentification.Initialiser();
    u.SecretAuthentification.Login = TypeLoginChiffre::Create(ALogin);
    return ABase.Utilisateur->CreerArticleCS(u);
}

std::uint32_t CreerPlanning(TBaseXiUTI& ABase, const char16_t* ANom, TypeEtatServeur AEtat,
                            const char16_t* AMachine) {
    TypeServeurDonnees d;
    ABase.ServeurDonnees->RemplirValeursParDefaut(d);
    d.GUID = GuidEnTexte(NouveauGuid());
    d.NomSysteme = ANom;
    d.Etat = AEtat;
    d.ParametresPublication.NomMachineLocal = AMachine;
    d.ParametresPublication.AdressesIPLocale = {u"10.9.8.7"};
    d.ParametresPublication.PortTcpEcoute = 21201;
    d.ParametresPublication.AdressePublique = u"plannings.example.org";
    d.ParametresPublication.PortTcpPublic = 8443;
    return ABase.ServeurDonnees->CreerArticleCS(d);
}

std::uint32_t CreerPublication(TBaseXiUTI& ABase, std::uint32_t APlanning, const char16_t* ANom,
                               TypeGenreServeurSecondaire AGenre, TypeEtatServeur AEtat) {
    TypeServeurSecondaire s;
    ABase.ServeurSecondaire->RemplirValeursParDefaut(s);
    s.GUID = GuidEnTexte(NouveauGuid());
    s.NomPublie = ANom;
    s.Genre = AGenre;
    s.Etat = AEtat;
    s.NumeroServeurDonnees = APlanning;
    return ABase.ServeurSecondaire->CreerArticleCS(s);
}

// A user is given no right directly: the assignment joins a user, a planning and a group, and the
// group carries the authorisation. The same user can thus administer one planning and not another.
void Affecter(TBaseXiUTI& ABase, std::uint32_t AUtilisateur, std::uint32_t APlanning,
              std::uint32_t AGroupe) {
    TypeAffectationUtilisateur a;
    ABase.AffectationUtilisateur->RemplirValeursParDefaut(a);
    a.NumeroUtilisateur = AUtilisateur;
    a.NumeroServeurDonnees = APlanning;
    a.NumeroGroupeUtilisateurs = AGroupe;
    a.Synchronise = false;
    ABase.AffectationUtilisateur->CreerArticleCS(a);
}

}  // namespace

BasePlanningsEssai EcrireBasePlanningsEssai(const std::string& AChemin) {
    BasePlanningsEssai n;
    std::unique_ptr<essai::TBaseUtilisateursEssai> base =
        essai::TBaseUtilisateursEssai::Serveur([](const Octets&, const TGUID&) {});
    base->Executer([&] {
        TBaseXiUTI& b = base->Base();
        const std::uint32_t admin = CreerGroupe(b, u"Administration", GA_Admin);
        const std::uint32_t modif = CreerGroupe(b, u"Modification", GA_Modif);
        n.Alice = CreerUtilisateur(b, u"alice");
        n.Bob = CreerUtilisateur(b, u"bob");
        n.Carole = CreerUtilisateur(b, u"carole");
        n.P = CreerPlanning(b, u"P", ES_EnService, u"hote-p");
        n.Q = CreerPlanning(b, u"Q", ES_Arrete, u"hote-q");
        n.R = CreerPlanning(b, u"R", ES_EnService, u"hote-r");
        n.S = CreerPlanning(b, u"S", ES_EnService, u"");
        // Alice administers P, Q and S, Bob P and R, and Carole only modifies P. Q is the stopped
        // planning, so Alice's list should show P and S; R checks that another user's planning
        // stays out.
        for (const std::uint32_t p : {n.P, n.Q, n.S}) Affecter(b, n.Alice, p, admin);
        Affecter(b, n.Bob, n.P, admin);
        Affecter(b, n.Bob, n.R, admin);
        Affecter(b, n.Carole, n.P, modif);
        // Created as Paris, Lyon, Nice, which is not alphabetical order, so a list sorted by name
        // can be told from one left in creation order.
        n.Arretee = CreerPublication(b, n.P, u"Paris", GSS_ServeurHttp, ES_Arrete);
        n.Lancee = CreerPublication(b, n.P, u"Lyon", GSS_ServeurHttp, ES_Lance);
        n.EnService = CreerPublication(b, n.P, u"Nice", GSS_ServeurHttp, ES_EnService);
        n.ServiceWeb = CreerPublication(b, n.P, u"Web", GSS_ServeurServiceWeb, ES_Arrete);
        n.Echange = CreerPublication(b, n.P, u"Echange", GSS_ClientEchangeData, ES_Arrete);
    });
    essai::EcrireFichierBaseUtilisateursEssai(*base, AChemin);
    return n;
}

void TestListePlanningsClients::SetUp() {
    const std::string fichier = (Dossier.Chemin() / "base.flux").string();
    Numeros = EcrireBasePlanningsEssai(fichier);
    DemarrerServeurEssai({"--profil", "serveur-http", "--controle", CheminControle(),
                          "--base-utilisateurs", fichier, "--utilisateurs-des-comptes", "1",
                          "--guid", Utf16VersUtf8(kGuidServeurHttpEssai)});
    // A fatal assertion inside a called function leaves only that function, so SetUp must look for
    // the failure itself before it uses a server that did not start.
    if (HasFatalFailure()) return;
    Extension = CreerEntiteBaseUTI();
    ASSERT_NE(Extension, nullptr);
    ASSERT_TRUE(Loguer());
    ASSERT_NE(Extension->GetBaseUTI(), nullptr);
    ASSERT_TRUE(Base()->ServeurSecondaire->Contenu(Numeros.Arretee));
    ASSERT_EQ(Base()->ServeurDonnees->Contenu(Numeros.P)->NomSysteme, u"P");
    Pile = Supports<IPileGestionMessageSimple>(I_MessageSimple::GetGestionnaireMessageSimple());
    ASSERT_TRUE(Pile);
    Pile->Empiler(Messages.get());
    Forme.SetBounds(0, 0, 560, 320);
    Liste = TListeSelec::Create(&Forme, nullptr);
    Liste->SetParent(&Forme);
    Liste->SetBounds(0, 0, 540, 300);
    Liste->DefinirColonnes({kColonneNomPlanning, kColonneLocalisation, kColonneAdministrateurs},
                           {200, 150, 150});
    Liste->SetColonnesEditables(
        {kColonneNomPlanning, kColonneLocalisation, kColonneAdministrateurs}, {});
    Forme.Show();
}

// SetUp may have stopped before Liste or Pile was set, hence the two tests. The list lets go of
// the content before the reference is dropped, and Depiler answers the Empiler of SetUp.
void TestListePlanningsClients::TearDown() {
    if (Liste) Liste->DetacherContenu();
    Contenu = nullptr;
    if (Pile) Pile->Depiler();
}

// The queue gives one answer per prompt, and an empty queue answers like Cancel. The proposal is
// noted first, so even a cancelled prompt leaves its trace.
TypeSaisieNomPublication TestListePlanningsClients::SaisieNotee() {
    return [this](const String&, int, String& ATexte) {
        Propositions.push_back(Utf16VersUtf8(ATexte));
        if (Saisies.empty()) return false;
        const std::optional<String> s = Saisies.front();
        Saisies.pop_front();
        if (!s) return false;
        if (!s->empty()) ATexte = *s;
        return true;
    };
}

TypeCollaborateursPublication TestListePlanningsClients::Collaborateurs() {
    TypeCollaborateursPublication c;
    c.Entite = Http.get();
    c.Base = RefPtr<IGestionBaseUtilisateurs>(Extension);
    c.Attente = Attente;
    c.GenreConsole = GAI_AdminServeurHttp;
    return c;
}

// The content is created and attached only when there is none yet; later calls change the user and
// refresh the same content.
void TestListePlanningsClients::Remplir(std::uint32_t AUtilisateur) {
    if (!Contenu) {
        Contenu = Creer<TContenuListePlanningsClients>(Collaborateurs());
        Contenu->Operations().SaisieNom = SaisieNotee();
        Contenu->Operations().Machine = {u"poste-essai", {u"10.1.2.3", u"10.1.2.4"}};
        Liste->SetContenu(Contenu.get(), {cSelecEditableDoubleClic, cSelecSupprAvecInfoFantome});
    }
    Contenu->NumeroUtilisateur = AUtilisateur;
    Liste->Actualiser(false);
}

// A row that cannot be read is left out, so the result can be shorter than the list's row count.
std::vector<std::pair<TypeGenreLigne, std::string>> TestListePlanningsClients::Lignes() {
    std::vector<std::pair<TypeGenreLigne, std::string>> lignes;
    for (std::int32_t i = 0; i < Liste->GetNbLignes(); ++i) {
        TypeContenuLigne l;
        if (!Contenu->LireLigne(i, l)) continue;
        lignes.emplace_back(l.GenreLigne,
                            Utf16VersUtf8(Contenu->GetTexteChamp(0, l, kColonneNomPlanning)));
    }
    return lignes;
}

namespace {

std::int32_t LigneDeListe(TListeSelec& AListe, TContenuListePlanningsClients& AContenu,
                          TypeGenreLigne AGenre, std::uint32_t ANumero) {
    for (std::int32_t i = 0; i < AListe.GetNbLignes(); ++i) {
        TypeContenuLigne l;
        if (AContenu.LireLigne(i, l) && l.GenreLigne == AGenre && l.NumeroRef == ANumero) return i;
    }
    return -1;
}

}  // namespace

std::int32_t TestListePlanningsClients::LigneDe(TypeGenreLigne AGenre, std::uint32_t ANumero) {
    return LigneDeListe(*Liste, *Contenu, AGenre, ANumero);
}

std::int32_t TestListePlanningsClients::LigneDe(TFrameAS_ListePlanningsClients& ACadre,
                                                TypeGenreLigne AGenre, std::uint32_t ANumero) {
    return LigneDeListe(*ACadre.Liste, *ACadre.Contenu(), AGenre, ANumero);
}

TFrameAS_ListePlanningsClients* TestListePlanningsClients::CadreDAlice() {
    auto* cadre = CreerCadre<TFrameAS_ListePlanningsClients>(&Forme, Http.get(), Collaborateurs());
    cadre->SetParent(&Forme);
    cadre->UtilisateurListe = [this] {
        return TFrameAS_ListePlanningsClients::TypeUtilisateurListe{Numeros.Alice, u"Alice M."};
    };
    return cadre;
}

}  // namespace vx::tests
