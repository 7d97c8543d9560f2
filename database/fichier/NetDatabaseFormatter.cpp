/*
 * Reads and writes a database file laid out as a header, a PARAM section, a run of DATA blocks and
 * a run of CMD blocks. Each section after the header starts with a marker and carries a byte count
 * ahead of its content, and reading refuses a count that exceeds the stream. The same reading
 * methods serve the engine or, when given a TConstructeurSquelette, only report positions to it;
 * EcrireDepuisSquelette later copies sections by those positions. Blocks must be read in file
 * order, with DebutNetDonnee or DebutCommande called before each one, because these calls consume
 * the marker.
 */
#include "database/fichier/NetDatabaseFormatter.h"

#include <algorithm>
#include <cstring>

#include "database/commandes/CommandeModification.h"
#include "database/donnees/CustomNetDonnee.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/netbase/NetBase.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/Erreur.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "transport/chiffrement/ExceptionBaseSAVPerimee.h"
#include "transport/chiffrement/ImplGestionSecretChiffrementSymetriqueBaseProduit.h"
#include "transport/constantes/ConstantesSecretBase.h"

namespace vx {

namespace {

constexpr std::uint8_t kVersionFichier = 1;
// EcrireEntete lays its fields out for this variant. Changing the number means changing that
// layout and the branches of LireEnteteEtendu, which refuses a variant above 6.
constexpr std::uint8_t kVarianteEcrite = 6;
// One length byte followed by 255 character bytes. The largest length, 255, starting at index 1,
// ends exactly at the end of the array.
constexpr std::size_t kTailleNomProduitAncien = 256;
// Ranges of the enumerations stored in the header.
constexpr std::int32_t kDernierProduit = 16;
// The three limits are inclusive: for the country, 9 is accepted and 10 is refused.
constexpr std::int32_t kDernierGenre = kGenreApplicationIndefini;
constexpr std::int32_t kDernierPays = 9;

RefPtr<IResultat> ErreurTexte(const String& AMessage) {
    return RefPtr<IResultat>(Creer<TErreur>(AMessage));
}

class TMethodesNetDatabaseFormatter : public TMethodesNetFormatter {
public:
    // Only the signature word decides; the name and the formatter are ignored.
    bool AccepteSignature(std::uint16_t ASignature, const String&, IFormatter*) const override {
        return ASignature == Signature();
    }
    std::uint8_t Produit() const override { return kProduitNonAssigne; }
    Possede<TNetFormatter> CreerSurFormateur(IFormatter* AFormateur,
                                             PGestionChiffrementAsym AChiffrement) const override {
        return CreerPossede<TNetDatabaseFormatter>(AFormateur, std::move(AChiffrement));
    }
    Possede<TNetFormatter> CreerSurFichier(IFichierNetBase* AFichier,
                                           PGestionChiffrementAsym AChiffrement) const override {
        return CreerPossede<TNetDatabaseFormatter>(AFichier, std::move(AChiffrement));
    }
};

// Reads an ordinal and refuses one outside 0..ADernier with EReadError, so that no out-of-range
// value reaches a narrowing cast such as those made for the base.
std::int32_t LireEnum(IFormatter* AFormateur, std::int32_t ADernier) {
    const std::int32_t valeur = AFormateur->ReadInteger();
    if (valeur < 0 || valeur > ADernier) throw EReadError(Stream_RS_ErreurLecture);
    return valeur;
}

}  // namespace

const TMethodesClasse* TNetDatabaseFormatter::MethodesDeClasse() {
    // One stateless instance for the whole process: the returned pointer stays valid between calls
    // and is not to be freed.
    static const TMethodesNetDatabaseFormatter methodes{};
    return &methodes;
}

// Converts the product name of old headers into the ordinal that newer ones store. Only ASCII
// letters are upper-cased, so "Klx" becomes "KLX" and gives 2; an unlisted name gives
// kProduitNonAssigne and is not an error.
std::int32_t ProduitDeNomAncien(const String& ANom) {
    String nom = ANom;
    std::transform(nom.begin(), nom.end(), nom.begin(),
                   [](char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; });
    if (nom == u"KLX") return 2;
    if (nom == u"CARNELIS") return 3;
    if (nom == u"ORVANNE") return 4;
    if (nom == u"APPLICATIONCSTEST" || nom == u"CLIENTSERVEURTEST") return 6;
    return kProduitNonAssigne;
}

// Builds the fixed-size field: a length byte, the Windows-1252 characters, then zeros. An
// identifier that is too long is cut silently, and an empty one gives length 0.
std::array<std::uint8_t, kTailleIdentifiantBase> IdentifiantEnOctets(const String& AIdentifiant) {
    std::array<std::uint8_t, kTailleIdentifiantBase> octets{};
    const String coupe = AIdentifiant.substr(0, kLongueurMaxIdentifiantBase);
    Octets texte = TEncodage::Windows1252().GetBytes(coupe);
    // The first cut counts characters and this one counts bytes, so the copy below fits the field
    // even if the encoding yields more bytes than characters.
    if (texte.size() > kLongueurMaxIdentifiantBase) texte.resize(kLongueurMaxIdentifiantBase);
    octets[0] = static_cast<std::uint8_t>(texte.size());
    std::copy(texte.begin(), texte.end(), octets.begin() + 1);
    return octets;
}

String IdentifiantDepuisOctets(const std::array<std::uint8_t, kTailleIdentifiantBase>& AOctets) {
    // The length byte comes from a file, so it is capped before it is used to read the array.
    const std::size_t longueur = std::min<std::size_t>(AOctets[0], kLongueurMaxIdentifiantBase);
    return TEncodage::Windows1252().GetString(AOctets.data() + 1, longueur);
}

// --- Primitives ------------------------------------------------------------------------------

std::int64_t TNetDatabaseFormatter::Restant() {
    return GetFlux()->GetSize() - GetFlux()->GetPosition();
}

void TNetDatabaseFormatter::Erreur(const String& AMessage) {
    throw EExceptionLectureStream(ErreurTexte(AMessage));
}

// Reads a byte count and checks it against what follows it in the stream. With 10 bytes left after
// the count, 10 is accepted while 11 and -1 are refused. Callers may then allocate that many
// bytes, or seek past them, without checking again.
std::int32_t TNetDatabaseFormatter::LireTaille(const String& AMessageErreur) {
    const std::int32_t taille = ReadInteger();
    if (taille < 0 || taille > Restant()) Erreur(AMessageErreur);
    return taille;
}

// Tests for a marker and consumes it only when it is there. The layout is a four-byte count and
// then the text, so "CMD" takes 4 + 3 = 7 bytes. The end of the stream counts as absent, not as an
// error.
bool TNetDatabaseFormatter::TesterMarqueur(StringView AMarqueur) {
    TStream* flux = GetFlux();
    const std::int64_t position = flux->GetPosition();
    const std::string attendu = Utf16VersUtf8(AMarqueur);
    std::uint8_t compte[4];
    bool trouve = false;
    if (flux->Read(compte, 4) == 4) {
        std::int32_t n = 0;
        std::memcpy(&n, compte, 4);
        // Comparing the count first means that the buffer is sized by the expected marker, not by
        // a value from the file.
        if (n == static_cast<std::int32_t>(attendu.size())) {
            std::string lu(attendu.size(), '\0');
            trouve = flux->Read(lu.data(), static_cast<std::int64_t>(lu.size())) ==
                         static_cast<std::int64_t>(lu.size()) &&
                     lu == attendu;
        }
    }
    // Going back lets the caller try another marker on the same bytes: when the test for "DATA"
    // fails, DebutCommande can still find "CMD" there.
    if (!trouve) flux->SetPosition(position);
    return trouve;
}

void TNetDatabaseFormatter::EcrireMarqueur(StringView AMarqueur) {
    WriteString(String(AMarqueur));
}

// Reserves the four bytes of a block's size and returns their position, which the matching FinBloc
// must receive.
std::int64_t TNetDatabaseFormatter::DebutBloc() {
    const std::int64_t position = GetFlux()->GetPosition();
    WriteInteger(0);
    return position;
}

void TNetDatabaseFormatter::FinBloc(std::int64_t APosition) {
    TStream* flux = GetFlux();
    const std::int64_t fin = flux->GetPosition();
    flux->SetPosition(APosition);
    // If the stream did not go where it was sent, writing the size would overwrite other data, so
    // it stops here.
    if (flux->GetPosition() != APosition)
        throw EExceptionEcritureFichier(
            ErreurTexte(ChargerChaineRessource(NetDatabaseFormatter_RS_TailleEcrite)));
    // The size excludes its own four bytes: a count at position 100 and an end at 154 give 154 -
    // 100 - 4 = 50.
    WriteInteger(static_cast<std::int32_t>(fin - APosition - 4));
    // Back to the end of the block, or the next write would overwrite its content.
    flux->SetPosition(fin);
}

TypeVersion TNetDatabaseFormatter::LireVersionComptee() {
    // Readers accept four numbers only: anything else is refused before
    // a single number is allocated.
    const std::int32_t n = ReadInteger();
    if (n != 4) Erreur(ChargerChaineRessource(NetDatabaseFormatter_RS_VersionNonRaisonnable));
    std::vector<std::uint32_t> numeros(4);
    for (std::uint32_t& numero : numeros) numero = ReadCardinal();
    return TypeVersion(std::move(numeros));
}

String TNetDatabaseFormatter::NomFichier() {
    // Empty when the formatter works on a plain stream instead of a base file.
    IFichierNetBase* fichier = GetFichier();
    return fichier ? fichier->GetNomFichier() : String();
}

// --- Header --------------------------------------------------------------------------------

void TNetDatabaseFormatter::LireEntete(RefPtr<IResultat>& AResultat, std::uint8_t AMode) {
    // Ordinary read: fills the base, and goes on through the parameters.
    LireEnteteEtendu(AResultat, AMode, nullptr, false);
}

// Reads the header in one of three ways. A plain read updates the base; with AConstructeur the
// values go to the skeleton and the base is left alone; with ADetectionSeule the method returns
// before the parameters. The signature word is stored here, not compared.
void TNetDatabaseFormatter::LireEnteteEtendu(RefPtr<IResultat>& AResultat, std::uint8_t AMode,
                                             TConstructeurSquelette* AConstructeur,
                                             bool ADetectionSeule) {
    AResultat = nullptr;
    // State from a previous read is cleared, since one formatter can detect a format and then read
    // the file. The block count in particular must restart at 0 for the check in DebutNetDonnee.
    FNombreNetDonneesLues = 0;
    FEnteteNetBase = {};
    FGestionSecret = nullptr;
    TNetBase* base = GetNetBase();

    TypeEnteteNetFichier entete;
    entete.Signature = ReadWord();
    entete.VersionFichier = ReadByte();
    entete.SousVersionFichier = ReadByte();
    const std::uint8_t variante = entete.SousVersionFichier;
    const String signatureInconnue =
        ChargerChaineRessource(NetDatabaseFormatter_RS_SignatureInconnue);

    // Variants below 4 store neither value, so these defaults stand for them.
    FGenre = kGenreApplicationIndefini;
    FPays = 0;
    if (GestionEnteteNetBase()) {
        if (entete.VersionFichier != kVersionFichier || variante > 6) Erreur(signatureInconnue);
        // Variants 0 to 2 hold the product as a 256-byte name and the version as four bare
        // numbers. From 3 on there is an ordinal and a counted version, and from 4 on the genre
        // and the country come between them.
        if (variante <= 2) {
            std::array<std::uint8_t, kTailleNomProduitAncien> nom{};
            ReadRaw(nom.data(), static_cast<std::uint32_t>(nom.size()));
            FProduit =
                ProduitDeNomAncien(TEncodage::Windows1252().GetString(nom.data() + 1, nom[0]));
            std::vector<std::uint32_t> numeros(4);
            for (std::uint32_t& numero : numeros) numero = ReadCardinal();
            FVersion = TypeVersion(std::move(numeros));
        } else {
            FProduit = LireEnum(this, kDernierProduit);
            if (variante >= 4) {
                FGenre = LireEnum(this, kDernierGenre);
                FPays = LireEnum(this, kDernierPays);
            }
            FVersion = LireVersionComptee();
        }
        // Variant 0 has only the number of data items, 1 adds the identifier, and 2 and above put
        // the flags between the two. Flags not stored keep the value they were reset to.
        if (variante == 0) {
            FEnteteNetBase.NombreNetDonnees = ReadInteger();
        } else if (variante == 1) {
            FEnteteNetBase.NombreNetDonnees = ReadInteger();
            ReadRaw(FEnteteNetBase.IdentifiantBase.data(), kTailleIdentifiantBase);
            // Older writers kept more characters than the field holds now.
            if (FEnteteNetBase.IdentifiantBase[0] > kLongueurMaxIdentifiantBase)
                FEnteteNetBase.IdentifiantBase[0] = kLongueurMaxIdentifiantBase;
        } else {
            FEnteteNetBase.NombreNetDonnees = ReadInteger();
            FEnteteNetBase.Flags = ReadCardinal();
            ReadRaw(FEnteteNetBase.IdentifiantBase.data(), kTailleIdentifiantBase);
            if (FEnteteNetBase.IdentifiantBase[0] > kLongueurMaxIdentifiantBase)
                FEnteteNetBase.IdentifiantBase[0] = kLongueurMaxIdentifiantBase;
        }
        const PGestionChiffrementAsym& asym = GetGestionChiffrement();
        // Up to variant 4 the header holds no secret, so a default one is made. Without an
        // asymmetric manager FGestionSecret stays null and reading continues.
        if (variante <= 4) {
            // The default secret needs the asymmetric manager to be made.
            if (asym)
                FGestionSecret = TGestionSecretChiffrementSymetrique::CreateAvecCleIntegree(asym);
        } else if (variante == 5) {
            const Octets cle = ReadBytes();
            const Octets vecteur = ReadBytes();
            FGestionSecret =
                TGestionSecretChiffrementSymetrique::CreateAvecCleChiffree(asym, cle, vecteur);
        } else {
            Octets canary(16);
            ReadRaw(canary.data(), 16);
            // The marker is compared before the count of the secret block is read, so a header
            // that is out of step stops here instead of having unrelated bytes taken for a secret.
            if (canary != MarqueurSecretBase())
                Erreur(ChargerChaineRessource(NetDatabaseFormatter_RS_CanaryNonVerifie));
            const Octets bloc = ReadBytes();
            PGestionSecret courant = base && base->GetChiffreurBase()
                                         ? base->GetChiffreurBase()->GestionSecret()
                                         : nullptr;
            // An empty block: the base has no secret of its own.
            if (!bloc.empty())
                FGestionSecret = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(
                    asym, bloc, AMode, courant.get());
        }
    } else {
        // A file without the base header exists in variant 0 only: after the four version numbers
        // comes the PARAM marker.
        if (entete.VersionFichier != kVersionFichier || variante != 0) Erreur(signatureInconnue);
        std::array<std::uint8_t, kTailleNomProduitAncien> nom{};
        ReadRaw(nom.data(), static_cast<std::uint32_t>(nom.size()));
        FProduit = ProduitDeNomAncien(TEncodage::Windows1252().GetString(nom.data() + 1, nom[0]));
        std::vector<std::uint32_t> numeros(4);
        for (std::uint32_t& numero : numeros) numero = ReadCardinal();
        FVersion = TypeVersion(std::move(numeros));
    }

    if (GestionEnteteNetBase()) {
        const std::vector<std::uint32_t>& n = FVersion.Numeros();
        // A plausibility test made before the base is modified. The highest version accepted is
        // 2099.9.39 with a free fourth number; 2100 as first number, or 10 as second, is refused.
        if (n.size() != 4 || n[0] >= 2100 || n[1] >= 10 || n[2] >= 40)
            Erreur(ChargerChaineRessource(NetDatabaseFormatter_RS_VersionNonRaisonnable));
        if (!ADetectionSeule && !AConstructeur && base) {
            base->SetIdentifiantBase(IdentifiantDepuisOctets(FEnteteNetBase.IdentifiantBase));
            base->SetFlagsEntete(FEnteteNetBase.Flags);
            base->SetProduitEcrivain(static_cast<std::uint8_t>(FProduit));
            base->SetPaysDistribution(static_cast<std::uint8_t>(FPays));
            // With no secret in the file, the base keeps the one it already has.
            if (base->GetChiffreurBase() && FGestionSecret)
                base->GetChiffreurBase()->AffecterGestionSecret(FGestionSecret);
        }
    }
    // Detection needs neither the parameters nor the data, so a header that reads correctly is
    // enough to be accepted.
    if (ADetectionSeule) return;

    if (AConstructeur) {
        AConstructeur->GererEnteteFichier(entete, GestionEnteteNetBase(), FEnteteNetBase,
                                          FGestionSecret, FProduit, FGenre, FPays, FVersion);
    } else if (base) {
        base->SetVersion(FVersion, true);
        // The old content is dropped only now that the header has been accepted; a header refused
        // above leaves it in place.
        if (base->EtatPresent(EtatNetBase::LectureFlux)) base->ViderContenu();
    }

    // b is the start of the marker, c the start of the content and s its size. For PARAM, c - b is
    // 4 + 5 for the marker plus 4 for the count, so 13.
    const std::int64_t b = GetFlux()->GetPosition();
    if (!TesterMarqueur(u"PARAM"))
        Erreur(ChargerChaineRessource(NetDatabaseFormatter_RS_SignatureParametres));
    const String tailleFausse = ChargerChaineRessource(NetDatabaseFormatter_RS_TailleParametres);
    const std::int32_t s = LireTaille(tailleFausse);
    const std::int64_t c = GetFlux()->GetPosition();
    if (AConstructeur) {
        AConstructeur->GererParametresBase(this, b, c - b, s);
    } else if (GetFichier()) {
        AResultat = GetFichier()->LireParametres(this);
    } else {
        // With no base file to receive the parameters, the section is skipped by its size.
        GetFlux()->SetPosition(c + s);
    }
    // Whoever handled the section must stop exactly at its end, or the next marker would be looked
    // for in the wrong place.
    if (GetFlux()->GetPosition() != c + s) Erreur(tailleFausse);
}

// Writes the header in the current variant, then the parameters. AOption is passed on as the
// certificate strategy of the secret, and ADate goes to the secret too, with 1.0 having a special
// role below.
void TNetDatabaseFormatter::EcrireEntete(RefPtr<IResultat>& AResultat, std::uint8_t AOption,
                                         double ADate) {
    AResultat = nullptr;
    TNetBase* base = GetNetBase();
    const TMethodesNetFormatter* methodes = MethodesNetFormatter(&ClassType());
    WriteWord(methodes ? methodes->Signature() : 0);
    WriteByte(kVersionFichier);
    WriteByte(kVarianteEcrite);
    const bool copie = base && base->EtatPresent(EtatNetBase::EcritureCopie);
    WriteInteger(kProduitNonAssigne);
    WriteInteger(copie ? kGenreApplicationClient : kGenreApplicationIndefini);
    WriteInteger(base ? base->GetPaysDistribution() : 0);
    const TypeVersion version = base ? base->GetVersionLogiciel() : TypeVersion{};
    // The count must be 4 for the file to be read back, as LireVersionComptee refuses any other.
    WriteInteger(static_cast<std::int32_t>(version.Numeros().size()));
    for (std::uint32_t n : version.Numeros()) WriteCardinal(n);

    if (GestionEnteteNetBase()) {
        TypeEnteteNetBase entete;
        // This must equal the number of DATA blocks written afterwards: DebutNetDonnee compares
        // the two when the file is read.
        entete.NombreNetDonnees = base ? base->NombreNetDonnees() : 0;
        entete.Flags = base ? base->GetFlagsEntete() : 0;
        entete.IdentifiantBase = IdentifiantEnOctets(base ? base->GetIdentifiantBase() : String());
        WriteInteger(entete.NombreNetDonnees);
        WriteCardinal(entete.Flags);
        WriteRaw(entete.IdentifiantBase.data(), kTailleIdentifiantBase);
        const Octets canary = MarqueurSecretBase();
        WriteRaw(canary.data(), static_cast<std::uint32_t>(canary.size()));
        std::uint32_t options = 0;
        if (copie) options |= 0x1;
        // Exactly 1.0 is a signal. The base's own control runs before the secret is written, so if
        // it throws, no secret goes out. A copy written with this value gets options 0x1 | 0x2 =
        // 3.
        if (ADate == 1.0) {
            if (base) base->ControlerEcritureBaseSAV();
            options |= 0x2;
        }
        PGestionSecret secret =
            base && base->GetChiffreurBase() ? base->GetChiffreurBase()->GestionSecret() : nullptr;
        // A base without a secret writes an empty block, which the reader takes to mean that there
        // is none.
        WriteBytes(
            secret ? secret->SecretEnOctets(
                         ADate, static_cast<TypeStrategieCertificatChiffrement>(AOption), options)
                   : Octets{});
    }

    EcrireMarqueur(u"PARAM");
    const std::int64_t debut = DebutBloc();
    // The size is filled in on each way out, including when EcrireParametres throws. Without a
    // file nothing is written in between and the size is 0.
    TGardeSortie fin([&] { FinBloc(debut); });
    if (GetFichier()) AResultat = GetFichier()->EcrireParametres(this);
}

// --- Data blocks ---------------------------------------------------------------------------

bool TNetDatabaseFormatter::DebutNetDonnee() {
    // Returns true with the marker consumed, or false at the first other bytes. In that second
    // case the number of blocks read must match the header: 12 announced and 11 read raises an
    // error.
    if (TesterMarqueur(u"DATA")) return true;
    if (GestionEnteteNetBase() && FNombreNetDonneesLues != FEnteteNetBase.NombreNetDonnees)
        Erreur(ChargerChaineRessource(NetDatabaseFormatter_RS_NombreTables));
    return false;
}

void TNetDatabaseFormatter::LireNetDonnee(RefPtr<IResultat>& AResultat,
                                          TCustomNetDonnee*& ADonnee) {
    LireNetDonneeEtendu(AResultat, ADonnee, nullptr);
}

// Reads one block whose marker DebutNetDonnee has already consumed. An unknown item, or one that
// reports EExceptionDeserializationNetDonnee, gives a result in AResultat instead of an exception,
// so the caller can go on; a wrong size is always raised.
void TNetDatabaseFormatter::LireNetDonneeEtendu(RefPtr<IResultat>& AResultat,
                                                TCustomNetDonnee*& ADonnee,
                                                TConstructeurSquelette* AConstructeur) {
    AResultat = nullptr;
    ADonnee = nullptr;
    // This position lies after the marker. The constructor learns where the marker began through
    // FPositionSignature, set by ConstruireSquelette.
    const std::int64_t a = GetFlux()->GetPosition();
    const String nom = ReadString();
    ReadString();  // the class name: the item of that name reads its own section
    const String tailleFausse =
        Format(ChargerChaineRessource(NetDatabaseFormatter_RS_TailleNetDonnee_S), {nom});
    const std::int32_t s = LireTaille(tailleFausse);
    const std::int64_t c = GetFlux()->GetPosition();
    if (AConstructeur) {
        AConstructeur->GererNetDonnee(this, nom, a, c - a, s);
    } else {
        TNetBase* base = GetNetBase();
        TCustomNetDonnee* donnee = base ? base->RechercherNetDonnee(nom) : nullptr;
        if (!donnee) {
            // The block of an unknown item is skipped by its size, and ADonnee stays null.
            GetFlux()->SetPosition(c + s);
            AResultat = ErreurTexte(
                Format(ChargerChaineRessource(NetDatabaseFormatter_RS_NetDonneeInconnue_S), {nom}));
        } else {
            try {
                donnee->Deserialiser(this, TFSTout::Classe());
            } catch (const EExceptionDeserializationNetDonnee& E) {
                // The position check below still applies, so an item that fails this way must have
                // left the stream at the end of its block.
                AResultat = E.Resultat();
            }
            ADonnee = donnee;
        }
    }
    // Unknown items count too, because the header announces blocks, not items found in this base.
    ++FNombreNetDonneesLues;
    if (GetFlux()->GetPosition() != c + s) throw EExceptionLectureStream(ErreurTexte(tailleFausse));
}

// Writes the marker, the name, the class name and the sized content. The name is what the reader
// uses to find the item, while the class name is read and ignored.
void TNetDatabaseFormatter::EcrireNetDonnee(RefPtr<IResultat>& AResultat,
                                            TCustomNetDonnee* ADonnee) {
    AResultat = nullptr;
    EcrireMarqueur(u"DATA");
    WriteString(ADonnee->GetNom());
    WriteString(ADonnee->ClassName());
    const std::int64_t debut = DebutBloc();
    // Closes the block even when the item fails, so the size covers whatever was written.
    TGardeSortie fin([&] { FinBloc(debut); });
    try {
        ADonnee->Serialiser(this, TFSTout::Classe());
    } catch (const EExceptionSerializationNetDonnee& E) {
        AResultat = E.Resultat();
    }
}

// --- Journal -------------------------------------------------------------------------------

bool TNetDatabaseFormatter::DebutCommande() {
    // No count of commands is kept in the header: the journal simply ends where this marker is
    // missing.
    return TesterMarqueur(u"CMD");
}

void TNetDatabaseFormatter::LireCommande(RefPtr<IResultat>& AResultat,
                                         TCommandeModification*& ACommande) {
    LireCommandeEtendu(AResultat, ACommande, nullptr);
}

// Reads one command whose marker is already consumed. Without a constructor it either returns a
// command in ACommande or throws, so a caller need not handle a null command.
void TNetDatabaseFormatter::LireCommandeEtendu(RefPtr<IResultat>& AResultat,
                                               TCommandeModification*& ACommande,
                                               TConstructeurSquelette* AConstructeur) {
    AResultat = nullptr;
    ACommande = nullptr;
    const String chargement = Format(
        ChargerChaineRessource(NetDatabaseFormatter_RS_ErreurChargementCommande_S), {NomFichier()});
    const std::int64_t a = GetFlux()->GetPosition();
    const std::int32_t s = LireTaille(chargement);
    const std::int64_t c = GetFlux()->GetPosition();
    if (AConstructeur) {
        // No position check follows, so the constructor must itself move past the s bytes for the
        // next marker to be found.
        AConstructeur->GererCommande(this, a, c - a, s);
        return;
    }
    // The command is read from its own bytes only: a body that claims more
    // than its block cannot eat the next block.
    Octets octets(static_cast<std::size_t>(s));
    if (s > 0) ReadRaw(octets.data(), static_cast<std::uint32_t>(s));
    TBytesStream flux(octets);
    TBinaryFormatter bloc(&TEncodage::UTF8(), &flux);
    // The inner formatter needs the same context, through which a command finds its data item by
    // name.
    bloc.SetContexteSerialisation(GetContexteSerialisation());
    Possede<TCommandeModification> commande;
    try {
        commande = LireCommandeAliasee(&bloc);
    } catch (const EStreamError&) {
        throw EExceptionLectureStream(ErreurTexte(chargement));
    }
    // Bytes left over are refused as well: a command must use up its block exactly.
    if (!commande || flux.GetPosition() != flux.GetSize())
        throw EExceptionLectureStream(ErreurTexte(chargement));
    // Ownership passes to the caller. Until this line a throw frees the command.
    ACommande = commande.release();
}

void TNetDatabaseFormatter::EcrireCommande(RefPtr<IResultat>& AResultat,
                                           TCommandeModification* ACommande) {
    AResultat = nullptr;
    try {
        TStream* flux = GetFlux();
        // A command is appended at the end wherever the stream stood, so earlier blocks are not
        // overwritten.
        flux->SetPosition(flux->GetSize());
        EcrireMarqueur(u"CMD");
        const std::int64_t debut = DebutBloc();
        EcrireCommandeAliasee(this, ACommande);
        FinBloc(debut);
    } catch (const Exception& E) {
        // Callers have one class to catch for a failed journal write; only the message of the
        // first error is kept.
        throw EExceptionEcritureCommande(ErreurTexte(E.Message()));
    }
}

// --- Detection and skeleton ----------------------------------------------------------------

std::int32_t TNetDatabaseFormatter::DetecterFormat(std::uint8_t AMode, TypeVersion& AVersion,
                                                   std::uint8_t& AProduit,
                                                   PGestionSecret& AGestionSecret) {
    const TMethodesNetFormatter* methodes = MethodesNetFormatter(&ClassType());
    // The product returned is the one this formatter class stands for, not the one read from the
    // header.
    AProduit = methodes ? methodes->Produit() : 0;
    TStream* flux = GetFlux();
    const std::int64_t position = flux->GetPosition();
    std::int32_t resultat = kDetectionFormatInconnu;
    try {
        // The header is read from the start of the stream wherever the caller stood; the position
        // is put back at the end, after a failure too.
        flux->SetPosition(0);
        RefPtr<IResultat> r;
        LireEnteteEtendu(r, AMode, nullptr, true);
        // AVersion and AGestionSecret are assigned only when the header was accepted; otherwise
        // they keep the caller's values.
        AVersion = FVersion;
        AGestionSecret = FGestionSecret;
        resultat = kDetectionAcceptee;
    } catch (const EExceptionBaseSAVPerimee&) {
        // Kept apart from the unknown format so that the caller can tell the two refusals from
        // each other.
        resultat = kDetectionSAVPerimee;
    } catch (...) {
        // Detection answers with a code: a stream too short or a foreign file is an ordinary
        // outcome, not an exception for the caller.
        resultat = kDetectionFormatInconnu;
    }
    flux->SetPosition(position);
    return resultat;
}

// Goes through the whole file once and records where its sections lie, without filling the base or
// creating commands. An inconsistent size or number of DATA blocks raises as in a normal read.
std::unique_ptr<TSqueletteNetFichier> TNetDatabaseFormatter::ConstruireSquelette(
    RefPtr<IDecoupeurDonneesBrutes> ADecoupeurDonneesBrutes) {
    TStream* flux = GetFlux();
    const std::int64_t position = flux->GetPosition();
    auto squelette = std::make_unique<TSqueletteNetFichier>();
    TConstructeurSquelette constructeur(squelette.get(), std::move(ADecoupeurDonneesBrutes));
    // The caller's position is restored on return and on a throw.
    TGardeSortie retour([&] { flux->SetPosition(position); });
    flux->SetPosition(0);
    RefPtr<IResultat> r;
    LireEnteteEtendu(r, 0, &constructeur, false);
    // Noted before each marker test, since a successful test moves past the marker. A failed one
    // moves back, so after the last DATA block the value is also right for the first CMD.
    constructeur.FPositionSignature = flux->GetPosition();
    TCustomNetDonnee* donnee = nullptr;
    while (DebutNetDonnee()) {
        LireNetDonneeEtendu(r, donnee, &constructeur);
        constructeur.FPositionSignature = flux->GetPosition();
    }
    TCommandeModification* commande = nullptr;
    while (DebutCommande()) {
        LireCommandeEtendu(r, commande, &constructeur);
        constructeur.FPositionSignature = flux->GetPosition();
    }
    return squelette;
}

void TNetDatabaseFormatter::EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette,
                                                  IFormatter* AFormateurCible,
                                                  const std::vector<String>& ANomsExclus,
                                                  TypeGenresElementSquelette AGenres) {
    const bool tout = AGenres == 0;
    const auto demande = [&](TypeGenreElementSquelette AGenre) {
        // AGenres is a bit set indexed by ordinal: a genre of ordinal 2 is selected by the value
        // 4. Zero selects all genres.
        return tout || ((AGenres >> AGenre) & 1u);
    };
    const auto exclu = [&](const String& ANom) {
        return std::find(ANomsExclus.begin(), ANomsExclus.end(), ANom) != ANomsExclus.end();
    };
    TStream* source = GetFlux();
    const std::int64_t position = source->GetPosition();
    TGardeSortie retour([&] { source->SetPosition(position); });
    if (demande(GES_EnteteNetFichier)) {
        const TypeEnteteNetFichier& e = ASquelette.FEnteteNetFichier;
        AFormateurCible->WriteWord(e.Signature);
        AFormateurCible->WriteByte(e.VersionFichier);
        AFormateurCible->WriteByte(e.SousVersionFichier);
        AFormateurCible->WriteInteger(ASquelette.FProduitEcrivain);
        AFormateurCible->WriteInteger(ASquelette.FTypeLogicielEcrivain);
        AFormateurCible->WriteInteger(ASquelette.FPaysDistribution);
        const std::vector<std::uint32_t>& n = ASquelette.FVersionBase.Numeros();
        AFormateurCible->WriteInteger(static_cast<std::int32_t>(n.size()));
        for (std::uint32_t numero : n) AFormateurCible->WriteCardinal(numero);
    }
    if (demande(GES_EnteteNetBase) && ASquelette.FGestionEnteteNetBase) {
        const TypeEnteteNetBase& e = ASquelette.FEnteteNetBase;
        // Twelve items with two excluded names announce 10. Each excluded name must therefore be
        // present in the skeleton and listed once, or the count will not match the DATA blocks
        // copied below.
        AFormateurCible->WriteInteger(ASquelette.GetNombreElements(Genres({GES_NetDonnee})) -
                                      static_cast<std::int32_t>(ANomsExclus.size()));
        AFormateurCible->WriteCardinal(e.Flags);
        AFormateurCible->WriteRaw(e.IdentifiantBase.data(), kTailleIdentifiantBase);
        const Octets canary = MarqueurSecretBase();
        AFormateurCible->WriteRaw(canary.data(), static_cast<std::uint32_t>(canary.size()));
        AFormateurCible->WriteBytes(
            ASquelette.FGestionSecretChiffrement
                ? ASquelette.FGestionSecretChiffrement->SecretEnOctets(
                      0.0, static_cast<TypeStrategieCertificatChiffrement>(2), 0)
                : Octets{});
    }
    // Sections are copied in pieces of at most 1 MiB, so memory use does not grow with them: 2.5
    // MiB goes as 1, 1 and 0.5.
    constexpr std::int64_t kMorceau = 1 << 20;
    Octets tampon;
    for (const auto& element : ASquelette.FElementsSquelette) {
        if (!demande(element->FGenre)) continue;
        // The exclusion applies to data items only; another element with the same name is still
        // copied.
        if (element->FGenre == GES_NetDonnee && exclu(element->FNom)) continue;
        source->SetPosition(element->FDebut);
        std::int64_t copie = 0;
        while (copie < element->FTaille) {
            const std::int64_t n = std::min(kMorceau, element->FTaille - copie);
            tampon.resize(static_cast<std::size_t>(n));
            const std::int64_t lus = source->Read(tampon.data(), n);
            // The source ended early; the loop must stop here, and the comparison below turns the
            // shortfall into an error.
            if (lus <= 0) break;
            AFormateurCible->WriteRaw(tampon.data(), static_cast<std::uint32_t>(lus));
            copie += lus;
        }
        if (copie != element->FTaille)
            throw EExceptionEcritureFichier(
                ErreurTexte(ChargerChaineRessource(NetDatabaseFormatter_RS_TailleEcrite)));
    }
}

}  // namespace vx
