// The commands of the users list's menu on the chosen users: a value for
// many users, statuses, identifiers, passwords and the PIN. Each batch is
// one call of the server, whose per-user answer is read back: the users
// it refused are reported with those the session could not choose.

#include <algorithm>
#include <set>

#include "console/listeutilisateurs/ContenuAffUtilisateur.h"
#include "console/users/FicheSaisirMotDePasse.h"
#include "console/users/SelecRubriquesFamilles.h"
#include "database/resultats/ResultatOperationTableau.h"
#include "database/resultats/ResultatsBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/values/Type_Telephone.h"
#include "mail/ecrans/SaisirTexteSkin.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/securite/ServiceGestionDoubleAuthentification.h"
#include "users/services/ServiceIdSourceIdentifiant.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx {

namespace {

// Loads the text of a resource string; the messages and prompts below get their wording through
// it.
String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

// Throws when the base gives no service, so the result is never null and callers can chain a call
// on it. Most callers run it inside their try block, where an unreachable server is handled like
// any other failed call.
RefPtr<IServiceUtilisateur> ServiceUtilisateur(TBaseXiUTI& ABase) {
    RefPtr<IServiceUtilisateur> service = ABase.GetService<IServiceUtilisateur>();
    if (!service) throw Exception(u"Le serveur de la base des utilisateurs est injoignable.");
    return service;
}

// For failures of a whole call, where no per-user answer exists. The exception's text is UTF-8 and
// is converted before display.
void AfficherEchecAppel(const std::exception& AException) {
    I_MessageSimple::AfficherInformation(Utf8VersUtf16(AException.what()),
                                         R(TableAffOV_Utilisateurs_RS_ModificationImpossible));
}

}  // namespace

// ATexte is both the value proposed and the one returned, so callers fill it with an existing
// user's value first.
bool TContenuAffUtilisateur::SaisirValeur(const String& ALibelle, int ALongueurMax,
                                          String& ATexte) {
    return SaisirTexteSkin::SaisirTexte(R(TableAffOV_Utilisateurs_RS_Affecter), ALongueurMax,
                                        ALibelle, true, ATexte, true);
}

// Splits the chosen users into those a batch may change and those only counted. Total is always
// Utilisateurs.size() + Refuses, which lets callers add the server's failures to Refuses and
// report them against Total. For a session that is not super-administrator, choosing 0, 7 (the
// supervisor), 8, 9 and a deleted 12 gives Total 3, Refuses 1 and Utilisateurs {8, 9}.
TContenuAffUtilisateur::TypeSelection TContenuAffUtilisateur::SelectionEligible() {
    TypeSelection selection;
    const bool s = EstSuperAdministrateurConnecte();
    for (const std::uint32_t u : GetNumerosRefChoisis()) {
        // Number 0 stands for no user, and a user may have left the local copy since the list was
        // drawn. Neither enters Total, so they never show up as failures.
        if (u == 0 || !Base().Utilisateur->ArticleExiste(u)) continue;
        ++selection.Total;
        // One user can have several rows, for instance under several headings when the list is
        // grouped.
        const std::vector<std::uint32_t> articles =
            GetTableAffUtilisateur()->NumerosArticlesDUtilisateurNumero(u);
        // The supervisor flag is read from the first row alone. A user without any row gives a
        // null ligne and counts as eligible.
        const TypeAffUtilisateur* ligne = articles.empty() ? nullptr : Contenu(articles.front());
        if (ligne && ligne->EstSuperviseur && !s) {
            ++selection.Refuses;
            continue;
        }
        selection.Utilisateurs.push_back(u);
        // Articles holds every row of the eligible users, so it can be longer than Utilisateurs
        // and the two do not match index by index.
        selection.Articles.insert(selection.Articles.end(), articles.begin(), articles.end());
    }
    return selection;
}

// Used by the password commands, which ask for the right on each user rather than for the
// session's identity alone. Users left out here are not counted anywhere: the totals those
// commands report are the size of this list.
std::vector<std::uint32_t> TContenuAffUtilisateur::UtilisateursSecuriteGerable() {
    std::vector<std::uint32_t> utilisateurs;
    for (const std::uint32_t u : GetNumerosRefChoisis())
        if (u != 0 && PeutGererSecuriteUtilisateur(u)) utilisateurs.push_back(u);
    return utilisateurs;
}

