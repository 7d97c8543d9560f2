/*
 * Edits the ServeurSecondaire table of the users database held by the base class, which supplies
 * the table access, the transaction and the armed refusals. A setting change goes through
 * Modifier, which takes the calling method's name, looks for a refusal, then opens the transaction
 * and hands the stored article to a small lambda. Creations and deletions open their transaction
 * directly and look for no refusal. The short forms, Creer and Supprimer, delegate to the fuller
 * ones and open no transaction of their own.
 */
#include "testing/serveur_essai/utilisateurs/services/ServiceServeurSecondaireEssai.h"

namespace vx::essai {

// The template can be defined in this .cpp because its callers, all members of this class, are
// here too. AChanger receives the article by reference and sets just the fields it is concerned
// with; the others keep their values.
template <class F>
void TServiceServeurSecondaireEssai::Modifier(StringView AMethode, std::uint32_t ANumero,
                                              F AChanger) {
    // Before the transaction: an armed refusal leaves without the table having been touched. It is
    // looked up under AMethode, so the literal each caller passes must stay equal to its method's
    // name, or a test's refusal would no longer match.
    VerifierAppel(AMethode);
    Executer([&] { ModifierArticle(B().ServeurSecondaire, ANumero, AChanger); });
}

void TServiceServeurSecondaireEssai::Creer(std::uint32_t AServeur,
                                           TypeGenreServeurSecondaire AGenre,
                                           const String& ANomPublie, const String& ARacine,
                                           std::uint32_t& ANumeroCree) {
    // The text form of the GUID is needed here, since the article keeps its GUID as a String.
    CreerAvecGUID(AServeur, NouveauGuidTexte(), AGenre, ANomPublie, ARacine, ANumeroCree);
}

void TServiceServeurSecondaireEssai::CreerAvecGUID(std::uint32_t AServeur, const String& AGUID,
                                                   TypeGenreServeurSecondaire AGenre,
                                                   const String& ANomPublie, const String& ARacine,
                                                   std::uint32_t& ANumeroCree) {
    Executer([&] {
        // The fields are filled before CreerArticle returns the number. Settings not set here,
        // such as the addresses and ports, keep what a new article starts with until a Modifier*
        // call.
        ANumeroCree = CreerArticle(B().ServeurSecondaire, [&](TypeServeurSecondaire& s) {
            s.GUID = AGUID;
            s.NomPublie = ANomPublie;
            s.Genre = AGenre;
            s.NumeroServeurDonnees = AServeur;
            s.ParametresPublication.Racine = ARacine;
        });
    });
}

void TServiceServeurSecondaireEssai::ModifierNomPublie(std::uint32_t N, const String& A) {
    Modifier(u"ModifierNomPublie", N, [&](TypeServeurSecondaire& s) { s.NomPublie = A; });
}

void TServiceServeurSecondaireEssai::ModifierAdresseIpEcouteDonnees(std::uint32_t N,
                                                                    const String& A) {
    Modifier(u"ModifierAdresseIpEcouteDonnees", N,
             [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdresseIPEcoute = A; });
}

void TServiceServeurSecondaireEssai::ModifierPortTcpEcouteDonnees(std::uint32_t N,
                                                                  std::uint16_t A) {
    Modifier(u"ModifierPortTcpEcouteDonnees", N,
             [&](TypeServeurSecondaire& s) { s.ParametresPublication.PortTcpEcoute = A; });
}

void TServiceServeurSecondaireEssai::ModifierAdresseIpEcouteAdminDonnees(std::uint32_t N,
                                                                         const String& A) {
    Modifier(u"ModifierAdresseIpEcouteAdminDonnees", N,
             [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdresseIPEcouteAdmin = A; });
}

void TServiceServeurSecondaireEssai::ModifierPortTcpEcouteAdminDonnees(std::uint32_t N,
                                                                       std::uint16_t A) {
    // The field is PortTcpAdmin, without the "Ecoute" that its address counterpart
    // AdresseIPEcouteAdmin carries.
    Modifier(u"ModifierPortTcpEcouteAdminDonnees", N,
             [&](TypeServeurSecondaire& s) { s.ParametresPublication.PortTcpAdmin = A; });
}

void TServiceServeurSecondaireEssai::ModifierChiffre(std::uint32_t N, bool A) {
    Modifier(u"ModifierChiffre", N,
             [&](TypeServeurSecondaire& s) { s.ParametresPublication.Chiffre = A; });
}

void TServiceServeurSecondaireEssai::ModifierRacine(std::uint32_t N, const String& A) {
    Modifier(u"ModifierRacine", N,
             [&](TypeServeurSecondaire& s) { s.ParametresPublication.Racine = A; });
}

void TServiceServeurSecondaireEssai::ModifierAdressesIpLocalesDonnees(std::uint32_t N,
                                                                      const TypeTableauChaines& A) {
    // The list given replaces the stored one whole: with one address stored, passing two others
    // leaves those two.
    Modifier(u"ModifierAdressesIpLocalesDonnees", N,
             [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdressesIPLocale = A; });
}

void TServiceServeurSecondaireEssai::ModifierNomMachineLocaleDonnees(std::uint32_t N,
                                                                     const String& A) {
    Modifier(u"ModifierNomMachineLocaleDonnees", N,
             [&](TypeServeurSecondaire& s) { s.ParametresPublication.NomMachineLocal = A; });
}

void TServiceServeurSecondaireEssai::ModifierUrlPubliqueDonnees(std::uint32_t N, const String& A) {
    // The text is stored as given in AdressePublique; no port is taken out of it, PortTcpPublic
    // being set by its own method.
    Modifier(u"ModifierUrlPubliqueDonnees", N,
             [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdressePublique = A; });
}

void TServiceServeurSecondaireEssai::ModifierPortTcpPublicDonnees(std::uint32_t N,
                                                                  std::uint16_t A) {
    Modifier(u"ModifierPortTcpPublicDonnees", N,
             [&](TypeServeurSecondaire& s) { s.ParametresPublication.PortTcpPublic = A; });
}

void TServiceServeurSecondaireEssai::SupprimerAssociationPosteHote(std::uint32_t N) {
    // Both fields are emptied in one change, so that the article is not left with a machine name
    // but no addresses, or the reverse. The public and listening settings stay.
    Modifier(u"SupprimerAssociationPosteHote", N, [](TypeServeurSecondaire& s) {
        s.ParametresPublication.AdressesIPLocale.clear();
        s.ParametresPublication.NomMachineLocal.clear();
    });
}

void TServiceServeurSecondaireEssai::Supprimer(std::uint32_t N) {
    SupprimerTableau({N});
}

void TServiceServeurSecondaireEssai::SupprimerTableau(const TypeTableauNumeros& ANumeros) {
    Executer([&] { SupprimerArticles(B().ServeurSecondaire, ANumeros); });
}

}  // namespace vx::essai
