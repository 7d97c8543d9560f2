// Deleting users from the list: the built-in supervisor and the connected
// user never go; unless the session is a super-administrator's, neither do
// users assigned to a profile nor super-administrators.

#include <algorithm>
#include <vector>

#include "console/listeutilisateurs/ContenuAffUtilisateur.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"
#include "users/services/ServiceUtilisateur.vxd.h"

namespace vx {

namespace {

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

enum TypeRaisonRefus { rrSuperviseur, rrConnecte, rrAffecte, rrDroits, rrNombre };

const ChaineRessource& LigneRaison(int ARaison) {
    static const ChaineRessource* const kLignes[] = {
        &TableAffOV_Utilisateurs_RS_LUtilisateurZIR,
        &TableAffOV_Utilisateurs_RS_LUtilisateurConnecte,
        &TableAffOV_Utilisateurs_RS_ImpossibleSupprimerUtilisateursAffectes,
        &TableAffOV_Utilisateurs_RS_ImpossibleSupprimerDesSuperAdministrateurDroitsInsuff};
    return *kLignes[ARaison];
}

const ChaineRessource& PhraseRaison(int ARaison) {
    static const ChaineRessource* const kPhrases[] = {
        &TableAffOV_Utilisateurs_RS_ImpossibleSupprimerZIR,
        &TableAffOV_Utilisateurs_RS_ImpossibleSupprimerUtilConnecte,
        &TableAffOV_Utilisateurs_RS_ImpossibleSupprimerUnUtilisateurAffecte,
        &TableAffOV_Utilisateurs_RS_ImpossibleSupprimerUnSuperAdministrateurDroitsInsuff};
    return *kPhrases[ARaison];
}

bool EstAffecte(TBaseXiUTI& ABase, std::uint32_t AUtilisateur) {
    for (const std::uint32_t a : ABase.AffectationUtilisateur->GetNumerosArticles())
        if (const TypeAffectationUtilisateur* affectation =
                ABase.AffectationUtilisateur->Contenu(a);
            affectation && affectation->NumeroUtilisateur == AUtilisateur)
            return true;
    return false;
}

}  // namespace

bool TContenuAffUtilisateur::AutoriserSuppression(TListeSelec*, const TLignesSelec& ALignes,
                                                  String& AMessage) {
    AMessage.clear();
    for (const std::int32_t ligne : ALignes) {
        const TypeAffUtilisateur* contenu = Contenu(NumeroDeLigne(ligne));
        if (!contenu || contenu->FNiveauAff != NA_Utilisateur) {
            AMessage.clear();
            continue;
        }
        AMessage = contenu->Nom.empty()
                       ? contenu->LoginUtilisateur
                       : Base().Utilisateur->GetNomAffiche(contenu->NumeroUtilisateur, 4);
    }
    return !AMessage.empty();
}

bool TContenuAffUtilisateur::Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) {
    TBaseXiUTI& base = Base();
    const bool s = EstSuperAdministrateurConnecte();
    const std::uint32_t connecte = NumeroUtilisateurConnecte();
    const std::uint32_t superviseur = base.Utilisateur->GetNumeroDeLoginEnClair(kLoginSuperviseur);
    bool raisons[rrNombre] = {};
    bool refus = false;
    std::vector<std::uint32_t> aSupprimer;
    for (const std::uint32_t u : GetNumerosRefChoisis()) {
        const TypeUtilisateur* utilisateur = base.Utilisateur->Contenu(u);
        if (!utilisateur) continue;
        int raison = rrNombre;
        if (u == superviseur)
            raison = rrSuperviseur;
        else if (u == connecte)
            raison = rrConnecte;
        else if (!s && EstAffecte(base, u))
            raison = rrAffecte;
        else if (!s && utilisateur->FonctionsUtilisateur.Contient(FU_SuperAdministrateur))
            raison = rrDroits;
        if (raison == rrNombre) {
            aSupprimer.push_back(u);
        } else {
            raisons[raison] = true;
            refus = true;
        }
    }
    String texte;
    if (refus) {
        if (ALignes.size() > 1) {
            if (aSupprimer.empty())
                texte = R(TableAffOV_Utilisateurs_RS_SuppressionUtilisateursImpossible) + u"\r\n";
            for (int r = 0; r < rrNombre; ++r)
                if (raisons[r]) texte += u" - " + R(LigneRaison(r)) + u"\r\n";
        } else {
            for (int r = 0; r < rrNombre; ++r)
                if (raisons[r]) texte = R(PhraseRaison(r));
        }
    }
    if (aSupprimer.empty()) {
        if (refus)
            I_MessageSimple::AfficherInformation(
                texte, R(TableAffOV_Utilisateurs_RS_SuppressionImpossible));
        return false;
    }
    const String question =
        refus ? R(TableAffOV_Utilisateurs_RS_ConfirmerSuppression) + u"\r\n" +
                    R(TableAffOV_Utilisateurs_RS_ConfirmerSuppressionPartielle) + u"\r\n" + texte
              : R(TableAffOV_Utilisateurs_RS_ConfirmerSuppression);
    if (I_MessageSimple::DemanderConfirmation(
            question, refus ? R(TableAffOV_Utilisateurs_RS_SuppressionPartielle) : String()) !=
        kResultatOui)
        return false;
    String echec;
    try {
        RefPtr<IServiceUtilisateur> service = base.GetService<IServiceUtilisateur>();
        if (!service) throw Exception(u"Le serveur de la base des utilisateurs est injoignable.");
        service->SupprimerTableau(TypeTableauNumeros(aSupprimer.begin(), aSupprimer.end()));
    } catch (const std::exception& e) {
        echec = Utf8VersUtf16(e.what());
    }
    // What the server kept is told: counted from the copy, which holds
    // the server's answer by now, and the message of a failed call.
    const auto restants = std::ranges::count_if(
        aSupprimer, [&](std::uint32_t u) { return base.Utilisateur->ArticleExiste(u); });
    if (restants > 0) {
        String message = Format(
            R(TableAffOV_Utilisateurs_RS_UtilisateursNonSupprimes),
            {static_cast<std::int64_t>(restants), static_cast<std::int64_t>(aSupprimer.size())});
        if (!echec.empty()) message += u"\r\n" + echec;
        I_MessageSimple::AfficherInformation(message,
                                             R(TableAffOV_Utilisateurs_RS_SuppressionImpossible));
    }
    GetTableAffUtilisateur()->Configurer(GetTableAffUtilisateur()->FAffichageParCumul,
                                         GetTableAffUtilisateur()->FNumFamilleCumul,
                                         GetTableAffUtilisateur()->FNumFamilleCourante);
    (void)AListe;
    return true;
}

}  // namespace vx
