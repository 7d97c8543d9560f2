#include "database/ouverture/NetFichier.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "database/commandes/CommandeModification.h"
#include "database/donnees/CustomNetDonnee.h"
#include "database/exceptions/AbandonLecture.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/fichier/NetDatabaseFormatter.h"
#include "database/fichier/NetFormatter.h"
#include "database/netbase/NetBase.h"
#include "database/ouverture/DuplicateurFichierNetBase.h"
#include "database/ouverture/FichierReprise.h"
#include "database/ouverture/RepriseOuverture.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/TraceSimple.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "invocation/erreurs/Erreur.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/fichiers/Fichiers.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/fichiers/FichierReseau.h"
#include "serialisation/fichiers/FluxFichierPartage.h"
#include "serialisation/formatters/IBinaryFormatter.h"

namespace vx {

namespace pf = plateforme;

namespace {

constexpr std::int64_t kTamponCopie = TBinaryFormatter::kTailleTamponCopie;

RefPtr<IResultat> Erreur(const String& AMessage) {
    return RefPtr<IResultat>(Creer<TErreur>(AMessage));
}

String Texte(const ChaineRessource& ARes, ArgsFormat AArgs = {}) {
    return Format(ChargerChaineRessource(ARes), AArgs);
}

// Adds AResultat under the group AGroupe titled ATitre (nil adds nothing).
void AjouterSous(const RefPtr<IResultat>& AResultat, RefPtr<IResultat>& AGroupe,
                 const String& ATitre) {
    AccumulerErreurResultat(AResultat.get(), AGroupe, ATitre);
}

// The extension of a path, with its dot; empty when the last part has none.
String ExtensionDe(const String& ANom) {
    const std::size_t point = ANom.rfind(u'.');
    const std::size_t separateur = ANom.rfind(u'/');
    if (point == String::npos || (separateur != String::npos && point < separateur)) return {};
    return ANom.substr(point);
}

String SansExtension(const String& ANom) {
    return ANom.substr(0, ANom.size() - ExtensionDe(ANom).size());
}

bool CheminExiste(const String& ANom) {
    pf::InfosEntree infos;
    return !ANom.empty() && pf::LireInfos(Utf16VersUtf8(ANom), true, infos);
}

// Copies the whole of ASource (from its start) to ACible at its position,
// in 1 MiB pieces; the number of bytes written.
std::int64_t CopierFlux(TStream& ASource, TStream& ACible) {
    ASource.SetPosition(0);
    std::vector<Octet> tampon(static_cast<std::size_t>(kTamponCopie));
    std::int64_t total = 0;
    for (;;) {
        const std::int64_t lus = ASource.Read(tampon.data(), kTamponCopie);
        if (lus <= 0) break;
        total += ACible.Write(tampon.data(), lus);
    }
    return total;
}

// The message of the exception being handled.
String MessageCourant() {
    return MessageDException(std::current_exception());
}

// Within a handler: the failure of a read step joins AResultat under
// ATitre, and the read ends as the engine expects it to (an abandon goes
// on as it is, any other error becomes a file-read error; anything that is
// no exception of ours passes through unchanged).
[[noreturn]] void RelancerEchecLecture(RefPtr<IResultat>& AResultat, const String& ATitre) {
    try {
        throw;
    } catch (const EExceptionAbandonLecture& e) {
        AjouterSous(e.Resultat(), AResultat, ATitre);
        throw;
    } catch (const EExceptionNet& e) {
        AjouterSous(e.Resultat(), AResultat, ATitre);
        throw EExceptionLectureFichier(AResultat);
    } catch (const std::exception&) {
        AjouterSous(Erreur(MessageCourant()), AResultat, ATitre);
        throw EExceptionLectureFichier(AResultat);
    }
}

// A length-prefixed stream, as the binary formatters write one.
void EcrireAvecTaille(IFormatter* AFormateur, TStream* AFlux) {
    if (auto binaire = dynamic_cast<IBinaryFormatter*>(AFormateur)) {
        binaire->WriteFlux(AFlux);
        return;
    }
    TBinaryFormatter(&TEncodage::UTF8(), AFormateur->GetFlux()).WriteFlux(AFlux);
}

// The memory to reserve for a new image of a file of ATaille bytes: that
// size, a margin for a base that grew a little, and the sidecar's header.
std::int64_t CapacitePrevue(std::int64_t ATaille) {
    if (ATaille <= 0) return 0;
    return ATaille + ATaille / 32 + static_cast<std::int64_t>(kTailleEnteteImageReprise);
}

[[noreturn]] void LeverEcriturePhysique(const String& AMessage) {
    throw EExceptionEcritureFichierPhysique(Erreur(AMessage));
}

// Hands the image to the duplicator, when there is one. The copy beside
// the base is a convenience: its failure does not fail the writing.
void Dupliquer(const RefPtr<IInterface>& ADuplicateur, TStream& AImage) {
    auto duplicateur = Supports<IDuplicateurFichierNetBase>(ADuplicateur);
    if (!duplicateur) return;
    try {
        duplicateur->Dupliquer(&AImage);
    } catch (...) {
        AbandonnerErreur(u"TFichierNetBase.Dupliquer");
    }
}

}  // namespace

// --- Construction ------------------------------------------------------------------------

TFichierNetBase::TFichierNetBase(TNetBase* ANetBase, String AExtension)
    : Implements(true), FExtension(std::move(AExtension)), FNetBase(ANetBase) {
    if (FNetBase) {
        FListeFormatters = FNetBase->GetListeFormatters();
        FContexteSerialisation = FNetBase->GetContexteSerialisation();
        // Commands and items are found by name in the engine.
        if (!FContexteSerialisation)
            FContexteSerialisation = RefPtr<IContexteSerialisation>(
                vx::Creer<TContexteSerialisationNetBase>(nullptr, FNetBase));
    }
}

TFichierNetBase::TFichierNetBase() : Implements(false) {}

TFichierNetBase::~TFichierNetBase() {
    for (TCustomNetDonnee* donnee : FNetDonnees)
        donnee->SurSuppression().Desabonner(
            TypePtrMethode<TOnDeleteCustomNetDonnee>::De<&TFichierNetBase::SurSuppressionNetDonnee>(
                this));
    FFormateurLecture.reset();
    FFormateurEcriture.reset();
    LibererFichier();
}

RefPtr<IInterface> TFichierNetBase::ContexteSerialisation() const {
    return RefPtr<IInterface>(static_cast<IContexteSerialisation*>(FContexteSerialisation.get()));
}

PGestionChiffrementAsym TFichierNetBase::GestionChiffrement() const {
    if (!FListeFormatters) return nullptr;
    return Supports<IGestionChiffrementAsymSecretChiffrementSymetrique>(
        FListeFormatters->GetGestionChiffrement());
}

void TFichierNetBase::LibererFichier() {
    FFichier = nullptr;
    FFichierOuvert.reset();
}

// --- Partial sending ---------------------------------------------------------------------

void TFichierNetBase::DebuterEnvoiPartiel() {
    for (TCustomNetDonnee* donnee : FNetDonnees) donnee->SetActif(true);
}

void TFichierNetBase::TerminerEnvoiPartiel() {
    for (TCustomNetDonnee* donnee : FNetDonnees) donnee->SetActif(false);
}

void TFichierNetBase::SetActif(bool AValeur) {
    BasculerEnvoiPartiel(*this, FActif, AValeur);
}

// --- Name --------------------------------------------------------------------------------

void TFichierNetBase::SetExtension(const String& AExtension) {
    FExtension = AExtension;
    if (!FNomFichier.empty()) FNomFichier = SansExtension(FNomFichier) + FExtension;
}

RefPtr<IResultat> TFichierNetBase::SetNomFichier(const String& ANom, bool APrendreExtension) {
    if (ANom.empty()) return nullptr;
    if (APrendreExtension) {
        const String extension = ExtensionDe(ANom);
        if (!extension.empty()) FExtension = extension;
    }
    FNomFichier = SansExtension(ANom) + FExtension;
    return nullptr;
}

// --- The file on disk --------------------------------------------------------------------

bool TFichierNetBase::EstOuvertValide() {
    return FFichier && dynamic_cast<TFluxFichierPartage*>(FFichier->GetFlux()) &&
           FFichier->FichierAccessible();
}

bool TFichierNetBase::Existe() {
    return CheminExiste(FNomFichier);
}

bool TFichierNetBase::Supprimer() {
    if (!Existe()) return true;
    return pf::SupprimerFichier(Utf16VersUtf8(FNomFichier));
}

std::int32_t TFichierNetBase::GetTaille() {
    if (FFichier && FFichier->GetFlux())
        return static_cast<std::int32_t>(FFichier->GetFlux()->GetSize());
    pf::InfosEntree infos;
    if (!CheminExiste(FNomFichier) || !pf::LireInfos(Utf16VersUtf8(FNomFichier), true, infos))
        return 0;
    return static_cast<std::int32_t>(infos.Taille);
}

std::int32_t TFichierNetBase::GetOptionEcriture() {
    const TMethodesNetFormatter* m =
        FListeFormatters ? MethodesNetFormatter(FListeFormatters->GetClasseEcriture()) : nullptr;
    return m ? m->OptionEcriture() : 0;
}

RefPtr<IResultat> TFichierNetBase::Creer(TypeModeOuvertureFichier AMode) {
    LibererFichier();
    FModeOuverture = GOF_Aucun;
    // The old file is moved aside while the new one opens, and put back
    // when the opening fails.
    FFichierOuvert = CreerPossede<TFichierReseau>(FNomFichier, AMode, true, true, false);
    FFichier = FFichierOuvert.get();
    FModeOuverture = AMode;
    FEndommagee = FEcrasementConfirme = false;
    FFinJournalValide = -1;
    return nullptr;
}

RefPtr<IResultat> TFichierNetBase::Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer) {
    if (FFichier) return nullptr;
    if (!Existe()) return Erreur(Texte(NetFichier_RS_FichierAbsent_S, {FNomFichier}));
    try {
        FFichierOuvert = CreerPossede<TFichierReseau>(FNomFichier, AMode, false, false, AReessayer);
    } catch (const Exception&) {
        return Erreur(Texte(NetFichier_RS_OuvertureImpossible_S, {FNomFichier}));
    }
    FFichier = FFichierOuvert.get();
    FModeOuverture = AMode;
    // What a new opening reads decides afresh whether the base is damaged.
    FEndommagee = FEcrasementConfirme = false;
    FFinJournalValide = -1;
    return nullptr;
}

