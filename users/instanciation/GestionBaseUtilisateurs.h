#pragma once
// TGestionBaseUtilisateurs: holds one users database (a base and its
// engine) for its owner. It has the pair made by an instanciator and frees
// it, announcing both on the application's global events; it moves the
// database to and from a stream (how the console receives a server's
// users database), and, when it is given a file, opens, locks, backs up,
// saves, replaces and imports the profiles file (".xprofils").
//
// Stream form (EcrireDansFlux / LireDepuisFlux), binary formatter, UTF-8:
//   the base as the engine writes it, preceded by its length
//   | the servers' run-time state block (data servers, then secondary
//     servers)
//   | 27 Integers, all 0 (three blocks of 7, 10 and 10, kept for the peers
//     that read them)
//
// Opening a profiles file never loses one: an unreadable file is copied
// beside itself under a name of its own (the local time, then a counter
// when that name is taken) before a new file replaces it, and when that
// copy fails the file is left as it is and the opening fails. Failures
// that are answered rather than raised (a save, a reading's messages) are
// traced (TraceBaseUtilisateurs.h).
//
// Everything runs on the owner's thread (the UI thread).

#include <cstdint>
#include <vector>

#include "application/dossiers/I_DossierSpecial.h"
#include "database/instanciation/InstanciateurBase.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/fichiers/FichierReseau.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

VX_RESOURCESTRING(ImplGestionBaseUtilisateurs_RS_FichierEnLectureSeule_S,
                  u"Le fichier %s est en lecture seule.");
VX_RESOURCESTRING(ImplGestionBaseUtilisateurs_RS_FichierEnCoursDUtilisation_S,
                  u"Le fichier %s est en cours d'utilisation.");
VX_RESOURCESTRING(ImplGestionBaseUtilisateurs_RS_PasDeDroitsEcriture_S,
                  u"Vous ne possédez pas les droits permettant d'écrire le fichier %s");
VX_RESOURCESTRING(ImplGestionBaseUtilisateurs_RS_LectureImpossible_SS,
                  u"Lecture de la base utilisateurs %s impossible (%s)");
VX_RESOURCESTRING(ImplGestionBaseUtilisateurs_RS_ErreurRelecture,
                  u"Erreur relecture fichier profils suite à remplacement");
VX_RESOURCESTRING(ImplGestionBaseUtilisateurs_RS_SauvegardeImpossible_SS,
                  u"Copie de sauvegarde du fichier %s impossible (%s) : le fichier est laissé "
                  u"tel quel.");
VX_RESOURCESTRING(ImplGestionBaseUtilisateurs_RS_EnregistrementImpossible,
                  u"Enregistrement de la base utilisateurs");
VX_RESOURCESTRING(ImplGestionBaseUtilisateurs_RS_ImportImpossible,
                  u"Import d'un fichier dans la base utilisateurs");

inline constexpr Char kExtensionFichierProfils[] = u".xprofils";

// Receives the outcome of an attempt to lock a file.
class IGestionResultatVerrouillageFichier : public IInterface {
public:
    static constexpr TGUID IID = Guid("{07A57DA9-114D-4937-9740-AE1461CDF69C}");
    // Raises EExceptionVerrouillageFichier when the lock was refused.
    virtual void TraiterResultatVerrouillage(std::int32_t AValeur1, std::int32_t AValeur2,
                                             bool ASucces, const String& ANomFichier) = 0;
    virtual void Operation2() = 0;
};

// The lock refused on a profiles file, said as the user needs it: read
// only, in use, or not writable.
class TGestionnaireResultatVerrouillageFichierUTI
    : public Implements<TObjetInterfacable, IGestionResultatVerrouillageFichier> {
public:
    void TraiterResultatVerrouillage(std::int32_t AValeur1, std::int32_t AValeur2, bool ASucces,
                                     const String& ANomFichier) override;
    void Operation2() override {}
};

// Told that the profiles file is about to be replaced (before the new file
// is read).
class INotificationRemplacementBaseUtilisateurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3E0C9A57-7B21-4D6E-9F48-B2A51C06E7D3}");
    virtual void SurRemplacementBaseUtilisateurs() = 0;
};

