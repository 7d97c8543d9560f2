#pragma once
// TImplPersistanceColonnes: the column store of one list (see
// I_PersistanceColonnesVXSkinListe.h for the layout of its tree). It owns
// its property tree and lives as long as a reference to its interface is
// held.
//
// Stored form: the whole tree in the TLV form of property trees
// (docs/formats/tlv.md), from the stream's position. Reading builds a new
// tree and checks it before it replaces the store's: a truncated or
// corrupt stream raises and leaves the store as it was, and a tree whose
// known values have the wrong kinds is refused there, rather than raising
// later in the middle of a list's loading.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/streams/Stream.h"
#include "serialisation/proprietes/ExceptionsProprietes.h"
#include "serialisation/proprietes/Proprietes.h"
#include "ui/lists/I_PersistanceColonnesVXSkinListe.h"

namespace vx {

// A stored layout whose tree holds a known value of the wrong kind.
class EExceptionPersistanceColonnes : public EExceptionSauvegardeur {
public:
    using EExceptionSauvegardeur::EExceptionSauvegardeur;
};

VX_RESOURCESTRING(PersistanceColonnes_RS_ValeurMalTypee_S,
                  u"Disposition de colonnes corrompue : la valeur « %s » n'est pas du type "
                  u"attendu.");

class TImplPersistanceColonnes : public Implements<TObjetInterfacable, IPersistanceColonnes> {
    VX_CLASSE(TImplPersistanceColonnes, TObjetInterfacable)

public:
    TImplPersistanceColonnes();

    bool EstVide() override;
    void SetDPIMemorise(std::int32_t ADPI) override;
    bool ColonneExiste(StringView ANom) override;
    bool GetTailleEnPX(StringView ANom, std::int32_t& ATaille, std::int32_t ADPICourant) override;
    bool GetTailleEnMM(StringView ANom, std::int32_t& ATaille) override;
    bool GetDisponible(StringView ANom, bool& ADisponible) override;
    bool GetEditable(StringView ANom, bool& AEditable) override;
    bool GetRang(StringView ANom, std::int32_t& ARang) override;
    bool GetVisible(StringView ANom, bool& AVisible) override;
    std::int32_t ConvertirTaille(double ATaille, std::int32_t ANumerateur,
                                 std::int32_t ADenominateur) override;
    bool GetTri(StringView ANom, std::int32_t& ANumeroTri, bool& AAvecSens,
                std::int8_t& ASens) override;
    bool GetCumul(std::int32_t& ACumul) override;
    bool GetNiveaux(std::int32_t& ANombreNiveaux, std::int32_t& ANiveauCourant) override;
    void SetRang(StringView ANom, std::int32_t ARang) override;
    void SetTailleEnPX(StringView ANom, std::int32_t ATaille) override;
    void SetTailleEnMM(StringView ANom, std::int32_t ATaille) override;
    void SetVisible(StringView ANom, bool AVisible) override;
    void SetDisponible(StringView ANom, bool ADisponible) override;
    void SetEditable(StringView ANom, bool AEditable) override;
    void SetCumul(std::int32_t ACumul) override;
    void SetNiveaux(std::int32_t ANombreNiveaux, std::int32_t ANiveauCourant) override;
    void SetTri(StringView ANom, bool AAvecTri, std::int32_t ANumeroTri, bool AAvecSens,
                std::int8_t ASens) override;
    std::vector<String> ListeColonnesParRang() override;
    String GetNomColonneDeTri(std::int32_t ANumeroTri) override;
    bool GetSensDeTri(std::int32_t ANumeroTri, std::int8_t& ASens) override;
    bool EstVisible(StringView ANom, bool& AVisible) override;
    void SupprimerColonnes(const std::vector<String>& ANoms) override;
    void SupprimerTailles(StringView ANom) override;
    std::vector<String> ListeColonnesVisibles() override;

    // Forgets every value.
    void Vider();
    // The tree as it is, for the owners that convert it to their own files.
    const TProprietes& Proprietes() const { return *FProprietes; }

    // The whole tree in the TLV form, at the stream's position.
    void EcrireTLV(TStream* AFlux) const;
    // Replaces the tree by the one read at the stream's position. On any
    // failure (the TLV reader's, or EExceptionPersistanceColonnes) the store
    // keeps its tree and the stream goes back to where it was.
    void LireTLV(TStream* AFlux);

    // EExceptionPersistanceColonnes unless every known value of the tree
    // has its kind: the four top-level Integers, a nested tree for every
    // "Colonne_" entry (any case), and in it Booleans and Integers.
    static void VerifierTypes(const TProprietes& AProprietes);

private:
    // False (and nothing read) for a name that cannot be a column's.
    bool ChercherValeurColonne(StringView ANom, StringView AValeur, TypeValeurProp& AVal) const;
    void AffecterColonne(StringView ANom, StringView AValeur, const TypeValeurProp& AVal);
    // The first column entry from position ADepuis on (any case of the
    // prefix) whose "Tri" is ANumeroTri, other than AExclue; its position,
    // or -1.
    std::int32_t ChercherTenantTri(std::int32_t ANumeroTri, StringView AExclue,
                                   std::int32_t ADepuis) const;

    std::unique_ptr<TProprietes> FProprietes;
};

}  // namespace vx