void TFichierNetBase::Fermer() {
    LibererFichier();
}

void TFichierNetBase::VerifierOuverture(bool AReouvrir) {
    if (EstOuvertValide()) return;
    if (!AReouvrir)
        throw EExceptionEcritureFichier(
            Erreur(ChargerChaineRessource(NetFichier_RS_FichierOuvertInvalide)));
    LibererFichier();
    // The engine's mode; the file's own when the engine never chose one.
    TypeModeOuvertureFichier mode = FNetBase ? FNetBase->GetModeOuvertureCourant() : GOF_Aucun;
    if (mode == GOF_Aucun) mode = FModeOuverture;
    // Reopening the same file keeps what its read found.
    const bool endommagee = FEndommagee;
    const bool confirme = FEcrasementConfirme;
    const std::int64_t finJournal = FFinJournalValide;
    RefPtr<IResultat> r = Ouvrir(mode, false);
    FEndommagee = endommagee;
    FEcrasementConfirme = confirme;
    FFinJournalValide = finJournal;
    if (r) {
        RefPtr<IResultat> groupe;
        AjouterSous(r, groupe, ChargerChaineRessource(NetFichier_RS_ReouvertureImpossible));
        throw EExceptionEcritureFichier(groupe);
    }
}

void TFichierNetBase::Flush() {
    FEcritureEnAttente = false;
    auto* disque = FFichier ? dynamic_cast<TFluxFichierPartage*>(FFichier->GetFlux()) : nullptr;
    if (disque && !pf::SynchroniserFichier(disque->Descripteur()))
        LeverEcriturePhysique(ChargerChaineRessource(NetFichier_RS_ErreurFlush));
}

