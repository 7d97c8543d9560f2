#pragma once
// TNetDatabaseFormatter: the layout of a database file, byte by byte
// (little-endian, no padding; strings are an int32 byte count and UTF-8):
//
//   u16 signature (the class's), u8 file version 1, u8 header variant (6)
//   i32 writing product, i32 writing application kind, i32 country (enums)
//   i32 n (= 4), n x u32: the writing software's version
//   raw(48) base header: i32 data blocks, u32 flags, u8 length L (<= 38),
//          L single-byte (Windows-1252) characters of the base identifier,
//          zero bytes up to 40
//   raw(16) canary (MarqueurSecretBase()), then bytes: the secret block
//   "PARAM" marker, i32 s, s bytes of parameters (the file object's)
//   per data item: "DATA", name, class name, i32 s, s bytes (the item)
//   journal, to the end: "CMD", i32 s, s bytes (one command object)
//
// A marker is a string. Older header variants are read (0 to 5): a
// 256-byte product name and four uncounted numbers (0-2), a shorter base
// header (0, 1), no kind and country (0-3), no canary (0-5, 5 with two key
// arrays). docs/formats/base-fichier.md has the whole grammar.
//
// Every size read is checked against the bytes left before it is used, and
// counts are bounded before anything is allocated: a crafted file is
// refused, it never makes the reader seek back or allocate at will.

#include "database/fichier/NetFormatter.h"

namespace vx {

VX_RESOURCESTRING(NetDatabaseFormatter_RS_SignatureInconnue,
                  u"Erreur lecture Entete Signature inconnue");
VX_RESOURCESTRING(NetDatabaseFormatter_RS_VersionNonRaisonnable,
                  u"Erreur lecture Entete version non raisonnable");
VX_RESOURCESTRING(NetDatabaseFormatter_RS_CanaryNonVerifie, u"Canary bloc chiffrement non vérifié");
VX_RESOURCESTRING(NetDatabaseFormatter_RS_SignatureParametres, u"Signature parametres incorrecte");
VX_RESOURCESTRING(NetDatabaseFormatter_RS_TailleParametres, u"Problème taille lue et écrite");
VX_RESOURCESTRING(NetDatabaseFormatter_RS_NetDonneeInconnue_S,
                  u"La netdonnee %s est écrite dans le fichier mais n'est plus connue "
                  u"(peut-être normal)");
VX_RESOURCESTRING(NetDatabaseFormatter_RS_TailleNetDonnee_S,
                  u"Différence de taille écrite et lue de la netdonnee %s");
VX_RESOURCESTRING(NetDatabaseFormatter_RS_NombreTables,
                  u"Nombre de tables lues inférieur au nombre de tables écrites");
VX_RESOURCESTRING(NetDatabaseFormatter_RS_ErreurChargementCommande_S,
                  u"LireCommande %s : Erreur chargement");
VX_RESOURCESTRING(NetDatabaseFormatter_RS_TailleEcrite, u"Taille écrite non valide");

// Products named in the old header variants.
inline constexpr std::int32_t kProduitNonAssigne = 0;
inline constexpr std::int32_t kGenreApplicationClient = 1;
inline constexpr std::int32_t kGenreApplicationIndefini = 13;

// The product of an old header's product name (compared without regard to case).
std::int32_t ProduitDeNomAncien(const String& ANom);
// The base header's identifier field from a text and back (Windows-1252,
// at most 38 characters kept).
std::array<std::uint8_t, kTailleIdentifiantBase> IdentifiantEnOctets(const String& AIdentifiant);
String IdentifiantDepuisOctets(const std::array<std::uint8_t, kTailleIdentifiantBase>& AOctets);

class TNetDatabaseFormatter : public TNetFormatter {
    VX_CLASSE(TNetDatabaseFormatter, TNetFormatter)

public:
    using TNetFormatter::TNetFormatter;

    void LireEntete(RefPtr<IResultat>& AResultat, std::uint8_t AMode) override;
    bool DebutNetDonnee() override;
    void LireNetDonnee(RefPtr<IResultat>& AResultat, TCustomNetDonnee*& ADonnee) override;
    bool DebutCommande() override;
    void LireCommande(RefPtr<IResultat>& AResultat, TCommandeModification*& ACommande) override;
    void EcrireEntete(RefPtr<IResultat>& AResultat, std::uint8_t AOption, double ADate) override;
    void EcrireNetDonnee(RefPtr<IResultat>& AResultat, TCustomNetDonnee* ADonnee) override;
    void EcrireCommande(RefPtr<IResultat>& AResultat, TCommandeModification* ACommande) override;
    std::int32_t DetecterFormat(std::uint8_t AMode, TypeVersion& AVersion, std::uint8_t& AProduit,
                                PGestionSecret& AGestionSecret) override;
    bool GestionEnteteNetBase() override { return true; }

    // The readings with a skeleton builder (parts handed to it instead of
    // the engine) and, for the header, a stop after the version check.
    void LireEnteteEtendu(RefPtr<IResultat>& AResultat, std::uint8_t AMode,
                          TConstructeurSquelette* AConstructeur, bool ADetectionSeule);
    void LireNetDonneeEtendu(RefPtr<IResultat>& AResultat, TCustomNetDonnee*& ADonnee,
                             TConstructeurSquelette* AConstructeur);
    void LireCommandeEtendu(RefPtr<IResultat>& AResultat, TCommandeModification*& ACommande,
                            TConstructeurSquelette* AConstructeur);
    // The map of the whole stream (the position is kept).
    std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(
        RefPtr<IDecoupeurDonneesBrutes> ADecoupeurDonneesBrutes);

    // Writes to AFormateurCible a file made from the map: its headers (the
    // base header's count lowered by the excluded names), then the parts
    // asked (every part when AGenres is empty) copied raw from this
    // formatter's stream, except the data items named in ANomsExclus.
    void EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette, IFormatter* AFormateurCible,
                               const std::vector<String>& ANomsExclus,
                               TypeGenresElementSquelette AGenres);

    const TypeVersion& GetVersionLue() const { return FVersion; }
    const TypeEnteteNetBase& GetEnteteNetBaseLue() const { return FEnteteNetBase; }
    std::int32_t GetProduitLu() const { return FProduit; }
    std::int32_t GetGenreLu() const { return FGenre; }
    const PGestionSecret& GetGestionSecretLu() const { return FGestionSecret; }
    std::int32_t GetNombreNetDonneesLues() const { return FNombreNetDonneesLues; }

    static const TMethodesClasse* MethodesDeClasse();

private:
    std::int64_t Restant();
    // A size read from the file, refused unless 0 <= size <= bytes left.
    std::int32_t LireTaille(const String& AMessageErreur);
    [[noreturn]] void Erreur(const String& AMessage);
    bool TesterMarqueur(StringView AMarqueur);
    void EcrireMarqueur(StringView AMarqueur);
    std::int64_t DebutBloc();
    void FinBloc(std::int64_t APosition);
    TypeVersion LireVersionComptee();
    String NomFichier();

    TypeVersion FVersion;
    std::int32_t FProduit = 0;
    std::int32_t FGenre = 0;
    std::int32_t FPays = 0;
    PGestionSecret FGestionSecret;
    TypeEnteteNetBase FEnteteNetBase;
    std::int32_t FNombreNetDonneesLues = 0;
};

}  // namespace vx
