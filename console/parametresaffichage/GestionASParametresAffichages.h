#pragma once
// The display settings of the controller entity's users screens: the
// column layouts of the users list and of the list of backups and
// archives, and how the users list is grouped. They live in memory while
// the console runs and are kept in two sections of the console's settings
// file, "ParamsAffListeUtilisateurs" and "ParamsAffListeSauvergardes" (the
// second name is spelt as the files already hold it).
//
// Widths are stored in pixels together with the resolution they were
// taken at, and read back converted to the screen's resolution now. A
// value of the file that is not a number counts as absent: the default is
// used and the rest of the file is still read.
//
// The users tab reads the file once, when its frame is first built
// (ChargerSiNecessaire), and writes it each time the frame goes (Sauver).
//
// TFabriqueParametresAffichageOV is the factory the program registers in
// the process-wide dictionary of extensions; the controller entity asks it
// for its settings while it is built. UI thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "console/parametresaffichage/I_FabriqueParametresAffichage.h"
#include "console/parametresaffichage/ParametresListeUtilisateurs.h"
#include "console/parametresaffichage/PersonnalisationsUtilisateurASOV.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "users/affichage/Type_ColonneUtilisateurs.h"

namespace vx {

class TEntiteAdministrable;

// The layout names of the two lists.
inline constexpr char16_t kNomColonnesListeUtilisateurs[] = u"ListeUtilisateurs";
inline constexpr char16_t kNomColonnesSauvegardesEtArchives[] =
    u"{35E21361-99BD-4A3E-85A1-B99117D7A009}";

// The element naming a users-list column in the file, and its key in the
// layout. They differ for a family column only: "ColUtilisateurFamille12"
// in the file, "ColUtilisateurFamille/12" in the layout.
String NomElementColonneUtilisateurs(TypeColonneUtilisateurs AColonne);
String NomElementColonneFamille(std::uint32_t AIdentFamille);
String CleColonneFamille(std::uint32_t AIdentFamille);

// The 37 columns of the list of backups and archives, in order.
inline constexpr int kNombreColonnesSauvegardesEtArchives = 37;
String NomColonneSauvegardesEtArchives(int AColonne);
int LargeurParDefautSauvegardesEtArchives(int AColonne);

class TGestionASParametresAffichage : public Implements<TObjetInterfacable, IParametresAffichage> {
    VX_CLASSE(TGestionASParametresAffichage, TObjetInterfacable)

public:
    // The screen's resolution now (dots per inch).
    using FonctionDPI = std::function<int()>;

    // Registers itself as AEntite's extension, which owns it from then on.
    // Without APersistance nothing is read or written. ADPI: the window
    // layer's resolution when empty.
    TGestionASParametresAffichage(TEntiteAdministrable* AEntite,
                                  RefPtr<IGestionBaseUtilisateurs> ABaseUtilisateurs,
                                  RefPtr<IPersistanceParametresApplicatif> APersistance,
                                  FonctionDPI ADPI = {});
    ~TGestionASParametresAffichage() override;

    // Reads the file the first time only.
    void ChargerSiNecessaire();
    // Writes both sections, then the file.
    void Sauver();
    void LibererParametresListe() override;

    TPersonnalisationsUtilisateurASOV& Personnalisations() { return *FPersonnalisations; }
    // Nil once freed.
    TParametresListeUtilisateurs* ParametresListe() const { return FParametresListe; }
    bool Charge() const { return FCharge; }

private:
    void Charger();
    void Ecrire();
    void LireColonne(IDOMNode* AListe, bool AAvecDPI, std::int32_t ADPIFichier,
                     const String& ANomElement, IPersistanceColonnes* AColonnes, const String& ACle,
                     int ALargeurParDefaut, bool ATrie);
    void EcrireColonne(IDOMNode* AListe, const String& ANomElement, IPersistanceColonnes* AColonnes,
                       const String& ACle);
    int DPICourant() const;

    RefPtr<IPersistanceParametresApplicatif> FPersistance;
    TEntiteAdministrable* FEntite;
    std::unique_ptr<TPersonnalisationsUtilisateurASOV> FPersonnalisations;
    TParametresListeUtilisateurs* FParametresListe;
    bool FCharge = false;
    RefPtr<IGestionBaseUtilisateurs> FBaseUtilisateurs;
    FonctionDPI FDPI;
};

class TFabriqueParametresAffichageOV
    : public Implements<TObjetInterfacable, IFabriqueParametresAffichage> {
    VX_CLASSE(TFabriqueParametresAffichageOV, TObjetInterfacable)

public:
    explicit TFabriqueParametresAffichageOV(TGestionASParametresAffichage::FonctionDPI ADPI = {});
    RefPtr<IParametresAffichage> CreerParametresAffichage(
        TEntiteAdministrable* AEntite, const RefPtr<IGestionBaseUtilisateurs>& ABaseUtilisateurs,
        const RefPtr<IPersistanceParametresApplicatif>& APersistance) override;

private:
    TGestionASParametresAffichage::FonctionDPI FDPI;
};

}  // namespace vx