// --- Copies ------------------------------------------------------------------------------

RefPtr<IResultat> TFichierNetBase::CopierVers(const String& ADestination, bool ADepuisDisque) {
    const String echec = Texte(NetFichier_RS_CopieImpossible_SS, {FNomFichier, ADestination});
    if (ADepuisDisque && Existe()) {
        std::error_code erreur;
        std::filesystem::copy_file(Utf16VersUtf8(FNomFichier), Utf16VersUtf8(ADestination),
                                   std::filesystem::copy_options::overwrite_existing, erreur);
        return erreur ? Erreur(echec) : nullptr;
    }
    if (!ADepuisDisque && FFichier && FFichier->GetFlux()) {
        try {
            TFichierReseau copie(ADestination, GOF_LectureEcriture, true, true, false);
            TStream* source = FFichier->GetFlux();
            const std::int64_t position = source->GetPosition();
            if (source->GetSize() > 0) CopierFlux(*source, *copie.GetFlux());
            source->SetPosition(position);
            return nullptr;
        } catch (const Exception&) {
            return Erreur(echec);
        }
    }
    return Erreur(echec);
}

RefPtr<IResultat> TFichierNetBase::ViderFichierExistant(const String& ANomFichier) {
    if (!CheminExiste(ANomFichier)) return nullptr;
    try {
        TFichierReseau vide(ANomFichier, GOF_LectureEcriture, false, true, false);
    } catch (const Exception&) {
        return Erreur(Texte(NetFichier_RS_CopieImpossible_SS, {FNomFichier, ANomFichier}));
    }
    return nullptr;
}