// Callers pass their count without testing it, since nothing is shown for 0. With AEchecs 3 and
// ATotal 5 the message starts with "3/5".
void TContenuAffUtilisateur::SignalerEchecs(std::size_t AEchecs, std::size_t ATotal) {
    if (AEchecs == 0) return;
    I_MessageSimple::AfficherInformation(
        Format(R(TableAffOV_Utilisateurs_RS_ModificationUtilisateursImpossible_DD),
               {static_cast<std::int64_t>(AEchecs), static_cast<std::int64_t>(ATotal)}),
        {});
}

// Turns a batch's answer into a number of failures. A table answer gives the size of its list of
// failures, even when that is 0. Any other answer counts as all or nothing: with 5 users tried, an
// error gives 5 and a success gives 0.
std::size_t TContenuAffUtilisateur::EchecsDe(IResultat* AResultat, std::size_t ATentes) {
    // A call that returns no result object is taken as having no failure to report.
    if (!AResultat) return 0;
    if (auto* tableau = dynamic_cast<IResultatOperationTableau*>(AResultat))
        return tableau->GetEchecs().size();
    // An error that names no user: none of them can be taken as done.
    return AResultat->EstErreur() ? ATentes : 0;
}

// Run after a batch so that the rows show what the local copy now holds, not what was typed. It
// changes the row contents only; redrawing is left to the caller, which calls Actualiser
// afterwards.
void TContenuAffUtilisateur::RafraichirUtilisateurs(
    const std::vector<std::uint32_t>& AUtilisateurs) {
    TTableAffUtilisateur* table = GetTableAffUtilisateur();
    for (const std::uint32_t u : AUtilisateurs) {
        if (!Base().Utilisateur->ArticleExiste(u)) continue;
        for (const std::uint32_t article : table->NumerosArticlesDUtilisateurNumero(u)) {
            // Works on a copy of the row, which is stored back by Modifier once it is complete.
            TypeAffUtilisateur ligne = table->XiAff()->LireExistant(article);
            // Takes the user's current values into the row. The derived texts below are then
            // emptied, because they were worked out from the old values.
            table->MAJUtilisateur(ligne);
            ligne.StrMotDePasseVisu.clear();
            ligne.StrNomPrenom.clear();
            ligne.OrdreFctUtilisateur = 0;
            ligne.StrVille.clear();
            ligne.StrRegion.clear();
            ligne.StrPays.clear();
            // The columns the list is sorted on are filled again before the row is stored;
            // otherwise it would be stored with the empty texts and the zero order set just above.
            for (const std::int32_t c : table->GetColonnesTri()) table->Completer(ligne, c);
            table->XiAff()->Modifier(article, ligne);
        }
    }
}

// --- Families -------------------------------------------------------------------------------

bool TContenuAffUtilisateur::SaisirRubriques(const std::vector<std::uint32_t>& AUtilisateurs,
                                             std::uint32_t AFamille, bool AToutesFamilles) {
    // GFBU_Utilisateur limits the chooser to the families that apply to users.
    return SaisirRubriquesFamilles(FGestionBaseUtilisateurs, AUtilisateurs, GFBU_Utilisateur,
                                   AFamille, AToutesFamilles);
}

