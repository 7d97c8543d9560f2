#pragma once
// The list of the product's servers and executables installed on this
// machine, "ListeServeursAdministrables.xml", shared with the product's
// server and installation programs (which add and update the entries).
// The console reads it to offer the local servers, drops the entries whose
// executable is gone, and removes a server's entry when asked. The
// product's servers announce themselves in it through the two writers.
//
// The whole read-clean-write cycle holds the component mutex
// "Global\<name><kind><major><minor><country>", which the product's other
// programs take to change the list; the wait is bounded and a list held
// too long raises naming the file.
//
// An executable that cannot be found on a network file system may only be
// out of reach for a while: its entry is left out of the answer but kept
// in the file. Entries are removed only for executables missing from a
// local file system.

#include <optional>
#include <vector>

#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "foundation/objects/TObject.h"
#include "platform/synchronisation/MutexNomme.h"

namespace vx {

inline constexpr const char16_t* kFichierServeursAdministrables =
    u"ListeServeursAdministrables.xml";

struct TypeInfosServeurAdministre {
    String NomTubeNomme;
    String Nom;
    String Descriptif;
    String IdentifiantServiceWindows;
    String CheminCompletExe;
    TypeVersion Version;
    // Empty when the file names no known value.
    std::optional<TypePlateforme> Plateforme;
    std::optional<TypePaysDistribution> PaysDistribution;
    String GUID;
};

struct TypeInfosExecutable {
    String CheminCompletExe;
    TypeVersion Version;
    std::optional<TypePlateforme> Plateforme;
    std::optional<TypePaysDistribution> PaysDistribution;
};

struct TypeInfosServeurs {
    std::vector<TypeInfosExecutable> InfosExecutables;
    std::vector<TypeInfosServeurAdministre> InfosServeursSignales;
};

// The name of a platform in the list ("win32", "win64", "osx64", "linux64"),
// and back.
String NomPlateforme(TypePlateforme APlateforme);
std::optional<TypePlateforme> PlateformeDepuisNom(StringView ANom);

class TPersistanceInfosServeursAdministres : public TObject {
public:
    // How long the component mutex is waited for.
    static constexpr std::uint32_t kDelaiVerrouMs = 30000;

    // AIDComposant: the application name used in the folder (the console's
    // kind code).
    TPersistanceInfosServeursAdministres(IInformationApplication* AInformationApplication,
                                         IDossierSpecial* ADossierSpecial, StringView AIDComposant);

    TypeInfosServeurs GetInfosServeursAdministres();
    // True when the first server with that service identifier was removed
    // and the file written.
    bool SupprimerServeur(StringView AIdentifiantServiceWindows);
    // Adds the entry, or replaces the one with the same service identifier
    // (an executable: the same path). False when the file could not be
    // written.
    bool EnregistrerServeur(const TypeInfosServeurAdministre& AServeur);
    bool EnregistrerExecutable(const TypeInfosExecutable& AExecutable);

    const String& GetNomFichier() const { return FNomFichier; }
    const plateforme::MutexNomme& GetMutex() const { return FMutex; }

private:
    // Raises, naming the file, when the mutex could not be had in time.
    void VerifierPris(const plateforme::GardeMutexNomme& AGarde) const;
    // Under the mutex: the element AElement of section ASection whose
    // AClef text is AValeurClef, emptied (made when there is none), filled
    // by AEcrire, and the file written.
    template <class FEcrire>
    bool Enregistrer(const char16_t* ASection, const char16_t* AElement, const char16_t* AClef,
                     StringView AValeurClef, FEcrire AEcrire);

    RefPtr<IInformationApplication> FInformationApplication;
    String FNomFichier;
    plateforme::MutexNomme FMutex;
};

// "Global\%s%s%d%d%s": the identity's name, the component, the first two
// version numbers and the country code.
String NomMutexComposant(IInformationApplication* AInformation, StringView AIDComposant);

}  // namespace vx