void TFichierNetBase::EcrireVersFormateur(IFormatter* AFormateur, bool AAvecTaille) {
    Possede<TFichierReseau> temporaire;
    TFichierReseau* fichier = FFichier;
    if (!fichier) {
        temporaire =
            CreerPossede<TFichierReseau>(FNomFichier, GOF_LectureSeule, false, false, true);
        fichier = temporaire.get();
    }
    TStream* flux = fichier->GetFlux();
    if (AAvecTaille)
        EcrireAvecTaille(AFormateur, flux);
    else
        CopierFlux(*flux, *AFormateur->GetFlux());
}

// --- Items -------------------------------------------------------------------------------

void TFichierNetBase::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) {
    if (!ANetDonnee ||
        std::find(FNetDonnees.begin(), FNetDonnees.end(), ANetDonnee) != FNetDonnees.end())
        return;
    FNetDonnees.push_back(ANetDonnee);
    ANetDonnee->SurSuppression().Abonner(
        TypePtrMethode<TOnDeleteCustomNetDonnee>::De<&TFichierNetBase::SurSuppressionNetDonnee>(
            this));
}

void TFichierNetBase::SurSuppressionNetDonnee(TCustomNetDonnee* ADonnee) {
    std::erase(FNetDonnees, ADonnee);
}

TCustomNetDonnee* TFichierNetBase::PermuterNetDonnees(const String& ANom1, const String& ANom2) {
    auto premier = std::find_if(FNetDonnees.begin(), FNetDonnees.end(),
                                [&](TCustomNetDonnee* d) { return d->GetNom() == ANom1; });
    if (premier == FNetDonnees.end()) return nullptr;
    auto second = std::find_if(FNetDonnees.begin(), FNetDonnees.end(), [&](TCustomNetDonnee* d) {
        return d != *premier && d->GetNom() == ANom2;
    });
    TCustomNetDonnee* donnee = *premier;
    // A name not registered swaps nothing.
    if (second != FNetDonnees.end()) std::iter_swap(premier, second);
    return donnee;
}

// --- Damage ------------------------------------------------------------------------------

void TFichierNetBase::MarquerEndommagee() {
    if (FEndommagee) return;
    FEndommagee = true;
    FEcrasementConfirme = false;
    // A base read from a stream has no file of its own to keep a copy beside.
    if (FNomFichier.empty()) return;
    const String copie = NomCopieEndommagee(FNomFichier);
    TStream* flux = FFichier ? FFichier->GetFlux() : nullptr;
    if (flux) {
        const std::int64_t position = flux->GetPosition();
        Octets octets(static_cast<std::size_t>(flux->GetSize()));
        flux->SetPosition(0);
        if (!octets.empty())
            flux->ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
        flux->SetPosition(position);
        pf::EcrireFichierAtomique(Utf16VersUtf8(copie), octets.data(), octets.size(), 0600);
    } else if (Existe()) {
        std::error_code erreur;
        std::filesystem::copy_file(Utf16VersUtf8(FNomFichier), Utf16VersUtf8(copie),
                                   std::filesystem::copy_options::overwrite_existing, erreur);
    }
    TTraceSimple::Tracer(kTraceNetBase,
                         Texte(BaseEndommagee_RS_BaseEndommagee_SS, {FNomFichier, copie}), 1);
}

// --- Reading -----------------------------------------------------------------------------