// Opens the chooser on the eligible users, then rebuilds the table, because new headings can move
// users to other groups. The chooser's answer is not tested: the steps after it also run when
// nothing was validated or when nobody was eligible.
void TContenuAffUtilisateur::AffecterFamilles(TListeSelec* AListe, std::uint32_t AFamille) {
    const TypeSelection selection = SelectionEligible();
    if (!selection.Utilisateurs.empty())
        SaisirRubriques(selection.Utilisateurs, AFamille, AFamille == 0);
    TBaseXiUTI& base = Base();
    // The chooser may have made the first users family (or none is left):
    // grouping is offered only when there is one.
    if (AListe)
        AListe->SetBoutonFamillesActif(
            !base.FamilleBU->GetNumerosDuGenre(GFBU_Utilisateur).empty());
    // Only the users refused by SelectionEligible are counted here; the chooser writes its
    // relations itself and returns no count.
    SignalerEchecs(selection.Refuses, selection.Total);
    TTableAffUtilisateur* table = GetTableAffUtilisateur();
    if (table->FAffichageParCumul) {
        // Each user's first heading in the grouping family shown expanded.
        for (const std::uint32_t u : selection.Utilisateurs) {
            // A user may have several headings in the family used for grouping. The loop below
            // keeps the one whose name sorts first.
            std::vector<std::uint32_t> rubriques = base.RelationFamilleBU->GetSousFamillesDElement(
                table->FNumFamilleCumul, u, GFBU_Utilisateur);
            std::uint32_t premiere = 0;
            String nomPremiere;
            for (const std::uint32_t r : rubriques) {
                const String nom = base.RequetesVisuFamilleBU->GetNomSousFamille(r);
                // The test on 0 lets the first heading in whatever its name. With headings 14
                // "Sud" and 9 "Nord", 14 is taken first, then replaced by 9 because "Nord" sorts
                // before "Sud".
                if (premiere == 0 || nom < nomPremiere) {
                    premiere = r;
                    nomPremiere = nom;
                }
            }
            // Recorded before Configurer is called below, so the heading is already marked as
            // expanded when the table is set up again.
            table->FRubriquesDeployees.insert(premiere);
        }
    }
    // Called with the table's own current settings: the display mode and families stay the same,
    // and only the content is worked out again.
    table->Configurer(table->FAffichageParCumul, table->FNumFamilleCumul,
                      table->FNumFamilleCourante);
    if (AListe) AListe->Actualiser(true);
    if (table->FAffichageParCumul && AListe) {
        // The row numbers are asked for again here. Those in selection.Articles were read before
        // Configurer and may no longer match the rows.
        std::vector<std::uint32_t> articles;
        for (const std::uint32_t u : selection.Utilisateurs)
            for (const std::uint32_t a : table->NumerosArticlesDUtilisateurNumero(u))
                articles.push_back(a);
        // Ticks the users' rows again, so the selection survives the rebuild and another command
        // can follow on the same users.
        CocherNumeros(AListe, articles);
    }
}

void TContenuAffUtilisateur::DeployerRubriquesDesLignesChoisies(TListeSelec* AListe) {
    TTableAffUtilisateur* table = GetTableAffUtilisateur();
    // Does nothing unless the list is grouped and has no check boxes.
    if (!AListe || AListe->AOption(cSelecAvecCheck) || !table->FAffichageParCumul) return;
    bool deploye = false;
    for (const std::uint32_t u : GetNumerosRefChoisis())
        for (const std::uint32_t a : table->NumerosArticlesDUtilisateurNumero(u)) {
            // FChampParente is the row number of the heading above the user, 0 when there is none.
            // The heading is read into a copy, and a row whose heading cannot be read is skipped.
            const TypeAffUtilisateur* ligne = Contenu(a);
            TypeAffUtilisateur rubrique{};
            if (!ligne || ligne->FChampParente == 0 ||
                !table->XiAff()->LireArticle(ligne->FChampParente, rubrique))
                continue;
            // The expanded state is kept in two places, the heading's row and the table's set of
            // expanded headings. Both must change together, as only the set is keyed by heading
            // number and does not depend on the rows.
            rubrique.FDeployee = true;
            table->XiAff()->Modifier(ligne->FChampParente, rubrique);
            table->FRubriquesDeployees.insert(rubrique.NumeroRubrique);
            deploye = true;
        }
    // The list is redrawn once, after all headings are marked, and not at all when none was found.
    if (deploye) AListe->Actualiser(true);
}

// --- A value for many users ---------------------------------------------------------------