class TGestionBaseUtilisateurs
    : public Implements<TObjetInterfacable, IGestionNetBaseUtilisateurs> {
public:
    // ANomFichier and ADossierSpecial together give the profiles file, in
    // the application's data folder; otherwise there is none. The pair is
    // made by CreerBase, not here.
    TGestionBaseUtilisateurs(RefPtr<IInformationApplication> AInformationApplication,
                             RefPtr<IInstanciateurBase> AInstanciateur,
                             TGestionnaireInvocateursMultiples* AGestionEvenements,
                             RefPtr<INotificationRemplacementBaseUtilisateurs> ANotification,
                             RefPtr<IDossierSpecial> ADossierSpecial, const String& ANomFichier,
                             bool ALectureSeule);

    // --- IGestionBaseUtilisateurs ---------------------------------------------------------
    RefPtr<IInformationApplication> GetInformationApplication() override {
        return FInformationApplication;
    }
    TBaseXiUTI* GetBaseUTI() override { return FPaire.Base.get(); }
    bool GetBaseSecondaireCreee() override { return FBaseSecondaireCreee; }
    bool GetLectureSeule() override { return FLectureSeule; }

    // --- IGestionNetBaseUtilisateurs ------------------------------------------------------
    TNetBaseUTI* GetNetBaseUTI() override { return FPaire.NetBase.get(); }
    String GetCheminFichier() override { return FCheminFichier; }
    void SetCheminFichier(const String& AChemin) override { FCheminFichier = AChemin; }
    TGestionnaireInvocateursMultiples* GetGestionEvenements() override {
        return FGestionEvenements;
    }
    // A new pair (base number 0), announced. The former one is not freed:
    // callers free it first.
    void CreerBase() override;
    // Announces the release (with nil values when there is no pair), then
    // frees the engine and the base.
    void LibererBase() override;
    std::unique_ptr<TBaseXiUTI> DetacherBase() override;
    // A pair of base number 1 for the caller; the manager's own is untouched.
    void CreerBaseSecondaire(TPaireBaseUTI& APaire) override;
    // TypeResultatOuvertureBaseUtilisateurs.
    std::uint8_t Ouvrir(bool AVerifierEnregistrement, bool ACommeExemple,
                        bool AOptionLecture) override;
    void EcrireDansFlux(TStream& AFlux) override;
    // Reads from the start of the stream, wherever its position is.
    void LireDepuisFlux(TStream& AFlux) override;
    // The file given replaces the profiles file when it can be read (its
    // bytes, written whole), then the profiles file is opened again; raises
    // the reading's message, or when the reopening does not read it.
    bool Remplacer(const String& ACheminNouveauFichier) override;
    // Merges the file into the server's users database; False, traced, on
    // failure.
    bool ImporterFichier(const String& AChemin) override;
    // True when there was nothing to save or the save succeeded.
    bool Enregistrer() override;
    TStream* GetFluxFormateur() override;

    // The reading of a profiles file: 0 read, 1 lock refused, 2 failed
    // (AMessage says why).
    std::uint8_t LireFichier(const String& AChemin, bool AOptionLecture,
                             const std::vector<TypeModeOuvertureFichier>& AModes, String& AMessage);
    // A new profiles file at the file path; False with AMessage on failure.
    bool CreerFichier(bool ACommeExemple, String& AMessage);
    // Copies the profiles file beside itself under a name no other file
    // has; False with AMessage when the copy could not be made.
    bool SauvegarderFichier(String& AMessage);

protected:
    ~TGestionBaseUtilisateurs() override;

private:
    // Raises EExceptionVerrouillageFichier when AChemin exists and cannot
    // be locked for writing.
    void ControlerVerrouillage(const String& AChemin);
    void AfficherMessage(const String& AMessage);

    RefPtr<IInformationApplication> FInformationApplication;
    RefPtr<IInstanciateurBase> FInstanciateur;
    String FCheminFichier;
    bool FBaseSecondaireCreee = false;
    bool FLectureSeule;
    TPaireBaseUTI FPaire;
    TGestionnaireInvocateursMultiples* FGestionEvenements;  // not owned; may be nil
    RefPtr<INotificationRemplacementBaseUtilisateurs> FNotificationRemplacement;
    RefPtr<IGestionResultatVerrouillageFichier> FResultatVerrouillage;
};

}  // namespace vx