RefPtr<IResultat> TFichierNetBase::Lire(std::int32_t AOptionLecture,
                                        std::vector<String>* ANomsTables,
                                        IProgression* AProgression) {
    const String titre = Texte(NetFichier_RS_ErreurLecture_S, {FNomFichier});
    RefPtr<IResultat> resultat;
    FPertesLecture = false;
    FFinJournalValide = -1;
    FTailleLue = FFichier && FFichier->GetFlux() ? FFichier->GetFlux()->GetSize() : -1;
    auto nettoyer = [this] { FFormateurLecture.reset(); };
    try {
        TClass classe = FListeFormatters ? FListeFormatters->GetClasseLecture(this) : nullptr;
        const TMethodesNetFormatter* m = MethodesNetFormatter(classe);
        if (!m)
            throw EExceptionFormatFichierInconnu(
                Erreur(ChargerChaineRessource(NetFichier_RS_FormatInconnu)));
        if (FNetBase && FNetBase->EtatPresent(EtatNetBase::LectureFlux))
            FNetBase->SetProduitFormatter(m->Produit());
        FFormateurLecture = m->CreerSurFichier(this, GestionChiffrement());
        FFormateurLecture->SetContexteSerialisation(ContexteSerialisation());
        RefPtr<IResultat> r;
        LireEntete(r, AOptionLecture);
        AjouterSous(r, resultat, titre);
        if (AProgression && FNetBase && FNetBase->EtatPresent(EtatNetBase::LectureFlux))
            AProgression->SetValeurMax(static_cast<std::int32_t>(FNetBase->GetTables().size()) + 1);
        LireDonnees(r, ANomsTables, AProgression);
        AjouterSous(r, resultat, titre);
        LireCommandes(r);
        AjouterSous(r, resultat, titre);
    } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
        nettoyer();
        throw;
    } catch (const EExceptionLectureCommandesSurConversion&) {
        nettoyer();
        throw;
    } catch (const EExceptionAbandonLecture&) {
        nettoyer();
        throw;
    } catch (const EExceptionFichierManquant&) {
        nettoyer();
        throw;
    } catch (const EExceptionFormatFichierInconnu& e) {
        nettoyer();
        AjouterSous(e.Resultat(), resultat, titre);
        throw EExceptionFormatFichierInconnu(resultat);
    } catch (const EExceptionNet& e) {
        nettoyer();
        AjouterSous(e.Resultat(), resultat, titre);
        throw EExceptionLectureFichier(resultat);
    } catch (const std::exception&) {
        nettoyer();
        AjouterSous(Erreur(MessageCourant()), resultat, titre);
        throw EExceptionLectureFichier(resultat);
    }
    nettoyer();
    // A read that reported errors, or lost journal commands, lost data: the
    // next save must not make the loss permanent unnoticed.
    if (resultat || FPertesLecture) MarquerEndommagee();
    return resultat;
}

void TFichierNetBase::LireEntete(RefPtr<IResultat>& AResultat, std::int32_t AOptionLecture) {
    FFormateurLecture->LireEntete(AResultat, static_cast<std::uint8_t>(AOptionLecture));
    if (FNetBase) FNetBase->Annoncer(evt_FinLectureParametresBase);
}

void TFichierNetBase::LireDonnees(RefPtr<IResultat>& AResultat, std::vector<String>* ANomsTables,
                                  IProgression* AProgression) {
    AResultat = nullptr;
    const String titre = ChargerChaineRessource(NetFichier_RS_ErreurLectureDonnees);
    try {
        while (FFormateurLecture->DebutNetDonnee()) {
            RefPtr<IResultat> r;
            TCustomNetDonnee* donnee = nullptr;
            FFormateurLecture->LireNetDonnee(r, donnee);
            if (donnee && ANomsTables) {
                const String classe = donnee->GetNomClasseTable();
                if (!classe.empty()) ANomsTables->push_back(classe);
            }
            AjouterSous(r, AResultat, titre);
            if (AProgression) AProgression->Avancer(1);
        }
    } catch (...) {
        RelancerEchecLecture(AResultat, titre);
    }
}