void TContenuAffUtilisateur::AffecterLieu(TListeSelec* AListe, std::int32_t AColonne) {
    // Shared by the postal code, town, region and country commands. AColonne decides three things:
    // the value proposed, the prompt opened and the service called. A fifth column passed here
    // would be treated as the country, which is the last case of each choice.
    TBaseXiUTI& base = Base();
    const TypeSelection selection = SelectionEligible();
    // The last eligible user's value is proposed.
    std::uint32_t numero = 0;
    String texte;
    if (!selection.Utilisateurs.empty()) {
        TypeUtilisateur u;
        base.Utilisateur->LireExistant(selection.Utilisateurs.back(), u);
        // For the postal code column numero takes the country's number, which is then not used:
        // that path reads and sends texte.
        numero = AColonne == ColUtilisateurVille    ? u.NumeroVille
                 : AColonne == ColUtilisateurRegion ? u.NumeroRegion
                                                    : u.NumeroPays;
        // The postal code is stored enciphered, so it is deciphered for the prompt and enciphered
        // again before it is sent.
        texte = base.Utilisateur->DechiffrerChaine(u.CodePostal);
    }
    const bool valide = AColonne == ColUtilisateurCodePostal
                            ? SaisirValeur(R(TableAffOV_Utilisateurs_RS_CodePostal), 8, texte)
                            : SaisirLieu(AColonne, numero);
    // Cancelling leaves before anything is sent or reported, including the users refused by the
    // selection.
    if (!valide) return;
    // Starts from the users the session could not choose, to which the server's failures are
    // added. With 6 users chosen, 1 refused here and 2 named by the server, the message says 3/6.
    std::size_t echecs = selection.Refuses;
    // With no eligible user the server is not called, but the refusals are still reported below.
    if (!selection.Utilisateurs.empty()) {
        const TypeTableauNumeros utilisateurs(selection.Utilisateurs.begin(),
                                              selection.Utilisateurs.end());
        try {
            RefPtr<IServiceUtilisateur> service = ServiceUtilisateur(base);
            RefPtr<IResultat> r;
            if (AColonne == ColUtilisateurCodePostal)
                r = service->ModifierTableauCodePostal(
                    utilisateurs, ChaineChiffreeEnEchange(base.Utilisateur->ChiffrerChaine(texte)),
                    OOT_ContinuerSiErreur);
            else if (AColonne == ColUtilisateurVille)
                r = service->ModifierTableauVille(utilisateurs, numero, OOT_ContinuerSiErreur);
            else if (AColonne == ColUtilisateurRegion)
                r = service->ModifierTableauRegion(utilisateurs, numero, OOT_ContinuerSiErreur);
            else
                r = service->ModifierTableauPays(utilisateurs, numero, OOT_ContinuerSiErreur);
            echecs += EchecsDe(r.get(), utilisateurs.size());
        } catch (const std::exception& e) {
            AfficherEchecAppel(e);
            // The failed call has just shown its own message; 0 keeps SignalerEchecs from opening
            // a second one.
            echecs = 0;
        }
    }
    SignalerEchecs(echecs, selection.Total);
    // Done after a failed call as well, since part of the users may have been changed before the
    // failure.
    RafraichirUtilisateurs(selection.Utilisateurs);
    if (AListe) AListe->Actualiser(true);
}

void TContenuAffUtilisateur::AffecterCodePostal(TListeSelec* AListe) {
    AffecterLieu(AListe, ColUtilisateurCodePostal);
}
void TContenuAffUtilisateur::AffecterVille(TListeSelec* AListe) {
    AffecterLieu(AListe, ColUtilisateurVille);
}
void TContenuAffUtilisateur::AffecterRegion(TListeSelec* AListe) {
    AffecterLieu(AListe, ColUtilisateurRegion);
}
void TContenuAffUtilisateur::AffecterPays(TListeSelec* AListe) {
    AffecterLieu(AListe, ColUtilisateurPays);
}

