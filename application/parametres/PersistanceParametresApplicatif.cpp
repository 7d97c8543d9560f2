#include "application/parametres/PersistanceParametresApplicatif.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "application/dossiers/DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/Normalisation.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/traces/HorodatageTraces.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/surveillance/NotificationsDossier.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/xml/XMLUtils.h"
#include "transport/hachage/Hachage.h"

namespace vx {

namespace {

constexpr const char16_t* kRacine = u"ROOT";
constexpr const char16_t* kAttributVersion = u"VERSION";
constexpr const char16_t* kExtension = u".xcfg";
constexpr int kTentativesOuverture = 5;
constexpr auto kPauseOuverture = std::chrono::milliseconds(100);
// A settings file is small; far beyond this it is not one.
constexpr std::int64_t kTailleMax = 64LL * 1024 * 1024;

String R(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

std::string Systeme(StringView AChemin) {
    return Utf16VersUtf8(AChemin);
}

std::size_t DebutNom(StringView AChemin) {
    const std::size_t p = AChemin.rfind(u'/');
    return p == StringView::npos ? 0 : p + 1;
}

// The position of the extension's "." in the file name, or npos.
std::size_t PositionExtension(StringView AChemin) {
    const std::size_t debut = DebutNom(AChemin);
    const std::size_t p = AChemin.rfind(u'.');
    return p == StringView::npos || p <= debut ? StringView::npos : p;
}

String SansExtension(StringView AChemin) {
    const std::size_t p = PositionExtension(AChemin);
    return String(p == StringView::npos ? AChemin : AChemin.substr(0, p));
}

String Extension(StringView AChemin) {
    const std::size_t p = PositionExtension(AChemin);
    return p == StringView::npos ? String() : String(AChemin.substr(p));
}

String NomExecutable() {
    const String exe = TLigneDeCommande::ParamStr(0);
    return SansExtension(StringView(exe).substr(DebutNom(exe)));
}

bool Existe(StringView AChemin) {
    plateforme::InfosEntree infos;
    return plateforme::LireInfos(Systeme(AChemin), true, infos);
}

String VersionParDefaut() {
    RefPtr<IInformationApplication> information;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(information))
        throw Exception(R(PersistanceParametresApplicatif_RS_InformationAbsente));
    return information->GetVersion().EnChaine(u".");
}

Octets LireOctets(const String& AFichier) {
    TFileStream flux(AFichier, fmOpenRead | fmShareDenyWrite);
    const std::int64_t taille = flux.GetSize();
    if (taille > kTailleMax) throw Exception(R(PersistanceParametresApplicatif_RS_ErreurLecture));
    Octets octets(static_cast<std::size_t>(taille));
    if (taille > 0) flux.ReadBuffer(octets.data(), taille);
    return octets;
}

}  // namespace

EPersistanceParametres ExceptionVerrouIndisponible(StringView AFichier,
                                                   const plateforme::MutexNomme& AMutex) {
    const plateforme::CodeErreur code = plateforme::DerniereErreur();
    if (code == plateforme::ERROR_TIMEOUT)
        return EPersistanceParametres(R(PersistanceParametresApplicatif_RS_FichierVerrouille_S),
                                      {String(AFichier)});
    return EPersistanceParametres(
        R(PersistanceParametresApplicatif_RS_VerrouImpossible_SSS),
        {String(AFichier), Utf8VersUtf16(AMutex.CheminVerrou()), plateforme::TexteErreur(code)});
}

String NomMutexFichierParametres(StringView AFichier) {
    return u"Global\\" + Hachage::MD5EnHexa(Hachage::MD5DeChaine(MinusculesInvariantes(AFichier)));
}

String NomFichierCorrompu(StringView AFichier) {
    return SansExtension(AFichier) + u".corrompu" + Extension(AFichier);
}

// --- Creation

RefPtr<TPersistanceParametresApplicatif> TPersistanceParametresApplicatif::Construire(
    String ANomFichier, IModelePersistanceParametresApplicatif* AModele,
    TypeNiveauDossierSpecial ANiveau, std::optional<String> AVersion) {
    String version = AVersion ? *AVersion : VersionParDefaut();
    return RefPtr<TPersistanceParametresApplicatif>(vx::Creer<TPersistanceParametresApplicatif>(
        std::move(ANomFichier), AModele, ANiveau, std::move(version)));
}

RefPtr<TPersistanceParametresApplicatif> TPersistanceParametresApplicatif::CreateFichier(
    StringView AFichier, IModelePersistanceParametresApplicatif* AModele,
    std::optional<String> AVersion) {
    String nom(AFichier);
    if (nom.empty())
        nom = SansExtension(TLigneDeCommande::ParamStr(0)) + kExtension;
    else if (FinitParSeparateur(nom))
        nom += NomExecutable() + kExtension;
    return Construire(CheminAbsolu(nom), AModele, NDS_Societe, std::move(AVersion));
}

RefPtr<TPersistanceParametresApplicatif> TPersistanceParametresApplicatif::CreateDansDossier(
    IDossierSpecial* ADossiers, TypeNiveauDossierSpecial ANiveau, StringView ASousDossier,
    IModelePersistanceParametresApplicatif* AModele, std::optional<String> AVersion) {
    const String dossier = ADossiers->GetDossier(kBaseDonneesCommunes, ANiveau,
                                                 kDossierCreer | kDossierAvecPays, ASousDossier);
    return Construire(dossier + u"config.xcfg", AModele, ANiveau, std::move(AVersion));
}

RefPtr<TPersistanceParametresApplicatif> TPersistanceParametresApplicatif::CreatePourApplication(
    IDossierSpecial* ADossiers, IModelePersistanceParametresApplicatif* AModele,
    std::optional<String> AVersion) {
    String nom = NomExecutable();
    const String suffixe = ValeurSwitchNomSimple(kSwitchSuffixeFichierApplication);
    if (!suffixe.empty()) nom = Format(u"%s_%s", {nom, suffixe});
    return Construire(ADossiers->GetDossierApplication() + nom + kExtension, AModele,
                      NDS_Application, std::move(AVersion));
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(
    String ANomFichier, IModelePersistanceParametresApplicatif* AModele,
    TypeNiveauDossierSpecial ANiveau, String AVersion)
    : FModele(AModele),
      FNiveau(ANiveau),
      FNomFichier(std::move(ANomFichier)),
      FVersion(std::move(AVersion)),
      FMutex(Systeme(NomMutexFichierParametres(FNomFichier))) {
    LireFichier();
}

TPersistanceParametresApplicatif::~TPersistanceParametresApplicatif() {
    SetAvecServiceVelmontSurveillance(false);
}

// --- Reading

void TPersistanceParametresApplicatif::NouveauDocument() {
    FDocument = TXMLUtils::NouveauDocument();
    FDocument->AppendChild(
        FDocument->CreateProcessingInstruction(u"xml", u"version=\"1.0\" encoding=\"UTF-8\"")
            .get());
    FDocument->AppendChild(FDocument->CreateElement(kRacine).get());
}

void TPersistanceParametresApplicatif::LireFichier() {
    FDocument = TXMLUtils::NouveauDocument();
    plateforme::GardeMutexNomme garde(FMutex, kDelaiVerrouMs);
    if (!garde.EstPris()) throw ExceptionVerrouIndisponible(FNomFichier, FMutex);
    FCorrompu = Existe(NomFichierCorrompu(FNomFichier));
    if (!Existe(FNomFichier)) {
        FDateFichier = {};
        NouveauDocument();
        return;
    }
    Charger();
}

// Reads the file; a content that is not a settings document is moved aside.
void TPersistanceParametresApplicatif::Charger() {
    Octets octets;
    for (int tentative = 1;; ++tentative) {
        try {
            octets = LireOctets(FNomFichier);
            break;
        } catch (const EFileStreamError& e) {
            // Held by another program, or refused: the file is not at fault.
            if (tentative >= kTentativesOuverture)
                throw EPersistanceParametres(
                    R(PersistanceParametresApplicatif_RS_FichierIllisible_SS),
                    {FNomFichier, e.Message()});
            std::this_thread::sleep_for(kPauseOuverture);
        }
    }
    try {
        try {
            FDocument->Load(octets);
        } catch (const EDOMError&) {
            throw Exception(R(PersistanceParametresApplicatif_RS_ErreurLecture));
        }
        FDateFichier = DateFichier();
        const RefPtr<IDOMElement> racine = FDocument->GetDocumentElement();
        if (!racine || MajusculesInvariantes(racine->GetTagName()) != kRacine)
            throw Exception(R(PersistanceParametresApplicatif_RS_RootInvalide));
    } catch (const Exception& e) {
        MettreDeCote(e.Message());
    }
}

void TPersistanceParametresApplicatif::MettreDeCote(const String& AMessage) {
    const String corrompu = NomFichierCorrompu(FNomFichier);
    plateforme::SupprimerFichier(Systeme(corrompu));
    plateforme::Renommer(Systeme(FNomFichier), Systeme(corrompu));
    const std::string texte = Utf16VersUtf8(AMessage);
    plateforme::EcrireFichierAtomique(Systeme(corrompu + u".txt"), texte.data(), texte.size(),
                                      0644);
    FDateFichier = {};
    NouveauDocument();
    FCorrompu = true;
}

TPersistanceParametresApplicatif::EtatFichier TPersistanceParametresApplicatif::DateFichier()
    const {
    plateforme::InfosEntree infos;
    if (!plateforme::LireInfos(Systeme(FNomFichier), true, infos)) return {};
    // The file's number as well: a file replaced whole within the clock's
    // grain still differs.
    return {infos.ModificationSecondes * 1000000000LL + infos.ModificationNanosecondes,
            infos.Inode};
}

bool TPersistanceParametresApplicatif::ModifieDepuis() {
    const EtatFichier date = DateFichier();
    if (date == FDateFichier) return false;
    FDateFichier = date;
    return true;
}

// --- Writing

bool TPersistanceParametresApplicatif::EcrireFichier() {
    bool change = false;
    try {
        const RefPtr<IDOMElement> racine = FDocument->GetDocumentElement();
        if (!racine) return false;
        racine->SetAttribute(kAttributVersion, FVersion);
        plateforme::GardeMutexNomme garde(FMutex, kDelaiVerrouMs);
        if (!garde.EstPris()) return false;
        change = FTraitement && ModifieDepuis();
        if (!change) {
            const std::size_t debut = DebutNom(FNomFichier);
            if (debut > 0 && !TDirectory::CreateDirectory(FNomFichier.substr(0, debut)))
                return false;
            std::string texte =
                "\xEF\xBB\xBF" + Utf16VersUtf8(TXMLUtils::DocumentEnChaine(FDocument.get(), true));
            // A reserved file that others could read becomes owner-only at
            // this write, keeping its owner and group (a file of a service
            // account rewritten by root stays the account's).
            const bool garderProprietaire = FReserveAuProprietaire && RestreindreAuProprietaire();
            if (!plateforme::EcrireFichierAtomique(
                    Systeme(FNomFichier), texte.data(), texte.size(),
                    FReserveAuProprietaire ? 0600 : 0644,
                    FReserveAuProprietaire && !garderProprietaire
                        ? plateforme::DroitsRemplacement::Imposes
                        : plateforme::DroitsRemplacement::DeLExistant))
                return false;
            FDateFichier = DateFichier();
            if (FModele) FModele->SurEcriture(FDocument.get());
        }
    } catch (const Exception&) {
        return false;
    }
    if (!change) return true;
    FTraitement->SurModificationExterne(this, true);
    return false;
}

bool TPersistanceParametresApplicatif::RestreindreAuProprietaire() const {
    plateforme::InfosEntree infos;
    // A link is replaced by the write, never followed: its target is not
    // this file's to change.
    if (!plateforme::LireInfos(Systeme(FNomFichier), false, infos) ||
        infos.Genre != plateforme::GenreEntree::Fichier)
        return false;
    // Narrowed before the new content exists, so that the rewrite, which
    // takes the file's rights, never makes the credentials readable.
    std::error_code erreur;
    std::filesystem::permissions(
        std::filesystem::path(Systeme(FNomFichier)),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::replace | std::filesystem::perm_options::nofollow, erreur);
    return !erreur;
}

String TPersistanceParametresApplicatif::SauvegardeDatee(StringView AFormat,
                                                         std::uint32_t ARang) const {
    const std::size_t debut = DebutNom(FNomFichier);
    String horodatage = FormaterDateHeure(AFormat, HorodatageTraces::Maintenant());
    if (ARang > 1) horodatage += u"_" + UIntToStr(ARang);
    return Format(u"%s%s_%s%s", {FNomFichier.substr(0, debut),
                                 SansExtension(StringView(FNomFichier).substr(debut)), horodatage,
                                 Extension(FNomFichier)});
}

String TPersistanceParametresApplicatif::ConserverCopieDatee() {
    return CopierDate(PersistanceParametresApplicatif_RS_CopieImpossible_SS);
}

String TPersistanceParametresApplicatif::CopierDate(const ChaineRessource& AMessageEchec) {
    if (!Existe(FNomFichier)) return {};
    plateforme::GardeMutexNomme garde(FMutex, kDelaiVerrouMs);
    if (!garde.EstPris()) throw ExceptionVerrouIndisponible(FNomFichier, FMutex);
    String copie = SauvegardeDatee(u"yyyy_mm_dd_hh_nn", 1);
    try {
        plateforme::InfosEntree source;
        if (!plateforme::LireInfos(Systeme(FNomFichier), true, source))
            throw Exception(plateforme::TexteErreur(plateforme::DerniereErreur()));
        const Octets octets = LireOctets(FNomFichier);
        // A name already taken is reused only when it holds these very
        // bytes under the same rights: another content there is an older
        // copy, which must stay, and this one must be made too. Then the
        // seconds, then a rank.
        for (std::uint32_t rang = 0; Existe(copie); ++rang) {
            plateforme::InfosEntree prise;
            try {
                if (plateforme::LireInfos(Systeme(copie), true, prise) &&
                    (prise.Mode & 0777) == (source.Mode & 0777) && LireOctets(copie) == octets)
                    return copie;
            } catch (const Exception&) {
                // Unreadable: not known to be the same, so not reused.
            }
            copie = SauvegardeDatee(u"yyyy_mm_dd_hh_nn_ss", rang + 1);
        }
        // The copy is as private as the file: a reserved file's copy holds
        // the same secrets.
        if (!plateforme::EcrireFichierAtomique(Systeme(copie), octets.data(), octets.size(),
                                               source.Mode & 0777))
            throw Exception(plateforme::TexteErreur(plateforme::DerniereErreur()));
    } catch (const Exception& e) {
        throw EPersistanceParametres(R(AMessageEchec), {copie, e.Message()});
    }
    return copie;
}

void TPersistanceParametresApplicatif::ReInitialiserDocument(bool AConserverAncienFichier) {
    // The old settings are kept before anything is overwritten.
    if (AConserverAncienFichier)
        CopierDate(PersistanceParametresApplicatif_RS_SauvegardeImpossible_SS);
    NouveauDocument();
    EcrireFichier();
}

// --- Sections

TypeVersion TPersistanceParametresApplicatif::GetVersion() {
    const RefPtr<IDOMElement> racine = GetNodeRoot();
    const String texte = racine ? racine->GetAttribute(kAttributVersion) : String();
    std::vector<std::uint32_t> numeros;
    std::size_t debut = 0;
    while (!texte.empty()) {
        const std::size_t fin = texte.find(u'.', debut);
        const String partie = texte.substr(debut, fin == String::npos ? String::npos : fin - debut);
        std::int64_t n = 0;
        if (!TryStrToInt64(partie, n) || n < 0 || n > 0xFFFFFFFFLL)
            throw EConvertError(u"'" + partie + u"' n'est pas une valeur entière correcte");
        numeros.push_back(static_cast<std::uint32_t>(n));
        if (fin == String::npos) break;
        debut = fin + 1;
    }
    return TypeVersion(std::move(numeros));
}

RefPtr<IDOMElement> TPersistanceParametresApplicatif::GetNodeRoot() {
    return FDocument->GetDocumentElement();
}

namespace {

std::int32_t VersionSection(IDOMNode* ANoeud) {
    std::int32_t v = 0;
    return TryStrToInt(TXMLUtils::ValeurAttribut(ANoeud, kAttributVersion), v) ? v : 1;
}

}  // namespace

bool TPersistanceParametresApplicatif::AtteindreNoeud(const String& aNom, RefPtr<IDOMNode>& aNoeud,
                                                      bool& aModele, std::int32_t& aVersion) {
    aNoeud = nullptr;
    aModele = false;
    if (const auto racine = GetNodeRoot()) aNoeud = racine->SelectSingleNode(aNom);
    if (!aNoeud && FModele) {
        if (!FDocumentModele) FDocumentModele = FModele->GetDocumentModele();
        if (FDocumentModele) {
            if (const auto racine = FDocumentModele->GetDocumentElement())
                aNoeud = racine->SelectSingleNode(aNom);
            aModele = aNoeud != nullptr;
        }
    }
    if (!aNoeud) return false;
    aVersion = VersionSection(aNoeud.get());
    return true;
}

RefPtr<IDOMNode> TPersistanceParametresApplicatif::AjouterNoeud(const String& aNom,
                                                                std::int32_t aVersion,
                                                                bool aRecreer) {
    const RefPtr<IDOMElement> racine = GetNodeRoot();
    RefPtr<IDOMNode> noeud = racine->SelectSingleNode(aNom);
    if (noeud && aRecreer) {
        racine->RemoveChild(noeud.get());
        noeud = nullptr;
    }
    if (!noeud) noeud = TXMLUtils::AjouterNoeudFils(racine.get(), aNom);
    if (aVersion != 0)
        TXMLUtils::AffecterAttribut(noeud.get(), kAttributVersion, IntToStr(aVersion));
    return noeud;
}

bool TPersistanceParametresApplicatif::MettreDeCoteContenuRefuse(const String& AMessage) {
    plateforme::GardeMutexNomme garde(FMutex, kDelaiVerrouMs);
    if (!garde.EstPris() || DateFichier() != FDateFichier) return false;
    MettreDeCote(AMessage);
    return true;
}

void TPersistanceParametresApplicatif::EffacerCorruption() {
    plateforme::SupprimerFichier(Systeme(NomFichierCorrompu(FNomFichier)));
    FCorrompu = false;
}

// --- Changes made by others

namespace {

// The watcher's listener: holds the file without counting it (the file
// owns the watcher and detaches it before it goes).
class TTraitementModifExternePersistanceApplicatif
    : public Implements<TObjetInterfacable, ITraitementSurModificationFichier> {
public:
    explicit TTraitementModifExternePersistanceApplicatif(
        IPersistanceParametresApplicatifPartages* A)
        : FPersistance(A) {}
    void TraiterModification(const String&) override {
        if (FPersistance) FPersistance->VerifierModifExterne();
    }
    void TraiterErreur(const String&, const Exception&) override {}

private:
    IPersistanceParametresApplicatifPartages* FPersistance;
};

}  // namespace

void TPersistanceParametresApplicatif::VerifierModifExterne() {
    if (FTraitement && ModifieDepuis()) FTraitement->SurModificationExterne(this, false);
}

void TPersistanceParametresApplicatif::SetAvecServiceVelmontSurveillance(bool AAvecServiceVelmont) {
    if (AAvecServiceVelmont == (FSurveillant != nullptr)) return;
    if (AAvecServiceVelmont) {
        RefPtr<ITraitementSurModificationFichier> traitement(
            vx::Creer<TTraitementModifExternePersistanceApplicatif>(this));
        FSurveillant = vx::Creer<TSurveillantModificationFichier>(
            FNomFichier, traitement, plateforme::FILE_NOTIFY_CHANGE_LAST_WRITE);
        TServicesApplication::Ajouter(FSurveillant.get(), dsiIdle, psiIndifferent, true);
    } else {
        FSurveillant->Detacher();
        FSurveillant->SetActif(false);
        TServicesApplication::Enlever(FSurveillant.get());
        FSurveillant = nullptr;
    }
}

}  // namespace vx