bool TFichierNetBase::FinJournalInterrompue(TStream& AFlux, std::int64_t ADebut) {
    // The start of a block as an append writes it: "CMD" as a string, then
    // its size. Bytes that are a beginning of that were cut by a crash.
    static constexpr std::uint8_t kEnteteBloc[] = {3, 0, 0, 0, 'C', 'M', 'D'};
    const std::int64_t reste = AFlux.GetSize() - ADebut;
    if (reste <= 0) return false;
    const auto nom = Utf16VersUtf8(FNomFichier);
    bool coupe = false;
    if (reste < static_cast<std::int64_t>(sizeof(kEnteteBloc)) + 4) {
        std::uint8_t octets[sizeof(kEnteteBloc) + 4];
        AFlux.SetPosition(ADebut);
        AFlux.ReadBuffer(octets, reste);
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::size_t>(reste), sizeof(kEnteteBloc));
        coupe = std::memcmp(octets, kEnteteBloc, n) == 0;
    } else {
        std::uint8_t octets[sizeof(kEnteteBloc) + 4];
        AFlux.SetPosition(ADebut);
        AFlux.ReadBuffer(octets, sizeof(octets));
        std::int32_t taille = 0;
        std::memcpy(&taille, octets + sizeof(kEnteteBloc), 4);
        coupe = std::memcmp(octets, kEnteteBloc, sizeof(kEnteteBloc)) == 0 && taille >= 0 &&
                taille > reste - static_cast<std::int64_t>(sizeof(octets));
        if (std::memcmp(octets, kEnteteBloc, sizeof(kEnteteBloc)) == 0 && !coupe) {
            // A whole block: the reader decides.
            AFlux.SetPosition(ADebut);
            return false;
        }
    }
    if (coupe) {
        FFinJournalValide = ADebut;
        TTraceSimple::Tracer(
            kTraceNetBase, Texte(NetFichier_RS_BlocJournalInterrompu_SD, {FNomFichier, ADebut}), 1);
    } else {
        FPertesLecture = true;
        TTraceSimple::Tracer(kTraceNetBase,
                             Texte(NetFichier_RS_OctetsJournalIllisibles_SD, {FNomFichier, ADebut}),
                             1);
    }
    AFlux.SetPosition(AFlux.GetSize());
    return true;
}

void TFichierNetBase::LireCommandes(RefPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    const String titre = Texte(NetFichier_RS_ErreurLectureFichier_S, {FNomFichier});
    // Only the database layout is known well enough to tell a cut block.
    const bool detecterCoupure = dynamic_cast<TNetDatabaseFormatter*>(FFormateurLecture.get());
    TStream& flux = *FFormateurLecture->GetFlux();
    bool premier = true;
    try {
        for (;;) {
            const std::int64_t debut = flux.GetPosition();
            if (detecterCoupure && FinJournalInterrompue(flux, debut)) break;
            if (!FFormateurLecture->DebutCommande()) break;
            if (premier) {
                premier = false;
                if (FNetBase &&
                    TypeVersion(FNetBase->GetVersion(), 3) <
                        TypeVersion(FNetBase->GetVersionLogiciel(), 3) &&
                    !FNetBase->AutoriserCommandesSurConversion())
                    throw EExceptionLectureCommandesSurConversion();
                if (FNetBase) FNetBase->AjouterEtat(EtatNetBase::ContenuDifferentDuFichier);
            }
            RefPtr<IResultat> r;
            TCommandeModification* lue = nullptr;
            FFormateurLecture->LireCommande(r, lue);
            Possede<TCommandeModification> commande(lue);
            if (!commande) continue;
            // A command that cannot be applied leaves the base short of a
            // change the file holds: a loss, reported.
            if (RefPtr<IResultat> execution = commande->Executer()) {
                if (execution->EstErreur()) {
                    FPertesLecture = true;
                    AjouterSous(execution, AResultat, titre);
                    TTraceSimple::Tracer(kTraceNetBase,
                                         Texte(NetFichier_RS_CommandeEchouee_S, {FNomFichier}), 1);
                }
            }
        }
    } catch (const EExceptionLectureCommandesSurConversion&) {
        throw;
    } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
        throw;
    } catch (...) {
        RelancerEchecLecture(AResultat, titre);
    }
}

// --- Writing -----------------------------------------------------------------------------

void TFichierNetBase::EcrireEntete(RefPtr<IResultat>& AResultat, std::int32_t AOption,
                                   double ADate) {
    FFormateurEcriture->EcrireEntete(AResultat, static_cast<std::uint8_t>(AOption), ADate);
}

void TFichierNetBase::EcrireDonnees(RefPtr<IResultat>& AResultat, IProgression* AProgression) {
    AResultat = nullptr;
    const String titre = Texte(NetFichier_RS_ErreurEcritureDonnees_S, {FNomFichier});
    try {
        for (TCustomNetDonnee* donnee : std::vector<TCustomNetDonnee*>(FNetDonnees)) {
            RefPtr<IResultat> r;
            FFormateurEcriture->EcrireNetDonnee(r, donnee);
            AjouterSous(r, AResultat, titre);
            if (AProgression) AProgression->Avancer(1);
        }
    } catch (const EExceptionNet& e) {
        AjouterSous(e.Resultat(), AResultat, titre);
        throw EExceptionEcritureFichier(AResultat);
    } catch (const std::exception&) {
        AjouterSous(Erreur(MessageCourant()), AResultat, titre);
        throw EExceptionEcritureFichier(AResultat);
    }
}