// Sends one call per user, unlike the batches above, because a mobile prefix is checked against
// each user's own number and the value sent can differ from one user to the next.
void TContenuAffUtilisateur::AffecterIndicatif(TListeSelec* AListe, bool APortable) {
    TBaseXiUTI& base = Base();
    const TypeSelection selection = SelectionEligible();
    String texte;
    // Each row overwrites the previous one, so the prefix proposed is that of the last eligible
    // row.
    for (const std::uint32_t article : selection.Articles)
        if (const TypeAffUtilisateur* ligne = Contenu(article))
            texte = APortable ? ligne->IndicatifTelPortable : ligne->IndicatifTelFixe;
    if (!SaisirValeur(R(APortable ? TableAffOV_Utilisateurs_RS_IndicatifPortable
                                  : TableAffOV_Utilisateurs_RS_IndicatifFixe),
                      4, texte))
        return;
    std::size_t echecs = selection.Refuses;
    std::size_t remplaces = 0;
    for (const std::uint32_t u : selection.Utilisateurs) {
        try {
            // The service is obtained inside the loop's try, so an unreachable server counts as
            // one failure per user and does not stop the command.
            RefPtr<IServiceUtilisateur> service = ServiceUtilisateur(base);
            if (!APortable) {
                // The landline prefix is sent as typed, without the check made for mobiles.
                service->ModifierIndicatifTelephoneFixe(u, texte);
                continue;
            }
            const TypeUtilisateur* lu = base.Utilisateur->Contenu(u);
            // The stored number is enciphered and needs the base's ciphers to be read. A user
            // missing from the local copy gives an empty number.
            const String numero = lu ? lu->TelephonePortable.GetNumero(
                                           base.Utilisateur->GetFournisseurChiffreurs().get())
                                     : String();
            String avertissement;
            // Checks the typed prefix together with this user's number, with the country's default
            // prefix to fall back on. A non-empty avertissement means the prefix was replaced, and
            // the corrected one is sent.
            const TypeTelephone corrige = TypeTelephone::ControlerIndicatif(
                TypeTelephone::Create(texte, numero), GetIndicatifParDefaut(), avertissement);
            if (!avertissement.empty()) ++remplaces;
            service->ModifierIndicatifTelephonePortable(u, corrige.Indicatif());
        } catch (const std::exception&) {
            // An exception concerns this user only; the loop goes on with the next. With 5 chosen,
            // 1 refused by the selection and 2 calls that throw, the report is 3/5.
            ++echecs;
        }
    }
    // One message gives the number of replaced prefixes, instead of a warning for each user.
    if (remplaces > 0)
        I_MessageSimple::AfficherErreur(
            Format(R(Type_Telephone_RS_MultipleChangement), {static_cast<std::int64_t>(remplaces)}),
            {});
    SignalerEchecs(echecs, selection.Total);
    RafraichirUtilisateurs(selection.Utilisateurs);
    if (AListe) AListe->Actualiser(true);
}

void TContenuAffUtilisateur::AffecterIndicatifTelephoneFixe(TListeSelec* AListe) {
    AffecterIndicatif(AListe, false);
}
void TContenuAffUtilisateur::AffecterIndicatifTelephonePortable(TListeSelec* AListe) {
    AffecterIndicatif(AListe, true);
}

// --- Statuses -------------------------------------------------------------------------------

bool TContenuAffUtilisateur::ModifierStatut(TListeSelec* AListe, const TLignesSelec&) {
    // Changing a status is reserved to super-administrators. This is tested before anything is
    // asked, and it is also why SelectionEligible, which filters for other sessions, is not needed
    // here.
    if (!EstSuperAdministrateurConnecte()) {
        Refuser(TableAffOV_Utilisateurs_RS_SeulSuperAdministrateurStatut);
        return false;
    }
    std::vector<std::uint32_t> utilisateurs;
    for (const std::uint32_t u : GetNumerosRefChoisis())
        if (u != 0) utilisateurs.push_back(u);
    if (utilisateurs.empty()) {
        Refuser(TableAffOV_Utilisateurs_RS_ImpossibleModifierStatutSelection,
                R(TableAffOV_Utilisateurs_RS_ModificationImpossible));
        return false;
    }
    // 0 means the connected identity is not a user of this base, so it cannot be part of the
    // selection.
    const std::uint32_t connecte = NumeroUtilisateurConnecte();
    const bool avecConnecte =
        connecte != 0 && std::ranges::find(utilisateurs, connecte) != utilisateurs.end();
    // The picker opens on the plain user status, whatever the chosen users have now.
    TypeFonctionUtilisateur statut = FU_UtilisateurBase;
    if (!SaisirStatut(statut)) return false;
    // The session is a super-administrator at this point, so including oneself with any other
    // status means losing that right. The stronger question is then asked in place of the usual
    // one.
    const bool confirme = I_MessageSimple::DemanderConfirmation(
                              R(avecConnecte && statut != FU_SuperAdministrateur
                                    ? TableAffOV_Utilisateurs_RS_ConfirmerPerteSuperAdministrateur
                                    : TableAffOV_Utilisateurs_RS_ConfirmerModificationStatut),
                              {}) == kResultatOui;
    if (confirme) {
        std::size_t echecs = 0;
        // The users still to be changed. Those refused by the first call are taken out, so the
        // second call does not touch them.
        std::vector<std::uint32_t> restants = utilisateurs;
        // Moves the users an answer names as failed from restants to the count. A number no longer
        // in restants is skipped, so nobody is counted twice.
        const auto retirerEchecs = [&](IResultat* AResultat) {
            auto* tableau = dynamic_cast<IResultatOperationTableau*>(AResultat);
            if (!tableau) return;
            for (const std::uint32_t n : tableau->GetEchecs()) {
                const auto it = std::ranges::find(restants, n);
                if (it == restants.end()) continue;
                restants.erase(it);
                ++echecs;
            }
        };
        try {
            RefPtr<IServiceUtilisateur> service = ServiceUtilisateur(Base());
            // Two separate flags make up the status. Below super-administrator, the base
            // administrator flag is set or cleared first, then the super-administrator flag is
            // removed from those who passed. For {3, 5, 8} made base administrators, if the first
            // call refuses 5 and the second, sent {3, 8}, refuses 8, the report is 2/3. Promotion
            // to super-administrator makes the second call only.
            if (statut != FU_SuperAdministrateur) {
                RefPtr<IResultat> r = service->ModifierTableauAdminPotentiel(
                    TypeTableauNumeros(restants.begin(), restants.end()),
                    statut == FU_AdminBasePotentiel);
                retirerEchecs(r.get());
            }
            // Skipped when the first call refused everyone, so no empty batch is sent.
            if (!restants.empty()) {
                RefPtr<IResultat> r = service->ModifierTableauSuperAdministrateur(
                    TypeTableauNumeros(restants.begin(), restants.end()),
                    statut == FU_SuperAdministrateur);
                retirerEchecs(r.get());
            }
        } catch (const EErreurModificationImpossible&) {
            // The server's refusal of the whole change: nothing more to do.
        }
        SignalerEchecs(echecs, utilisateurs.size());
    }
    RafraichirUtilisateurs(utilisateurs);
    if (AListe) AListe->Actualiser(true);
    // Tells whether the user confirmed, not whether the server accepted: it is also true when some
    // or all changes were refused.
    return confirme;
}

