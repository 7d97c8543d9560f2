#pragma once
// The users of the users-database benchmarks and the manager they go
// through: one fixed pair of base ciphers, a manager with no peer nor
// events, and a base's worth of distinct users made once before the
// timings (distinct logins and names, the login enciphered as the table
// keeps it, a personalised password whose salted SHA-256 digest is
// computed once per user, an enciphered e-mail address and mobile number).

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/chiffrement/ImplGestionSecretChiffrementSymetriqueBaseProduit.h"
#include "users/base/BaseXiUTI.h"
#include "users/instanciation/GestionBaseUtilisateurs.h"
#include "users/instanciation/InstanciateurBaseUTI.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx::bench {

namespace fs = std::filesystem;

// The asymmetric side of the databases' secret, which the server holds for
// the console: here one fixed pair of AES ciphers, normal and sensitive,
// so that a base read back deciphers what another base wrote. The client
// block is a tag that stands for that pair.
class TGestionAsymBench
    : public Implements<TObjetInterfacable, IGestionChiffrementAsymSecretChiffrementSymetrique> {
public:
    void ParametresGeneration(bool& AGenerationAutorisee, std::uint32_t& AAgeMaxCles) override {
        AGenerationAutorisee = false;
        AAgeMaxCles = 0;
    }
    void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles&, std::int32_t,
                                            TypeStrategieCertificatChiffrement, TypeEmpreinteSha1&,
                                            TypeTableauChiffreurs& AChiffreurs, Octets& ABlocClient,
                                            Octets& ABlocSAV) override {
        AChiffreurs = Chiffreurs();
        ABlocClient = Octets{'B', 'E', 'N', 'C', 'H'};
        ABlocSAV.clear();
    }
    void DechiffrerBlocClient(std::int32_t, const TypeEmpreinteSha256&, const Octets&,
                              const TypeTableauTailleCles&, std::int32_t, TypeEmpreinteSha1&,
                              TDateTime& ADateGenerationCles,
                              TypeTableauChiffreurs& AChiffreurs) override {
        ADateGenerationCles = 0;
        AChiffreurs = Chiffreurs();
    }
    void DechiffrerBlocSAV(std::int32_t, const Octets&, const TypeTableauTailleCles&, std::int32_t,
                           TypeTableauChiffreurs& AChiffreurs) override {
        AChiffreurs = Chiffreurs();
    }
    Octets ChiffrerBlocSAVDureeLimitee(const Octets& ABlocClient, const TypeTableauTailleCles&,
                                       std::int32_t, TDateTime) override {
        return ABlocClient;
    }
    Octets ChiffrerBlocClient(TypeStrategieCertificatChiffrement, const Octets& ABlocClient,
                              const Octets&, const TypeTableauTailleCles&, std::int32_t,
                              TypeEmpreinteSha1&) override {
        return ABlocClient;
    }
    bool StrategieNecessiteRechiffrement(const TypeEmpreinteSha1&,
                                         TypeStrategieCertificatChiffrement) override {
        return false;
    }
    bool EstDansUnContexteEmploye() override { return false; }

private:
    static TypeTableauChiffreurs Chiffreurs() {
        static const TypeTableauChiffreurs chiffreurs = {
            CreerChiffreurAES(Octets(kTaillesClesBase[0], 1), Octets(kTailleVecteurBase, 2)),
            CreerChiffreurAES(Octets(kTaillesClesBase[1], 3), Octets(kTailleVecteurBase, 4))};
        return chiffreurs;
    }
};

inline const PGestionChiffrementAsym& GestionAsym() {
    static const PGestionChiffrementAsym gestion = Creer<TGestionAsymBench>();
    return gestion;
}

// A base's cipher with a new secret (the same ciphers every time).
inline PChiffreurBase NouveauChiffreur() {
    PChiffreurBase chiffreur = Creer<TChiffreurBase>();
    chiffreur->AffecterGestionSecret(
        TGestionSecretChiffrementSymetrique::CreateNouveau(GestionAsym(), SCC_CertificatConfigure));
    return chiffreur;
}