void TFichierNetBase::TransfererVersFichier(Octets AImage, TFichierReseau* AFichier,
                                            bool ADupliquerApres) {
    std::optional<TBytesStream> image;
    try {
        if (!AFichier || !AFichier->GetFlux())
            LeverEcriturePhysique(ChargerChaineRessource(NetFichier_RS_FichierOuvertInvalide));
        TStream& cible = *AFichier->GetFlux();
        // The new image is made durable beside the file before the file is
        // cut: a crash from here on is finished at the next opening.
        const bool surDisque = dynamic_cast<TFluxFichierPartage*>(&cible) != nullptr;
        if (surDisque && !EcrireRepriseSurPlace(FNomFichier, AImage, OrigineDuFichier(FNomFichier)))
            LeverEcriturePhysique(
                FormaterDerniereErreurRes(NetFichier_RS_RepriseImpossible_S, FNomFichier));
        image.emplace(std::move(AImage));
        cible.SetSize(0);
        cible.SetPosition(0);
        if (CopierFlux(*image, cible) != image->GetSize())
            LeverEcriturePhysique(ChargerChaineRessource(NetFichier_RS_TailleEcriteInvalide));
    } catch (const EExceptionEcritureFichierPhysique&) {
        throw;
    } catch (const std::exception&) {
        LeverEcriturePhysique(MessageCourant());
    }
    if (ADupliquerApres) Dupliquer(FDuplicateur, *image);
}

RefPtr<IResultat> TFichierNetBase::Ecrire(IFormatter* AFormateurCible, std::int32_t AOption,
                                          double ADate, bool AAvecTaille, bool ADupliquerAvant,
                                          bool ADupliquerApres, IProgression* AProgression,
                                          bool AReessayer) {
    // A physical failure (the transfer, the sync of the file) is tried once
    // more, on the file opened again.
    for (bool reessayer = AReessayer;; reessayer = false) {
        const bool versFichier = AFormateurCible == nullptr;
        if (versFichier && !FFichier) VerifierOuverture(true);
        if (versFichier && FEndommagee && !FEcrasementConfirme)
            throw EExceptionEcritureFichier(
                Erreur(ChargerChaineRessource(BaseEndommagee_RS_EcrasementNonConfirme)));
        try {
            return EcrireImage(AFormateurCible, AOption, ADate, AAvecTaille, ADupliquerAvant,
                               ADupliquerApres, AProgression);
        } catch (const EExceptionEcritureFichierPhysique&) {
            if (!reessayer) throw;
            VerifierOuverture(true);
        }
    }
}