// --- Identifiers ------------------------------------------------------------------------------

bool TContenuAffUtilisateur::EffacerIdentifiants(TListeSelec* AListe, TypeSrcIdentifiant ASource,
                                                 const ChaineRessource& AQuestion) {
    // The question comes first, before the selection is read; a refusal leaves the rows as they
    // are.
    if (I_MessageSimple::DemanderConfirmation(R(AQuestion), {}) != kResultatOui) return false;
    std::vector<std::uint32_t> utilisateurs;
    for (const std::uint32_t u : GetNumerosRefChoisis())
        if (u != 0) utilisateurs.push_back(u);
    const TypeTableauNumeros numeros(utilisateurs.begin(), utilisateurs.end());
    try {
        // CAS identifiers are cleared by the users service; the other sources go through the
        // service of identifiers by source, which takes ASource.
        if (ASource == SI_Cas) {
            ServiceUtilisateur(Base())->EffacerIdentifiantCASTableau(numeros);
        } else {
            RefPtr<IServiceIdSourceIdentifiant> service =
                Base().GetService<IServiceIdSourceIdentifiant>();
            if (!service)
                throw Exception(u"Le serveur de la base des utilisateurs est injoignable.");
            RefPtr<IResultat> r = service->SupprimerIDSourceIdentifiantDesUtilisateurs(
                numeros, ASource, OOT_ContinuerSiErreur);
            // An error in the answer is turned into an exception, so that it ends in the same
            // message as a call that failed outright.
            if (r && r->EstErreur()) throw Exception(r->GetMessage());
        }
    } catch (const std::exception&) {
        // The message is general and gives no count, because neither path reads which users
        // failed.
        Refuser(TableAffOV_Utilisateurs_RS_ModificationUtilisateursImpossible,
                R(TableAffOV_Utilisateurs_RS_ModificationPartielle));
    }
    RafraichirUtilisateurs(utilisateurs);
    if (AListe) AListe->Actualiser(true);
    // True once the question was confirmed, even when the refusal above was shown.
    return true;
}

bool TContenuAffUtilisateur::EffacerIdentifiantsCAS(TListeSelec* AListe, const TLignesSelec&) {
    return EffacerIdentifiants(AListe, SI_Cas,
                               TableAffOV_Utilisateurs_RS_ConfirmerEffacerIdentifiantsCAS);
}
bool TContenuAffUtilisateur::EffacerIdentifiantsSaml(TListeSelec* AListe, const TLignesSelec&) {
    return EffacerIdentifiants(AListe, SI_Saml,
                               TableAffOV_Utilisateurs_RS_ConfirmerEffacerIdentifiantsSaml);
}
bool TContenuAffUtilisateur::EffacerIdentifiantsWsFed(TListeSelec* AListe, const TLignesSelec&) {
    return EffacerIdentifiants(AListe, SI_WsFed,
                               TableAffOV_Utilisateurs_RS_ConfirmerEffacerIdentifiantsWsFed);
}

