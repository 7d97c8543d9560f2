/*
 * Applies the changes a screen asks for on usage profiles: it checks them against the users base's
 * tables, then sends them to the profiles service that the base supplies. Reads go through Profil,
 * which gives null for a number that has left the table, so a stale selection is skipped rather
 * than dereferenced. The methods that change something first apply their local rules, which answer
 * in a box, then call the service inside a try and gather what it refuses in a TRefus shown once
 * at the end. Nothing here reloads the table; the caller does that after a change.
 */
#include "console/users/profils/ReglesProfilsUtilisateurs.h"

#include <algorithm>
#include <exception>

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/IResultat.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/tables/TableUTI_AffectationUtilisateur.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"

namespace vx {

namespace {

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

// The profiles service of the base's server; a base that reaches none
// refuses the change rather than pretending it was made.
RefPtr<IServiceGroupeUtilisateurs> Service(TBaseXiUTI& ABase) {
    // Asked for again at each call, and called only inside the callers' try blocks, so the
    // exception below ends as a message in their TRefus instead of reaching the screen.
    RefPtr<IServiceGroupeUtilisateurs> service = ABase.GetService<IServiceGroupeUtilisateurs>();
    if (!service) throw Exception(u"Le serveur de la base des utilisateurs est injoignable.");
    return service;
}

// The defaults of a kind for the timetable client; none for the other.
TypeDroitsGenreClientMetier DroitsParDefaut(TypeGenreAutorisation AGenre) {
    // The braces matter: they empty every client's entry, and only GCM_KLX is filled afterwards.
    // Sent with the call that covers all the clients, this also replaces whatever rights the other
    // client had.
    TypeDroitsGenreClientMetier droits{};
    droits[GCM_KLX] = OctetsDepuisEnsemble(DroitsFonctionnelsParDefaut(AGenre));
    return droits;
}

// The server's refusals of one action, shown together at its end under
// the action's title, one message a line.
class TRefus {
public:
    void Noter(const std::exception& AErreur) {
        // Exception carries its text as a String, taken as it is; what() of any other exception is
        // read as UTF-8 and converted.
        if (const auto* e = dynamic_cast<const Exception*>(&AErreur))
            Ajouter(e->Message());
        else
            Ajouter(Utf8VersUtf16(AErreur.what()));
    }
    // Takes the errors out of a result that covers several profiles. A null result or one that is
    // not an error adds nothing, so a call's return value can be passed straight in.
    void Noter(const RefPtr<IResultat>& AResultat) {
        if (!AResultat || !AResultat->EstErreur()) return;
        bool detail = false;
        // The list is guarded against holding AResultat itself: its own message is used only when
        // no nested error gave a more precise one, otherwise both would be shown.
        for (const RefPtr<IResultat>& r : AResultat->GetTousResultats())
            if (r && r.get() != AResultat.get() && r->EstErreur() && !r->GetMessage().empty()) {
                Ajouter(r->GetMessage());
                detail = true;
            }
        if (!detail) Ajouter(AResultat->GetMessage());
    }
    void Afficher(const String& ATitre) const {
        if (FMessages.empty()) return;
        String texte;
        // The line break goes before each message but the first, so "A" and "B" give "A\r\nB" with
        // no trailing empty line.
        for (const String& m : FMessages) texte += (texte.empty() ? String{} : String(u"\r\n")) + m;
        I_MessageSimple::AfficherInformation(texte, ATitre);
    }

private:
    // A message already held is not added again: ten profiles refused for the same reason show one
    // line, not ten.
    void Ajouter(const String& AMessage) {
        if (AMessage.empty()) return;
        if (std::find(FMessages.begin(), FMessages.end(), AMessage) == FMessages.end())
            FMessages.push_back(AMessage);
    }
    // Distinct, non-empty messages in the order they were first noted.
    std::vector<String> FMessages;
};

String Titre() {
    return R(FicheProfilsUtilisateurs_RS_ModificationImpossible);
}

// Decimal digits are plain ASCII, so widening them one character at a time gives the right text.
String EnTexte(std::uint64_t AValeur) {
    const std::string s = std::to_string(AValeur);
    return String(s.begin(), s.end());
}

}  // namespace

// Existence is tested before Contenu is asked for the row. Null therefore means either that the
// base has no profiles table or that the number is not in it, and callers treat both alike.
const TypeGroupeUtilisateurs* TReglesProfilsUtilisateurs::Profil(std::uint32_t ANumero) const {
    if (!FBase.GroupeUtilisateurs || !FBase.GroupeUtilisateurs->ArticleExiste(ANumero))
        return nullptr;
    return FBase.GroupeUtilisateurs->Contenu(ANumero);
}

std::vector<std::uint32_t> TReglesProfilsUtilisateurs::ProfilsParNom() const {
    std::vector<std::uint32_t> profils;
    if (!FBase.GroupeUtilisateurs) return profils;
    for (const std::uint32_t n : FBase.GroupeUtilisateurs->GetNumeros()) profils.push_back(n);
    std::stable_sort(profils.begin(), profils.end(), [this](std::uint32_t A, std::uint32_t B) {
        // Profil is dereferenced without a test because the numbers sorted have just come from the
        // same table. Profiles that compare equal by name stay in the table's order, since the
        // sort is stable.
        return Profil(A)->Nom < Profil(B)->Nom;
    });
    return profils;
}

// True only for an administration profile that is alone of its kind. With two of them, neither
// counts as the last.
bool TReglesProfilsUtilisateurs::EstDernierAdministration(std::uint32_t ANumero) const {
    const TypeGroupeUtilisateurs* profil = Profil(ANumero);
    return profil && profil->Autorisations == GA_Admin &&
           FBase.GroupeUtilisateurs->GetNumerosDAutorisation(GA_Admin).size() == 1;
}

// Also false when the base has no assignment table.
bool TReglesProfilsUtilisateurs::AvecUtilisateurs(std::uint32_t ANumero) const {
    return FBase.AffectationUtilisateur &&
           !FBase.AffectationUtilisateur->GroupeSansAffectation(ANumero);
}

bool TReglesProfilsUtilisateurs::ValiderNom(std::uint32_t ANumero, const String& ANom) {
    if (!FBase.GroupeUtilisateurs) return false;
    const std::uint32_t porteur = FBase.GroupeUtilisateurs->GetNumeroDeNom(ANom);
    // 0 means nobody bears the name. A profile may be given the name it already has: entering on
    // profile 5 the name borne by 5 passes, while the name borne by 3 is refused.
    if (porteur != 0 && porteur != ANumero) {
        I_MessageSimple::AfficherInformation(R(FicheProfilsUtilisateurs_RS_CreationImpossible),
                                             String{});
        return false;
    }
    TRefus refus;
    try {
        if (ANumero == 0) {
            TypeConnexionAutoriseeGenreClientMetier connexion{};
            connexion[GCM_KLX] = true;
            connexion[GCM_ROREVAREDAZ] = false;
            std::uint32_t cree = 0;
            Service(FBase)->Creer(GA_Modif, ANom, connexion, DroitsParDefaut(GA_Modif), cree);
        } else if (Profil(ANumero)) {
            // A profile removed since the entry was opened is not sent at all.
            Service(FBase)->ModifierNom(ANumero, ANom);
        }
    } catch (const std::exception& e) {
        refus.Noter(e);
    }
    refus.Afficher(ANumero == 0 ? R(FicheProfilsUtilisateurs_RS_TitreCreation) : Titre());
    // True says the entry passed the local checks, not that the server accepted it: a server
    // refusal has been shown just above and still ends here.
    return true;
}

void TReglesProfilsUtilisateurs::ReinitialiserDroits(std::uint32_t ANumero,
                                                     TypeGenreAutorisation AGenre) {
    TRefus refus;
    try {
        // The kind goes first and the rights follow in the same try, so when the kind is refused
        // the rights of the old kind are left alone.
        Service(FBase)->ModifierAutorisation(ANumero, AGenre);
        Service(FBase)->ModifierDroitsTousGenresClientMetier(ANumero, DroitsParDefaut(AGenre));
    } catch (const std::exception& e) {
        refus.Noter(e);
    }
    refus.Afficher(Titre());
}

bool TReglesProfilsUtilisateurs::ChangerGenre(std::uint32_t ANumero, TypeGenreAutorisation AGenre) {
    const TypeGroupeUtilisateurs* profil = Profil(ANumero);
    // Choosing the kind the profile already has stops here; going on would put its rights back to
    // the defaults.
    if (!profil || profil->Autorisations == AGenre) return false;
    const String titre = R(FicheProfilsUtilisateurs_RS_ModificationImpossible);
    // The kind is known to differ at this point, so for the last administration profile the change
    // could only leave the base without one.
    if (EstDernierAdministration(ANumero)) {
        I_MessageSimple::AfficherInformation(R(FicheProfilsUtilisateurs_RS_AuMoinsUnAdministration),
                                             titre);
        return false;
    }
    // Only the move towards administration looks at the assigned users; a change between the other
    // kinds is allowed with users in the profile.
    if (AGenre == GA_Admin && AvecUtilisateurs(ANumero)) {
        I_MessageSimple::AfficherInformation(R(FicheProfilsUtilisateurs_RS_EnleverUtilisateurs),
                                             titre);
        return false;
    }
    ReinitialiserDroits(ANumero, AGenre);
    return true;
}

// A super administrator passes without the assignments being looked at; anyone else is held back
// as soon as the profile has users.
bool TReglesProfilsUtilisateurs::AutoriserModification(std::uint32_t ANumero) {
    if (FSuperAdministrateur || !AvecUtilisateurs(ANumero)) return true;
    I_MessageSimple::AfficherInformation(R(FicheProfilsUtilisateurs_RS_ProfilAvecUtilisateurs),
                                         R(FicheProfilsUtilisateurs_RS_ModificationImpossible));
    return false;
}

bool TReglesProfilsUtilisateurs::AutoriserSuppression(std::uint32_t ANumero) {
    // Tested before AutoriserModification, which lets a super administrator through: the last
    // administration profile is refused to them too.
    if (EstDernierAdministration(ANumero)) {
        I_MessageSimple::AfficherInformation(R(FicheProfilsUtilisateurs_RS_DernierAdministration),
                                             String{});
        return false;
    }
    return AutoriserModification(ANumero);
}

String TReglesProfilsUtilisateurs::QuestionSuppression(
    const std::vector<std::uint32_t>& ASelection, std::vector<std::uint32_t>& ASupprimes) const {
    // Example with {3, 5, 8}, where 3 is the last administration profile and only 5 has users:
    // ASupprimes becomes {5, 8} and avecUtilisateurs 1. The question then has the line about the
    // last administration profile, the "1/2" line and the confirmation.
    ASupprimes.clear();
    bool retenu = false;
    std::size_t avecUtilisateurs = 0;
    for (const std::uint32_t n : ASelection) {
        if (!Profil(n)) continue;
        // Each profile is judged against the table as it is before the
        // deletion.
        if (EstDernierAdministration(n)) {
            retenu = true;
            continue;
        }
        ASupprimes.push_back(n);
        if (AvecUtilisateurs(n)) ++avecUtilisateurs;
    }
    if (ASupprimes.empty()) return String{};
    String question;
    if (retenu) question = R(FicheProfilsUtilisateurs_RS_DernierAdministration) + u"\r\n";
    // The singular sentence needs a single profile to delete. One profile with users among several
    // takes the counted form, whose total leaves out the profile held back.
    if (avecUtilisateurs == 1 && ASupprimes.size() == 1)
        question += R(FicheProfilsUtilisateurs_RS_UtilisateursDansLeProfil) + u"\r\n";
    else if (avecUtilisateurs > 0)
        question +=
            Format(R(FicheProfilsUtilisateurs_RS_UtilisateursDansLesProfils),
                   {static_cast<int>(avecUtilisateurs), static_cast<int>(ASupprimes.size())}) +
            u"\r\n";
    return question + R(FicheProfilsUtilisateurs_RS_Confirmer);
}

bool TReglesProfilsUtilisateurs::SupprimerSelection(const std::vector<std::uint32_t>& ASelection) {
    std::vector<std::uint32_t> supprimes;
    const String question = QuestionSuppression(ASelection, supprimes);
    if (supprimes.empty()) {
        I_MessageSimple::AfficherInformation(R(FicheProfilsUtilisateurs_RS_DernierAdministration),
                                             String{});
        return false;
    }
    if (I_MessageSimple::DemanderConfirmation(question, String{}) != kResultatOui) return false;
    TRefus refus;
    try {
        // The reduced list is sent, not ASelection, so the profile held back never reaches the
        // server. Refusals may come back in the result or as an exception, and both end in the
        // same box.
        refus.Noter(Service(FBase)->SupprimerTableau(
            TypeTableauNumeros(supprimes.begin(), supprimes.end()), OOT_ContinuerSiErreur));
    } catch (const std::exception& e) {
        refus.Noter(e);
    }
    refus.Afficher(Titre());
    return true;
}

std::vector<std::uint32_t> TReglesProfilsUtilisateurs::ATransformer(
    const std::vector<std::uint32_t>& ASelection) {
    std::vector<std::uint32_t> profils;
    // Assigned users are not checked here because the target kind is not chosen yet; Transformer
    // does it once it is known.
    for (const std::uint32_t n : ASelection)
        if (Profil(n) && !EstDernierAdministration(n)) profils.push_back(n);
    if (profils.empty())
        I_MessageSimple::AfficherInformation(
            R(FicheProfilsUtilisateurs_RS_ToujoursUnAdministration), Titre());
    return profils;
}

// Expects the list given by ATransformer, as the last administration profile is not tested again
// here. Unlike ChangerGenre, a profile already of the chosen kind is sent as well and gets its
// default rights back.
void TReglesProfilsUtilisateurs::Transformer(const std::vector<std::uint32_t>& AProfils,
                                             TypeGenreAutorisation AGenre) {
    TRefus refus;
    for (const std::uint32_t n : AProfils) {
        if (!Profil(n)) continue;
        if (AGenre == GA_Admin && Profil(n)->Autorisations != GA_Admin && AvecUtilisateurs(n)) {
            // Built but not thrown: the local refusal joins the server's in one box, and the loop
            // goes on.
            refus.Noter(Exception(R(FicheProfilsUtilisateurs_RS_EnleverUtilisateurs)));
            continue;
        }
        // The try is inside the loop, so a profile the server refuses does not stop the next ones.
        try {
            Service(FBase)->ModifierAutorisation(n, AGenre);
            Service(FBase)->ModifierDroitsTousGenresClientMetier(n, DroitsParDefaut(AGenre));
        } catch (const std::exception& e) {
            refus.Noter(e);
        }
    }
    refus.Afficher(Titre());
}

std::vector<std::uint32_t> TReglesProfilsUtilisateurs::Dupliquer(
    const std::vector<std::uint32_t>& ASelection) {
    if (ASelection.empty() ||
        I_MessageSimple::DemanderConfirmation(R(FicheProfilsUtilisateurs_RS_ConfirmerDuplication),
                                              String{}) != kResultatOui)
        return {};
    TRefus refus;
    TypeTableauNumeros copies;
    try {
        refus.Noter(Service(FBase)->DupliquerTableau(
            TypeTableauNumeros(ASelection.begin(), ASelection.end()), copies,
            OOT_ContinuerSiErreur));
    } catch (const std::exception& e) {
        refus.Noter(e);
        // The call may have filled part of the list before failing; it is emptied so that no
        // number is returned after an exception.
        copies.clear();
    }
    refus.Afficher(Titre());
    return std::vector<std::uint32_t>(copies.begin(), copies.end());
}

std::vector<std::uint32_t> TReglesProfilsUtilisateurs::SelectionDeMemeGenre(
    const std::vector<std::uint32_t>& AProfils, bool& AMelanges) const {
    AMelanges = false;
    std::vector<std::uint32_t> selection;
    const TypeGroupeUtilisateurs* precedent = nullptr;
    for (const std::uint32_t n : AProfils) {
        const TypeGroupeUtilisateurs* profil = Profil(n);
        if (!profil) continue;
        // Comparing with the previous profile is enough: as long as no pair differs, all have the
        // kind of the first one.
        if (precedent && precedent->Autorisations != profil->Autorisations) {
            AMelanges = true;
            return {};
        }
        precedent = profil;
        if (std::find(selection.begin(), selection.end(), n) == selection.end())
            selection.push_back(n);
    }
    // The result is in order of number whatever the order of the rows: {5, 3, 5} of one kind gives
    // {3, 5}.
    std::sort(selection.begin(), selection.end());
    return selection;
}

TypeEtatDeconnexionProfils TReglesProfilsUtilisateurs::EtatDeconnexion(
    const std::vector<std::uint32_t>& ASelection) const {
    TypeEtatDeconnexionProfils etat;
    const TypeGroupeUtilisateurs* premier = nullptr;
    bool melange = false, delaisDifferents = false;
    for (const std::uint32_t n : ASelection) {
        const TypeGroupeUtilisateurs* profil = Profil(n);
        if (!profil) continue;
        // The first profile still in the table is the reference the others are compared with. When
        // there is none, the structure's defaults are returned: unticked, entry disabled, no text.
        if (!premier) {
            premier = profil;
            continue;
        }
        melange = melange || profil->DeconnexionAuto != premier->DeconnexionAuto;
        delaisDifferents =
            delaisDifferents || profil->DelaiDeconnexion != premier->DelaiDeconnexion;
    }
    if (!premier) return etat;
    etat.Etat = melange ? cbGrayed : premier->DeconnexionAuto ? cbChecked : cbUnchecked;
    etat.DelaiActif = etat.Etat == cbChecked;
    // Delays are held in seconds and shown in whole minutes, rounded down: 600 gives "10", 90
    // gives "1". Two ticked profiles at 600 and 900 keep the box ticked and the entry enabled,
    // with "xxx" as its text.
    etat.Delai = delaisDifferents ? R(FicheProfilsUtilisateurs_RS_DelaisDifferents)
                                  : EnTexte(premier->DelaiDeconnexion / 60);
    return etat;
}

void TReglesProfilsUtilisateurs::ActiverDeconnexion(const std::vector<std::uint32_t>& ASelection,
                                                    bool AActive) {
    TRefus refus;
    for (const std::uint32_t n : ASelection) {
        const TypeGroupeUtilisateurs* profil = Profil(n);
        if (!profil) continue;
        try {
            // The stored delay is already in the seconds the service takes, so it goes back
            // unconverted. It has to be sent along because one call sets both options.
            Service(FBase)->ModifierOptionsDeconnexionAutomatique(
                n, AActive, static_cast<std::int32_t>(profil->DelaiDeconnexion));
        } catch (const std::exception& e) {
            refus.Noter(e);
        }
    }
    refus.Afficher(Titre());
}

bool TReglesProfilsUtilisateurs::DefinirDelai(const std::vector<std::uint32_t>& ASelection,
                                              int AMinutes) {
    // The bound is checked before the multiplication below; the largest value sent is 9999 * 60 =
    // 599940 seconds.
    if (AMinutes < 0 || AMinutes > kDelaiMaximum) return false;
    const TypeGroupeUtilisateurs* premier = nullptr;
    for (const std::uint32_t n : ASelection)
        if ((premier = Profil(n)) != nullptr) break;
    if (!premier) return false;
    // Read once before anything is sent. EtatDeconnexion sets DelaiActif only when all the
    // profiles disconnect, and in that case the first one's state is everyone's.
    const bool active = premier->DeconnexionAuto;
    TRefus refus;
    // Here the try surrounds the loop, unlike in ActiverDeconnexion: profiles sent before a
    // refusal keep the new delay, and those after it are not sent.
    try {
        for (const std::uint32_t n : ASelection)
            if (Profil(n))
                Service(FBase)->ModifierOptionsDeconnexionAutomatique(n, active, AMinutes * 60);
    } catch (const std::exception& e) {
        // The first refusal ends the loop.
        refus.Noter(e);
    }
    refus.Afficher(Titre());
    return true;
}

}  // namespace vx