RefPtr<IResultat> TFichierNetBase::EcrireImage(IFormatter* AFormateurCible, std::int32_t AOption,
                                               double ADate, bool AAvecTaille, bool ADupliquerAvant,
                                               bool ADupliquerApres, IProgression* AProgression) {
    const bool versFichier = AFormateurCible == nullptr;
    const String titre = Texte(NetFichier_RS_ErreurEcriture_S, {FNomFichier});
    RefPtr<IResultat> resultat;
    TBytesStream image;
    TFichierReseau* ouvert = FFichier;
    // The new image is about as large as the file it replaces: reserved at
    // once (with room for the sidecar's header) rather than grown by
    // doubling, each growth copying what is written into new pages.
    if (ouvert && ouvert->GetFlux())
        image.AjusterCapacite(CapacitePrevue(ouvert->GetFlux()->GetSize()));
    auto enMemoire = CreerPossede<TFichierReseau>(&image);
    FFichier = enMemoire.get();
    bool transfere = false;
    auto remettre = [&] {
        FFormateurEcriture.reset();
        FFichier = ouvert;
    };
    // A failed attempt gives the file object its file back and syncs that
    // file's buffers as far as they go.
    TGardeSortie retour([&] {
        remettre();
        if (versFichier) Flush();
    });
    try {
        if (versFichier && ADupliquerAvant && ouvert && ouvert->GetFlux())
            Dupliquer(FDuplicateur, *ouvert->GetFlux());
        const TMethodesNetFormatter* m =
            FListeFormatters ? MethodesNetFormatter(FListeFormatters->GetClasseEcriture())
                             : nullptr;
        if (!m) {
            resultat = Erreur(ChargerChaineRessource(NetFichier_RS_AucuneClasseEcriture));
        } else {
            FFormateurEcriture = m->CreerSurFichier(this, GestionChiffrement());
            FFormateurEcriture->SetContexteSerialisation(ContexteSerialisation());
            FFormateurEcriture->GetFlux()->SetPosition(0);
            RefPtr<IResultat> r;
            EcrireEntete(r, AOption, ADate);
            AjouterSous(r, resultat, titre);
            EcrireDonnees(r, AProgression);
            AjouterSous(r, resultat, titre);
            if (versFichier) {
                // An image with errors (an article that could not be
                // written) would replace the file with less than it
                // holds: the file is kept as it is.
                if (!resultat) {
                    Octets octets;
                    image.GetContenuEtVider(octets);
                    TransfererVersFichier(std::move(octets), ouvert, ADupliquerApres);
                    transfere = true;
                }
            } else if (AAvecTaille) {
                EcrireAvecTaille(AFormateurCible, &image);
            } else if (CopierFlux(image, *AFormateurCible->GetFlux()) != image.GetSize()) {
                LeverEcriturePhysique(ChargerChaineRessource(NetFichier_RS_TailleEcriteInvalide));
            }
        }
        // A file whose buffers could not be synced may not hold the
        // image: that failure is the transfer's, and is retried too.
        if (versFichier) {
            remettre();
            Flush();
        }
    } catch (const EExceptionEcritureFichierPhysique& e) {
        AjouterSous(e.Resultat(), resultat, titre);
        throw EExceptionEcritureFichierPhysique(resultat);
    } catch (const EExceptionNet& e) {
        AjouterSous(e.Resultat(), resultat, titre);
        throw EExceptionEcritureFichier(resultat);
    } catch (const std::exception&) {
        AjouterSous(Erreur(MessageCourant()), resultat, titre);
        throw EExceptionEcritureFichier(resultat);
    }
    retour.Desarmer();
    remettre();
    if (transfere) {
        // The journal of the old file went with the rewrite.
        FFinJournalValide = -1;
        // The next opening finds the image already in the file, and deletes it then.
        if (!SupprimerReprise(FNomFichier))
            TTraceSimple::Tracer(kTraceNetBase,
                                 Texte(NetFichier_RS_RepriseNonSupprimee_S, {FNomFichier}), 1);
    }
    return resultat;
}

// --- Journal -----------------------------------------------------------------------------

void TFichierNetBase::CouperJournalInterrompu() {
    if (FFinJournalValide < 0 || !FFichier || !FFichier->GetFlux()) return;
    TStream& flux = *FFichier->GetFlux();
    // Cut only the very bytes the read saw: anything else changed the file since.
    if (flux.GetSize() == FTailleLue) flux.SetSize(FFinJournalValide);
    FFinJournalValide = -1;
}

RefPtr<IResultat> TFichierNetBase::EcrireCommandes(
    const std::vector<TypeCommandeSerialisee>& ACommandes) {
    struct TEnAttente {
        bool& Drapeau;
        ~TEnAttente() { Drapeau = true; }
    } enAttente{FEcritureEnAttente};
    if (!FFichier || !FFichier->GetFlux())
        throw EExceptionEcritureFichier(
            Erreur(Texte(NetFichier_RS_ErreurEcritureCommandes_S, {FNomFichier})));
    TBytesStream blocs;
    for (const TypeCommandeSerialisee& commande : ACommandes)
        if (commande.Actions & (1u << ACS_EcritureDansFichier) && !commande.Flux.empty())
            blocs.WriteBuffer(commande.Flux.data(),
                              static_cast<std::int64_t>(commande.Flux.size()));
    TStream& flux = *FFichier->GetFlux();
    try {
        // A block cut by a crash would make every later block unreadable.
        CouperJournalInterrompu();
        if (blocs.GetSize() > 0) {
            flux.Seek(0, soEnd);
            if (CopierFlux(blocs, flux) != blocs.GetSize())
                throw EExceptionEcritureFichier(
                    Erreur(ChargerChaineRessource(NetFichier_RS_TailleEcriteInvalide)));
        }
    } catch (const EExceptionEcritureFichier&) {
        throw;
    } catch (const std::exception&) {
        throw EExceptionEcritureFichier(Erreur(MessageCourant()));
    }
    if (auto duplicateur = Supports<IDuplicateurFichierNetBase>(FDuplicateur)) {
        try {
            duplicateur->DupliquerCommandes(&blocs, &flux);
        } catch (...) {
            // The copy beside the base is a convenience: its failure does
            // not fail the writing.
            AbandonnerErreur(u"TFichierNetBase.EcrireCommandes");
        }
    }
    return nullptr;
}

}  // namespace vx