// --- Passwords and PIN ------------------------------------------------------------------------

bool TContenuAffUtilisateur::GenererMotsDePasse(TListeSelec* AListe, const TLignesSelec&) {
    // The right is checked before the question, and the number asked about is that of the
    // manageable users, not of all the chosen ones.
    const std::vector<std::uint32_t> utilisateurs = UtilisateursSecuriteGerable();
    if (utilisateurs.empty()) {
        Refuser(TableAffOV_Utilisateurs_RS_ModificationImpossible,
                R(TableAffOV_Utilisateurs_RS_DroitsInsuffisants));
        return false;
    }
    const String question = Format(R(TableAffOV_Utilisateurs_RS_ConfirmerGenererMotsDePasse),
                                   {static_cast<std::int64_t>(utilisateurs.size())}) +
                            u"\r\n\r\n" + R(TableAffOV_Utilisateurs_RS_PubliposterMotsDePasse);
    if (I_MessageSimple::DemanderConfirmation(question, {}) != kResultatOui) return false;
    try {
        RefPtr<IResultat> r = ServiceUtilisateur(Base())->GenererAutomatiquementMotDePasseTableau(
            TypeTableauNumeros(utilisateurs.begin(), utilisateurs.end()), FNumeroServeurDonnees);
        // A count below the total still leaves the other users with new passwords, hence the
        // refresh that follows in every case.
        SignalerEchecs(EchecsDe(r.get(), utilisateurs.size()), utilisateurs.size());
    } catch (const std::exception& e) {
        AfficherEchecAppel(e);
    }
    RafraichirUtilisateurs(utilisateurs);
    if (AListe) AListe->Actualiser(true);
    return false;
}

bool TContenuAffUtilisateur::SaisirMotDePasse(const std::vector<String>& AChainesInterdites,
                                              String& AMotDePasse) {
    // The base may have no password rules; the form then gets default options and a minimum length
    // of 0.
    TParametresSaisieMotsDePasse* regles = Base().ParametresSaisieMotsDePasse;
    std::unique_ptr<TFicheSaisirMotDePasse> fiche(CreerVXForm<TFicheSaisirMotDePasse>(nullptr, 1));
    fiche->Initialiser(
        regles ? regles->GetOptionsGenerationMotDePasse() : TypeOptionsGenerationMotDePasse{},
        regles ? regles->GetTailleMinMotDePasse() : 0, 32, AChainesInterdites,
        FInformationApplication.get());
    // AMotDePasse is written only on OK, so a cancelled form leaves the caller's string untouched.
    if (fiche->ShowModal() != mrOk) return false;
    AMotDePasse = fiche->GetMotDePasseSaisi();
    return true;
}

bool TContenuAffUtilisateur::AffecterMotDePasse(TListeSelec* AListe, const TLignesSelec&) {
    const std::vector<std::uint32_t> utilisateurs = UtilisateursSecuriteGerable();
    if (utilisateurs.empty()) {
        Refuser(TableAffOV_Utilisateurs_RS_ModificationImpossible,
                R(TableAffOV_Utilisateurs_RS_DroitsInsuffisants));
        return false;
    }
    // The logins and names of the chosen users, each once, sorted.
    std::set<String> interdites;
    // Goes over every chosen user, including those whose security the session may not manage,
    // because one password is typed for the whole selection. The set gives the form each string
    // once: two users named "Martin" add a single entry.
    for (const std::uint32_t u : GetNumerosRefChoisis())
        if (const TypeUtilisateur* lu = Base().Utilisateur->Contenu(u)) {
            // The login is kept protected and is read in clear only to be compared. Empty strings
            // are left out, as they would forbid nothing useful.
            if (const String login = lu->SecretAuthentification.Login.EnClair(); !login.empty())
                interdites.insert(login);
            if (!lu->Nom.empty()) interdites.insert(lu->Nom);
        }
    String clair;
    if (!SaisirMotDePasse(std::vector<String>(interdites.begin(), interdites.end()), clair))
        return false;
    // From here on only the enciphered form is used.
    const TypeMotDePasseChiffre motDePasse = TypeMotDePasseChiffre::Create(clair);
    // Overwrites the typed characters as soon as they are no longer needed, before the call to the
    // server.
    clair.assign(clair.size(), u'\0');
    try {
        RefPtr<IResultat> r = ServiceUtilisateur(Base())->AffecterMotDePasseInitialTableau(
            TypeTableauNumeros(utilisateurs.begin(), utilisateurs.end()),
            MotDePasseEnEchange(motDePasse), FNumeroServeurDonnees);
        SignalerEchecs(EchecsDe(r.get(), utilisateurs.size()), utilisateurs.size());
    } catch (const std::exception& e) {
        AfficherEchecAppel(e);
    }
    RafraichirUtilisateurs(utilisateurs);
    if (AListe) AListe->Actualiser(true);
    return false;
}