// The cipher the users are made and checked with, outside any base.
inline IFournisseurChiffreurs* Fournisseur() {
    static const PChiffreurBase chiffreur = NouveauChiffreur();
    return Supports<IFournisseurChiffreurs>(chiffreur.get()).get();
}

// A manager with no peer nor events. Each new base gets a new secret, as a
// new base would; reading a file gives it the file's.
inline RefPtr<TGestionBaseUtilisateurs> NouveauGestionnaire(const fs::path& AFichier) {
    RefPtr<IInstanciateurBase> instanciateur(Creer<TInstanciateurBaseUTIOVClient>(
        nullptr, nullptr, nullptr, nullptr, GestionAsym(), 2, nullptr,
        kMasqueInterlocuteurAdministrationUtilisateurs, [](TBaseXiUTI* ABase, TNetBaseUTI*) {
            ABase->GetChiffreurBase()->AffecterGestionSecret(
                TGestionSecretChiffrementSymetrique::CreateNouveau(GestionAsym(),
                                                                   SCC_CertificatConfigure));
        }));
    RefPtr<TGestionBaseUtilisateurs> gestion = Creer<TGestionBaseUtilisateurs>(
        nullptr, instanciateur, nullptr, nullptr, nullptr, String(), false);
    if (!AFichier.empty()) gestion->SetCheminFichier(Utf8VersUtf16(AFichier.string()));
    gestion->CreerBase();
    return gestion;
}

// --- The users ---------------------------------------------------------------------------

inline const char16_t* const kNoms[] = {
    u"Martin", u"Bernard", u"Dubois",   u"Thomas", u"Robert",  u"Richard", u"Petit",
    u"Durand", u"Leroy",   u"Moreau",   u"Simon",  u"Laurent", u"Lefèvre", u"Michel",
    u"Garcia", u"David",   u"Bertrand", u"Roux",   u"Vincent", u"Fournier"};
inline const char16_t* const kPrenoms[] = {u"Léa",    u"Hugo",   u"Chloé", u"Louis",   u"Emma",
                                           u"Jules",  u"Inès",   u"Adam",  u"Jade",    u"Raphaël",
                                           u"Manon",  u"Arthur", u"Zoé",   u"Gabriel", u"Anaïs",
                                           u"Nathan", u"Élise",  u"Paul",  u"Camille", u"Noé"};

// The users to create, defaults from the table then their own values, for
// a base of ANombre users.
inline std::vector<TypeUtilisateur> CreerUtilisateurs(int ANombre) {
    RefPtr<TGestionBaseUtilisateurs> gestion = NouveauGestionnaire({});
    TXiUtilisateur& table = *gestion->GetBaseUTI()->Utilisateur;
    std::vector<TypeUtilisateur> u(ANombre);
    for (int i = 0; i < ANombre; ++i) {
        TypeUtilisateur& r = u[i];
        table.RemplirValeursParDefaut(r);
        const String n = Utf8VersUtf16(std::to_string(i));
        // The surnames are distinct through their number; the first names
        // repeat, so that the pair is what is unique.
        r.Nom = String(kNoms[i % 20]) + u"-" + n;
        r.Prenom = kPrenoms[(i / 20) % 20];
        r.Civilite = i % 2 ? u"M." : u"Mme";
        r.SecretAuthentification.Login =
            TypeLoginChiffre::Create(String(kPrenoms[(i / 20) % 20]) + u"." + r.Nom);
        r.SecretAuthentification.AffecterMotDePassePersonnalise(
            TypeMotDePasseChiffre::Create(u"Mdp!" + n + u"-secret"));
        r.Email =
            CreerChaineChiffreeSensible(u"utilisateur" + n + u"@exemple.fr", Fournisseur(), false);
        r.TelephonePortable.SetNumero(u"06" + Utf8VersUtf16(std::to_string(10000000 + i)),
                                      Fournisseur());
    }
    gestion->LibererBase();
    return u;
}

}  // namespace vx::bench