bool TContenuAffUtilisateur::PeutForcerChangementMotDePasse(TListeSelec*, const TLignesSelec&) {
    // Tells whether the command makes sense for the selection: one chosen user other than the
    // connected one, with a personalised and non-empty password, is enough. The right to manage
    // that user is not looked at here but in ForcerChangementMotDePasse.
    const std::uint32_t connecte = NumeroUtilisateurConnecte();
    if (connecte == 0) return false;
    for (const std::uint32_t u : GetNumerosRefChoisis()) {
        const TypeUtilisateur* lu = Base().Utilisateur->Contenu(u);
        if (lu && u != connecte && lu->SecretAuthentification.EstUnMotDePassePersonnalise() &&
            lu->SecretAuthentification.EstUnMotDePasseNonVide())
            return true;
    }
    return false;
}

bool TContenuAffUtilisateur::ForcerChangementMotDePasse(TListeSelec* AListe, const TLignesSelec&) {
    std::vector<std::uint32_t> utilisateurs;
    // Keeps the users who meet three conditions: a personalised password, a non-empty one, and the
    // session's right over their security. The others are left out without being counted.
    for (const std::uint32_t u : GetNumerosRefChoisis()) {
        const TypeUtilisateur* lu = Base().Utilisateur->Contenu(u);
        if (lu && lu->SecretAuthentification.EstUnMotDePassePersonnalise() &&
            lu->SecretAuthentification.EstUnMotDePasseNonVide() && PeutGererSecuriteUtilisateur(u))
            utilisateurs.push_back(u);
    }
    if (utilisateurs.empty()) {
        Refuser(TableAffOV_Utilisateurs_RS_DroitsInsuffisants);
        return false;
    }
    if (I_MessageSimple::DemanderConfirmation(
            R(TableAffOV_Utilisateurs_RS_ConfirmerForcerChangementDeMotDePasse), {}) !=
        kResultatOui)
        return false;
    // This call has no try block here: an exception goes up to the caller, and the rows are then
    // not refreshed.
    ServiceUtilisateur(Base())->ForcerChangementMotPasseTableau(
        TypeTableauNumeros(utilisateurs.begin(), utilisateurs.end()), FNumeroServeurDonnees);
    RafraichirUtilisateurs(utilisateurs);
    if (AListe) AListe->Actualiser(true);
    return true;
}

bool TContenuAffUtilisateur::GenererNouveauCodePIN(TListeSelec* AListe,
                                                   const TLignesSelec& ALignes) {
    std::vector<std::uint32_t> utilisateurs;
    for (const std::uint32_t u : GetNumerosRefChoisis())
        if (u != 0) utilisateurs.push_back(u);
    // Both counts are tested because they can differ: in a grouped list a single user chosen on
    // two rows gives two lines and one user, and is refused too.
    if (ALignes.size() > 1 || utilisateurs.size() > 1) {
        I_MessageSimple::AfficherErreur(R(TableAffOV_Utilisateurs_RS_PINMultiselection), {});
        return false;
    }
    if (utilisateurs.empty()) return false;
    // The whole exchange takes place in the dialogs of FDialoguesCodePIN. When it does not
    // succeed, the row is not read again and the result is false.
    if (!ReInitialiserCodePIN(Base(), FInformationApplication, utilisateurs.front(),
                              FDialoguesCodePIN))
        return false;
    RafraichirUtilisateurs(utilisateurs);
    if (AListe) AListe->Actualiser(true);
    return true;
}

}  // namespace vx
